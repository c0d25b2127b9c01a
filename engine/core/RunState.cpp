#include "engine/core/RunState.h"

#include <atomic>

namespace hf {

RunState::RunState() : previous_(current_) {
    current_ = this;
    Time::current_ = &clock_;
}

RunState::~RunState() {
    // A run may end before one made inside it: the chain then skips it, so no run is left
    // pointing at one that is gone.
    if (current_ == this) {
        current_ = previous_;
    } else {
        for (RunState* r = current_; r; r = r->previous_)
            if (r->previous_ == this) r->previous_ = previous_;
    }
    Time::current_ = current_ ? &current_->clock_ : &Time::outside_;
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
