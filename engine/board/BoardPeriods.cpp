/*
 * Holds the table of boards and maps a time to the version id of the period it falls in. Times
 * become whole days since 1970-01-01, weeks are moved back to their Monday, and the day is written
 * out as a date. IsVersionOf runs the same path backwards, parsing the date and checking that it
 * can start such a period.
 */
#include "engine/board/BoardPeriods.h"

#include <array>
#include <chrono>
#include <cstdio>

namespace hf {
namespace {
constexpr std::array<BoardKind, 3> Boards{{
    {"Global_Leaderboard", BoardPeriod::AllTime},
    {"Week_LeaderBoard", BoardPeriod::Week},
    {"Day_LeaderBoard", BoardPeriod::Day},
}};

// Plain division rounds towards zero, which would put the last second of 1969 in day 0; here -1 /
// 86400 gives 0 - 1 = -1.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

std::string DateText(std::int64_t days) {
    const std::chrono::year_month_day ymd{std::chrono::sys_days{std::chrono::days{days}}};
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(ymd.year()), static_cast<unsigned>(ymd.month()),
                  static_cast<unsigned>(ymd.day()));
    return text;
}

// The day number of "YYYY-MM-DD", or false when it is not a real date in that exact form.
bool ParseDate(std::string_view text, std::int64_t& days) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return false;
    int parts[3] = {0, 0, 0};
    const std::size_t starts[3] = {0, 5, 8}, lengths[3] = {4, 2, 2};
    for (int p = 0; p < 3; ++p)
        for (std::size_t k = 0; k < lengths[p]; ++k) {
            const char c = text[starts[p] + k];
            if (c < '0' || c > '9') return false;
            parts[p] = parts[p] * 10 + (c - '0');
        }
    const std::chrono::year_month_day ymd{std::chrono::year{parts[0]}, std::chrono::month{static_cast<unsigned>(parts[1])},
                                          std::chrono::day{static_cast<unsigned>(parts[2])}};
    // Digits alone are not enough: 2027-02-30 has the right form but is stopped here, before the
    // conversion to days.
    if (!ymd.ok()) return false;
    days = std::chrono::sys_days{ymd}.time_since_epoch().count();
    return true;
}

// 1970-01-01 was a Thursday: three days after a Monday.
std::int64_t MondayOf(std::int64_t days) { return days - (((days + 3) % 7) + 7) % 7; }
}  // namespace

// Ids match exactly, case included. The pointer leads into a constant table, so it stays valid for
// the whole run.
const BoardKind* FindBoard(std::string_view id) {
    for (const auto& b : Boards)
        if (b.id == id) return &b;
    return nullptr;
}

std::string CurrentVersion(BoardPeriod period, std::int64_t unixSeconds) {
    const std::int64_t days = FloorDiv(unixSeconds, 86400);
    switch (period) {
        case BoardPeriod::AllTime: return "all";
        // Day 20820 is 2027-01-02, a Saturday: (20820 + 3) % 7 = 5, so the week starts on day
        // 20815 and the id is "w2026-12-28".
        case BoardPeriod::Week: return "w" + DateText(MondayOf(days));
        case BoardPeriod::Day: return "d" + DateText(days);
    }
    return "all";
}

bool IsVersionOf(BoardPeriod period, std::string_view version) {
    if (period == BoardPeriod::AllTime) return version == "all";
    const char tag = period == BoardPeriod::Week ? 'w' : 'd';
    std::int64_t days = 0;
    if (version.empty() || version[0] != tag || !ParseDate(version.substr(1), days)) return false;
    // A week must be named by its Monday, so "w2026-12-29" is refused though the date is real.
    return period == BoardPeriod::Day || MondayOf(days) == days;
}

}  // namespace hf
