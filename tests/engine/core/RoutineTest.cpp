/*
 * Checks how routines advance with the frames of a Runtime. A routine runs at once up to its first
 * wait and is then resumed by later frames, so the tests count frames of 1/60 s and compare logs
 * or counters. They cover nested routines, game and real time under a zero time scale, and the
 * ways a routine ends: its object, a token, an exception.
 */
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace hf;

namespace {
struct Probe final : Component {
    std::vector<std::string> log;
};

Routine Child(Probe& p) {
    p.log.push_back("child start");
    co_await WaitSeconds(0.5f);
    p.log.push_back("child end");
}

Routine Parent(Probe& p) {
    p.log.push_back("parent start");
    co_await Child(p);
    p.log.push_back("parent after child");
    co_await NextFrame();
    p.log.push_back("parent next frame");
}

struct World {
    Runtime rt;
    Scene* scene = nullptr;
    Probe* probe = nullptr;
    // EndOfFrame is called by hand to bring the requested scene in, so the probe can be found
    // before any frame has run.
    World() {
        rt.scenes().Register("T", {[](Scene& s) { s.CreateGameObject("probe")->AddComponent<Probe>(); }});
        rt.scenes().LoadScene("T");
        rt.scenes().EndOfFrame();
        scene = rt.scenes().ActiveScene();
        probe = scene->FindObjectOfType<Probe>();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) rt.Frame(1.f / 60.f);
    }
};
}  // namespace

TEST(Routine, ChildRunsToEndBeforeParentContinues) {
    World w;
    w.probe->StartRoutine(Parent(*w.probe));
    EXPECT_EQ(w.probe->log, (std::vector<std::string>{"parent start", "child start"}));
    // 29 frames are about 0.483 s, just short of the child's wait of 0.5 s.
    w.Frames(29);
    EXPECT_EQ(w.probe->log.size(), 2u);
    w.Frames(1);  // 0.5 s: the child ends and the parent goes on in the same frame
    ASSERT_EQ(w.probe->log.size(), 4u);
    EXPECT_EQ(w.probe->log[3], "parent after child");
    w.Frames(1);
    EXPECT_EQ(w.probe->log.back(), "parent next frame");
    EXPECT_EQ(w.rt.routines().Count(), 0u);
}

TEST(Routine, GameTimeWaitsFreezeWhilePausedButRealTimeRuns) {
    World w;
    bool game = false, real = false;
    // The flag is a parameter, not a capture: the lambda object is gone after this statement,
    // while the coroutine keeps its parameters.
    w.probe->StartRoutine([](bool& done) -> Routine {
        co_await WaitSeconds(1.f);
        done = true;
    }(game));
    w.probe->StartRoutine([](bool& done) -> Routine {
        co_await WaitRealtime(1.f);
        done = true;
    }(real));
    Time::Current().timeScale = 0.f;
    // 90 frames make 1.5 s of real time, but at scale 0 no game time passes.
    w.Frames(90);
    EXPECT_FALSE(game);
    EXPECT_TRUE(real);
    Time::Current().timeScale = 1.f;
    // One frame more than 1 s needs, which leaves room for rounding in the summed steps.
    w.Frames(61);
    EXPECT_TRUE(game);
}

TEST(Routine, StopsWithItsObjectAndByTokenAndOnException) {
    World w;
    int ticks = 0;
    auto counter = [](int& n) -> Routine {
        for (;;) {
            ++n;
            co_await NextFrame();
        }
    };
    w.probe->StartRoutine(counter(ticks));
    w.Frames(3);
    // One tick when the routine starts and one for each of the 3 frames.
    EXPECT_EQ(ticks, 4);
    w.probe->gameObject().SetActive(false);
    w.Frames(3);
    EXPECT_EQ(ticks, 4) << "deactivation stops the routine";
    w.probe->gameObject().SetActive(true);

    CancellationSource cancel;
    int cancelled = 0;
    w.probe->StartRoutine(counter(cancelled), cancel.Token());
    w.Frames(2);
    cancel.Cancel();
    w.Frames(2);
    // One tick at the start and two from the frames before Cancel; the two frames after it add
    // none.
    EXPECT_EQ(cancelled, 3);

    CaptureLogSink logs;
    w.probe->StartRoutine([]() -> Routine {
        co_await NextFrame();
        throw std::runtime_error("boom");
    }());
    w.Frames(2);
    EXPECT_TRUE(logs.Contains("boom"));
    EXPECT_EQ(w.rt.routines().Count(), 0u);

    int afterDestroy = 0;
    w.probe->StartRoutine(counter(afterDestroy));
    Destroy(&w.probe->gameObject());
    w.Frames(3);
    EXPECT_EQ(afterDestroy, 2) << "runs in the frame of the Destroy call, never after";
}
