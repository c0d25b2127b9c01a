#pragma once
// The arsenal: every weapon of the game sits hidden on the player's hand from the start; owning
// one is a flag on it, and one weapon at a time is in the hands. Routes incoming weapons and
// rounds, switches (next weapon, Tab, the number keys), falls back when the carried one is dry,
// and saves each weapon's ownership, magazine and reserve.
#include "engine/core/DebugRegistry.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "game/core/Saver.h"
#include "game/core/pool/Singleton.h"
#include "game/weapons/WeaponTypes.h"

#include <glm/glm.hpp>

#include <string>
#include <vector>

namespace hf {
class GameObject;
}
class Weapon;
class WeaponModel;

class WeaponManager final : public Saver, public SingleInstance<WeaponManager> {
public:
    static constexpr float NewGameStep = 0.2f;   // s before each of the two start-up weapons
    static constexpr float LoadDelay = 0.05f;    // s before the saved weapons come back
    static constexpr float LoadStep = 0.2f;      // s between two restored weapons
    static constexpr int NewGameShotgunAmmo = 30;
    static constexpr int MaxStoredRounds = 1000000;  // per weapon, magazine and reserve each
    static constexpr std::size_t EducationAkmIndex = 4;

    static inline hf::Event<hf::GameObject*, Weapon*, glm::vec2, glm::vec2> onSetLeftHand{"WeaponManager.onSetLeftHand"};
    static inline hf::Event<WeaponName> onChange{"WeaponManager.onChange"};
    static inline hf::Event<WeaponName, WeaponModel*> onChangeWeapon{"WeaponManager.onChangeWeapon"};

    std::vector<hf::Handle<Weapon>> weapons;  // one per WeaponName, in its order
    hf::Handle<Weapon> currentWeapon;
    hf::Handle<Weapon> lastWeapon;
    bool canChange = true;
    // Scene hooks (pickup sounds), raised while handling InventoryManager's onTakeWeapon and onTakeAmmo.
    hf::Event<> OnTakeItem{"WeaponManager.OnTakeItem"};
    hf::Event<> OnTakeAmmo{"WeaponManager.OnTakeAmmo"};

    void ActivateWeapon(WeaponName name, int ammo);
    void TakeAmmo(WeaponName name, int ammo);
    void ChangeWeapon(WeaponName name);
    void ChangeWeapon();
    void ActivateWeaponAfterTake(WeaponName name);
    void ActivaAxe();
    void UseInteractWeapon(bool isActiveInteract);
    void DropInteract();
    void RemoveEducationAKM();
    void CanChange(bool can) { canChange = can; }
    // The trigger was pulled: the weapon in the hands fires or swings, if it can.
    void Attack();
    // Aiming or not; every weapon keeps it, so one taken up while aiming fires at once.
    void ReadyToShoot(bool ready);
    void Death();
    int GetNextAvailableWeaponIndex() const;
    int GetAmmo(WeaponName name) const;
    Weapon* Find(WeaponName name) const;

    static std::string OwnedKey(WeaponName n) { return std::string(EnumName(n)); }
    static std::string AmmoKey(WeaponName n) { return std::string(EnumName(n)) + "ammo"; }
    static std::string MagazineKey(WeaponName n) { return std::string(EnumName(n)) + "magazin"; }
    static std::string StateKey(WeaponName n) { return std::string(EnumName(n)) + "state"; }

    void Save() override;
    void Load() override;
    void DeleteSave() override;

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void OnDestroyed() override;
    void Equip(Weapon& weapon, WeaponName name);
    hf::Routine NewGameWeapons();
    hf::Routine LoadWeapons();
    std::vector<hf::Subscription> subs_;
    hf::DebugState state_;
};
