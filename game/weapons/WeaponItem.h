#pragma once
// A weapon lying in the world. Taking it hides it and offers the weapon to the inventory.
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "game/core/Saver.h"
#include "game/core/IItem.h"
#include "game/weapons/WeaponTypes.h"

namespace hf {
class GameObject;
class MeshRenderer;
}  // namespace hf

class WeaponItem final : public Saver, public IItem {
public:
    static inline hf::Event<WeaponName, int, hf::GameObject*> onTakeWeapon{"WeaponItem.onTakeWeapon"};

    WeaponName weaponName = WeaponName::nothing;
    int ammoCount = 0;
    hf::Handle<hf::MeshRenderer> outline;
    hf::Event<> onTake{"WeaponItem.onTake"};    // the take is done: whatever points at the item lets go
    hf::Event<> takeHook{"WeaponItem.OnTake"};  // scene hook for the take's effects

    void TakeItem(bool isSound) override;
    void DropItem() override {}
    void Indicate() override;
    void StopIndicate() override;
};
