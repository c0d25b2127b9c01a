// `until NAME` waits for a named event whether or not `trace` prints events.
#include "engine/app/Game.h"
#include "engine/app/Simulator.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/storage/MemoryPreferenceStore.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <sstream>
#include <string>

namespace {

// Rings exactly once, in frame 30, which gives the wait a known frame to stop at.
class Bell final : public hf::Component {
public:
    // The event is static and so is shared by the simulators the test makes one after another;
    // each has to hear it afresh.
    static inline hf::Event<int> onRing{"Bell.onRing"};

private:
    void Update() override {
        if (hf::Time::Current().frameCount == 30) onRing.Raise(3);
    }
};

class BellGame final : public hf::Game {
public:
    void Boot(hf::Runtime& runtime, hf::PreferenceStore&) override {
        runtime.scenes().Register("Bell", {[](hf::Scene& s) { s.CreateGameObject("bell")->AddComponent<Bell>(); }});
    }
    std::string EntryScene() const override { return "Bell"; }
};

}  // namespace

// The trace setting may change only what is printed: the wait stops at the same frame in all
// cases. The third case turns trace on and off again, so that listening for printing is ended
// without ending the wait's own.
TEST(SimulatorUntil, StopsAtTheEventWithTraceOffAndPrintsOnlyWhatTraceAsksFor) {
    struct {
        const char* script;
        int eventLines;
    } cases[] = {{"until Bell.onRing 2\ndump state\n", 0},
                 {"trace on\nuntil Bell.onRing 2\ndump state\n", 1},
                 {"trace on\ntrace off\nuntil Bell.onRing 2\ndump state\n", 0}};
    // A new game and simulator for each case start the frame count over, so the ring comes at 30
    // again.
    for (auto c : cases) {
        BellGame game;
        hf::MemoryPreferenceStore store;
        std::ostringstream out, err;
        hf::Simulator sim(game, store, 1u, out, {});
        std::istringstream script(c.script);
        ASSERT_EQ(sim.RunScript(script, err), 0);
        int events = 0, errors = 0;
        // Stays -1 if no state line is printed, which then fails the check for frame 30.
        std::int64_t stoppedAt = -1;
        std::istringstream lines(out.str());
        for (std::string l; std::getline(lines, l);) {
            // Output is one JSON object per line; parse throws on anything else, so stray text
            // fails the test too.
            const auto j = nlohmann::json::parse(l);
            events += j["type"] == "event";
            errors += j["type"] == "error";
            if (j["type"] == "state") stoppedAt = j["Time"]["frameCount"];
        }
        EXPECT_EQ(errors, 0) << c.script;
        EXPECT_EQ(events, c.eventLines) << c.script;
        EXPECT_EQ(stoppedAt, 30) << c.script << ": the frame of the ring, not the time limit";
    }
}
