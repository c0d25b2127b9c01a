#pragma once
// Hands the shop's object purchases to the object slots.
#include "engine/core/Component.h"
#include "game/shop/ObjectDelivery.h"

class ShopObjectDelivery final : public hf::Component, public ObjectDelivery {
public:
    std::vector<TypeInteractible> Kinds() const override;
    bool IsHasSlotWhenTryBut(TypeInteractible kind) override;
    void SpawnGood(TypeInteractible kind, int count) override;
};
