/*
 * Hands out list indices from one atomic counter, starting at 0.
 */
#include "engine/core/ComponentLists.h"

#include <atomic>

namespace hf {

std::size_t ComponentLists::NextIndex() {
    static std::atomic<std::size_t> next{0};
    return next++;
}

}  // namespace hf
