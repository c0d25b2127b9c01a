/*
 * Exercises how weapons are granted, switched, reloaded, saved and loaded, in a simulated player
 * world without firing at targets. Arsenal starts as a new game unless its store is filled first;
 * EmptyArsenal starts from a saved game that owns nothing and adds weapons through Grant. Grants,
 * ammunition and damage go in through the game's static signals, so a test follows the same path
 * as play, and the results are read from the manager, the weapon models and the labels. Much of it
 * depends on timing: a weapon is current as soon as it is taken, but active only after a delay,
 * and a change locks further switching for a while.
 */
#include "engine/ui/Text.h"
#include "game/player/InventoryManager.h"
#include "game/player/PlayerHealth.h"
#include "game/player/TPSController.h"
#include "game/weapons/BulletCounterUIController.h"
#include "game/weapons/Weapon.h"
#include "game/weapons/WeaponAmmo.h"
#include "game/weapons/WeaponManager.h"
#include "game/weapons/WeaponModel.h"
#include "tests/game/player/PlayerWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace {

// The inherited constructors let a test fill the preference store before the world is built, which
// decides between a new game and a loaded one. The manager is looked up once the base has
// finished, so the scene is there to search.
struct Arsenal : playertest::PlayerWorld {
    using PlayerWorld::PlayerWorld;
    WeaponManager* manager = Find<WeaponManager>();

    Weapon* W(WeaponName n) const { return manager->Find(n); }
    WeaponModel* M(WeaponName n) const { return W(n)->weaponModel.Get(); }
    // An empty hand has no current weapon, and this reports it as nothing so tests can compare
    // names without a null check.
    WeaponName Current() const { return manager->currentWeapon ? manager->currentWeapon->Name() : WeaponName::nothing; }
    bool Owned(WeaponName n) const { return W(n)->isTaken; }
    std::string Label(const char* name) const { return Named(name)->GetComponent<hf::Text>()->text; }
    bool CounterShown() const { return Named("BulletInfo")->activeSelf(); }
    // Until the weapon is in the hands and the change animation allows the next switch.
    void Settle() { Run(std::max(Weapon::ShowDelay, TPSController::ChangeLock) + 0.05f); }
};

// A saved game with nothing owned: the arsenal starts empty and the tests grant what they need.
struct EmptyArsenal : Arsenal {
    // The progress entry alone makes this a saved game, so the starting axe and shotgun are not
    // handed out; with no weapon keys stored, nothing is owned.
    EmptyArsenal() : Arsenal([](hf::MemoryPreferenceStore& s) { s.SetInt("progress", 1); }) { Frames(2); }
    // A newly granted weapon goes into the hands, so the last Grant decides what is held. Settling
    // afterwards matters, because the next switch would otherwise fall within the change lock.
    void Grant(WeaponName n, int ammo) {
        InventoryManager::onTakeWeapon.Raise(n, ammo);
        Settle();
    }
};

