/*
 * Keeps one weapon in the hands and turns grants, key presses and fallbacks into switches. Grants
 * arrive through the WeaponGrants events, which the new-game start-up and loading raise too, so
 * they all share ActivateWeapon and TakeAmmo. Player switches go through ChangeWeapon, which
 * canChange can block; grants ignore that flag. Both routes deactivate the current weapon, let
 * Equip announce and activate the next, and only then update currentWeapon, so listeners called
 * during Equip still see the old value there.
 */
#include "game/weapons/WeaponManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "game/core/SaveData.h"
#include "game/weapons/Weapon.h"
#include "game/weapons/WeaponGrants.h"
#include "game/weapons/WeaponModel.h"

void WeaponManager::Awake() {
    // A second manager leaves before subscribing, so one grant is not handled twice.
    if (!Claim(this)) {
        hf::Destroy(&gameObject());
        return;
    }
    subs_.push_back(WeaponGrants::onTakeWeapon.Subscribe([this](WeaponName n, int ammo) { ActivateWeapon(n, ammo); }));
    subs_.push_back(WeaponGrants::onTakeAmmo.Subscribe([this](WeaponName n, int ammo) { TakeAmmo(n, ammo); }));
    subs_.push_back(Weapon::onChangeToAxe.Subscribe([this] { ActivaAxe(); }));
}

void WeaponManager::OnDestroyed() {
    // The handlers capture this, so they must not outlive the manager.
    subs_.clear();
    Release(this);
}

void WeaponManager::Start() {
    if (Instance() != this) return;
    for (auto& w : weapons)
        if (auto* weapon = w.Get()) weapon->Deactivate();
    currentWeapon.Reset();
    // With saved progress the start-up weapons are skipped, so they are not added on top of what
    // Load restores.
    if (!SaveData::Has("progress")) StartRoutine(NewGameWeapons());
    state_ = hf::DebugState("WeaponManager", [this] {
        nlohmann::json list = nlohmann::json::array();
        for (auto& w : weapons) {
            const Weapon* weapon = w.Get();
            const WeaponModel* model = weapon ? weapon->weaponModel.Get() : nullptr;
            if (!model) continue;
            list.push_back({{"weaponName", EnumName(model->weaponName)},
                            {"isTaken", weapon->isTaken},
                            {"currentCapasityOfMagazine", model->currentCapasityOfMagazine},
                            {"ammo", model->Reserve()},
                            {"stateWeapon", EnumName(weapon->stateWeapon)}});
        }
        const Weapon* current = currentWeapon.Get();
        return nlohmann::json{{"currentWeapon", EnumName(current ? current->Name() : WeaponName::nothing)},
                              {"canChange", canChange},
                              {"weapons", list}};
    });
}

// Each grant also equips its weapon, so the order matters: the axe comes at 0.2 s, the shotgun
// with 30 rounds at 0.4 s, and the shotgun is the one left in the hands.
hf::Routine WeaponManager::NewGameWeapons() {
    co_await hf::WaitSeconds(NewGameStep);
    WeaponGrants::onTakeWeapon.Raise(WeaponName::Axe, 0);
    co_await hf::WaitSeconds(NewGameStep);
    WeaponGrants::onTakeWeapon.Raise(WeaponName::ShotGun, NewGameShotgunAmmo);
}

void WeaponManager::Update() {
    if (hf::Input::GetKeyDown(hf::Key::Tab)) ChangeWeapon();
    constexpr hf::Key numberKeys[] = {hf::Key::Alpha1, hf::Key::Alpha2, hf::Key::Alpha3,
                                      hf::Key::Alpha4, hf::Key::Alpha5, hf::Key::Alpha6};
    // Key and slot share an index because the list follows WeaponName: key 3 reads slot 2, the
    // axe. The size check covers a list shorter than six.
    for (std::size_t i = 0; i < std::size(numberKeys) && i < weapons.size(); ++i) {
        const Weapon* weapon = weapons[i].Get();
        // Only owned weapons are offered, as on the HUD.
        if (weapon && weapon->isTaken && hf::Input::GetKeyDown(numberKeys[i])) ChangeWeapon(weapon->Name());
    }
}

Weapon* WeaponManager::Find(WeaponName name) const {
    for (auto& w : weapons)
        if (auto* weapon = w.Get(); weapon && weapon->Name() == name) return weapon;
    return nullptr;
}

