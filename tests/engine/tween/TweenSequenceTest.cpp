/*
 * Runs tween sequences in frames of 0.1 s and checks positions, the order of callbacks and the
 * frame each falls in. Tweens are created first and then handed to a sequence, which holds each
 * back until its turn. Callbacks write names to a log, so one comparison covers both what ran and
 * in which order. Besides plain runs, the cases cover joined items, killing, destroyed targets and
 * owners, clocks, and a runtime without a tween system.
 */
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "tests/engine/tween/TweenWorld.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using Log = std::vector<std::string>;

// A callback that notes its name, with the frame it ran in when `frame` is given.
std::function<void()> Note(Log& log, std::string what, const int* frame = nullptr) {
    // The log is held by reference and the frame by pointer, so both must outlive the tween. The
    // frame number is read when the callback runs, not when it is made.
    return [&log, what = std::move(what), frame] { log.push_back(frame ? what + "@" + std::to_string(*frame) : what); };
}

// Linear easing makes the position proportional to time, so the expected values below can be
// worked out by hand.
hf::TweenOptions Linear(std::function<void()> onComplete = nullptr, float delay = 0.f) {
    return {.ease = hf::Ease::Linear, .delay = delay, .onComplete = std::move(onComplete)};
}

TEST(TweenSequence, RunsItsItemsInOrderEachInItsFrame) {
    TweenWorld w;
    auto* a = w.Object();
    auto* b = w.Object();
    Log log;
    int frame = 0;
    auto seq = hf::Tweens::Sequence({.onComplete = Note(log, "end", &frame)});
    // Made before the sequence runs, yet held back until its turn at 0.5 s, then its own 0.1 s delay.
    auto late = hf::Tweens::MoveLocal(b->transform(), {1.f, 0.f, 0.f}, 0.2f, Linear(Note(log, "b", &frame), 0.1f));
    // The timeline: a moves until 0.3 s, "first" follows in that same frame, the interval ends at
    // 0.5 s with "second", and late then takes 0.1 s of delay and 0.2 s of motion, ending at 0.8 s
    // in frame 8.
    seq.Append(hf::Tweens::MoveLocal(a->transform(), {3.f, 0.f, 0.f}, 0.3f, Linear(Note(log, "a", &frame))))
        .AppendCallback(Note(log, "first", &frame))
        .AppendInterval(0.2f)
        .AppendCallback(Note(log, "second", &frame))
        .Append(late);
    const float ax[] = {1, 2, 3, 3, 3, 3, 3, 3, 3, 3};
    // The start is taken when the motion begins, not when the tween is made: from 5 to 1 in two
    // frames gives 3, then 1. Taken at creation it would have been 0.
    const float bx[] = {0, 0, 0, 5, 5, 5, 3, 1, 1, 1};  // b is moved by hand in frame 4, before its turn
    for (frame = 1; frame <= 10; ++frame) {
        if (frame == 4) b->transform().localPosition.x = 5.f;
        w.rt.Frame(0.1f);
        EXPECT_NEAR(a->transform().localPosition.x, ax[frame - 1], 1e-4f) << "frame " << frame;
        EXPECT_NEAR(b->transform().localPosition.x, bx[frame - 1], 1e-4f) << "frame " << frame;
        if (frame == 5) {
            EXPECT_TRUE(late.IsActive()) << "waiting its turn";
        }
        EXPECT_EQ(seq.IsActive(), frame < 8) << "frame " << frame;
    }
    EXPECT_EQ(log, (Log{"a@3", "first@3", "second@5", "b@8", "end@8"}));
    EXPECT_EQ(w.tweens.Count(), 0u);
}

TEST(TweenSequence, JoinRunsWithTheItemBeforeAndAppendWaitsForTheLongest) {
    TweenWorld w;
    auto* a = w.Object();
    auto* b = w.Object();
    auto* c = w.Object();
    auto* d = w.Object();
    auto seq = hf::Tweens::Sequence();
    seq.Append(hf::Tweens::MoveLocal(a->transform(), {4.f, 0.f, 0.f}, 0.4f, Linear()))
        .Join(hf::Tweens::MoveLocal(b->transform(), {2.f, 0.f, 0.f}, 0.2f, Linear()))
        .Append(hf::Tweens::MoveLocal(c->transform(), {2.f, 0.f, 0.f}, 0.2f, Linear()))
        .AppendInterval(0.2f)
        .Join(hf::Tweens::MoveLocal(d->transform(), {1.f, 0.f, 0.f}, 0.1f, Linear()));
    // The first group lasts 0.4 s, the longer of a and b. Then c runs to 0.6 s, and the interval
    // to 0.8 s with d joined to it, done at 0.7 s.
    struct {
        float a, b, c, d;
    } want[] = {{1, 1, 0, 0}, {2, 2, 0, 0}, {3, 2, 0, 0}, {4, 2, 0, 0}, {4, 2, 1, 0}, {4, 2, 2, 0}, {4, 2, 2, 1}, {4, 2, 2, 1}};
    for (int i = 0; i < 8; ++i) {
        w.rt.Frame(0.1f);
        const float got[] = {a->transform().localPosition.x, b->transform().localPosition.x,
                             c->transform().localPosition.x, d->transform().localPosition.x};
        const float expected[] = {want[i].a, want[i].b, want[i].c, want[i].d};
        for (int k = 0; k < 4; ++k) EXPECT_NEAR(got[k], expected[k], 1e-4f) << "frame " << i + 1 << " object " << k;
        EXPECT_EQ(seq.IsActive(), i + 1 < 8) << "the closing interval holds the sequence to 0.8 s";
    }
}

