#pragma once
// Tweens, pauses and callbacks on one timeline. Build it in the frame it is made (Tweens::Sequence);
// it starts with the next tween update, and a tween appended to it is held back until its turn,
// so it reads its start value then, after the members before it have run. Members follow the
// sequence's clock, whatever their own says; each member's delay and ease apply within its turn.
//
// A member whose target is destroyed ends silently and the sequence goes on: the rest of the
// timeline, and its callbacks, do not depend on that one object. To tie the whole sequence to an
// object (so callbacks that touch it stop with it) give it an owner.
//
// What is added to a sequence that is already over happens at once when it ran (or was killed)
// to its end, and is dropped when it was killed where it stood. So with no TweenSystem alive,
// where a sequence is over as soon as it is made, onComplete runs at once and every member and
// callback then takes effect as it is appended.
#include "engine/tween/Tween.h"

#include <functional>
#include <memory>
#include <vector>

namespace hf {

struct SequenceOptions {
    TweenClock clock = TweenClock::Game;
    float delay = 0.f;  // s before the first member, on the same clock
    // When set, the sequence and its running member end silently once this object is gone.
    Handle<GameObject> owner = nullptr;
    std::function<void()> onComplete = nullptr;  // after the last member and callback; not when killed
};

namespace detail {

struct SequenceState final : TweenRunner {
    struct Entry {
        double start = 0.0;  // s from the sequence's start, after its delay
        double end = 0.0;
        std::shared_ptr<TweenState> tween;  // null for a callback
        std::function<void()> callback;
        bool done = false;
    };

    SequenceOptions options;
    bool owned = false;     // an owner was given
    bool completed = false;  // ran or was killed to its end, rather than killed where it stood
    double time = 0.0;      // s since the sequence's start; negative during its delay
    double length = 0.0;    // s, where the next Append goes
    double lastStart = 0.0;  // s, where the next Join goes
    // In the order added, which is also the order of their starts.
    std::vector<Entry> entries;

    void Add(Entry entry);
    bool Advance(float dt) override;
    void Finish(bool complete) override;
    void FinishOn(const GameObject& target, bool complete) override;
    bool Over() const override { return finished || Orphaned(); }
    TweenClock Clock() const override { return options.clock; }

private:
    bool Orphaned() const { return owned && !options.owner; }
    void Complete();
};

}  // namespace detail

class TweenSequence {
public:
    // Empty, for a member to assign later; only Tweens::Sequence makes one that runs.
    TweenSequence() = default;
    explicit TweenSequence(std::shared_ptr<detail::SequenceState> state) : state_(std::move(state)) {}

    // After everything added so far. A tween joins one sequence only, before it has run.
    TweenSequence& Append(Tween tween);
    // Starts with the item added last (tween, interval or callback).
    TweenSequence& Join(Tween tween);
    TweenSequence& AppendInterval(float seconds);
    TweenSequence& AppendCallback(std::function<void()> callback);

    // Neither completed nor killed, and its owner (if any) still exists.
    bool IsActive() const;
    // Stops the running members where they stand and drops the rest. With `complete` everything
    // still to come happens at once instead, in the order it would have ended: members jump to
    // their goals, callbacks run, then onComplete.
    void Kill(bool complete = false);

private:
    TweenSequence& Place(Tween tween, double start);
    std::shared_ptr<detail::SequenceState> state_;
};

}  // namespace hf
