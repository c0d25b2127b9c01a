/*
 * Shows the magazine and reserve counts of the current ranged weapon by listening to its model. A
 * weapon change either hides the panel or moves the subscriptions to the new model, whose events
 * then write the texts.
 */
#include "game/weapons/BulletCounterUIController.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/weapons/WeaponManager.h"
#include "game/weapons/WeaponModel.h"

#include <string>

void BulletCounterUIController::Awake() {
    ShowPanel(false);
    changeSub_ = WeaponManager::onChangeWeapon.Subscribe([this](WeaponName n, WeaponModel* m) { ChangeWeapon(n, m); });
}

// Only the model's subscriptions end here; changeSub_ stays, so later weapon changes are still
// heard.
void BulletCounterUIController::OnDisable() { StopFollowing(); }

void BulletCounterUIController::ChangeWeapon(WeaponName, WeaponModel* model) {
    if (!model || model->weaponType == WeaponType::melee) {
        ShowPanel(false);
        return;
    }
    ShowPanel(true);
    // The old weapon is let go first, so its events cannot overwrite the new one's counts.
    StopFollowing();
    Follow(*model);
}

void BulletCounterUIController::Follow(WeaponModel& model) {
    weaponModel = &model;
    const auto magazine = [this](int n) {
        if (auto* t = magazineProgressor.Get()) t->text = std::to_string(n);
    };
    const auto reserve = [this](int n) {
        if (auto* t = ammoProgressor.Get()) t->text = std::to_string(n);
    };
    magazineSub_ = model.onChangeMagazineCount.Subscribe(magazine);
    reserveSub_ = model.onChangeAmmoCount.Subscribe(reserve);
    // Picked-up ammo arrives through its own event but is written to the same reserve text.
    takeSub_ = model.onTakeAmmo.Subscribe(reserve);
}

void BulletCounterUIController::StopFollowing() {
    magazineSub_.Reset();
    reserveSub_.Reset();
    takeSub_.Reset();
    weaponModel.Reset();
}

void BulletCounterUIController::ShowPanel(bool visible) {
    if (auto* o = infoObject.Get()) o->SetActive(visible);
}
