/*
 * Copies the authored values into working fields in Awake, then tracks the rounds: the magazine
 * here, the reserve in WeaponAmmo. Activation, reloads, shots and gained rounds change or read
 * these counts and publish them through events for listeners to follow.
 */
#include "game/weapons/WeaponModel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/weapons/WeaponAmmo.h"

#include <algorithm>
#include <string>

void WeaponModel::Awake() {
    if (!weaponAmmo) weaponAmmo = gameObject().GetComponent<WeaponAmmo>();
    damage = weaponData.damage;
    maxCapasityOfMagazine = weaponData.capacityMagazine;
    shootDelay = weaponData.shootDelay;
    reloadDelay = weaponData.reloadDelay;
    shootDistance = weaponData.shootDistance;
    weaponType = weaponData.weaponType;
    weaponName = weaponData.weaponName;
    recoilx = weaponData.recoilx;
    recoily = weaponData.recoily;
    // Sets the count only. The rounds leave the reserve in Init, which works the number out again
    // because more may have arrived by then.
    currentCapasityOfMagazine = std::min(maxCapasityOfMagazine, Reserve());
}

int WeaponModel::Reserve() const {
    const WeaponAmmo* a = weaponAmmo.Get();
    return a ? a->GetAmmoCount() : 0;
}

void WeaponModel::Init() {
    WeaponAmmo* a = weaponAmmo.Get();
    if (isfirstInit) {
        isfirstInit = false;
        currentCapasityOfMagazine = std::min(maxCapasityOfMagazine, Reserve());
        if (a) a->RelodaAmmo(currentCapasityOfMagazine);
    }
    onChangeMagazineCount.Raise(currentCapasityOfMagazine);
    onChangeAmmoCount.Raise(Reserve());
}

void WeaponModel::TakeAmmo(int n) {
    if (auto* a = weaponAmmo.Get()) a->TakeAmmo(n);
    hf::Log::Info("weapon model take ammo" + std::to_string(n));
    onTakeAmmo.Raise(Reserve());
    hf::Log::Info("weapon model take ammo всего аммо" + std::to_string(Reserve()));
}

void WeaponModel::ReloadCapasity() {
    WeaponAmmo* a = weaponAmmo.Get();
    const int reserve = Reserve();
    // With capacity 6 and 4 rounds in reserve, 4 are moved. Without a WeaponAmmo the reserve
    // counts as 0.
    const int moved = maxCapasityOfMagazine < reserve ? maxCapasityOfMagazine : reserve;
    currentCapasityOfMagazine = moved;
    if (a) a->RelodaAmmo(moved);
    onChangeAmmoCount.Raise(Reserve());
    onChangeMagazineCount.Raise(currentCapasityOfMagazine);
}

// Has no check for an empty magazine, so the caller must make sure a round is loaded; at 0 the
// count would become -1.
void WeaponModel::Shoot() {
    currentCapasityOfMagazine -= 1;
    onChangeMagazineCount.Raise(currentCapasityOfMagazine);
}
