#pragma once
// A coin pickup lying in the world. Taking it pays its amount once, through the money manager.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "game/core/IItem.h"

#include <glm/glm.hpp>

class MoneyItem final : public hf::Component, public IItem {
public:
    static inline hf::Event<glm::vec3, int> onTakeMoney{"MoneyItem.onTakeMoney"};  // (where, amount)

    int amount = 0;
    // The highlight shown while the coin is the player's pickup candidate.
    hf::Handle<hf::Component> outline;
    bool first = false;  // taken already

    void Setup(int count) { amount = count; }

    void TakeItem(bool isSound) override;
    void DropItem() override {}
    void Indicate() override;
    void StopIndicate() override;
};
