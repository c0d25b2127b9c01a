#pragma once
// A weapon's numbers at run time: copies of its content values, the magazine, and the reserve
// held by its WeaponAmmo. It publishes every change of the two counts.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "game/weapons/WeaponData.h"

class WeaponAmmo;

class WeaponModel final : public hf::Component {
public:
    WeaponData weaponData;
    hf::Handle<WeaponAmmo> weaponAmmo;

    int damage = 0;
    int maxCapasityOfMagazine = 0;
    int currentCapasityOfMagazine = 0;
    float shootDelay = 0.f;
    float reloadDelay = 0.f;
    float shootDistance = 0.f;
    bool isfirstInit = true;
    WeaponType weaponType = WeaponType::range;
    WeaponName weaponName = WeaponName::nothing;
    glm::vec3 rotationRHand{0.f}, positionatRHand{0.f};
    glm::vec2 recoilx{0.f}, recoily{0.f};

    hf::Event<int> onChangeMagazineCount{"WeaponModel.onChangeMagazineCount"};
    hf::Event<int> onChangeAmmoCount{"WeaponModel.onChangeAmmoCount"};
    hf::Event<int> onTakeAmmo{"WeaponModel.onTakeAmmo"};

    // At every activation: publishes the counts; the first one fills the magazine from the reserve.
    void Init();
    void TakeAmmo(int n);
    // End of a reload: the magazine takes what it can hold from the reserve.
    void ReloadCapasity();
    void Shoot();

    int Reserve() const;
    int CurrentCapacity() const { return currentCapasityOfMagazine; }
    float DelayOfShoot() const { return shootDelay; }
    float DelayOfReload() const { return reloadDelay; }
    int GetDamage() const { return damage; }
    float GetShootDistance() const { return shootDistance; }
    int GetMaxCapasity() const { return maxCapasityOfMagazine; }

    void Awake() override;
};
