#include "engine/tween/Tween.h"

#include <algorithm>

namespace hf {
namespace detail {

bool TweenState::Advance(float dt) {
    age += dt;
    return Seek(age);
}

bool TweenState::Seek(double t) {
    if (finished) return true;
    if (Orphaned()) {
        Finish(false);
        return true;
    }
    if (!step) {
        if (t < options.delay - kTimeTolerance) return false;
        step = begin();
    }
    float elapsed = std::clamp(static_cast<float>(t - options.delay), 0.f, duration);
    if (duration - elapsed < kTimeTolerance) elapsed = duration;
    const float p = duration > 0.f ? elapsed / duration : 1.f;
    step(Evaluate(options.ease, p));
    if (p < 1.f) return false;
    Complete();
    return true;
}

void TweenState::Finish(bool complete) {
    if (finished) return;
    if (complete && !Orphaned()) {
        if (!step) step = begin();
        step(Evaluate(options.ease, 1.f));
        Complete();
        return;
    }
    finished = true;
    // The callback may hold a handle to this very tween; letting it go breaks the loop.
    options.onComplete = nullptr;
}

void TweenState::FinishOn(const GameObject& object, bool complete) {
    if (target.Get() == &object) Finish(complete);
}

void TweenState::Complete() {
    finished = true;
    // The callback may start tweens on the same object, so it runs after this one is over.
    if (auto done = std::move(options.onComplete)) {
        options.onComplete = nullptr;
        done();
    }
}

}  // namespace detail

bool Tween::IsActive() const { return state_ && !state_->Over(); }

void Tween::Kill(bool complete) {
    if (state_) state_->Finish(complete);
}

}  // namespace hf
