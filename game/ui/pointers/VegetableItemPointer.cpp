/*
 * Keeps the pointer in the manager's weapon item list from Init until the vegetable's onTake
 * fires, with pointing_ turning a repeated Init or DestroyPointer into a no-op.
 */
#include "game/ui/pointers/VegetableItemPointer.h"

#include "engine/core/GameObject.h"
#include "game/player/VegetablesItem.h"
#include "game/ui/pointers/PointerManager.h"

void VegetableItemPointer::Init() {
    if (pointing_) return;
    pointing_ = true;
    if (auto* manager = PointerManager::Instance()) manager->AddToWeaponItemList(this);
    if (auto* item = gameObject().GetComponent<VegetablesItem>()) takeSub_ = item->onTake.Subscribe([this] { DestroyPointer(); });
}

void VegetableItemPointer::DestroyPointer() {
    if (!pointing_) return;
    // Cleared before the teardown, so a DestroyPointer reached again from inside it returns at the
    // check above.
    pointing_ = false;
    takeSub_ = {};
    Pointer::DestroyPointer();
    if (auto* manager = PointerManager::Instance()) manager->RemoveFromWeaponItemList(this);
}

void VegetableItemPointer::OnDestroy() {
    if (auto* manager = PointerManager::Instance()) manager->RemoveFromWeaponItemList(this);
}
