#include "engine/core/RunState.h"

#include <atomic>

namespace hf {

RunState::RunState() : previous_(current_) { current_ = this; }

RunState::~RunState() {
    if (current_ == this) current_ = previous_;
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