void WeaponManager::Equip(Weapon& weapon, WeaponName name) {
    WeaponModel* model = weapon.weaponModel.Get();
    // Before the activation, so listeners follow the new model before it publishes its counts.
    onChangeWeapon.Raise(name, model);
    weapon.Activate(0);
    onSetLeftHand.Raise(weapon.LeftIk.Get(), &weapon, model ? model->recoilx : glm::vec2(0.f),
                        model ? model->recoily : glm::vec2(0.f));
}

// Switches without asking canChange and without raising onChange; ChangeWeapon adds both, while
// DropInteract comes here directly.
void WeaponManager::ActivateWeaponAfterTake(WeaponName name) {
    OnTakeItem.Raise();
    if (auto* current = currentWeapon.Get()) current->Deactivate();
    Weapon* weapon = Find(name);
    if (!weapon) return;
    Equip(*weapon, name);
    // Rounds may have arrived while this weapon was put away empty. TakeAmmo checks only the
    // weapon in the hands, so the check is made up for here.
    if (weapon->isEmpty) weapon->CheckAmmo();
    currentWeapon = weapon;
}

void WeaponManager::ChangeWeapon(WeaponName name) {
    if (!canChange) return;
    // Choosing the carried weapon again must not deactivate and restart it. After
    // UseInteractWeapon has emptied the hands this test no longer matches, so the same weapon can
    // come back.
    if (const Weapon* current = currentWeapon.Get(); current && current->Name() == name) return;
    ActivateWeaponAfterTake(name);
    onChange.Raise(name);
}

void WeaponManager::ChangeWeapon() {
    if (!canChange) return;
    const int next = GetNextAvailableWeaponIndex();
    if (next == -1) return;
    if (const Weapon* weapon = weapons[static_cast<std::size_t>(next)].Get()) ChangeWeapon(weapon->Name());
}

// Searches circularly from the slot after the current one. With six slots, the axe (2) in the
// hands and only 0 and 2 owned, it tries 3, 4, 5 and returns 0. Empty hands leave a at -1, so the
// search starts at slot 0. If the current weapon is the only one owned, its own slot is returned
// and ChangeWeapon ignores it.
int WeaponManager::GetNextAvailableWeaponIndex() const {
    const int n = static_cast<int>(weapons.size());
    int a = -1;
    for (int i = 0; i < n; ++i)
        if (currentWeapon && weapons[static_cast<std::size_t>(i)] == currentWeapon) a = i;
    hf::Log::Info(std::to_string(a));
    const auto owned = [this](int i) {
        const Weapon* w = weapons[static_cast<std::size_t>(i)].Get();
        return w && w->isTaken;
    };
    bool any = false;
    for (int i = 0; i < n; ++i) any = any || owned(i);
    // Needed before the search below: with nothing owned its loop would never end, and an empty
    // list would mean a modulo by zero.
    if (!any) return -1;
    int i = (a + 1) % n;
    while (!owned(i)) i = (i + 1) % n;
    return i;
}

void WeaponManager::ActivateWeapon(WeaponName name, int ammo) {
    hf::Log::Info(std::string(EnumName(name)) + "  NAME");
    OnTakeItem.Raise();
    if (auto* current = currentWeapon.Get()) current->Deactivate();
    Weapon* weapon = Find(name);
    if (!weapon) return;
    // Rounds go in before Equip, because the model's first activation fills the magazine from the
    // reserve.
    if (auto* model = weapon->weaponModel.Get()) model->TakeAmmo(ammo);
    Equip(*weapon, name);
    currentWeapon = weapon;
    lastWeapon = weapon;
    // Set before onChange, so its listeners already see the weapon as owned.
    weapon->isTaken = true;
    onChange.Raise(name);
}

void WeaponManager::TakeAmmo(WeaponName name, int ammo) {
    hf::Log::Info("WeaponManger Take ammo");
    OnTakeAmmo.Raise();
    Weapon* weapon = Find(name);
    if (!weapon) return;
    // Ownership is not checked: rounds for a weapon the player lacks are kept until it is taken.
    if (auto* model = weapon->weaponModel.Get()) model->TakeAmmo(ammo);
    // A dry weapon in the hands reloads at once.
    if (Weapon* current = currentWeapon.Get(); current && current->isEmpty && current->Name() == name) current->CheckAmmo();
}