TEST(TweenSequence, KillStopsWhereItStandsOrCompletesInTheOrderOfARun) {
    // `out` ends with the callback after the shorter joined `b`; `back` then returns a from 10.
    enum class End { Run, Kill, Complete };
    // After three frames, 0.3 s, a is at 10 * 0.3 = 3 and b at 5 * 0.3 / 0.5 = 3, which is where a
    // plain kill leaves them. Completing runs the rest in timeline order, so a goes through 10 and
    // ends at 4, with the log of a full run.
    struct {
        End end;
        Log log;
        float ax, by;
    } cases[] = {{End::Run, {"b", "out", "cb", "back", "end"}, 4.f, 5.f},
                 {End::Kill, {}, 3.f, 3.f},
                 {End::Complete, {"b", "out", "cb", "back", "end"}, 4.f, 5.f}};
    for (const auto& c : cases) {
        TweenWorld w;
        auto* a = w.Object();
        auto* b = w.Object();
        Log log;
        auto seq = hf::Tweens::Sequence({.onComplete = Note(log, "end")});
        auto back = hf::Tweens::MoveLocal(a->transform(), {4.f, 0.f, 0.f}, 1.f, Linear(Note(log, "back")));
        seq.Append(hf::Tweens::MoveLocal(a->transform(), {10.f, 0.f, 0.f}, 1.f, Linear(Note(log, "out"))))
            .Join(hf::Tweens::MoveLocal(b->transform(), {0.f, 5.f, 0.f}, 0.5f, Linear(Note(log, "b"))))
            .AppendCallback(Note(log, "cb"))
            .Append(back);
        w.Frames(3);
        if (c.end != End::Run) seq.Kill(c.end == End::Complete);
        if (c.end != End::Run) {
            EXPECT_FALSE(back.IsActive()) << "the waiting member ends with its sequence";
        }
        // 28 frames in all are 2.8 s, well past the 2 s the sequence lasts, so a killed one would
        // show itself here if it still ran.
        w.Frames(25);
        // Killing a sequence that has already ended must add nothing to the log.
        seq.Kill(true);
        EXPECT_EQ(log, c.log) << static_cast<int>(c.end);
        EXPECT_NEAR(a->transform().localPosition.x, c.ax, 1e-4f) << static_cast<int>(c.end);
        EXPECT_NEAR(b->transform().localPosition.y, c.by, 1e-4f) << static_cast<int>(c.end);
        EXPECT_FALSE(seq.IsActive());
        EXPECT_EQ(w.tweens.Count(), 0u);
    }
}

TEST(TweenSequence, ACallbackMayKillItsOwnSequence) {
    for (bool complete : {false, true}) {
        TweenWorld w;
        auto* a = w.Object();
        Log log;
        auto seq = hf::Tweens::Sequence({.onComplete = Note(log, "end")});
        // Callbacks that hold the sequence holding them: the leak checker sees if that loop is kept,
        // also for the one that never runs.
        seq.Append(hf::Tweens::MoveLocal(a->transform(), {1.f, 0.f, 0.f}, 0.2f, Linear()))
            .AppendCallback([seq, complete]() mutable { seq.Kill(complete); })
            .AppendCallback([&log, seq] { log.push_back("after"); })
            .Append(hf::Tweens::MoveLocal(a->transform(), {5.f, 0.f, 0.f}, 0.2f, Linear(Note(log, "next"))));
        w.Frames(6);
        // The kill comes at 0.2 s from inside the sequence's own callback. Without completing,
        // nothing after it runs, not even "end", and a stays at 1. With it, the remaining items
        // still run in order and a reaches 5.
        EXPECT_EQ(log, complete ? Log({"after", "next", "end"}) : Log{}) << complete;
        EXPECT_NEAR(a->transform().localPosition.x, complete ? 5.f : 1.f, 1e-4f) << complete;
        EXPECT_FALSE(seq.IsActive());
    }
}

