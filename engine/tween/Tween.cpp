#include "engine/tween/Tween.h"

#include <algorithm>

namespace hf {
namespace detail {
namespace {
constexpr float kEndTolerance = 1e-5f;  // s
}

bool TweenState::Advance(float dt) {
    if (finished) return true;
    if (!target) {
        finished = true;
        return true;
    }
    if (!step) {
        delayLeft -= dt;
        if (delayLeft > 0.f) return false;
        dt = -delayLeft;  // the part of the frame after the delay counts
        step = begin();
    }
    elapsed = std::min(duration, elapsed + dt);
    // Frame times summed in floats fall a hair short of the duration they add up to.
    if (duration - elapsed < kEndTolerance) elapsed = duration;
    const float t = duration > 0.f ? elapsed / duration : 1.f;
    step(Evaluate(options.ease, t));
    if (t < 1.f) return false;
    finished = true;
    // The callback may start tweens on the same object, so it runs after this one is over.
    if (options.onComplete) options.onComplete();
    return true;
}

void TweenState::Finish(bool complete) {
    if (finished) return;
    if (complete && target) {
        if (!step) step = begin();
        elapsed = duration;
        step(Evaluate(options.ease, 1.f));
        finished = true;
        if (options.onComplete) options.onComplete();
        return;
    }
    finished = true;
}

}  // namespace detail

bool Tween::IsActive() const { return state_ && !state_->finished && state_->target; }

void Tween::Kill(bool complete) {
    if (state_) state_->Finish(complete);
}

}  // namespace hf
