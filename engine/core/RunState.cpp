#include "engine/core/RunState.h"

#include <atomic>

namespace hf {

RunState::RunState() : previous_(current_), previousClock_(Time::current_) {
    current_ = this;
    Time::current_ = &clock_;
}

RunState::~RunState() {
    if (current_ != this) return;
    current_ = previous_;
    Time::current_ = previousClock_;
}

RunState& RunState::Outside() {
    static RunState outside{Unlisted{}};
    return outside;
}

std::size_t RunState::NextIndex() {
    static std::atomic<std::size_t> next{0};
    return next++;
}

}  // namespace hf