TEST(Arsenal, NewGameGivesTheAxeThenTheShotgunWithThirtyRounds) {
    Arsenal w;
    // The checks bracket the schedule: nothing at 0.18 s, the axe by 0.22 s, the shotgun by 0.42
    // s, and the shotgun active by 0.62 s.
    w.Run(0.18f);
    EXPECT_EQ(w.Current(), WeaponName::nothing);
    for (WeaponName n : kAllWeapons) EXPECT_FALSE(w.Owned(n));
    w.Run(0.04f);
    EXPECT_EQ(w.Current(), WeaponName::Axe);
    EXPECT_TRUE(w.Owned(WeaponName::Axe));
    EXPECT_FALSE(w.CounterShown()) << "melee shows no rounds";
    w.Run(0.2f);
    EXPECT_EQ(w.Current(), WeaponName::ShotGun);
    EXPECT_TRUE(w.Owned(WeaponName::ShotGun));
    const int capacity = w.M(WeaponName::ShotGun)->maxCapasityOfMagazine;
    // Written for any capacity: the magazine takes what fits and the reserve keeps the rest. With
    // a capacity of 6 that is 6 and 24; with 40 it would be 30 and 0.
    EXPECT_EQ(w.M(WeaponName::ShotGun)->currentCapasityOfMagazine, std::min(capacity, 30));
    EXPECT_EQ(w.M(WeaponName::ShotGun)->Reserve(), 30 - std::min(capacity, 30));
    EXPECT_TRUE(w.CounterShown());
    EXPECT_EQ(w.Label("Magazine"), std::to_string(std::min(capacity, 30)));
    EXPECT_EQ(w.Label("Reserve"), std::to_string(30 - std::min(capacity, 30)));
    EXPECT_EQ(w.W(WeaponName::ShotGun)->stateWeapon, StateWeapon::DeActiveState) << "shown 0.2 s after it is taken";
    w.Run(0.2f);
    EXPECT_EQ(w.W(WeaponName::ShotGun)->stateWeapon, StateWeapon::ActiveState);
    EXPECT_EQ(w.W(WeaponName::Axe)->stateWeapon, StateWeapon::DeActiveState);
    EXPECT_TRUE(w.log.Contains("ShotGun  NAME"));
    EXPECT_TRUE(w.Find<InventoryManager>()->CheckReceivedWeapon(WeaponName::ShotGun));
    EXPECT_FALSE(w.Find<InventoryManager>()->CheckReceivedWeapon(WeaponName::Uzi));
}

TEST(Arsenal, NextWeaponStaysWithOneAndAlternatesAndWrapsWithTwo) {
    EmptyArsenal w;
    w.Grant(WeaponName::Axe, 0);
    // With a single owned weapon the search for the next one comes back to the axe.
    w.manager->ChangeWeapon();
    EXPECT_EQ(w.Current(), WeaponName::Axe);
    w.Grant(WeaponName::Pistol, 12);
    // The pistol is in the hands after its grant and stands last in the list, so the first Tab
    // wraps round to the axe.
    const WeaponName expected[] = {WeaponName::Axe, WeaponName::Pistol, WeaponName::Axe};
    for (WeaponName e : expected) {
        w.Tap(hf::Key::Tab);
        w.Settle();
        EXPECT_EQ(w.Current(), e);
    }
    // The pistol is owned and would be next, so only the lock can keep the axe in the hands.
    w.manager->CanChange(false);
    w.manager->ChangeWeapon();
    EXPECT_EQ(w.Current(), WeaponName::Axe) << "no switch during a reload";
}

TEST(Arsenal, NumberKeysPickOwnedWeaponsOnly) {
    EmptyArsenal w;
    w.Grant(WeaponName::Axe, 0);
    w.Grant(WeaponName::Uzi, 30);
    w.Tap(hf::Key::Alpha3);  // the axe's place in the list
    EXPECT_EQ(w.Current(), WeaponName::Axe);
    // Lets the change lock run out, so the next key is turned down for want of the revolver and
    // not because a change is under way.
    w.Settle();
    w.Tap(hf::Key::Alpha2);  // the revolver is not owned
    EXPECT_EQ(w.Current(), WeaponName::Axe);
    w.Tap(hf::Key::Alpha4);
    EXPECT_EQ(w.Current(), WeaponName::Uzi);
}

TEST(Arsenal, ReloadMovesWhatTheMagazineHoldsFromTheReserve) {
    struct {
        int capacity, reserve;
        // From an empty magazine the reload moves the smaller of capacity and reserve: 8 and 20
        // give 8 with 12 left, 8 and 3 give 3 with none left.
        int magazine, left;
    } cases[] = {{8, 20, 8, 12}, {8, 3, 3, 0}, {8, 8, 8, 0}, {8, 0, 0, 0}};
    for (auto c : cases) {
        EmptyArsenal w;
        WeaponModel* m = w.M(WeaponName::Revolver);
        m->maxCapasityOfMagazine = c.capacity;
        m->currentCapasityOfMagazine = 0;
        m->weaponAmmo->ammo = c.reserve;
        // Starts at a count no magazine can have, so the case with no reserve passes only if the 0
        // is really published.
        int published = -1;
        hf::Subscription s = m->onChangeMagazineCount.Subscribe([&](int n) { published = n; });
        m->ReloadCapasity();
        EXPECT_EQ(m->currentCapasityOfMagazine, c.magazine) << c.reserve;
        EXPECT_EQ(m->Reserve(), c.left) << c.reserve;
        EXPECT_EQ(published, c.magazine);
    }
}

