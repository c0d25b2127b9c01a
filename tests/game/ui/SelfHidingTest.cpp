/*
 * Steps small interface components and tweens through time on a bare stage, with no game loaded,
 * to check when they hide, where they sit among their siblings and where the tweens end. Stage
 * supplies a runtime, a tween system and a holder object; Element hangs a timed component under
 * the holder, switched off. Switching it on starts its time, and a time scale of zero tells game
 * time from real time.
 */
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenSystem.h"
#include "game/core/AnimTweenManager.h"
#include "game/ui/Hider.h"
#include "game/ui/HiderParent.h"
#include "game/ui/HiderRealTime.h"
#include "game/ui/MoveToEndOfHierarchy.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

constexpr float kStep = 0.1f;  // s of real time a frame

// The runtime is given the address of `tweens` and the scene callback keeps `this`, so a Stage
// must not be copied or moved.
struct Stage {
    hf::Runtime rt;
    hf::TweenSystem tweens;
    hf::Scene* scene = nullptr;
    hf::GameObject* holder = nullptr;
    Stage() {
        rt.AddSystem(&tweens);
        rt.scenes().Register("Stage", {[this](hf::Scene& s) {
                                 scene = &s;
                                 holder = s.CreateGameObject("Holder");
                             }});
        rt.scenes().LoadScene("Stage");
        rt.Frame(0.f);
    }
    // Runs whole steps only. The small margin keeps rounding in the repeated additions from
    // costing an extra frame: Run(0.6f) is six frames, not seven.
    void Run(float seconds) {
        for (float t = 0.f; t < seconds - 1e-4f; t += kStep) rt.Frame(kStep);
    }
};

// The object is switched off before the component goes on, so the timer is set before the element
// is ever shown.
template <typename T>
hf::GameObject* Element(Stage& s, float seconds) {
    auto* o = s.scene->CreateGameObject("Element", &s.holder->transform());
    o->SetActive(false);
    o->AddComponent<T>()->timer = seconds;
    return o;
}

// A message shown again before its time is up stays its full time from the second showing; the
// game-time kinds wait while the game is paused, the real-time one does not.
TEST(SelfHiding, ShownAgainItHidesAtTheTimeOfItsLastShowingOnItsOwnClock) {
    const struct {
        const char* what;
        std::function<hf::GameObject*(Stage&)> make;
        bool realTime;
    } kinds[] = {{"Hider", [](Stage& s) { return Element<Hider>(s, 1.f); }, false},
                 {"HiderParent", [](Stage& s) { return Element<HiderParent>(s, 1.f); }, false},
                 {"HiderRealTime", [](Stage& s) { return Element<HiderRealTime>(s, 1.f); }, true}};
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.what);
        Stage s;
        hf::GameObject* o = k.make(s);
        // With a timer of 1 s: shown at 0 and again at 0.6. At 1.2 the first showing would be over
        // but the second is only 0.6 s old; at 1.7 it is 1.1 s old and gone.
        o->SetActive(true);
        s.Run(0.6f);
        o->SetActive(false);
        o->SetActive(true);
        s.Run(0.6f);
        EXPECT_TRUE(o->activeSelf()) << "the first showing's time is up, the second's is not";
        s.Run(0.5f);
        EXPECT_FALSE(o->activeSelf());

        o->SetActive(true);
        // Frames still bring real time at scale zero, so 1.5 s is enough for the real-time kind
        // alone. The others hide in the 1.1 s after the scale is back.
        hf::Time::Current().timeScale = 0.f;
        s.Run(1.5f);
        EXPECT_EQ(o->activeSelf(), !k.realTime) << "paused";
        hf::Time::Current().timeScale = 1.f;
        s.Run(1.1f);
        EXPECT_FALSE(o->activeSelf());
    }
}

TEST(SelfHiding, TheParentHiderLeavesItsParentAsItGoes) {
    Stage s;
    hf::GameObject* o = Element<HiderParent>(s, 0.5f);
    o->SetActive(true);
    s.Run(0.3f);
    EXPECT_EQ(o->transform().parent(), &s.holder->transform());
    // 0.6 s in all, past the timer of 0.5.
    s.Run(0.3f);
    EXPECT_FALSE(o->activeSelf());
    EXPECT_EQ(o->transform().parent(), nullptr);
    // The element no longer hangs under the holder, so it is not destroyed along with it and can
    // still be read.
    hf::Destroy(s.holder);
    s.Run(kStep);
    EXPECT_FALSE(o->activeSelf()) << "and outlives it";
}

TEST(MoveToEndOfHierarchy, StaysTheLastOfItsSiblingsWhateverIsAddedAfterIt) {
    Stage s;
    auto* top = s.scene->CreateGameObject("Top", &s.holder->transform());
    top->AddComponent<MoveToEndOfHierarchy>();
    // A new sibling goes in behind `top`, which moves itself last again when a frame runs, so the
    // order is only read after one.
    s.scene->CreateGameObject("Later", &s.holder->transform());
    s.Run(kStep);
    EXPECT_EQ(s.holder->transform().children().back(), &top->transform());
    // A second round shows that it keeps its place over time and does not just take it once at the
    // start.
    s.scene->CreateGameObject("Later still", &s.holder->transform());
    s.Run(kStep);
    EXPECT_EQ(s.holder->transform().children().back(), &top->transform());
    EXPECT_EQ(s.holder->transform().children().size(), 3u);
}

TEST(AnimTweenManager, PopsSquashesAndMovesThenComesBack) {
    Stage s;
    auto& t = s.holder->transform();
    hf::Time::Current().timeScale = 0.f;
    // The 0.2 s here is the time for one way: 1.3 is reached at 0.2 s and 1 again at 0.4 s.
    AnimTweenManager::DoScaleShake(t, 1.3f, 0.2f);
    s.Run(0.2f);
    EXPECT_NEAR(t.localScale.x, 1.3f, 1e-3f) << "the pop plays over a paused game";
    s.Run(0.2f);
    EXPECT_NEAR(t.localScale.x, 1.f, 1e-3f);
    hf::Time::Current().timeScale = 1.f;

    // Here the 0.4 s covers both ways: the squash is deepest at 0.2 s, with y at 0.8 and x at 2 *
    // 0.8 = 1.6, and over at 0.4 s.
    AnimTweenManager::DoScaleShakeY(t, 0.8f, 0.4f);
    s.Run(0.2f);
    EXPECT_NEAR(t.localScale.y, 0.8f, 1e-3f);
    EXPECT_NEAR(t.localScale.x, 1.6f, 1e-3f) << "twice as wide as it is high";
    s.Run(0.2f);
    EXPECT_NEAR(t.localScale.x, 1.f, 1e-3f);
    EXPECT_NEAR(t.localScale.y, 1.f, 1e-3f);

    bool arrived = false;
    // The callback belongs to the end of the move: not yet at 0.3 s, done by 0.6 s for a move of
    // 0.5 s.
    AnimTweenManager::DoMoveToPoint(t, {3.f, 0.f, 4.f}, 0.5f, [&] { arrived = true; });
    s.Run(0.3f);
    EXPECT_FALSE(arrived);
    s.Run(0.3f);
    EXPECT_TRUE(arrived);
    EXPECT_NEAR(glm::length(t.position() - glm::vec3{3.f, 0.f, 4.f}), 0.f, 1e-4f);
}

}  // namespace
