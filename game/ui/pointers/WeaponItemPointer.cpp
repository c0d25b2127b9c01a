/*
 * Lists the pointer with the manager on Init and lets the item's onTake end it through
 * DestroyPointer, which also drops that subscription.
 */
#include "game/ui/pointers/WeaponItemPointer.h"

#include "engine/core/GameObject.h"
#include "game/ui/pointers/PointerManager.h"
#include "game/weapons/WeaponItem.h"

void WeaponItemPointer::Init() {
    if (auto* manager = PointerManager::Instance()) manager->AddToWeaponItemList(this);
    if (auto* item = gameObject().GetComponent<WeaponItem>()) takeSub_ = item->onTake.Subscribe([this] { DestroyPointer(); });
}

void WeaponItemPointer::DestroyPointer() {
    takeSub_ = {};
    Pointer::DestroyPointer();
    if (auto* manager = PointerManager::Instance()) manager->RemoveFromWeaponItemList(this);
}

// Covers an object destroyed before its item was taken, when DestroyPointer has not run.
void WeaponItemPointer::OnDestroy() {
    if (auto* manager = PointerManager::Instance()) manager->RemoveFromWeaponItemList(this);
}