// Picks the first owned weapon in list order with rounds in reserve or magazine, not the best one.
// With the shotgun at 0 and 0 and an owned revolver at 0 in the magazine and 12 in reserve, the
// revolver is chosen; if none qualifies, the axe is.
void WeaponManager::ActivaAxe() {
    for (auto& w : weapons) {
        const Weapon* weapon = w.Get();
        const WeaponModel* model = weapon ? weapon->weaponModel.Get() : nullptr;
        if (weapon && model && weapon->isTaken && (model->Reserve() > 0 || model->CurrentCapacity() > 0)) {
            ChangeWeapon(weapon->Name());
            return;
        }
    }
    ChangeWeapon(WeaponName::Axe);
}

// True puts the weapon away and remembers it; a repeated true finds empty hands and leaves
// lastWeapon as it was. False brings it back through ChangeWeapon, so canChange must be set by
// then.
void WeaponManager::UseInteractWeapon(bool isActiveInteract) {
    if (isActiveInteract) {
        if (Weapon* current = currentWeapon.Get()) {
            lastWeapon = current;
            current->Deactivate();
            currentWeapon.Reset();
        }
        return;
    }
    if (const Weapon* last = lastWeapon.Get()) ChangeWeapon(last->Name());
}

void WeaponManager::DropInteract() {
    if (const Weapon* last = lastWeapon.Get()) ActivateWeaponAfterTake(last->Name());
}

void WeaponManager::RemoveEducationAKM() {
    // The index stands for the AKM only while the list keeps WeaponName order. A shorter list
    // returns here, without the switch to the shotgun either.
    if (weapons.size() <= EducationAkmIndex) return;
    if (Weapon* akm = weapons[EducationAkmIndex].Get()) {
        akm->isTaken = false;
        akm->Deactivate();
    }
    ChangeWeapon(WeaponName::ShotGun);
}

void WeaponManager::Attack() {
    if (auto* weapon = currentWeapon.Get()) weapon->Shoot();
}

void WeaponManager::ReadyToShoot(bool ready) {
    for (auto& w : weapons)
        if (auto* weapon = w.Get()) weapon->ReadyToShoot(ready);
}

void WeaponManager::Death() {
    for (auto& w : weapons)
        if (auto* weapon = w.Get()) weapon->LooseWeapon();
}

int WeaponManager::GetAmmo(WeaponName name) const {
    const Weapon* weapon = Find(name);
    const WeaponModel* model = weapon ? weapon->weaponModel.Get() : nullptr;
    return model ? model->Reserve() : 0;
}

void WeaponManager::Save() {
    for (auto& w : weapons) {
        const Weapon* weapon = w.Get();
        const WeaponModel* model = weapon ? weapon->weaponModel.Get() : nullptr;
        if (!model) continue;
        const WeaponName n = model->weaponName;
        SaveData::SetBool(OwnedKey(n), weapon->isTaken);
        SaveData::SetInt(AmmoKey(n), model->Reserve());
        SaveData::SetInt(MagazineKey(n), model->currentCapasityOfMagazine);
        SaveData::SetBool(StateKey(n), weapon->stateWeapon == StateWeapon::ActiveState);
    }
}

void WeaponManager::Load() { StartRoutine(LoadWeapons()); }

hf::Routine WeaponManager::LoadWeapons() {
    co_await hf::WaitSeconds(LoadDelay);
    // The names are copied first because the routine pauses between weapons, and a change to the
    // list meanwhile would invalidate a running iteration.
    std::vector<WeaponName> order;
    for (auto& w : weapons)
        if (const Weapon* weapon = w.Get()) order.push_back(weapon->Name());
    for (WeaponName n : order) {
        if (!SaveData::GetBool(OwnedKey(n))) continue;
        // The first activation puts the magazine's rounds back in the magazine.
        WeaponGrants::onTakeWeapon.Raise(n, SaveData::GetIntIn(MagazineKey(n), 0, MaxStoredRounds));
        // Granted separately from the magazine's rounds so the split survives. With 4 loaded, 20
        // in reserve and room for 6, the first grant loads 4 and this one adds 20 to the reserve;
        // a single grant of 24 would load 6 and leave 18.
        WeaponGrants::onTakeAmmo.Raise(n, SaveData::GetIntIn(AmmoKey(n), 0, MaxStoredRounds));
        co_await hf::WaitSeconds(LoadStep);
    }
}

// Goes by kAllWeapons rather than the list, so keys are removed even for a weapon whose object is
// absent.
void WeaponManager::DeleteSave() {
    for (WeaponName n : kAllWeapons) {
        SaveData::Delete(OwnedKey(n));
        SaveData::Delete(AmmoKey(n));
        SaveData::Delete(MagazineKey(n));
        SaveData::Delete(StateKey(n));
    }
}
