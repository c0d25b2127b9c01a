#pragma once
// A tween eases some value of one object from where it is when the tween begins to a goal, over
// a duration of game or real time. It belongs to its target object (and to the component that
// holds the value, when there is one): when either is destroyed the tween ends with it, silently.
// Tweens are made by the functions in Tweens.h and advanced by the TweenSystem, or by the
// TweenSequence they were appended to; the Tween value returned is a handle that can stop one early.
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/tween/Ease.h"

#include <functional>
#include <memory>
#include <optional>

namespace hf {

enum class TweenClock { Game, Real };

struct TweenOptions {
    Ease ease = Ease::OutQuad;
    TweenClock clock = TweenClock::Game;  // Real keeps running while the game is paused
    float delay = 0.f;                    // s before it begins, on the same clock
    std::function<void()> onComplete = nullptr;  // after the last step; not called when killed or when its target dies
};

namespace detail {

// Frame times summed in floats fall a hair short of (or past) the times they add up to; starts
// and ends this close count as reached, so a tween ends in the frame its duration runs out.
constexpr float kTimeTolerance = 1e-5f;  // s

// What the TweenSystem advances each frame: one tween, or a sequence of them.
struct TweenRunner {
    virtual ~TweenRunner() = default;
    // Moves its clock on by `dt` seconds; true once it is over (completed, killed or orphaned).
    virtual bool Advance(float dt) = 0;
    // With `complete` it jumps to its end and calls back; otherwise it stops where it stands.
    virtual void Finish(bool complete) = 0;
    // Finishes whatever of it animates `target`.
    virtual void FinishOn(const GameObject& target, bool complete) = 0;
    // Finished, or what it belongs to is gone.
    virtual bool Over() const = 0;
    virtual TweenClock Clock() const = 0;

    bool finished = false;
    // Taken into a sequence, which advances it from then on; the system only drops it.
    bool held = false;
};

struct TweenState final : TweenRunner {
    Handle<GameObject> target;
    // Set when the value lives on a component, which can be destroyed before its object.
    std::optional<Handle<Component>> component;
    float duration = 0.f;  // s
    TweenOptions options;
    // Called once when the delay is over: reads the start value and returns the step, which sets
    // the value for an eased progress 0..1.
    std::function<std::function<void(float)>()> begin;
    std::function<void(float)> step;
    // s on its clock since it was started. Kept in double and applied whole each frame, so a
    // sequence can place its members by time without drift.
    double age = 0.0;

    bool Advance(float dt) override;
    // Sets the value for `t` s after the tween was started, its delay included; true once over.
    bool Seek(double t);
    void Finish(bool complete) override;
    void FinishOn(const GameObject& target, bool complete) override;
    bool Over() const override { return finished || Orphaned(); }
    TweenClock Clock() const override { return options.clock; }

private:
    bool Orphaned() const { return !target || (component && !*component); }
    void Complete();
};

}  // namespace detail

class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<detail::TweenState> state) : state_(std::move(state)) {}

    // Neither completed nor killed, and its target still exists.
    bool IsActive() const;
    // Stops where it stands; with `complete` it jumps to the goal and runs onComplete first.
    void Kill(bool complete = false);

private:
    friend class TweenSequence;
    std::shared_ptr<detail::TweenState> state_;
};

}  // namespace hf
