#pragma once
// A key lying in the world, taken by the player's pickup volume. It stays lying until the key
// manager owns it, so a key the manager cannot take this frame is taken on a later one.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "game/core/IItem.h"

#include <glm/glm.hpp>

#include <string>

class ItemKey final : public hf::Component, public IItem {
public:
    static inline hf::Event<glm::vec3, ItemKey*> onTakeKey{"ItemKey.onTakeKey"};

    int keyId = 0;
    std::string description;
    hf::Handle<hf::Component> outline;

    // The manager has it (or one like it): the world key goes.
    void Owned();
    bool IsOwned() const { return owned_; }

    void TakeItem(bool isSound) override;
    void DropItem() override {}
    void Indicate() override;
    void StopIndicate() override;

private:
    bool owned_ = false;
};