TEST(Arsenal, RoundsForTheDryWeaponInHandReloadAtOnce) {
    EmptyArsenal w;
    w.Grant(WeaponName::ShotGun, 0);
    w.manager->ReadyToShoot(true);
    // Marks the shotgun as empty, which is the state the arriving rounds must find and clear.
    w.manager->Attack();  // the empty click
    EXPECT_TRUE(w.W(WeaponName::ShotGun)->isEmpty);
    std::vector<bool> reload;
    // Subscribed after the empty click, so the list holds only what the new rounds set off.
    hf::Subscription s = Weapon::onReload.Subscribe([&](bool on) { reload.push_back(on); });
    InventoryManager::onTakeAmmo.Raise(WeaponName::ShotGun, 5);
    const float reloadTime = Weapon::ReloadLeadIn + w.M(WeaponName::ShotGun)->reloadDelay;
    // Stops just short of the end: the reload has been announced, but the rounds move only when it
    // finishes.
    w.Run(reloadTime - 0.05f);
    EXPECT_EQ(w.M(WeaponName::ShotGun)->currentCapasityOfMagazine, 0);
    EXPECT_EQ(reload, std::vector<bool>{true});
    w.Run(0.1f);
    EXPECT_EQ(w.M(WeaponName::ShotGun)->currentCapasityOfMagazine, 5);
    EXPECT_EQ(w.M(WeaponName::ShotGun)->Reserve(), 0);
    EXPECT_FALSE(w.W(WeaponName::ShotGun)->isEmpty);
    EXPECT_EQ(reload, (std::vector<bool>{true, false}));
    EXPECT_EQ(w.Label("Magazine"), "5");
    w.manager->ReadyToShoot(false);
}

TEST(Arsenal, ADryWeaponFallsBackToTheFirstWithRoundsElseTheAxe) {
    struct {
        bool revolverHasRounds;
        WeaponName expected;
    } cases[] = {{true, WeaponName::Revolver}, {false, WeaponName::Axe}};
    for (auto c : cases) {
        EmptyArsenal w;
        w.Grant(WeaponName::Revolver, c.revolverHasRounds ? 6 : 0);
        w.Grant(WeaponName::Axe, 0);
        // Granted last, so the dry Uzi is the one in the hands when the fallback is asked for.
        w.Grant(WeaponName::Uzi, 0);
        // Despite the signal's name the axe is only the last resort: a revolver with 6 rounds
        // wins, while one with 0 is passed over although it is owned.
        Weapon::onChangeToAxe.Raise();
        EXPECT_EQ(w.Current(), c.expected) << c.revolverHasRounds;
    }
}

