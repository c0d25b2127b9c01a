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
    Run(state);
    return Tween(std::move(state));
}

void TweenSystem::Run(std::shared_ptr<detail::TweenRunner> runner) {
    if (g_current) g_current->tweens_.push_back(std::move(runner));
    else runner->Finish(true);
}

void TweenSystem::PostUpdate() {
    // Index loop over a snapshot of the count: tweens started by callbacks begin next frame.
    // Tweens a sequence took stay in the list, skipped, until the sweep below: taking them out at
    // once would shift the list under this loop when a callback builds a sequence.
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i) {
        const std::shared_ptr<detail::TweenRunner> t = tweens_[i];
        if (t->held) continue;
        t->Advance(t->Clock() == TweenClock::Real ? Time::Current().unscaledDeltaTime : Time::Current().deltaTime);
    }
    std::erase_if(tweens_, [](const auto& t) { return t->held || t->finished; });
}

std::size_t TweenSystem::Count() const {
    return static_cast<std::size_t>(
        std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) { return !t->held && !t->Over(); }));
}

void TweenSystem::Kill(const GameObject& target, bool complete) {
    // Tweens that completion callbacks start on the same object are new and stay.
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i) {
        const std::shared_ptr<detail::TweenRunner> t = tweens_[i];
        if (!t->held) t->FinishOn(target, complete);
    }
}

}  // namespace hf
