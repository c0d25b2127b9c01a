/*
 * Runs animators built from small controllers inside a test world and checks which state, clip and
 * events each frame produces. A test sets parameters or calls Play, steps the world with Frames,
 * and then reads the state back. A frame is 1/8 s unless a step is given, so with a clip of one
 * second the expected times are exact binary fractions. The frame that takes a transition enters
 * the new state at time 0, which is why many counts are one frame for entering plus the clip's own
 * frames.
 */
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "tests/engine/animation/AnimationTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using hf::AnimatorConditionMode;
using hf::AnimatorParameterType;
using hf::test::AnimationWorld;
using hf::test::Locomotion;

// Shortens the state checks below; layer 0 is the one meant unless a test names another.
std::string Current(const hf::Animator& a, int layer = 0) { return a.GetCurrentAnimatorStateInfo(layer).name; }

TEST(Animator, BoolTransitionsBothWays) {
    AnimationWorld w;
    auto* a = w.Character(Locomotion());
    EXPECT_EQ(Current(*a), "Idle");
    a->SetBool("Walking", true);
    w.Frames(1);
    EXPECT_EQ(Current(*a), "Walk");
    EXPECT_EQ(a->GetCurrentAnimatorStateInfo().normalizedTime, 0.f);  // entered this frame
    // The state must hold while its condition stays true, not just in the frame it was entered.
    w.Frames(3);
    EXPECT_EQ(Current(*a), "Walk");
    a->SetBool("Walking", false);
    w.Frames(1);
    EXPECT_EQ(Current(*a), "Idle");
}

TEST(Animator, TriggerIsTakenOnceAndWaitsUntilATransitionTakesIt) {
    AnimationWorld w;
    auto* a = w.Character(Locomotion());
    a->SetTrigger("Jump");
    EXPECT_TRUE(a->GetBool("Jump"));
    w.Frames(1);
    EXPECT_EQ(Current(*a), "Jump");
    EXPECT_FALSE(a->GetBool("Jump"));
    // The frame above entered Jump at time 0, so 4 * 0.125 = 0.5 s brings it to its end, where it
    // goes back to Idle without a parameter being set.
    w.Frames(4);  // the jump's 0.5 s
    EXPECT_EQ(Current(*a), "Idle");
    w.Frames(8);
    EXPECT_EQ(Current(*a), "Idle");  // consumed: no second jump

    // Set while walking, where nothing takes it, it stays set for Idle to take.
    a->SetBool("Walking", true);
    w.Frames(1);
    a->SetTrigger("Jump");
    w.Frames(3);
    EXPECT_EQ(Current(*a), "Walk");
    EXPECT_TRUE(a->GetBool("Jump"));
    a->SetBool("Walking", false);
    // One frame takes one transition: this one goes from Walk to Idle, and the waiting trigger is
    // taken only in the next. An animator that chained transitions within a frame would already be
    // in Jump here.
    w.Frames(1);
    EXPECT_EQ(Current(*a), "Idle");
    w.Frames(1);
    EXPECT_EQ(Current(*a), "Jump");

    // Play changes the state directly, leaving Jump without a transition. The trigger is then set
    // and cleared before a frame runs, so no transition gets to see it.
    a->Play("Idle");
    a->SetTrigger("Jump");
    a->ResetTrigger("Jump");
    w.Frames(1);
    EXPECT_EQ(Current(*a), "Idle");
}

TEST(Animator, ExitTimeOfALoopIsOfferedOncePerLoop) {
    using M = AnimatorConditionMode;
    auto c = std::make_shared<hf::AnimatorController>();
    // The last argument is the starting value: 1 makes Ready true from the start, so only the exit
    // time holds the first character back.
    c->AddParameter("Ready", AnimatorParameterType::Bool, 1.f);
    auto& layer = c->AddLayer("Base");
    layer.AddState({.name = "A", .clip = {.name = "A", .length = 1.f}});
    layer.AddState({.name = "B", .clip = {.name = "B", .length = 1.f}});
    layer.AddTransition({.from = "A", .to = "B", .conditions = {{"Ready", M::If}}, .hasExitTime = true, .exitTime = 0.75f});

    AnimationWorld w;
    auto* ready = w.Character(c, "Ready");
    auto* late = w.Character(c, "Late");
    late->SetBool("Ready", false);
    w.Frames(5);  // 0.625
    EXPECT_EQ(Current(*ready), "A");
    w.Frames(1);  // 0.75
    EXPECT_EQ(Current(*ready), "B");

    // The condition comes true after this loop's exit moment: the next loop's is the one taken.
    EXPECT_EQ(Current(*late), "A");
    // Late has now passed 0.75 with Ready false and stands at 1.0. If the exit time were a plain
    // "at or after 0.75" test, the next frame would leave A at 1.125; instead A must hold through
    // 1.625 and leave at 1.75, the same moment one loop on.
    w.Frames(2);  // 1.0
    late->SetBool("Ready", true);
    w.Frames(5);  // 1.625
    EXPECT_EQ(Current(*late), "A");
    w.Frames(1);  // 1.75
    EXPECT_EQ(Current(*late), "B");
}

