/*
 * Checks when the shop offers ammunition for an advertisement and what taking the offer does. The
 * tests raise the weapon's low-rounds event themselves instead of firing, run a frame, and then
 * read the visible offers and the events in the game's output. The first walks one farm through a
 * sequence in which time builds up from step to step, so the order of its rows matters. The second
 * takes the revolver offer with and without an ad ready.
 */
#include "engine/services/AdService.h"
#include "game/shop/OfferManager.h"
#include "game/weapons/Weapon.h"
#include "tests/game/Farm.h"

#include <gtest/gtest.h>

using gametest::Farm;

namespace {
constexpr const char* Shotgun = "OfferManager.shotgunAmmoOffer";
constexpr const char* Revolver = "OfferManager.revolverAmmoOffer";

// Every raise since the run began: the reports come from raises made between commands.
int Count(Farm& farm, const std::string& event) {
    int n = 0;
    // Each search starts one character past the last hit; from the same place it would find that
    // hit again without end.
    for (std::size_t at = 0; (at = farm.game->Output().find("\"name\":\"" + event + "\"", at)) != std::string::npos; ++at) ++n;
    return n;
}
}  // namespace

TEST(OfferManager, LowRoundsOfferAmmunitionOnceIn2SecondsAndMoreThan5HideIt) {
    Farm farm;
    // Past the shotgun's first showing, which reports its full reserve.
    farm.Run("trace on\nrun 3");
    // The waits add up. The offer at 0 s closes the gate, and the raises at 0.5 s and 1.0 s are
    // too early. The axe at 3.1 s gets no offer and does not close the gate either, for the
    // revolver is offered right after it with no wait. The last row shows that hiding does not
    // wait for the gate: 10 rounds remove the offer only 0.1 s later.
    const struct {
        WeaponName weapon;
        int rounds;
        float wait;  // s of play before the report
        bool shotgun, revolver;
        int shotgunShows, revolverShows;
    } steps[] = {
        {WeaponName::ShotGun, 5, 0.f, true, false, 1, 0},
        {WeaponName::ShotGun, 4, 0.5f, true, false, 1, 0},   // within 2 s: nothing more
        {WeaponName::Revolver, 3, 0.5f, true, false, 1, 0},  // the gate is still closed
        {WeaponName::Axe, 0, 2.1f, true, false, 1, 0},       // never an offer for the axe
        {WeaponName::Revolver, 3, 0.f, false, true, 1, 1},   // the revolver's replaces the shotgun's
        {WeaponName::Revolver, 10, 0.1f, false, false, 1, 1},
    };
    for (const auto& s : steps) {
        farm.Run("run " + std::to_string(s.wait));
        Weapon::onEmptyRequest.Raise(s.weapon, s.rounds);
        farm.Run("frames 1");
        EXPECT_EQ(farm.Visible(Shotgun), s.shotgun) << s.rounds;
        EXPECT_EQ(farm.Visible(Revolver), s.revolver) << s.rounds;
        EXPECT_EQ(Count(farm, "AnalyticsEventsManager.onShowShotGunShort"), s.shotgunShows) << s.rounds;
        EXPECT_EQ(Count(farm, "AnalyticsEventsManager.onShowRevolverShort"), s.revolverShows) << s.rounds;
    }
    EXPECT_NE(farm.game->Output().find(OfferManager::HideLog), std::string::npos);
}

TEST(OfferManager, TakingTheRevolverOfferWithAnAdReadyGrants24RoundsBeforeTheAdAndNothingWithoutOne) {
    for (bool ready : {true, false}) {
        Farm farm;
        farm.Run(std::string("run 3\nads ready ") + (ready ? "on" : "off") + "\nframes 1");
        // Both handlers write into this one list, so it shows the order between the grant and the
        // ad. It is declared before the subscriptions and therefore outlives them.
        std::vector<std::string> order;
        hf::Subscription grant = OfferManager::onSetAmmo.Subscribe([&](WeaponName w, int n) {
            order.push_back(std::string(w == WeaponName::Revolver ? "revolver " : "other ") + std::to_string(n));
        });
        hf::Subscription ad = hf::AdService::onAdEvent.Subscribe([&](hf::AdKind, hf::AdEvent e) {
            if (e == hf::AdEvent::Shown) order.push_back("ad shown");
        });
        Weapon::onEmptyRequest.Raise(WeaponName::Revolver, 2);
        farm.Run("frames 1\nclick OfferManager.revolverAmmoOffer\nframes 2");
        // The whole list is compared, so a second grant, a different weapon or an ad shown before
        // the grant would fail as well.
        if (ready) EXPECT_EQ(order, (std::vector<std::string>{"revolver 24", "ad shown"}));
        else EXPECT_TRUE(order.empty());
        EXPECT_EQ(farm.Visible(Revolver), !ready) << "a missed ad leaves the offer up";
    }
}
