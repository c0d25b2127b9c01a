#pragma once
// A box of rounds for one weapon, lying in the world or dropped by a zombie.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "game/core/IItem.h"
#include "game/weapons/WeaponTypes.h"

namespace hf {
class GameObject;
class MeshRenderer;
}  // namespace hf

class AmmoItem final : public hf::Component, public IItem {
public:
    static inline hf::Event<WeaponName, int, hf::GameObject*> onTakeAmmo{"AmmoItem.onTakeAmmo"};

    int ammoCount = 0;
    WeaponName weaponName = WeaponName::ShotGun;
    hf::Handle<hf::MeshRenderer> outline;

    void Init(int n) { ammoCount = n; }
    void TakeItem(bool isSound) override;
    void DropItem() override {}
    void Indicate() override;
    void StopIndicate() override;
};