TEST(Animator, AnyStateTransitionLeavesEveryStateButDoesNotRestartItsTarget) {
    // Death is entered once from Idle and once from Walk, as the transition belongs to no single
    // source state.
    for (bool walking : {false, true}) {
        AnimationWorld w;
        auto* a = w.Character(Locomotion());
        a->SetBool("Walking", walking);
        w.Frames(2);
        a->SetTrigger("Die");
        w.Frames(1);
        EXPECT_EQ(Current(*a), "Death") << walking;
        a->SetTrigger("Die");
        // Four frames after entering make 0.5 only if the second trigger did not send Death back
        // to 0. A restart in the first of them would leave the time behind at 0.375.
        w.Frames(4);
        EXPECT_EQ(Current(*a), "Death");
        EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo().normalizedTime, 0.5f);
        EXPECT_TRUE(a->GetBool("Die"));  // nothing took the second one
    }
}

TEST(Animator, TimeFollowsGameTimeSpeedAndTheSpeedParameter) {
    struct Case {
        float timeScale, speed, speedParameter, want;  // Walk's normalized time after 4 frames of 1/8 s
    } cases[] = {{1.f, 1.f, 1.f, 0.5f}, {0.f, 1.f, 1.f, 0.f}, {0.5f, 1.f, 1.f, 0.25f}, {1.f, 2.f, 1.f, 1.f}, {1.f, 1.f, 1.5f, 0.75f}};
    // The factors multiply: 4 * 0.125 s is 0.5 of Walk's one-second clip, times 1.5 for the Speed
    // parameter gives 0.75. With speed 2 the result is 1, not 0, because normalized time counts on
    // past a loop's end instead of wrapping.
    for (auto [timeScale, speed, speedParameter, want] : cases) {
        AnimationWorld w;
        auto* a = w.Character(Locomotion());
        // Walking must be true or Walk would go back to Idle during the frames. Play then enters
        // Walk at once, so all four frames count towards its time and none is spent on the
        // transition.
        a->SetBool("Walking", true);
        a->Play("Walk");
        a->speed = speed;
        a->SetFloat("Speed", speedParameter);
        hf::Time::Current().timeScale = timeScale;
        w.Frames(4);
        EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo().normalizedTime, want) << timeScale << " " << speed << " " << speedParameter;
    }
}

TEST(Animator, EventsFireOncePerLoopAtTheirTime) {
    auto c = std::make_shared<hf::AnimatorController>();
    auto& layer = c->AddLayer("Base");
    layer.AddState({.name = "Walk",
                    .clip = {.name = "Walk", .length = 1.f, .events = {{0.f, "Step", "Left"}, {0.5f, "Step", "Right"}, {0.6f, "Other", ""}}}});
    // Both cases cover 2.375 loops, so Left passes at 0, 1 and 2 and Right at 0.5 and 1.5. The
    // single long frame must still fire all five in order, not just the last loop's.
    struct Case {
        int frames;
        float dt;
    } cases[] = {{19, 0.125f}, {1, 2.375f}};  // 2.375 s either way
    for (auto [frames, dt] : cases) {
        AnimationWorld w;
        auto* a = w.Character(c);
        std::vector<std::string> steps;
        auto sub = a->AddEventListener("Step", [&](const hf::AnimationEvent& e) {
            steps.push_back(e.stringParameter);
            // Fired in the frame that passed it: at most one frame late.
            const float t = a->GetCurrentAnimatorStateInfo().normalizedTime;
            // Taking off the floor drops whole loops: at t = 1.125 an event at 0 gives 1.125 - 1 =
            // 0.125. The small margin lets an event lie exactly one frame back.
            const float since = t - e.time - std::floor(t - e.time);
            EXPECT_LT(since, dt + 1e-6f) << e.stringParameter;
        });
        w.Frames(frames, dt);
        EXPECT_EQ(steps, (std::vector<std::string>{"Left", "Right", "Left", "Right", "Left"})) << frames;
        // Resetting the subscription ends the calls: the next 8 frames are a whole loop with both
        // steps in it, yet the list stays at five.
        sub.Reset();
        w.Frames(8);
        EXPECT_EQ(steps.size(), 5u);
    }
}

