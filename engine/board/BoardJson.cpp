/*
 * Turns board entries, pages, sessions and players into JSON and back. Writing goes two ways:
 * ToJson builds a tree, while JsonText appends to a single string through Entry, Quoted and
 * Number. Reading goes through FromJson, which uses String and Integer to check that a field is
 * there and of the right type before copying it. The keys are spelled out separately in all three,
 * so a renamed key must change in each.
 */
#include "engine/board/BoardJson.h"

#include <cmath>

namespace hf {
namespace {
bool String(const nlohmann::json& j, const char* key, std::string& out) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_string()) return false;
    out = it->get<std::string>();
    return true;
}
// The library counts unsigned values as integers too, so one above INT64_MAX, such as
// 9223372036854775808, is refused here before the conversion could wrap it negative. A number
// written as 3.0 is a float to the parser and is refused as well.
bool Integer(const nlohmann::json& j, const char* key, std::int64_t& out) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_number_integer() || (it->is_number_unsigned() && it->get<std::uint64_t>() > INT64_MAX))
        return false;
    out = it->get<std::int64_t>();
    return true;
}
// Bytes from 0x80 up pass through unchanged, so the text must already be valid UTF-8. A newline,
// 0x0A, becomes the escape u000a after its backslash.
void Quoted(std::string& out, const std::string& text) {
    static constexpr char digits[] = "0123456789abcdef";
    out.push_back('"');
    for (const char c : text) {
        // Where char is signed, 0xC3 would compare as negative and be taken for a control
        // character without this cast.
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out.push_back('\\');
            out.push_back(c);
        } else if (u < 0x20) {
            out += "\\u00";
            out.push_back(digits[u >> 4]);
            out.push_back(digits[u & 15]);
        } else {
            out.push_back(c);
        }
    }
    out.push_back('"');
}

// The bound is 2^53, below which a whole double converts to an integer exactly: 1500.0 is written
// as 1500. Fractions, larger values and non-finite ones go to the library, which writes NaN as
// null.
void Number(std::string& out, double value) {
    // Scores are whole numbers held in a double; they are written as integers when they are ones.
    if (std::abs(value) < 9007199254740992.0 && value == std::floor(value)) out += std::to_string(static_cast<std::int64_t>(value));
    else out += nlohmann::json(value).dump();
}

void Entry(std::string& out, const BoardEntry& e) {
    out += "{\"playerId\":";
    Quoted(out, e.playerId);
    out += ",\"name\":";
    Quoted(out, e.name);
    out += ",\"rank\":";
    out += std::to_string(e.rank);
    out += ",\"score\":";
    Number(out, e.score);
    out.push_back('}');
}
}  // namespace

std::string JsonText(const BoardEntry& e) {
    std::string out;
    Entry(out, e);
    return out;
}

std::string JsonText(const BoardPage& page) {
    std::string out;
    out.reserve(64 + page.entries.size() * 112);
    out += "{\"versionId\":";
    Quoted(out, page.versionId);
    out += ",\"total\":";
    out += std::to_string(page.total);
    out += ",\"entries\":[";
    for (std::size_t i = 0; i < page.entries.size(); ++i) {
        if (i > 0) out.push_back(',');
        Entry(out, page.entries[i]);
    }
    out += "]}";
    return out;
}

nlohmann::json ToJson(const BoardEntry& e) {
    return {{"playerId", e.playerId}, {"name", e.name}, {"rank", e.rank}, {"score", e.score}};
}

nlohmann::json ToJson(const BoardPage& page) {
    nlohmann::json entries = nlohmann::json::array();
    for (const auto& e : page.entries) entries.push_back(ToJson(e));
    return {{"versionId", page.versionId}, {"total", page.total}, {"entries", entries}};
}

nlohmann::json ToJson(const BoardSession& s) { return {{"playerId", s.playerId}, {"token", s.token}, {"name", s.name}}; }

nlohmann::json ToJson(const BoardPlayer& p) { return {{"playerId", p.playerId}, {"name", p.name}}; }

// Fields are filled in as they are checked, so after false the entry may hold some new values and
// must not be used.
bool FromJson(const nlohmann::json& j, BoardEntry& e) {
    if (!j.is_object() || !String(j, "playerId", e.playerId) || !String(j, "name", e.name) || !Integer(j, "rank", e.rank))
        return false;
    auto it = j.find("score");
    if (it == j.end() || !it->is_number()) return false;
    e.score = it->get<double>();
    return e.rank >= 0;
}

bool FromJson(const nlohmann::json& j, BoardPage& page) {
    if (!j.is_object() || !String(j, "versionId", page.versionId) || !Integer(j, "total", page.total)) return false;
    auto it = j.find("entries");
    if (it == j.end() || !it->is_array()) return false;
    // Clearing first keeps a reused page from mixing old entries with new ones.
    page.entries.clear();
    for (const auto& item : *it) {
        BoardEntry e;
        // One bad item refuses the whole page.
        if (!FromJson(item, e)) return false;
        page.entries.push_back(std::move(e));
    }
    return true;
}

bool FromJson(const nlohmann::json& j, BoardSession& s) {
    return j.is_object() && String(j, "playerId", s.playerId) && String(j, "token", s.token) && String(j, "name", s.name);
}

bool FromJson(const nlohmann::json& j, BoardPlayer& p) {
    return j.is_object() && String(j, "playerId", p.playerId) && String(j, "name", p.name);
}

}  // namespace hf
