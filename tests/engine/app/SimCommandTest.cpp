/*
 * Checks the simulator's script language without running a game. ParseSimCommand turns one line
 * into an optional command and reports a malformed line through its error string, while
 * SimScriptReader takes a script line by line and also bounds what nested repeats add up to. The
 * key names are checked against the README, so the test needs the source tree at hand.
 */
#include "engine/app/SimCommand.h"
#include "engine/input/Input.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using namespace hf;

TEST(SimCommand, AcceptsTheGrammarAndRejectsMalformedLines) {
    const char* good[] = {"run 2.5",        "frames 10",          "until DayNightManager.onNightIsComing 600",
                          "click LicenseAgreementWindow._playBtn", "key tap Space", "key down 3",
                          "joystick 0 1",   "look -4 2.5",        "hold aim on",   "tap jump",
                          "teleport 1 0 2", "teleport 1 0 2 90",  "face 0 1 10",   "face nearest Enemy", "os lowmemory",
                          "ads ready off",  "command MoneyManager.AdMoney", "command X.Y true 2 word",
                          "prefs set money int 5", "prefs set name string two words", "prefs delete money",
                          "relaunch",       "dump",               "dump ui",       "trace on"};
    for (const char* line : good) {
        std::string error;
        auto cmd = ParseSimCommand(line, 1, error);
        EXPECT_TRUE(error.empty()) << line << ": " << error;
        EXPECT_TRUE(cmd.has_value()) << line;
    }
    // Errors are expected for unknown words, missing or extra arguments and numbers out of range.
    // The last rows sit at numeric limits: 9223372036854775807 is the largest 64-bit integer,
    // 1e400 overflows a double, and 3.5e38 fits a double but not a float.
    const char* bad[] = {"walk 3", "run", "run -1", "run soon", "frames 1.5", "key press W", "key tap Enter",
                         "hold fire on", "teleport 1 2", "face nearest", "face far Enemy", "os reboot", "ads ready maybe", "command Nodot",
                         "prefs set money int 1.5", "prefs set money int 99999999999", "prefs set x bool 1",
                         "dump everything", "trace", "relaunch now", "look 1",
                         // Bounds: every run ends, every position is a real one.
                         "run 1e300", "run 1e12", "frames 1e300", "frames 9223372036854775807", "until X 1e12",
                         "run 1e400", "teleport 1e300 0 0", "teleport 0 3.5e38 0", "teleport 0 0 0 1e9", "face 0 0 1e300",
                         "joystick 2 0", "look 1e300 0", "repeat 2000000"};
    for (const char* line : bad) {
        std::string error;
        ParseSimCommand(line, 3, error);
        EXPECT_FALSE(error.empty()) << line;
    }
    std::string error;
    // A comment or an empty line gives no command, so a missing command alone does not mean
    // failure; the error string tells the two apart.
    EXPECT_FALSE(ParseSimCommand("   # a comment", 1, error).has_value());
    EXPECT_FALSE(ParseSimCommand("", 1, error).has_value());
    // Arguments are typed by how they are written: true becomes a bool, 2 a double, and what is
    // neither stays a string.
    auto cmd = ParseSimCommand("command X.Y true 2 word", 1, error);
    ASSERT_EQ(cmd->args.size(), 3u);
    EXPECT_EQ(std::get<bool>(cmd->args[0]), true);
    EXPECT_EQ(std::get<double>(cmd->args[1]), 2.0);
    EXPECT_EQ(std::get<std::string>(cmd->args[2]), "word");
}

TEST(SimCommand, TheReadmeListsEveryKeyNameThatKeyAccepts) {
    std::ifstream file(HF_SOURCE_DIR "/README.md");
    const std::string readme((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const auto list = readme.find("(KEY is one of ");
    ASSERT_NE(list, std::string::npos);
    // The list ends at the first closing parenthesis after its opening words, so the README's list
    // must not contain one of its own.
    const std::string names = readme.substr(list, readme.find(')', list) - list);
    for (int k = 0; k < static_cast<int>(Key::Count); ++k) {
        const std::string name(KeyName(static_cast<Key>(k)));
        // The backquotes are part of the search, so a short name such as W is not found inside a
        // longer one.
        EXPECT_NE(names.find('`' + name + '`'), std::string::npos) << name;
        EXPECT_TRUE(KeyFromName(name)) << name;
    }
}

TEST(SimCommand, ARepeatIsHeldToTheBoundsOfAllItRunsNestedOrNot) {
    struct Case {
        std::vector<const char*> lines;
        bool ok;
    };
    // A block's cost is multiplied through its nesting at 60 frames a second: 100 * 100 * 10 s *
    // 60 is 6e6 frames. The last case, 1e6 * 60 = 6e7, is still accepted. Commands are bounded as
    // well, since a dump costs output but no frames.
    const Case cases[] = {
        {{"repeat 100", "repeat 100", "run 10", "end", "end"}, true},         // 6e6 frames
        {{"repeat 1000", "repeat 1000", "run 10", "end", "end"}, false},      // 6e8 frames
        {{"repeat 100000", "repeat 1000", "dump", "end", "end"}, false},      // 1e8 commands
        {{"repeat 1000000", "frames 60", "end"}, true},
    };
    for (const auto& c : cases) {
        SimScriptReader reader;
        std::string error;
        int line = 0;
        for (const char* text : c.lines) {
            reader.Add(text, ++line, error);
            // Stops at the first error so that a later line cannot hide it; which line reports an
            // excess is left open.
            if (!error.empty()) break;
        }
        EXPECT_EQ(error.empty(), c.ok) << c.lines[2] << ": " << error;
    }
}