TEST(Animator, EventOfAClipThatPlaysOnceFiresOnceEvenAtItsEnd) {
    auto c = std::make_shared<hf::AnimatorController>();
    // Event times are fractions of the clip, not seconds: Hit at 0.5 comes after 0.25 s, and Done
    // at 1 falls exactly on the end. An end event is easily lost if the range checked stops short
    // of 1, or repeated if the clip is held there.
    c->AddLayer("Base").AddState(
        {.name = "Swing", .clip = {.name = "Swing", .length = 0.5f, .loop = false, .events = {{0.5f, "Hit", ""}, {1.f, "Done", ""}}}});
    AnimationWorld w;
    auto* a = w.Character(c);
    int hits = 0, done = 0;
    auto s1 = a->AddEventListener("Hit", [&](const hf::AnimationEvent&) { ++hits; });
    auto s2 = a->AddEventListener("Done", [&](const hf::AnimationEvent&) { ++done; });
    // 12 frames are 1.5 s, three times the clip's length, so a clip that wrapped or fired again at
    // its end would raise the counts above one.
    w.Frames(12);
    EXPECT_EQ(hits, 1);
    EXPECT_EQ(done, 1);
    a->Play("Swing", 0, 0.75f);  // starting past the hit skips it
    w.Frames(4);
    EXPECT_EQ(hits, 1);
    EXPECT_EQ(done, 2);
}

TEST(Animator, OverrideReplacesTheClipItsLengthAndItsEvents) {
    using M = AnimatorConditionMode;
    auto c = std::make_shared<hf::AnimatorController>();
    c->AddParameter("Attack", AnimatorParameterType::Trigger);
    auto& layer = c->AddLayer("Base");
    layer.AddState({.name = "Idle", .clip = {.name = "Idle"}});
    layer.AddState({.name = "Attack", .clip = {.name = "Swing", .length = 1.f, .loop = false, .events = {{0.5f, "Hit", "swing"}}}});
    layer.AddTransition({.from = "Idle", .to = "Attack", .conditions = {{"Attack", M::If}}});
    // It has no condition and no exit time of its own; the frame counts below show that it leaves
    // when the clip reaches its end.
    layer.AddTransition({.from = "Attack", .to = "Idle", .hasExitTime = true});

    AnimationWorld w;
    auto* a = w.Character(c);
    std::vector<std::string> hits;
    auto sub = a->AddEventListener("Hit", [&](const hf::AnimationEvent& e) { hits.push_back(e.stringParameter); });
    // The override is keyed by the clip's name, Swing, not by the state's name, Attack. The state
    // keeps its name and transitions while the clip's data is swapped.
    a->SetClipOverride("Swing", {.name = "Bite", .length = 0.5f, .loop = false, .events = {{0.5f, "Hit", "bite"}}});
    a->SetTrigger("Attack");
    w.Frames(1);
    const auto info = a->GetCurrentAnimatorStateInfo();
    EXPECT_EQ(info.name, "Attack");
    EXPECT_EQ(info.clipName, "Bite");
    EXPECT_EQ(info.length, 0.5f);
    // 4 frames are 0.5 s, the whole of Bite but only half of Swing, so being back in Idle shows
    // that the exit time follows the override's length.
    w.Frames(4);
    EXPECT_EQ(Current(*a), "Idle");
    EXPECT_EQ(hits, std::vector<std::string>{"bite"});

    a->ClearClipOverride("Swing");
    a->SetTrigger("Attack");
    // One frame enters Attack and four bring Swing to 0.5 s. Bite would have ended by now, so
    // still being in Attack shows that the original length is back.
    w.Frames(5);
    EXPECT_EQ(Current(*a), "Attack");
    EXPECT_EQ(a->GetCurrentAnimatorStateInfo().clipName, "Swing");
    w.Frames(4);
    EXPECT_EQ(Current(*a), "Idle");
    EXPECT_EQ(hits, (std::vector<std::string>{"bite", "swing"}));
}

