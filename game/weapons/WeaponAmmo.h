#pragma once
// A weapon's reserve: the spare rounds the player owns for it, without an upper bound short of
// what an int holds.
#include "engine/core/Component.h"
#include "engine/core/Saturating.h"

class WeaponAmmo final : public hf::Component {
public:
    int ammo = 0;

    void TakeAmmo(int n) { ammo = hf::SaturatingAdd(ammo, n); }
    void RelodaAmmo(int n) { ammo = hf::SaturatingSub(ammo, n); }
    int GetAmmoCount() const { return ammo; }

    void Awake() override { ammo = 0; }
};
