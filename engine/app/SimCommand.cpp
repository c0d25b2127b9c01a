/*
 * Turns script text into commands that can be run without further checks on their shape.
 * ParseSimCommand splits a line into words, checks them against the verb's usage and stores the
 * converted numbers. SimScriptReader feeds it line by line and keeps a stack of open repeats, so a
 * nested block becomes part of its parent and a top-level one is handed out when its end arrives.
 * Each closed block is costed with CostOf, which keeps nested repeats from multiplying into an
 * endless run.
 */
#include "engine/app/SimCommand.h"

#include "engine/input/Input.h"

#include <charconv>
#include <cmath>
#include <sstream>

namespace hf {
namespace {

// The whole word has to be a number: "1.5x" stops at the x and fails the ptr == end test.
// from_chars also accepts "inf" and "nan", which is why the result must be finite as well.
bool ParseDouble(const std::string& s, double& out) {
    if (s.empty()) return false;
    const char* begin = s.data();
    const char* end = s.data() + s.size();
    auto [ptr, ec] = std::from_chars(begin, end, out);
    return ec == std::errc() && ptr == end && std::isfinite(out);
}

// Checks without returning the value; callers convert the word themselves afterwards. "3.0" fails
// because parsing stops at the point, and 2147483648 fails the range test.
bool ParseInt(const std::string& s) {
    long long v = 0;
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    return ec == std::errc() && ptr == s.data() + s.size() && v >= INT32_MIN && v <= INT32_MAX;
}

// Bounds that keep every run finite and every position inside any level the game can load. A
// longer run is written as a repeat.
constexpr double kMaxSeconds = 1e6;
// Sixty frames to a second, so 1000000 seconds come to 60000000 frames, the figure quoted in the
// usage texts.
constexpr double kMaxFrames = kMaxSeconds * 60;
constexpr double kMaxRepeat = 1e6;
constexpr double kMaxCoordinate = 1e5;
constexpr double kMaxYaw = 3600;
constexpr double kMaxLook = 1e5;
// Nested repeats multiply: a whole block is held to the same bound on frames and on commands run.
constexpr double kMaxCommands = 1e7;

// Frames a command advances and commands it executes, counting a repeat's body N times.
struct Cost {
    double frames = 0;
    double commands = 0;
};

// Requires a command that passed ParseSimCommand, since numbers is read unchecked. An until is
// charged its full timeout, the longest it can last. A repeat of 10 holding "run 1" and a click
// costs 10 * 60 = 600 frames and 10 * 2 + 1 = 21 commands, the extra one being the repeat itself.
Cost CostOf(const SimCommand& cmd) {
    if (cmd.verb == "run" || cmd.verb == "until") return {std::round(cmd.numbers.back() * 60.0), 1};
    if (cmd.verb == "frames") return {cmd.numbers[0], 1};
    if (cmd.verb != "repeat") return {0, 1};
    Cost body;
    for (const auto& inner : cmd.body) {
        const Cost c = CostOf(inner);
        body.frames += c.frames;
        body.commands += c.commands;
    }
    // A count of 0 brings the body down to nothing and still leaves one command.
    return {body.frames * cmd.numbers[0], body.commands * cmd.numbers[0] + 1};
}

bool OneOf(const std::string& w, std::initializer_list<const char*> options) {
    for (auto* o : options)
        if (w == o) return true;
    return false;
}

}  // namespace

// Has three outcomes: an empty optional for nothing to do, a filled command, or a command with an
// empty verb together with a text in error. On success error is left as it was, so the caller must
// pass it in empty to tell the last two apart.
std::optional<SimCommand> ParseSimCommand(const std::string& text, int line, std::string& error) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    // A # starts a comment just at the head of the first word; later in the line it is an ordinary
    // argument.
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
    // Indexes the words without a bounds check, so each caller tests a.size() first and relies on
    // || or && to stop there.
    auto numbers = [&](std::size_t from, std::size_t count) {
        for (std::size_t i = from; i < from + count; ++i) {
            double v;
            if (!ParseDouble(a[i], v)) return false;
            cmd.numbers.push_back(v);
        }
        return true;
    };
    // Tests the numbers gathered so far, so it has to follow the call to numbers; with none
    // gathered it passes.
    auto within = [&](double lo, double hi) {
        for (double n : cmd.numbers)
            if (n < lo || n > hi) return false;
        return true;
    };
    // A reference, so fail empties it along with cmd.verb. The unknown command message still shows
    // the verb because its text is built before fail is entered.
    const std::string& v = cmd.verb;