TEST(Animator, CrossFadeBlendsOverItsDurationAndThenEnds) {
    auto c = Locomotion();
    // The controller is changed before the character is made from it. The first transition is Idle
    // to Walk, as the clips checked below show.
    c->layers[0].transitions[0].duration = 0.5f;
    AnimationWorld w;
    auto* a = w.Character(c);
    a->SetBool("Walking", true);
    w.Frames(1);
    EXPECT_TRUE(a->IsInTransition());
    // The fade started at 0 in the frame that took the transition, so two more frames are 0.25 s
    // of its 0.5 s, a blend of one half.
    w.Frames(2);
    auto playback = a->GetLayerPlayback(0);
    ASSERT_NE(playback.previousClip, nullptr);
    EXPECT_EQ(playback.previousClip->name, "Idle");
    EXPECT_EQ(playback.clip->name, "Walk");
    EXPECT_FLOAT_EQ(playback.blend, 0.5f);
    w.Frames(2);
    EXPECT_FALSE(a->IsInTransition());
    EXPECT_EQ(a->GetLayerPlayback(0).previousClip, nullptr);
}

TEST(Animator, LayersAndTheirWeights) {
    auto c = Locomotion();
    auto& upper = c->AddLayer("Upper", 0.f);
    upper.AddState({.name = "Aim", .clip = {.name = "Aim"}});
    AnimationWorld w;
    auto* a = w.Character(c);
    EXPECT_EQ(a->layerCount(), 2);
    EXPECT_EQ(a->GetLayerIndex("Upper"), 1);
    EXPECT_EQ(a->GetLayerIndex("Legs"), -1);
    EXPECT_EQ(a->GetLayerWeight(1), 0.f);
    // Weights are clamped to at most 1, so 3 is stored as 1.
    a->SetLayerWeight(1, 3.f);
    EXPECT_EQ(a->GetLayerWeight(1), 1.f);
    EXPECT_EQ(Current(*a, 1), "Aim");
    // Parameters are shared by the layers, but each layer keeps its own state: Walking moves the
    // base layer and leaves Aim alone.
    a->SetBool("Walking", true);
    w.Frames(1);
    EXPECT_EQ(Current(*a, 0), "Walk");
    EXPECT_EQ(Current(*a, 1), "Aim");
}

TEST(Animator, FaultsAreNamedAndUnknownParametersWarnOnce) {
    using M = AnimatorConditionMode;
    auto c = Locomotion();
    auto& base = c->layers[0];
    // From here to the last transition each line plants one fault, in the order Validate is
    // expected to report them. Speed exists, but it is a float and cannot be tested with If, which
    // is a different fault from the unknown name Running.
    base.defaultState = "Sleep";
    base.states[2].clip.length = 0.f;
    base.AddTransition({.from = "Swim", .to = "Idle"});
    base.AddTransition({.from = "Idle", .to = "Fly"});
    base.AddTransition({.from = "Idle", .to = "Walk", .conditions = {{"Running", M::If}}});
    base.AddTransition({.from = "Idle", .to = "Walk", .conditions = {{"Speed", M::If}}});
    const auto faults = c->Validate();
    const char* expected[] = {"default state Sleep", "state Jump has clip length 0", "no state Swim", "no state Fly",
                              "no parameter Running", "parameter Speed cannot be tested so"};
    // The sizes must match before the loop indexes both lists together, hence the ASSERT.
    ASSERT_EQ(faults.size(), std::size(expected));
    for (std::size_t i = 0; i < faults.size(); ++i) EXPECT_NE(faults[i].find(expected[i]), std::string::npos) << faults[i];
    // Locomotion builds a new controller on each call, so the faults planted above do not reach
    // this one.
    EXPECT_TRUE(Locomotion()->Validate().empty());

    hf::CaptureLogSink log;
    AnimationWorld w;
    auto* a = w.Character(Locomotion());
    // Frame code may set a misspelled parameter again and again, so three calls must leave a
    // single warning.
    for (int i = 0; i < 3; ++i) a->SetBool("Runing", true);
    a->SetFloat("Walking", 1.f);  // a bool, not a float
    EXPECT_EQ(log.Count("SetBool(Runing)"), 1);
    EXPECT_EQ(log.Count("SetFloat(Walking)"), 1);
    // A setter of the wrong type warns and leaves the value as it was.
    EXPECT_FALSE(a->GetBool("Walking"));
}

}  // namespace
