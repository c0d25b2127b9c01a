/*
 * Runs a weapon on flags and timed routines. Activate shows it after a delay, and Active then
 * allows fire if it is melee or has a round loaded. A shot that goes off closes isCanShoot, and
 * the delay routine opens it again, starting a reload when the magazine is empty and the reserve
 * is not. Deactivate stops the routines, so no pending show, shot delay or reload carries on after
 * a switch.
 */
#include "game/weapons/Weapon.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/weapons/WeaponModel.h"

void Weapon::Awake() {
    isCanShoot = false;
    firstempty = true;
    isTaken = false;
    if (!weaponModel) weaponModel = gameObject().GetComponent<WeaponModel>();
}

WeaponName Weapon::Name() const {
    const WeaponModel* m = weaponModel.Get();
    return m ? m->weaponName : WeaponName::nothing;
}

bool Weapon::IsMelee() const {
    const WeaponModel* m = weaponModel.Get();
    return m && m->weaponType == WeaponType::melee;
}

int Weapon::Reserve() const {
    const WeaponModel* m = weaponModel.Get();
    return m ? m->Reserve() : 0;
}

int Weapon::Damage() const {
    const WeaponModel* m = weaponModel.Get();
    return m ? m->GetDamage() : 0;
}

float Weapon::Distance() const {
    const WeaponModel* m = weaponModel.Get();
    return m ? m->GetShootDistance() : 0.f;
}

void Weapon::TakeAmmo(int n) {
    if (auto* m = weaponModel.Get()) m->TakeAmmo(n);
}

void Weapon::Activate(int) {
    if (auto* m = weaponModel.Get()) m->Init();
    StartRoutine(ShowLater());
    OnReadyWeapon.Raise();
}

hf::Routine Weapon::ShowLater() {
    co_await hf::WaitSeconds(ShowDelay);
    Active();
}

void Weapon::Active() {
    if (auto* o = weaponObject.Get()) o->SetActive(true);
    stateWeapon = StateWeapon::ActiveState;
    onEmptyRequest.Raise(Name(), Reserve());
    const WeaponModel* m = weaponModel.Get();
    if ((m && m->CurrentCapacity() > 0) || IsMelee()) isCanShoot = true;
}

void Weapon::Deactivate() {
    onWeaponChange.Raise();
    if (auto* o = weaponObject.Get()) o->SetActive(false);
    StopWeaponRoutines();
    stateWeapon = StateWeapon::DeActiveState;
    firstempty = true;
}

void Weapon::StopWeaponRoutines() {
    StopAllRoutines();
    // Zero means no routine is running. ReloadDelay starts a reload only when it finds zero, so an
    // id left over from a stopped routine would block later reloads.
    shootRoutine_ = reloadRoutine_ = 0;
    // A reload stopped halfway still owes its listeners the closing false; without it they would
    // take the reload as still going on.
    if (reloadAnnounced_) {
        reloadAnnounced_ = false;
        onReload.Raise(false);
    }
}

void Weapon::LooseWeapon() {
    if (stateWeapon == StateWeapon::ActiveState) lost_ = true;
}

void Weapon::CheckAmmo() {
    if (Reserve() > 0) ReloadDelay();
    onEmptyRequest.Raise(Name(), Reserve());
}

void Weapon::Shoot() {
    if (lost_ || stateWeapon != StateWeapon::ActiveState) return;
    WeaponModel* m = weaponModel.Get();
    if (!m) return;
    // Tested before isCanShoot, so pulling the trigger on an empty gun can start a reload or click
    // even while firing is closed.
    if (!IsMelee() && m->CurrentCapacity() <= 0) {
        if (Reserve() > 0) {
            ReloadDelay();
            return;
        }
        isEmpty = true;
        // The first pull on an empty gun with no reserve clicks; another within EmptyRepeatDelay
        // finds firstempty false and asks for the axe instead.
        if (firstempty && Name() != WeaponName::Axe) {
            onEmptyWeapon.Raise();
            StartRoutine(EmptyRepeat());
            return;
        }
        onChangeToAxe.Raise();
        return;
    }
    if (!isCanShoot || !readyToShoot) return;
    if (IsMelee()) {
        onAttack.Raise();
        onWeaponShoot.Raise(m->CurrentCapacity());
        ShootDelay(m->CurrentCapacity());
        return;
    }
    onShoot.Raise();
    // Called before the events below, so their listeners get the magazine as the shot left it.
    m->Shoot();
    onAttack.Raise();
    onWeaponShoot.Raise(m->CurrentCapacity());
    ShootDelay(m->CurrentCapacity());
    onEmptyRequest.Raise(Name(), Reserve());
}

hf::Routine Weapon::EmptyRepeat() {
    firstempty = false;
    co_await hf::WaitSeconds(EmptyRepeatDelay);
    firstempty = true;
}

void Weapon::ShootDelay(int currentCapasity) {
    isCanShoot = false;
    // With rounds left, a shot cancels a reload under way, such as one begun by CheckAmmo on a
    // part-full magazine. At zero the running routines are left alone.
    if (currentCapasity > 0) StopWeaponRoutines();
    shootRoutine_ = StartRoutine(ShootDelayRoutine());
}

hf::Routine Weapon::ShootDelayRoutine() {
    const WeaponModel* m = weaponModel.Get();
    co_await hf::WaitSeconds(m ? m->DelayOfShoot() : 0.f);
    isCanShoot = true;
    shootRoutine_ = 0;
    // Looked up again, as the model may have gone during the wait.
    m = weaponModel.Get();
    if (IsMelee() || !m || m->CurrentCapacity() > 0) co_return;
    if (Reserve() > 0) {
        ReloadDelay();
        co_return;
    }
    isEmpty = true;
    // No timer sets firstempty back here, so after the last round's click the next pull goes
    // straight to onChangeToAxe.
    if (firstempty) {
        onEmptyWeapon.Raise();
        firstempty = false;
    }
}

void Weapon::ReloadDelay() {
    hf::Log::Info("ПЕРЕЗАРЯДКА");
    // One reload at a time: further pulls while it runs do not restart its delay.
    if (reloadRoutine_ == 0) reloadRoutine_ = StartRoutine(ReloadRoutine());
}

hf::Routine Weapon::ReloadRoutine() {
    co_await hf::WaitSeconds(ReloadLeadIn);
    onWeaponReload.Raise();
    reloadAnnounced_ = true;
    onReload.Raise(true);
    const WeaponModel* m = weaponModel.Get();
    co_await hf::WaitSeconds(m ? m->DelayOfReload() : 0.f);
    reloadAnnounced_ = false;
    onReload.Raise(false);
    isCanShoot = true;
    if (auto* model = weaponModel.Get()) model->ReloadCapasity();
    reloadRoutine_ = 0;
    isEmpty = false;
}
