/*
 * Carries pickups from the items in the world to listeners of the inventory. Touch asks the item
 * to be taken; the item events subscribed in Start lead to the Take methods, which raise the
 * inventory's own events. Weapon and ammo objects are then destroyed after a delay.
 */
#include "game/player/InventoryManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collider.h"
#include "game/core/IItem.h"
#include "game/player/VegetablesItem.h"
#include "game/services/AnalyticsEventsManager.h"
#include "game/weapons/AmmoItem.h"
#include "game/weapons/Weapon.h"
#include "game/weapons/WeaponItem.h"

#include <algorithm>
#include <string>

void InventoryManager::Awake() {
    // Only one inventory may hold the instance; a second one destroys its whole game object.
    if (!Claim(this)) {
        hf::Destroy(&gameObject());
        return;
    }
}

void InventoryManager::Start() {
    // A rejected duplicate must not subscribe, or one pickup would be handled twice.
    if (Instance() != this) return;
    weaponItemSub_ = WeaponItem::onTakeWeapon.Subscribe(
        [this](WeaponName w, int ammo, hf::GameObject* o) { TakeWeapon(w, ammo, o); });
    ammoItemSub_ = AmmoItem::onTakeAmmo.Subscribe([this](WeaponName w, int ammo, hf::GameObject* o) { TakeAmmo(w, ammo, o); });
    vegetableSub_ = VegetablesItem::onTakeVegetable.Subscribe(
        [this](VegetablesItem* item, hf::GameObject* o, bool isSound) { TakeVegetable(item, o, isSound); });
    receivedSub_ = onTakeWeapon.Subscribe([this](WeaponName w, int n) { AddReceivedWeapon(w, n); });
}

void InventoryManager::OnDestroy() {
    Release(this);
}

void InventoryManager::Touch(hf::Collider& other) {
    if (!other.CompareTag("Item")) return;
    // The collider may sit on a child of the item, so the search goes up through the parents.
    if (IItem* item = other.gameObject().GetComponentInParent<IItem>()) {
        item->TakeItem(true);
        isNeedCheck = true;
    }
}

void InventoryManager::OnTriggerExit(hf::Collider& other) {
    if (!other.CompareTag("Item")) return;
    if (IItem* item = other.gameObject().GetComponentInParent<IItem>()) item->StopIndicate();
    isNeedCheck = false;
}

void InventoryManager::TakeWeapon(WeaponName weapon, int ammo, hf::GameObject* itemObject) {
    // A weapon already owned ends here: no event is raised and its object is not removed by this
    // method.
    if (std::find(weapons.begin(), weapons.end(), weapon) != weapons.end()) return;
    if (auto* hub = AnalyticsEventsManager::Instance()) hub->onTakeWeapon.Raise(std::string(EnumName(weapon)));
    // Listed before the event goes out, so listeners find it owned and a repeated take during the
    // event is refused.
    weapons.push_back(weapon);
    onTakeWeapon.Raise(weapon, ammo);
    RemoveLater(itemObject);
}

void InventoryManager::TakeAmmo(WeaponName weapon, int ammo, hf::GameObject* itemObject) {
    // Unlike a weapon, ammo is passed on at every pickup, whether or not its weapon is owned.
    onTakeAmmo.Raise(weapon, ammo);
    Weapon::onEmptyRequest.Raise(weapon, ammo);
    RemoveLater(itemObject);
}

void InventoryManager::TakeVegetable(VegetablesItem* item, hf::GameObject*, bool isSound) { onTakeItem.Raise(item, isSound); }

bool InventoryManager::CheckReceivedWeapon(WeaponName weapon) const {
    return std::find(_receivedWeapons.begin(), _receivedWeapons.end(), weapon) != _receivedWeapons.end();
}

void InventoryManager::RemoveLater(hf::GameObject* itemObject) {
    if (itemObject) StartRoutine(RemoveAfterDelay(itemObject));
}

// Takes a handle because the object may be destroyed by something else during the wait; a plain
// pointer would then dangle.
hf::Routine InventoryManager::RemoveAfterDelay(hf::Handle<hf::GameObject> itemObject) {
    co_await hf::WaitSeconds(PickupRemoveDelay);
    if (auto* o = itemObject.Get()) hf::Destroy(o);
}
