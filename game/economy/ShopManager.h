#pragma once
// The shop. Opening it before the shop tutorial is done restarts a clock held on day 2.
#include "engine/core/Event.h"

class ShopManager {
public:
    static inline hf::Event<> onFirstVisit{"ShopManager.onFirstVisit"};
};