TEST(TweenSequence, MembersEndWithTheirTargetsTheWholeSequenceWithItsOwner) {
    {
        TweenWorld w;
        auto* a = w.Object();
        auto* b = w.Object();
        Log log;
        int frame = 0;
        auto seq = hf::Tweens::Sequence({.onComplete = Note(log, "end", &frame)});
        seq.Append(hf::Tweens::MoveLocal(a->transform(), {3.f, 0.f, 0.f}, 0.3f, Linear(Note(log, "a", &frame))))
            .AppendCallback(Note(log, "cb", &frame))
            .Append(hf::Tweens::MoveLocal(b->transform(), {2.f, 0.f, 0.f}, 0.2f, Linear(Note(log, "b", &frame))));
        for (frame = 1; frame <= 8; ++frame) {
            // Destroyed during its own motion, a never logs its end, but its 0.3 s stay in the
            // timeline, so "cb" still falls in frame 3 and b ends in frame 5.
            if (frame == 2) hf::Destroy(a);
            w.rt.Frame(0.1f);
        }
        EXPECT_EQ(log, (Log{"cb@3", "b@5", "end@5"})) << "the timeline keeps its times without a";
        EXPECT_EQ(b->transform().localPosition.x, 2.f);
    }
    {
        TweenWorld w;
        auto* owner = w.Object();
        auto* a = w.Object();
        auto* b = w.Object();
        Log log;
        auto seq = hf::Tweens::Sequence({.owner = owner, .onComplete = Note(log, "end")});
        auto running = hf::Tweens::MoveLocal(a->transform(), {3.f, 0.f, 0.f}, 0.3f, Linear(Note(log, "a")));
        auto waiting = hf::Tweens::MoveLocal(b->transform(), {2.f, 0.f, 0.f}, 0.2f, Linear(Note(log, "b")));
        seq.Append(running).AppendCallback(Note(log, "cb")).Append(waiting);
        w.Frames(1);
        hf::Destroy(owner);  // gone at the end of the next frame
        w.Frames(8);
        EXPECT_EQ(log, Log{});
        // The owner still exists during the second frame, so a gets two steps of 1 before
        // everything stops.
        EXPECT_NEAR(a->transform().localPosition.x, 2.f, 1e-4f) << "stopped where it stood";
        EXPECT_EQ(b->transform().localPosition.x, 0.f);
        EXPECT_FALSE(running.IsActive() || waiting.IsActive() || seq.IsActive());
        EXPECT_EQ(w.tweens.Count(), 0u);
    }
    {
        // Killing by object reaches a member still waiting in a sequence.
        TweenWorld w;
        auto* a = w.Object();
        auto* b = w.Object();
        Log log;
        auto seq = hf::Tweens::Sequence({.onComplete = Note(log, "end")});
        seq.Append(hf::Tweens::MoveLocal(a->transform(), {1.f, 0.f, 0.f}, 0.2f, Linear(Note(log, "a"))))
            .Append(hf::Tweens::MoveLocal(b->transform(), {1.f, 0.f, 0.f}, 0.2f, Linear(Note(log, "b"))));
        w.Frames(1);
        w.tweens.Kill(*b);
        w.Frames(5);
        // Only b's tween is lost. The sequence goes on through the gap and still reports its end.
        EXPECT_EQ(log, (Log{"a", "end"}));
        EXPECT_EQ(b->transform().localPosition.x, 0.f);
    }
}

TEST(TweenSequence, ItsClockDrivesItsMembers) {
    struct {
        hf::TweenClock sequence, member;
        float x;  // after four paused frames of 0.1 s, the sequence waiting 0.2 s first
    } cases[] = {{hf::TweenClock::Real, hf::TweenClock::Game, 0.2f}, {hf::TweenClock::Game, hf::TweenClock::Real, 0.f}};
    // The member's own clock has no effect. On the real clock 0.4 s pass, less the 0.2 s delay, so
    // a 1 s move gets to 0.2. On the game clock a time scale of 0 lets nothing pass, and a stays
    // at 0.
    for (auto [sequenceClock, memberClock, x] : cases) {
        TweenWorld w;
        auto* a = w.Object();
        auto seq = hf::Tweens::Sequence({.clock = sequenceClock, .delay = 0.2f});
        seq.Append(hf::Tweens::MoveLocal(a->transform(), {1.f, 0.f, 0.f}, 1.f, {.ease = hf::Ease::Linear, .clock = memberClock}));
        hf::Time::Current().timeScale = 0.f;
        w.Frames(4);
        hf::Time::Current().timeScale = 1.f;
        EXPECT_NEAR(a->transform().localPosition.x, x, 1e-4f) << static_cast<int>(sequenceClock);
    }
}

TEST(TweenSequence, WithoutASystemEverythingHappensAtOnce) {
    hf::Runtime rt;
    rt.scenes().Register("T", {[](hf::Scene&) {}});
    rt.scenes().LoadScene("T");
    // One frame of no length after LoadScene, before the active scene is asked for.
    rt.Frame(0.f);
    auto* a = rt.scenes().ActiveScene()->CreateGameObject("Target");
    Log log;
    auto seq = hf::Tweens::Sequence({.onComplete = Note(log, "end")});
    seq.Append(hf::Tweens::MoveLocal(a->transform(), {3.f, 0.f, 0.f}, 1.f, Linear(Note(log, "a"))))
        .AppendInterval(5.f)
        .AppendCallback(Note(log, "cb"));
    // "end" comes first because the sequence finishes the moment it is made, while still empty.
    // Each item added later then takes effect at once, and the 5 s interval costs no time.
    EXPECT_EQ(log, (Log{"end", "a", "cb"}));
    EXPECT_EQ(a->transform().localPosition.x, 3.f);
    EXPECT_FALSE(seq.IsActive());
}

}  // namespace
