#pragma once
// What the shop needs of the farm's object slots to sell placeable objects. Until the slots
// give the shop one, object goods are offered but neither delivered nor charged.
#include "game/core/TypeInteractible.h"

#include <vector>

class ObjectDelivery {
public:
    virtual ~ObjectDelivery() = default;
    // The object kinds the farm can place.
    virtual std::vector<TypeInteractible> Kinds() const = 0;
    virtual bool IsHasSlotWhenTryBut(TypeInteractible kind) = 0;
    virtual void SpawnGood(TypeInteractible kind, int count) = 0;
};
