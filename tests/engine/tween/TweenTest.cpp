/*
 * Checks how tweens move a transform, when they end and which callbacks they run, by stepping
 * frames by hand and reading the result in between. Most tests build a fresh TweenWorld, start a
 * tween through hf::Tweens, advance it with Frames, and compare positions, the handle's state or
 * the system's Count. The expected numbers rest on Frames stepping 0.1 s, so five frames are half
 * of a one-second tween. The shake tests call rt.Frame with a step of their own and seed
 * hf::Random first, as the offsets depend on it.
 */
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/Tweens.h"
#include "tests/engine/tween/TweenWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

TEST(Tween, MoveFollowsItsEaseAndCompletesOnceAtTheGoal) {
    struct Case {
        hf::Ease ease;
        float atHalf;  // x after half the duration, going from 0 to 10
    } cases[] = {{hf::Ease::Linear, 5.f}, {hf::Ease::OutQuad, 7.5f}, {hf::Ease::InQuad, 2.5f}, {hf::Ease::InOutQuad, 5.f}};
    // At half time OutQuad gives 1 - 0.5 * 0.5 = 0.75, hence 7.5, and InQuad gives 0.5 * 0.5 =
    // 0.25, hence 2.5.
    for (auto [ease, atHalf] : cases) {
        TweenWorld w;
        auto* o = w.Object();
        int completed = 0;
        auto tween = hf::Tweens::MoveLocal(o->transform(), {10.f, 0.f, 0.f}, 1.f, {.ease = ease, .onComplete = [&] { ++completed; }});
        w.Frames(5);
        EXPECT_NEAR(o->transform().localPosition.x, atHalf, 1e-4f) << static_cast<int>(ease);
        EXPECT_TRUE(tween.IsActive());
        w.Frames(5);
        EXPECT_NEAR(o->transform().localPosition.x, 10.f, 1e-5f);
        EXPECT_FALSE(tween.IsActive());
        w.Frames(3);
        EXPECT_EQ(completed, 1);
        EXPECT_EQ(w.tweens.Count(), 0u);
    }
}

TEST(Tween, WorldMoveUnderAMovedParent) {
    TweenWorld w;
    auto* parent = w.Object({5.f, 0.f, 0.f});
    auto* child = w.scene->CreateGameObject("Child", &parent->transform());
    hf::Tweens::Move(child->transform(), {0.f, 2.f, 0.f}, 0.5f);
    w.Frames(5);
    EXPECT_NEAR(glm::distance(child->transform().position(), glm::vec3(0.f, 2.f, 0.f)), 0.f, 1e-5f);
    // The goal is a world position, so under a parent at x = 5 the local x must be 0 - 5 = -5.
    EXPECT_NEAR(child->transform().localPosition.x, -5.f, 1e-5f);
}

TEST(Tween, GameClockStopsWhilePausedRealClockRunsOn) {
    TweenWorld w;
    auto* game = w.Object();
    auto* real = w.Object();
    hf::Tweens::MoveLocal(game->transform(), {1.f, 0.f, 0.f}, 1.f, {.ease = hf::Ease::Linear});
    hf::Tweens::MoveLocal(real->transform(), {1.f, 0.f, 0.f}, 1.f, {.ease = hf::Ease::Linear, .clock = hf::TweenClock::Real});
    // Only the game clock is scaled: four frames give it 0 s and the real clock 0.4 s, which a
    // linear move to 1 shows as x = 0.4.
    hf::Time::Current().timeScale = 0.f;
    w.Frames(4);
    EXPECT_EQ(game->transform().localPosition.x, 0.f);
    EXPECT_NEAR(real->transform().localPosition.x, 0.4f, 1e-5f);
    // The scale is reached through Time::Current() rather than the world, so it is put back. A
    // failed EXPECT does not leave the test, so this line still runs.
    hf::Time::Current().timeScale = 1.f;
}

TEST(Tween, DelayReadsTheStartValueWhenItBegins) {
    TweenWorld w;
    auto* o = w.Object();
    hf::Tweens::MoveLocal(o->transform(), {10.f, 0.f, 0.f}, 1.f, {.ease = hf::Ease::Linear, .delay = 0.5f});
    w.Frames(3);
    o->transform().localPosition.x = 6.f;  // moved by someone else before the tween begins
    w.Frames(2);
    EXPECT_NEAR(o->transform().localPosition.x, 6.f, 1e-5f);
    // Half of the move after the delay: 6 + (10 - 6) * 0.5 = 8. A start value read when the tween
    // was created would give 5.
    w.Frames(5);
    EXPECT_NEAR(o->transform().localPosition.x, 8.f, 1e-4f);
}

TEST(Tween, KillStopsWhereItStandsOrJumpsToTheGoal) {
    for (bool complete : {false, true}) {
        TweenWorld w;
        auto* o = w.Object();
        int completed = 0;
        auto tween = hf::Tweens::MoveLocal(o->transform(), {10.f, 0.f, 0.f}, 1.f,
                                           {.ease = hf::Ease::Linear, .onComplete = [&] { ++completed; }});
        w.Frames(2);
        tween.Kill(complete);
        // Ten frames go past the tween's original end, so one that was still running would reach
        // 10 and fail the case that expects 2.
        w.Frames(10);
        EXPECT_NEAR(o->transform().localPosition.x, complete ? 10.f : 2.f, 1e-4f) << complete;
        EXPECT_EQ(completed, complete ? 1 : 0);
        tween.Kill(true);
        EXPECT_EQ(completed, complete ? 1 : 0) << "a finished tween is not finished again";
    }
}

