/*
 * Builds the HTML page of one board, together with the style sheet and script it links to. Board
 * checks the board id and the period, looks for the queried name page by page if there is one,
 * reads one page of entries from the service and appends the markup to a single string. Shift
 * works out the neighbouring periods for the earlier and later links, and Row writes each entry.
 * Nothing is kept between calls except the two constant texts. Row and the script build the same
 * table rows, so their class names must agree with each other and with the style sheet.
 */
#include "engine/board/BoardWebPages.h"

#include "engine/board/BoardPeriods.h"

#include <chrono>
#include <cstdio>

namespace hf {
namespace {
struct Tab {
    const char* id;
    const char* label;
};
// The ids are compared with the requested board to mark the current tab, and go into the links and
// data-board attributes unescaped, so they must stay plain text.
constexpr Tab Tabs[] = {{"Global_Leaderboard", "All time"}, {"Week_LeaderBoard", "This week"}, {"Day_LeaderBoard", "Today"}};
constexpr std::int64_t SearchDepth = 10'000;  // entries looked through for a name

// Cuts at the first '#', so "Ann#12" gives "Ann"; without one, find returns npos and substr keeps
// the whole name.
std::string NameOnly(const std::string& name) { return name.substr(0, name.find('#')); }

// Folds ASCII letters and leaves other bytes alone, so multi-byte UTF-8 characters pass through
// intact but keep their case.
std::string Lower(std::string s) {
    for (auto& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

// The version `steps` periods before or after `version` ("" when it is the all-time board).
std::string Shift(BoardPeriod period, const std::string& version, int steps) {
    // A dated version is one leading character and then year, month and day at fixed positions, 11
    // characters in all. std::stoi throws on text without digits, so Board checks the version with
    // IsVersionOf before it calls this.
    if (period == BoardPeriod::AllTime || version.size() != 11) return "";
    const int y = std::stoi(version.substr(1, 4)), m = std::stoi(version.substr(6, 2)), d = std::stoi(version.substr(9, 2));
    const auto day = std::chrono::sys_days{std::chrono::year{y} / m / d};
    // Moving by whole days on the calendar carries over month and year ends: one day back from 1
    // March 2024 is 29 February. CurrentVersion then names the period holding that moment, so the
    // result has the same form as other versions.
    const auto moved = day + std::chrono::days{steps * (period == BoardPeriod::Week ? 7 : 1)};
    return CurrentVersion(period, std::chrono::duration_cast<std::chrono::seconds>(moved.time_since_epoch()).count());
}

// Dropping the first character leaves the date. A dated period needs a non-empty version here,
// since substr(1) throws on an empty string.
std::string PeriodText(BoardPeriod period, const std::string& version) {
    if (period == BoardPeriod::AllTime) return "Since the first game";
    return (period == BoardPeriod::Week ? "Week of " : "") + version.substr(1);
}

// The first entry whose name starts with `query` (case aside), or -1.
std::int64_t FindRank(BoardService& service, const std::string& board, const std::string& version, const std::string& query) {
    const std::string wanted = Lower(query);
    // Reads the board from the top one page at a time, so the cost grows with the depth of the
    // match and a player ranked below SearchDepth is not found.
    for (std::int64_t offset = 0; offset < SearchDepth; offset += MaxBoardPageLimit) {
        auto page = service.VersionPage(board, version, offset, MaxBoardPageLimit);
        // An empty page means the end of the board was passed; a refused page ends the search with
        // the same -1.
        if (!page.ok() || page.value().entries.empty()) return -1;
        // Entries come highest first, so when several names share the prefix the best-ranked
        // player wins. rfind with position 0 tests the start of the name alone.
        for (const auto& e : page.value().entries)
            if (Lower(NameOnly(e.name)).rfind(wanted, 0) == 0) return e.rank;
    }
    return -1;
}

void Row(std::string& html, const BoardEntry& e, bool found) {
    char score[32];
    // Prints without decimals. A 64-bit score needs at most 20 characters, which fits the buffer
    // with its terminator.
    std::snprintf(score, sizeof score, "%.0f", e.score);
    // The leading space lets the medal be appended straight to the class "row". Ranks are 0-based
    // here and shown from 1.
    const char* medal = e.rank == 0 ? " gold" : e.rank == 1 ? " silver" : e.rank == 2 ? " bronze" : "";
    // The tag is cut off before escaping because an escaped apostrophe contains '#' itself:
    // "O'Neil#7" becomes "O'Neil" and then "O&#39;Neil", while the reverse order would leave
    // "O&amp;".
    html += "<tr class=\"row" + std::string(medal) + (found ? " found" : "") + "\"><td class=\"pos\">" + std::to_string(e.rank + 1) +
            "</td><td class=\"name\">" + BoardWebPages::Escape(NameOnly(e.name)) + "</td><td class=\"score\">" + score + "</td></tr>\n";
}
}  // namespace

// Goes through the text once, so the ampersands it adds are not escaped again. Both kinds of quote
// are replaced, which makes the result usable inside quoted attributes as well as between tags.
std::string BoardWebPages::Escape(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '\'': out += "&#39;"; break;
            default: out += c;
        }
    }
    return out;
}

WebPage BoardWebPages::Board(BoardService& service, const std::string& board, const std::string& version, const std::string& query) {
    const BoardKind* kind = FindBoard(board);
    // The board id is written unescaped into links and attributes further down, so this look-up
    // has to stay ahead of them.
    if (!kind) return {404, "<!doctype html><title>No such board</title><p>No such board.</p>"};
    const std::string shown = version.empty() ? CurrentVersion(kind->period, service.settings().clock()) : version;
    // Must come before Shift and PeriodText, which cut the version at fixed positions without
    // checking it.
    if (!IsVersionOf(kind->period, shown)) return {400, "<!doctype html><title>No such period</title><p>No such period.</p>"};

    std::int64_t offset = 0, found = -1;
    if (!query.empty()) {
        found = FindRank(service, board, shown, query);
        // Starts the page 50 places above the match so that it appears among its neighbours: rank
        // 120 gives offset 70, and rank 20 gives 0 instead of a negative offset.
        if (found >= 0) offset = std::max<std::int64_t>(0, found - 50);
    }
    auto page = service.VersionPage(board, shown, offset, MaxBoardPageLimit);
    if (!page.ok()) return {page.status(), "<!doctype html><title>Boards</title><p>" + Escape(page.error()) + "</p>"};

    std::string html =
        "<!doctype html>\n<html lang=\"en\"><head><meta charset=\"utf-8\"><meta name=\"viewport\" content=\"width=device-width\">"
        "<title>Harrowfield boards</title><link rel=\"stylesheet\" href=\"/board.css\"><script src=\"/board.js\" defer></script></head>\n"
        "<body><h1>Harrowfield boards</h1>\n<nav class=\"tabs\">";
    for (const auto& t : Tabs)
        html += std::string("<a class=\"tab") + (board == t.id ? " current" : "") + "\" data-board=\"" + t.id + "\" href=\"/boards/" +
                t.id + "\">" + t.label + "</a>";
    html += "</nav>\n<p class=\"period\">";
    // Both are empty on the all-time board, which therefore gets neither link.
    const std::string before = Shift(kind->period, shown, -1), after = Shift(kind->period, shown, 1);
    if (!before.empty()) html += "<a class=\"older\" href=\"/boards/" + board + "?version=" + before + "\">&larr; earlier</a> ";
    html += "<span id=\"period\">" + Escape(PeriodText(kind->period, shown)) + "</span>";
    // Versions of one period compare as text in date order, because year, month and day follow
    // each other at fixed width. The link is left out when the next period has not begun by the
    // service's clock.
    if (!after.empty() && after <= CurrentVersion(kind->period, service.settings().clock()))
        html += " <a class=\"newer\" href=\"/boards/" + board + "?version=" + after + "\">later &rarr;</a>";
    html += "</p>\n<form class=\"search\" method=\"get\" action=\"/boards/" + board + "\">";
    // Sent along only when the request named a version; otherwise a search keeps following the
    // current period after it changes.
    if (!version.empty()) html += "<input type=\"hidden\" name=\"version\" value=\"" + Escape(shown) + "\">";
    html += "<input name=\"q\" maxlength=\"24\" placeholder=\"Find a player\" value=\"" + Escape(query) +
            "\"><button type=\"submit\">Find</button></form>\n";
    if (!query.empty() && found < 0) html += "<p class=\"notice\">No player by that name on this board.</p>\n";
    html += "<table id=\"rows\" data-board=\"" + board + "\"><thead><tr><th>#</th><th>Player</th><th>Score</th></tr></thead><tbody>\n";
    // When nothing was found, -1 equals no 0-based rank, so no row is highlighted.
    for (const auto& e : page.value().entries) Row(html, e, e.rank == found);
    if (page.value().entries.empty()) html += "<tr class=\"empty\"><td colspan=\"3\">No scores yet.</td></tr>\n";
    html += "</tbody></table>\n</body></html>\n";
    return {200, html};
}

// The text is built on the first call and shared by later ones, so the returned reference stays
// valid while the program runs. The medal squares hang on the class names that Row and the script
// write.
const std::string& BoardWebPages::Style() {
    static const std::string css = R"(body{font-family:sans-serif;background:#1f2433;color:#eee;max-width:720px;margin:2em auto;padding:0 1em}
h1{text-align:center}
.tabs{display:flex;gap:.5em;justify-content:center}
.tab{padding:.5em 1.2em;background:#384260;color:#eee;text-decoration:none;border-radius:6px}
.tab.current{box-shadow:inset 0 -4px #ffd64d}
.period{text-align:center;color:#bbb}
.period a{color:#ffd64d}
.search{text-align:center;margin:1em}
.search input{padding:.4em;width:14em}
table{width:100%;border-collapse:collapse}
td,th{padding:.45em .6em;text-align:left}
td.score,th:last-child{text-align:right}
tr.row:nth-child(odd){background:rgba(255,255,255,.06)}
tr.gold td.pos::before{content:"";display:inline-block;width:.9em;height:.9em;border-radius:3px;margin-right:.5em;background:#ffcc26}
tr.silver td.pos::before{content:"";display:inline-block;width:.9em;height:.9em;border-radius:3px;margin-right:.5em;background:#c7ccd6}
tr.bronze td.pos::before{content:"";display:inline-block;width:.9em;height:.9em;border-radius:3px;margin-right:.5em;background:#cc8040}
tr.found{color:#ffd64d;font-weight:bold}
.notice{text-align:center;color:#f99}
)";
    return css;
}

// A click puts the board id in the address fragment, so a reload shows the same tab again; without
// scripting the tab's own link is followed. An answer without an entries array leaves the table as
// it was.
const std::string& BoardWebPages::Script() {
    // Tabs switch in place through the JSON API; names go in as text, never as markup.
    static const std::string js = R"(document.addEventListener('DOMContentLoaded', () => {
  const rows = document.querySelector('#rows tbody');
  const medal = ['gold', 'silver', 'bronze'];
  function show(board) {
    fetch('/v1/boards/' + encodeURIComponent(board) + '/scores?offset=0&limit=100')
      .then(r => r.json())
      .then(page => {
        if (!Array.isArray(page.entries)) return;
        rows.textContent = '';
        for (const e of page.entries) {
          const tr = document.createElement('tr');
          tr.className = 'row' + (e.rank < 3 ? ' ' + medal[e.rank] : '');
          for (const [cls, text] of [['pos', e.rank + 1], ['name', e.name.split('#')[0]], ['score', Math.round(e.score)]]) {
            const td = document.createElement('td');
            td.className = cls;
            td.textContent = String(text);
            tr.appendChild(td);
          }
          rows.appendChild(tr);
        }
        for (const tab of document.querySelectorAll('.tab')) tab.classList.toggle('current', tab.dataset.board === board);
        document.querySelector('#rows').dataset.board = board;
      });
  }
  for (const tab of document.querySelectorAll('.tab'))
    tab.addEventListener('click', ev => { ev.preventDefault(); history.replaceState(null, '', '#' + tab.dataset.board); show(tab.dataset.board); });
  if (location.hash.length > 1) show(decodeURIComponent(location.hash.slice(1)));
});
)";
    return js;
}

}  // namespace hf
