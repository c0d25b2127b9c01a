#include "game/teammates/CharacterInventory.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/core/IItem.h"

namespace {
IItem* ItemOf(hf::Collider& collider) {
    for (hf::Transform* t = &collider.transform(); t; t = t->parent())
        for (auto& c : t->gameObject().components())
            if (auto* item = dynamic_cast<IItem*>(c.get())) return item;
    return nullptr;
}
}  // namespace

void CharacterInventory::Touch(hf::Collider& other) {
    if (!isWorking || !other.CompareTag("Item")) return;
    if (IItem* item = ItemOf(other)) item->TakeItem(false);
}