    if (v == "run") {
        if (a.size() != 1 || !numbers(0, 1) || !within(0, kMaxSeconds)) return fail("usage: run SECONDS (0 to 1000000)");
    } else if (v == "frames") {
        // The floor comparison refuses fractions such as 2.5, which ParseDouble lets through.
        if (a.size() != 1 || !numbers(0, 1) || !within(0, kMaxFrames) || cmd.numbers[0] != std::floor(cmd.numbers[0]))
            return fail("usage: frames N (a whole number, 0 to 60000000)");
    } else if (v == "until") {
        // The name is word 0 and the seconds word 1, yet the seconds end up in numbers[0], as they
        // are the sole number.
        if (a.size() != 2 || !numbers(1, 1) || !within(0, kMaxSeconds))
            return fail("usage: until NAME SECONDS (0 to 1000000)");
    } else if (v == "click") {
        if (a.size() != 1) return fail("usage: click ID");
    } else if (v == "key") {
        if (a.size() != 2 || !OneOf(a[0], {"down", "up", "tap"}) || !KeyFromName(a[1]))
            return fail("usage: key down|up|tap KEY (W A S D Space LeftShift C Tab F Q E Escape 1-6)");
    } else if (v == "joystick") {
        if (a.size() != 2 || !numbers(0, 2) || !within(-1, 1)) return fail("usage: joystick X Y (each -1 to 1)");
    } else if (v == "look") {
        if (a.size() != 2 || !numbers(0, 2) || !within(-kMaxLook, kMaxLook))
            return fail("usage: look DX DY (pixels, each -100000 to 100000)");
    } else if (v == "hold") {
        if (a.size() != 2 || !OneOf(a[0], {"aim", "crouch"}) || !OneOf(a[1], {"on", "off"}))
            return fail("usage: hold aim|crouch on|off");
    } else if (v == "tap") {
        if (a.size() != 1 || a[0] != "jump") return fail("usage: tap jump");
    } else if (v == "teleport") {
        // With a wrong count or a bad number ok is false, and the || below ends before it reads
        // elements of numbers that may not exist.
        const bool ok = (a.size() == 3 || a.size() == 4) && numbers(0, a.size());
        if (!ok || std::fabs(cmd.numbers[0]) > kMaxCoordinate || std::fabs(cmd.numbers[1]) > kMaxCoordinate ||
            std::fabs(cmd.numbers[2]) > kMaxCoordinate || (a.size() == 4 && std::fabs(cmd.numbers[3]) > kMaxYaw))
            return fail("usage: teleport X Y Z [YAW] (metres within 100000, degrees within 3600)");
    } else if (v == "face") {
        // In this form numbers stays empty, and the executor recognises it by its two words.
        const bool nearest = a.size() == 2 && a[0] == "nearest";
        if (!nearest && (a.size() != 3 || !numbers(0, 3) || !within(-kMaxCoordinate, kMaxCoordinate)))
            return fail("usage: face X Y Z (metres within 100000) | face nearest TAG");
    } else if (v == "os") {
        // Covers just the two-word "os online KIND"; a bare "os online" passes through the
        // one-word list below, and "os pause wifi" fails both.
        const bool kind = a.size() == 2 && a[0] == "online" && OneOf(a[1], {"wifi", "mobile", "true", "false"});
        if (!kind && (a.size() != 1 || !OneOf(a[0], {"pause", "resume", "lowmemory", "offline", "online"})))
            return fail("usage: os pause|resume|lowmemory|offline|online [wifi|mobile|true|false]");
    } else if (v == "ads") {
        if (a.size() != 2 || a[0] != "ready" || !OneOf(a[1], {"on", "off"})) return fail("usage: ads ready on|off");
    } else if (v == "command") {
        if (a.empty() || a[0].find('.') == std::string::npos) return fail("usage: command Component.Method [ARGS...]");
        // Types are inferred from the spelling: true and false become booleans, 5 becomes the
        // double 5.0, and anything else, such as 12abc, stays a string.
        for (std::size_t i = 1; i < a.size(); ++i) {
            double d;
            if (a[i] == "true") cmd.args.emplace_back(true);
            else if (a[i] == "false") cmd.args.emplace_back(false);
            else if (ParseDouble(a[i], d)) cmd.args.emplace_back(d);
            else cmd.args.emplace_back(a[i]);
        }
    } else if (v == "prefs") {
        // An int is checked here and converted when the command runs, a float is stored in
        // numbers[0], and a string may span several words, which is why set accepts more than
        // four.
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
        // ParseInt rejects "2.5" and "1e3"; numbers then stores the count as a double for CostOf
        // and the executor.
        if (a.size() != 1 || !ParseInt(a[0]) || !numbers(0, 1) || !within(0, kMaxRepeat))
            return fail("usage: repeat N (a whole number, 0 to 1000000), then the commands to repeat, then end");
    } else if (v == "end") {
        if (!a.empty()) return fail("usage: end (closes a repeat)");
    } else {
        return fail("unknown command '" + v + "'");
    }
    return cmd;
}

// A line yields a command at once when no block is open; otherwise it joins the innermost open
// block and nothing is returned. As the error text is what marks failure, error must be empty on
// entry.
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
        // The finished repeat takes the place of the end line, then goes on below like any other
        // command, either returned or added to the block around it.
        cmd = std::move(open_.back());
        open_.pop_back();
        // Checked at every closing end, so an inner block is already within the limits before an
        // outer count multiplies it.
        const Cost cost = CostOf(*cmd);
        if (cost.frames > kMaxFrames || cost.commands > kMaxCommands) {
            error = "the repeat opened on line " + std::to_string(cmd->line) +
                    " runs too long (at most 60000000 frames and 10000000 commands in all)";
            return std::nullopt;
        }
    }
    if (open_.empty()) return cmd;
    open_.back().body.push_back(std::move(*cmd));
    return std::nullopt;
}

// Names the innermost open block when several are open, and leaves line untouched when there is
// none.
std::string SimScriptReader::Finish(int& line) const {
    if (open_.empty()) return {};
    line = open_.back().line;
    return "'repeat' without an 'end'";
}

}  // namespace hf
