#pragma once
// One weapon of the arsenal as it answers attack requests: hidden until it is put in the hands,
// firing (or swinging) at its rate, clicking when empty and asking for another weapon, reloading
// from the reserve. What a shot hits is resolved by the listeners of onWeaponShoot.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "game/weapons/WeaponTypes.h"

#include <glm/glm.hpp>

namespace hf {
class GameObject;
}
class WeaponModel;

class Weapon final : public hf::Component {
public:
    static constexpr float ShowDelay = 0.2f;         // s from activation until it is in the hands
    static constexpr float ReloadLeadIn = 0.5f;      // s before the reload proper starts
    static constexpr float EmptyRepeatDelay = 1.f;   // s after an empty click before the next one

    static inline hf::Event<> onShoot{"Weapon.onShoot"};
    static inline hf::Event<> onAttack{"Weapon.onAttack"};
    static inline hf::Event<bool> onReload{"Weapon.onReload"};
    static inline hf::Event<WeaponName, int> onEmptyRequest{"Weapon.onEmptyRequest"};
    static inline hf::Event<> onChangeToAxe{"Weapon.onChangeToAxe"};

    hf::Event<int> onWeaponShoot{"Weapon.onWeaponShoot"};
    hf::Event<> onWeaponReload{"Weapon.onWeaponReload"};
    hf::Event<> onWeaponChange{"Weapon.onWeaponChange"};
    hf::Event<> onEmptyWeapon{"Weapon.onEmptyWeapon"};
    hf::Event<> OnReadyWeapon{"Weapon.OnReadyWeapon"};

    StateWeapon stateWeapon = StateWeapon::DeActiveState;
    hf::Handle<WeaponModel> weaponModel;
    hf::Handle<hf::GameObject> weaponObject;
    hf::Handle<hf::GameObject> LeftIk;
    glm::vec3 spineRotation{0.f};
    bool firstempty = true;
    bool isCanShoot = false;
    bool isEmpty = false;
    bool isTaken = false;
    bool readyToShoot = false;

    WeaponName Name() const;
    void Activate(int ammo);
    void Active();
    void Deactivate();
    void ReadyToShoot(bool ready) { readyToShoot = ready; }
    // The player died: this weapon, if in the hands, no longer fires.
    void LooseWeapon();
    void CheckAmmo();
    void Shoot();
    void ShootDelay(int currentCapasity);
    void ReloadDelay();
    int Damage() const;
    float Distance() const;
    void TakeAmmo(int n);

    void Awake() override;

private:
    bool IsMelee() const;
    int Reserve() const;
    // Stops the shot delay, reload, empty repeat and a pending show, and forgets them.
    void StopWeaponRoutines();
    hf::Routine ShowLater();
    hf::Routine ShootDelayRoutine();
    hf::Routine ReloadRoutine();
    hf::Routine EmptyRepeat();

    hf::RoutineId shootRoutine_ = 0, reloadRoutine_ = 0;
    bool reloadAnnounced_ = false;  // onReload(true) went out and onReload(false) is owed
    bool lost_ = false;  // it was in the hands when the player died
};
