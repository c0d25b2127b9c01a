#include "engine/app/SimCommand.h"

#include "engine/input/Input.h"

#include <charconv>
#include <cmath>
#include <sstream>

namespace hf {
namespace {

bool ParseDouble(const std::string& s, double& out) {
    if (s.empty()) return false;
    const char* begin = s.data();
    const char* end = s.data() + s.size();
    auto [ptr, ec] = std::from_chars(begin, end, out);
    return ec == std::errc() && ptr == end && std::isfinite(out);
}

bool ParseInt(const std::string& s) {
    long long v = 0;
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    return ec == std::errc() && ptr == s.data() + s.size() && v >= INT32_MIN && v <= INT32_MAX;
}

bool OneOf(const std::string& w, std::initializer_list<const char*> options) {
    for (auto* o : options)
        if (w == o) return true;
    return false;
}

}  // namespace

std::optional<SimCommand> ParseSimCommand(const std::string& text, int line, std::string& error) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    if (words.empty() || words[0][0] == '#') return std::nullopt;

    SimCommand cmd;
    cmd.line = line;
    cmd.verb = words[0];
    cmd.words.assign(words.begin() + 1, words.end());
    const auto& a = cmd.words;
    auto fail = [&](const std::string& why) -> std::optional<SimCommand> {
        error = why;
        cmd.verb.clear();
        return cmd;
    };
    auto numbers = [&](std::size_t from, std::size_t count) {
        for (std::size_t i = from; i < from + count; ++i) {
            double v;
            if (!ParseDouble(a[i], v)) return false;
            cmd.numbers.push_back(v);
        }
        return true;
    };
    const std::string& v = cmd.verb;

    if (v == "run") {
        if (a.size() != 1 || !numbers(0, 1) || cmd.numbers[0] < 0) return fail("usage: run SECONDS");
    } else if (v == "frames") {
        if (a.size() != 1 || !numbers(0, 1) || cmd.numbers[0] < 0 || cmd.numbers[0] != std::floor(cmd.numbers[0]))
            return fail("usage: frames N");
    } else if (v == "until") {
        if (a.size() != 2 || !numbers(1, 1) || cmd.numbers[0] < 0) return fail("usage: until NAME SECONDS");
    } else if (v == "click") {
        if (a.size() != 1) return fail("usage: click ID");
    } else if (v == "key") {
        if (a.size() != 2 || !OneOf(a[0], {"down", "up", "tap"}) || !KeyFromName(a[1]))
            return fail("usage: key down|up|tap KEY (W A S D Space LeftShift C Tab F Q E Escape 1-6)");
    } else if (v == "joystick" || v == "look") {
        if (a.size() != 2 || !numbers(0, 2)) return fail("usage: " + v + " X Y");
    } else if (v == "hold") {
        if (a.size() != 2 || !OneOf(a[0], {"aim", "crouch"}) || !OneOf(a[1], {"on", "off"}))
            return fail("usage: hold aim|crouch on|off");
    } else if (v == "tap") {
        if (a.size() != 1 || a[0] != "jump") return fail("usage: tap jump");
    } else if (v == "teleport") {
        if ((a.size() != 3 && a.size() != 4) || !numbers(0, a.size())) return fail("usage: teleport X Y Z [YAW]");
    } else if (v == "face") {
        const bool nearest = a.size() == 2 && a[0] == "nearest";
        if (!nearest && (a.size() != 3 || !numbers(0, 3))) return fail("usage: face X Y Z | face nearest TAG");
    } else if (v == "os") {
        if (a.size() != 1 || !OneOf(a[0], {"pause", "resume", "lowmemory", "offline", "online"}))
            return fail("usage: os pause|resume|lowmemory|offline|online");
    } else if (v == "ads") {
        if (a.size() != 2 || a[0] != "ready" || !OneOf(a[1], {"on", "off"})) return fail("usage: ads ready on|off");
    } else if (v == "command") {
        if (a.empty() || a[0].find('.') == std::string::npos) return fail("usage: command Component.Method [ARGS...]");
        for (std::size_t i = 1; i < a.size(); ++i) {
            double d;
            if (a[i] == "true") cmd.args.emplace_back(true);
            else if (a[i] == "false") cmd.args.emplace_back(false);
            else if (ParseDouble(a[i], d)) cmd.args.emplace_back(d);
            else cmd.args.emplace_back(a[i]);
        }
    } else if (v == "prefs") {
        if (a.size() >= 1 && a[0] == "delete") {
            if (a.size() != 2) return fail("usage: prefs delete KEY");
        } else if (a.size() >= 4 && a[0] == "set") {
            if (a[2] == "int" && (a.size() != 4 || !ParseInt(a[3]))) return fail("prefs set KEY int VALUE: VALUE must be a 32-bit integer");
            if (a[2] == "float" && (a.size() != 4 || !numbers(3, 1))) return fail("prefs set KEY float VALUE: VALUE must be a number");
            if (!OneOf(a[2], {"int", "float", "string"})) return fail("usage: prefs set KEY int|float|string VALUE");
        } else {
            return fail("usage: prefs set KEY int|float|string VALUE | prefs delete KEY");
        }
    } else if (v == "relaunch") {
        if (!a.empty()) return fail("usage: relaunch");
    } else if (v == "dump") {
        if (a.size() > 1 || (a.size() == 1 && !OneOf(a[0], {"state", "prefs", "ui"})))
            return fail("usage: dump [state|prefs|ui]");
    } else if (v == "trace") {
        if (a.size() != 1 || !OneOf(a[0], {"on", "off"})) return fail("usage: trace on|off");
    } else if (v == "repeat") {
        if (a.size() != 1 || !ParseInt(a[0]) || !numbers(0, 1) || cmd.numbers[0] < 0)
            return fail("usage: repeat N (a whole number >= 0), then the commands to repeat, then end");
    } else if (v == "end") {
        if (!a.empty()) return fail("usage: end (closes a repeat)");
    } else {
        return fail("unknown command '" + v + "'");
    }
    return cmd;
}

std::optional<SimCommand> SimScriptReader::Add(const std::string& text, int line, std::string& error) {
    auto cmd = ParseSimCommand(text, line, error);
    if (!cmd || !error.empty()) return std::nullopt;
    if (cmd->verb == "repeat") {
        open_.push_back(std::move(*cmd));
        return std::nullopt;
    }
    if (cmd->verb == "end") {
        if (open_.empty()) {
            error = "'end' without a 'repeat'";
            return std::nullopt;
        }
        cmd = std::move(open_.back());
        open_.pop_back();
    }
    if (open_.empty()) return cmd;
    open_.back().body.push_back(std::move(*cmd));
    return std::nullopt;
}

std::string SimScriptReader::Finish(int& line) const {
    if (open_.empty()) return {};
    line = open_.back().line;
    return "'repeat' without an 'end'";
}

}  // namespace hf