TEST(Tween, KillByTargetLeavesOtherObjectsAndTweensStartedByCallbacks) {
    TweenWorld w;
    auto* a = w.Object();
    auto* b = w.Object();
    bool back = false;
    hf::Tweens::MoveLocal(a->transform(), {4.f, 0.f, 0.f}, 1.f, {.onComplete = [&] {
        hf::Tweens::MoveLocal(a->transform(), {0.f, 0.f, 0.f}, 1.f, {.onComplete = [&] { back = true; }});
    }});
    hf::Tweens::MoveLocal(b->transform(), {4.f, 0.f, 0.f}, 1.f);
    w.Frames(1);
    // Completing a's tween runs its callback inside Kill, and that starts another tween on the
    // same object. The kill must not take the new one, so the count is 2: a's way back and b's own
    // move.
    w.tweens.Kill(*a, true);
    EXPECT_EQ(a->transform().localPosition.x, 4.f);
    EXPECT_EQ(w.tweens.Count(), 2u);
    w.Frames(10);
    EXPECT_TRUE(back);
    EXPECT_EQ(b->transform().localPosition.x, 4.f);
}

TEST(Tween, EndsSilentlyWithItsTarget) {
    TweenWorld w;
    auto* o = w.Object();
    int completed = 0;
    auto tween = hf::Tweens::MoveLocal(o->transform(), {1.f, 0.f, 0.f}, 1.f, {.onComplete = [&] { ++completed; }});
    w.Frames(2);
    hf::Destroy(o);
    w.Frames(20);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(w.tweens.Count(), 0u);
    // The handle outlives both the tween and its target, so finishing it now must do nothing.
    tween.Kill(true);
    EXPECT_EQ(completed, 0);
}

TEST(Tween, WithoutASystemItJumpsToTheGoalAtOnce) {
    hf::Runtime rt;
    rt.scenes().Register("T", {[](hf::Scene&) {}});
    rt.scenes().LoadScene("T");
    rt.Frame(0.f);
    auto* o = rt.scenes().ActiveScene()->CreateGameObject("Target");
    bool completed = false;
    // No frame follows this call, so the goal, the callback and the ended handle must all be there
    // when MoveLocal returns.
    auto tween = hf::Tweens::MoveLocal(o->transform(), {3.f, 0.f, 0.f}, 1.f, {.onComplete = [&] { completed = true; }});
    EXPECT_TRUE(completed);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(o->transform().localPosition.x, 3.f);
}

TEST(TweenShake, StaysWithinStrengthFadesAndComesBackToTheStart) {
    TweenWorld w;
    auto* o = w.Object({1.f, 2.f, 3.f});
    const glm::vec3 origin = o->transform().localPosition;
    // A fixed seed repeats the same offsets, so the 0.3 and 0.2 limits below are judged on one
    // known shake.
    hf::Random::InitState(11);
    hf::Tweens::ShakeLocalPosition(o->transform(), 1.f, 0.5f, 20, 90.f, true, {.ease = hf::Ease::Linear});
    float early = 0.f, late = 0.f;  // largest offsets in the first and the last 30 %
    for (int i = 1; i <= 100; ++i) {
        w.rt.Frame(0.01f);
        const float d = glm::distance(o->transform().localPosition, origin);
        EXPECT_LE(d, 0.5f + 1e-4f);
        if (i <= 30) early = std::max(early, d);
        if (i >= 70 && i < 100) late = std::max(late, d);
    }
    EXPECT_GT(early, 0.3f);
    EXPECT_LT(late, 0.2f) << "fading out";
    EXPECT_EQ(o->transform().localPosition, origin);
}

TEST(TweenShake, SameSeedSameShakeAndNoRandomnessSwingsOnOneLine) {
    // Five segments of 0.1 s; each frame ends one, so it shows that segment's end offset.
    auto run = [](std::uint32_t seed, float randomness) {
        TweenWorld w;
        auto* o = w.Object();
        hf::Random::InitState(seed);
        hf::Tweens::ShakeLocalPosition(o->transform(), 0.5f, 1.f, 10, randomness, false, {.ease = hf::Ease::Linear});
        std::vector<glm::vec3> ends;
        for (int i = 0; i < 5; ++i) {
            w.rt.Frame(0.1f);
            ends.push_back(o->transform().localPosition);
        }
        return ends;
    };
    EXPECT_EQ(run(3, 90.f), run(3, 90.f));
    EXPECT_NE(run(3, 90.f), run(4, 90.f));
    const auto line = run(5, 0.f);
    const glm::vec3 axis = glm::normalize(line[0]);
    // The fifth end is back at the start, and normalizing a zero vector would give NaN, so only
    // the first four are compared. Swings 0 and 2 point along the axis, 1 and 3 against it.
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(glm::length(line[i]), 1.f, 1e-4f) << "full strength without the fade";
        EXPECT_NEAR(glm::dot(glm::normalize(line[i]), axis), i % 2 == 0 ? 1.f : -1.f, 1e-4f) << "back and forth";
    }
    EXPECT_NEAR(glm::length(line[4]), 0.f, 1e-5f);
}

}  // namespace
