#pragma once
// One reward of the forest run: so many copies of an item template at the collection point.
#include "engine/core/Resources.h"

namespace Reward {

struct ResourceRewardData {
    hf::Template ResourceTemplate;
    int ResCount = 0;
};

}  // namespace Reward
