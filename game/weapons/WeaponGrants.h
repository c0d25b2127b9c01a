#pragma once
// Weapons and rounds handed to the arsenal: by a pickup (through the inventory), a reward, the
// new game's start-up weapons or a load. They keep the inventory's names, under which pickups
// have always announced them, but live with the arsenal that acts on them.
#include "engine/core/Event.h"
#include "game/weapons/WeaponTypes.h"

struct WeaponGrants {
    static inline hf::Event<WeaponName, int> onTakeWeapon{"InventoryManager.onTakeWeapon"};  // (weapon, rounds)
    static inline hf::Event<WeaponName, int> onTakeAmmo{"InventoryManager.onTakeAmmo"};      // (weapon, rounds)
};
