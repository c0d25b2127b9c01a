#pragma once
// Marks a point of the shop area that strolling candidates walk between.
#include "engine/core/Component.h"

class ShopWayPoint final : public hf::Component {};
