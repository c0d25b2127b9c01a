#pragma once
// The player's pick-up volume and what it routes: weapons and ammunition to the arsenal,
// vegetables to the carried stock. It also remembers which weapons this scene has handed out.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/core/pool/Singleton.h"
#include "game/weapons/WeaponGrants.h"
#include "game/weapons/WeaponTypes.h"

#include <vector>

namespace hf {
class GameObject;
}
class VegetablesItem;

class InventoryManager final : public hf::Component, public SingleInstance<InventoryManager> {
public:
    static constexpr float PickupRemoveDelay = 0.1f;  // s before a taken weapon or ammunition item goes
    static constexpr int EducationAkmAmmo = 60;

    static inline hf::Event<WeaponName, int>& onTakeWeapon = WeaponGrants::onTakeWeapon;
    static inline hf::Event<WeaponName, int>& onTakeAmmo = WeaponGrants::onTakeAmmo;
    static inline hf::Event<VegetablesItem*, bool> onTakeItem{"InventoryManager.onTakeItem"};

    std::vector<WeaponName> weapons;          // picked up from the world in this scene
    std::vector<WeaponName> _receivedWeapons; // granted in this scene from any source
    bool isNeedCheck = false;

    void TakeWeapon(WeaponName weapon, int ammo, hf::GameObject* itemObject);
    void TakeAmmo(WeaponName weapon, int ammo, hf::GameObject* itemObject);
    void TakeVegetable(VegetablesItem* item, hf::GameObject* itemObject, bool isSound);
    void SetAmmoAfterReward(WeaponName weapon, int count) { onTakeAmmo.Raise(weapon, count); }
    void AddReceivedWeapon(WeaponName weapon, int) { _receivedWeapons.push_back(weapon); }
    bool CheckReceivedWeapon(WeaponName weapon) const;
    void AddAkmForEducation() { onTakeWeapon.Raise(WeaponName::AKM, EducationAkmAmmo); }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnTriggerEnter(hf::Collider& other) override { Touch(other); }
    void OnTriggerStay(hf::Collider& other) override { Touch(other); }
    void OnTriggerExit(hf::Collider& other) override;

private:
    void Touch(hf::Collider& other);
    void RemoveLater(hf::GameObject* itemObject);
    hf::Routine RemoveAfterDelay(hf::Handle<hf::GameObject> itemObject);
    hf::Subscription weaponItemSub_, ammoItemSub_, vegetableSub_, receivedSub_;
};
