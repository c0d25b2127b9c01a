#pragma once
// A tween eases some value of one object from where it is when the tween begins to a goal, over
// a duration of game or real time. It belongs to its target object: when the object is destroyed
// the tween ends with it, silently. Tweens are made by the functions in Tweens.h and advanced by
// the TweenSystem; the Tween value returned is a handle that can stop one early.
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/tween/Ease.h"

#include <functional>
#include <memory>

namespace hf {

enum class TweenClock { Game, Real };

struct TweenOptions {
    Ease ease = Ease::OutQuad;
    TweenClock clock = TweenClock::Game;  // Real keeps running while the game is paused
    float delay = 0.f;                    // s before it begins, on the same clock
    std::function<void()> onComplete = nullptr;  // after the last step; not called when killed or when its target dies
};

namespace detail {
struct TweenState {
    Handle<GameObject> target;
    float duration = 0.f;  // s
    TweenOptions options;
    // Called once when the delay is over: reads the start value and returns the step, which sets
    // the value for an eased progress 0..1.
    std::function<std::function<void(float)>()> begin;
    std::function<void(float)> step;
    float delayLeft = 0.f;
    float elapsed = 0.f;
    bool finished = false;

    // Moves time on by `dt` seconds; true once the tween is over (completed, killed or orphaned).
    bool Advance(float dt);
    void Finish(bool complete);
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
    std::shared_ptr<detail::TweenState> state_;
};

}  // namespace hf
