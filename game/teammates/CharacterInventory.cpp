/*
 * Passes a touched pickup to its own TakeItem while isWorking is set; since stays count too, one
 * already inside when the flag turns on is also taken.
 */
#include "game/teammates/CharacterInventory.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/core/IItem.h"

void CharacterInventory::Touch(hf::Collider& other) {
    if (!isWorking || !other.CompareTag("Item")) return;
    if (IItem* item = other.gameObject().GetComponentInParent<IItem>()) item->TakeItem(false);
}
