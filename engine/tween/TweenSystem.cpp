#include "engine/tween/TweenSystem.h"

#include "engine/core/Time.h"

#include <algorithm>

namespace hf {
namespace {
TweenSystem* g_current = nullptr;
}

TweenSystem::TweenSystem() : previous_(g_current) { g_current = this; }

TweenSystem::~TweenSystem() {
    if (g_current == this) g_current = previous_;
}

TweenSystem* TweenSystem::Current() { return g_current; }

Tween TweenSystem::Start(std::shared_ptr<detail::TweenState> state) {
    state->delayLeft = state->options.delay;
    if (g_current) g_current->tweens_.push_back(state);
    else state->Finish(true);
    return Tween(std::move(state));
}

void TweenSystem::PostUpdate() {
    // Index loop over a snapshot of the count: tweens started by callbacks begin next frame.
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i) {
        const std::shared_ptr<detail::TweenState> t = tweens_[i];
        const float dt = t->options.clock == TweenClock::Real ? Time::unscaledDeltaTime : Time::deltaTime;
        t->Advance(dt);
    }
    std::erase_if(tweens_, [](const auto& t) { return t->finished || !t->target; });
}

std::size_t TweenSystem::Count() const {
    return static_cast<std::size_t>(
        std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) { return !t->finished && t->target; }));
}

void TweenSystem::Kill(const GameObject& target, bool complete) {
    // Tweens that completion callbacks start on the same object are new and stay.
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i) {
        const std::shared_ptr<detail::TweenState> t = tweens_[i];
        if (t->target.Get() == &target) t->Finish(complete);
    }
}

}  // namespace hf