TEST(Arsenal, SaveThenLoadRestoresEveryWeaponAndHandsTheLastOwned) {
    const std::map<WeaponName, int> rounds = {{WeaponName::ShotGun, 3}, {WeaponName::Revolver, 20}, {WeaponName::Axe, 0},
                                              {WeaponName::Uzi, 45},    {WeaponName::AKM, 31},      {WeaponName::Pistol, 12}};
    hf::MemoryPreferenceStore saved;
    std::map<WeaponName, std::pair<int, int>> before;  // magazine, reserve
    {
        EmptyArsenal w;
        // A map iterates by key, so the grants follow the order of the WeaponName values and not
        // the order written above.
        for (auto [n, r] : rounds) w.Grant(n, r);
        w.manager->ChangeWeapon(WeaponName::ShotGun);
        w.Settle();
        // Recorded from the game rather than written out, as the split between magazine and
        // reserve depends on each weapon's capacity.
        for (WeaponName n : kAllWeapons) before[n] = {w.M(n)->currentCapasityOfMagazine, w.M(n)->Reserve()};
        SaveManager::Save();
        for (WeaponName n : kAllWeapons) {
            EXPECT_EQ(w.store.GetInt(WeaponManager::OwnedKey(n)), 1) << EnumName(n);
            EXPECT_EQ(w.store.GetInt(WeaponManager::StateKey(n)), n == WeaponName::ShotGun ? 1 : 0) << EnumName(n);
        }
        // Copied out because the store belongs to this world and goes with it at the end of the
        // block.
        for (const auto& [key, value] : w.store.All()) saved.Set(key, value);
    }
    Arsenal w([&](hf::MemoryPreferenceStore& s) {
        for (const auto& [key, value] : saved.All()) s.Set(key, value);
    });
    // Owned weapons come back one at a time, so this allows a step for each of the six and 0.1 s
    // over.
    w.Run(0.1f + 6 * WeaponManager::LoadStep);
    for (WeaponName n : kAllWeapons) {
        EXPECT_TRUE(w.Owned(n)) << EnumName(n);
        EXPECT_EQ(w.M(n)->currentCapasityOfMagazine, before[n].first) << EnumName(n);
        EXPECT_EQ(w.M(n)->Reserve(), before[n].second) << EnumName(n);
    }
    EXPECT_EQ(w.Current(), WeaponName::Pistol) << "the last owned in list order, not the one saved in hand";

    SaveManager::DeleteAllForNewGame();
    for (WeaponName n : kAllWeapons)
        for (const auto& key : {WeaponManager::OwnedKey(n), WeaponManager::AmmoKey(n), WeaponManager::MagazineKey(n),
                                WeaponManager::StateKey(n)})
            EXPECT_FALSE(w.store.Has(key)) << key;
}

TEST(Arsenal, LoadingPassesOverWeaponsNotOwned) {
    Arsenal w([](hf::MemoryPreferenceStore& s) {
        s.SetInt("progress", 1);
        // The keys are spelled out here and not taken from the helpers, so a change in the saved
        // format, which would lose players' weapons, shows up as a failure.
        s.SetInt("Revolver", 1);
        s.SetInt("Revolvermagazin", 4);
        s.SetInt("Revolverammo", 9);
        s.SetInt("Axe", 1);
        // A magazine count with no ownership entry beside it: the count must not be loaded and
        // must not make the Uzi owned.
        s.SetInt("Uzimagazin", 30);
    });
    w.Run(0.2f);
    EXPECT_EQ(w.Current(), WeaponName::Revolver) << "the axe comes 0.2 s later";
    w.Run(0.2f);
    EXPECT_EQ(w.Current(), WeaponName::Axe);
    EXPECT_EQ(w.M(WeaponName::Revolver)->currentCapasityOfMagazine, 4);
    EXPECT_EQ(w.M(WeaponName::Revolver)->Reserve(), 9);
    EXPECT_FALSE(w.Owned(WeaponName::Uzi));
    EXPECT_EQ(w.M(WeaponName::Uzi)->currentCapasityOfMagazine, 0);
}

TEST(Arsenal, DeathTakesTheWeaponInHandOffTheTrigger) {
    EmptyArsenal w;
    w.Grant(WeaponName::Pistol, 12);
    w.manager->ReadyToShoot(true);
    w.manager->Attack();
    EXPECT_EQ(w.M(WeaponName::Pistol)->currentCapasityOfMagazine, 11);
    w.Run(0.5f);
    // Far more than the player's health, so one blow kills. No frame runs before the next attack,
    // so the weapon must be disarmed while the signal is being raised.
    PlayerHealth::onSetDamage.Raise(1000);
    w.manager->Attack();
    EXPECT_EQ(w.M(WeaponName::Pistol)->currentCapasityOfMagazine, 11);
    EXPECT_EQ(w.Current(), WeaponName::Pistol);
    w.manager->ReadyToShoot(false);
}

}  // namespace
