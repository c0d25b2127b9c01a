#pragma once
// A weapon's reserve: the spare rounds the player owns for it, without an upper bound.
#include "engine/core/Component.h"

class WeaponAmmo final : public hf::Component {
public:
    int ammo = 0;

    void TakeAmmo(int n) { ammo += n; }
    void RelodaAmmo(int n) { ammo -= n; }
    int GetAmmoCount() const { return ammo; }

    void Awake() override { ammo = 0; }
};
