// `repeat N` ... `end` must print exactly what the unrolled script prints, in both readers, and a
// block that does not close is a malformed script.
#include "engine/app/Game.h"
#include "engine/app/Simulator.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/storage/MemoryPreferenceStore.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

// A scene with one bare object, so that what is printed comes from the script's commands and not
// from game behaviour.
class EmptyGame final : public hf::Game {
public:
    void Boot(hf::Runtime& runtime, hf::PreferenceStore&) override {
        runtime.scenes().Register("Empty", {[](hf::Scene& s) { s.CreateGameObject("nothing"); }});
    }
    std::string EntryScene() const override { return "Empty"; }
};

struct Outcome {
    int status;
    std::string out, err;
};

// Runs one script through either reader with a new game, an empty store and the fixed seed 1, so
// two runs differ only by script and reader. The simulator is destroyed before the texts are
// copied out, while the game, store and stream it refers to outlive it.
Outcome Sim(const std::string& script, bool interactive = false) {
    EmptyGame game;
    hf::MemoryPreferenceStore store;
    std::ostringstream out, err;
    int status = 0;
    {
        hf::Simulator sim(game, store, 1u, out);
        std::istringstream in(script);
        status = interactive ? sim.RunInteractive(in, err) : sim.RunScript(in, err);
    }
    return {status, out.str(), err.str()};
}

TEST(SimRepeat, PrintsWhatTheUnrolledScriptPrints) {
    // The inner block runs 2 * 2 = 4 times and the repeat of 0 must print nothing. Setting the
    // preference to 1 before the inner block and to 2 after it makes the dumps depend on the
    // order, not just the number, of commands run.
    const std::string blocks =
        "frames 1\nrepeat 2\n  prefs set a int 1\n  repeat 2\n    frames 2\n    dump prefs\n  end\n"
        "  prefs set a int 2\nend\nrepeat 0\n  dump ui\nend\ndump state\n";
    const std::string expanded =
        "frames 1\nprefs set a int 1\nframes 2\ndump prefs\nframes 2\ndump prefs\nprefs set a int 2\n"
        "prefs set a int 1\nframes 2\ndump prefs\nframes 2\ndump prefs\nprefs set a int 2\ndump state\n";
    // The unrolled script goes through the script reader only; both readers are then held to this
    // one output.
    const Outcome want = Sim(expanded);
    ASSERT_EQ(want.status, 0) << want.err;
    for (bool interactive : {false, true}) {
        const Outcome got = Sim(blocks, interactive);
        EXPECT_EQ(got.status, 0) << got.err;
        EXPECT_EQ(got.out, want.out) << (interactive ? "interactive" : "script");
    }
}

TEST(SimRepeat, MalformedBlocksExitTwoNamingTheLine) {
    struct {
        const char* script;
        const char* err;
    } cases[] = {
        {"frames 1\nrepeat\nend\n", "line 2: usage: repeat N"},
        {"repeat -1\nend\n", "line 1: usage: repeat N"},
        {"repeat 1.5\nend\n", "line 1: usage: repeat N"},
        {"repeat 2 times\nend\n", "line 1: usage: repeat N"},
        {"frames 1\nend\n", "line 2: 'end' without a 'repeat'"},
        {"repeat 2\nframes 1\nend now\n", "line 3: usage: end"},
        {"repeat 2\n  repeat 3\n  frames 1\nend\n", "line 1: 'repeat' without an 'end'"},
        {"repeat 2\n  fly away\nend\n", "line 2: unknown command 'fly'"},
    };
    for (auto [script, err] : cases)
        for (bool interactive : {false, true}) {
            const Outcome got = Sim(script, interactive);
            EXPECT_EQ(got.status, 2) << script;
            // rfind with position 0 matches only at the very start, so the message has to begin
            // with the line number.
            EXPECT_EQ(got.err.rfind(err, 0), 0u) << script << " -> " << got.err;
            EXPECT_EQ(got.out.find("\"frame\":1,"), std::string::npos) << script << ": nothing in a block may run";
        }
}

}  // namespace
