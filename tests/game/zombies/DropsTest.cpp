/*
 * Checks what a dead zombie leaves behind: the odds of each kind of drop, where the drop lies and
 * what it holds, and that a box of ammunition ends up in the player's reserve. Drops are random,
 * so SeedFor searches for a seed that gives the wanted outcome, and the test then reseeds with it
 * just before calling DropAt.
 */
#include "engine/core/Random.h"
#include "game/economy/MoneyItem.h"
#include "game/player/PlayerInstance.h"
#include "game/weapons/AmmoItem.h"
#include "game/zombies/ZombieDropMaker.h"
#include "game/weapons/WeaponManager.h"
#include "tests/game/player/PlayerWorld.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(Drops, AmmoInFourRollsOfAHundredMoneyInThirtyFour) {
    int ammo = 0, money = 0, nothing = 0;
    for (int roll = 0; roll < 100; ++roll) {
        switch (ZombieDropMaker::DropFor(roll)) {
            case ZombieDropMaker::Drop::Ammo: ++ammo; break;
            case ZombieDropMaker::Drop::Money: ++money; break;
            case ZombieDropMaker::Drop::Nothing: ++nothing; break;
        }
    }
    // The loop walks through each roll from 0 to 99 once instead of sampling, so these counts are
    // exact: 4 + 34 + 62 = 100.
    EXPECT_EQ(ammo, 4);
    EXPECT_EQ(money, 34);
    EXPECT_EQ(nothing, 62);
}

// The first seed from `from` whose first roll gives `drop` and, for ammunition, whose template
// pick is `index`. The manager draws the roll first, then the template.
std::uint32_t SeedFor(ZombieDropMaker::Drop drop, int index = -1, std::size_t templates = 2) {
    // The search has no upper limit, so asking for an index that Range cannot give would never
    // return.
    for (std::uint32_t seed = 1;; ++seed) {
        hf::Random::InitState(seed);
        if (ZombieDropMaker::DropFor(hf::Random::Range(0, 100)) != drop) continue;
        // A negative index returns before the second draw, as only ammunition has a template to
        // pick.
        if (index < 0 || hf::Random::Range(0, static_cast<int>(templates)) == index) return seed;
    }
}

TEST(Drops, TheDropLiesWhereTheZombieFell) {
    struct {
        ZombieDropMaker::Drop drop;
        int index;
    } cases[] = {{ZombieDropMaker::Drop::Ammo, 0}, {ZombieDropMaker::Drop::Ammo, 1}, {ZombieDropMaker::Drop::Money, -1},
                 {ZombieDropMaker::Drop::Nothing, -1}};
    for (auto c : cases) {
        playertest::PlayerWorld w;
        w.Frames(1);
        const glm::vec3 fell{6.f, 0.f, 9.f};
        const auto& drops = playertest::Content().weapons.dropAmmo;
        // SeedFor leaves the generator moved on by its own draws, so it must be seeded again with
        // the result. This comes after the world has run its frame, because a draw made in between
        // would shift the roll that DropAt sees.
        hf::Random::InitState(SeedFor(c.drop, c.index, drops.size()));
        w.Find<ZombieDropMaker>()->DropAt(fell);
        std::vector<AmmoItem*> boxes;
        std::vector<MoneyItem*> coins;
        w.scene->FindObjectsOfType(boxes);
        w.scene->FindObjectsOfType(coins);
        EXPECT_EQ(boxes.size(), c.drop == ZombieDropMaker::Drop::Ammo ? 1u : 0u);
        EXPECT_EQ(coins.size(), c.drop == ZombieDropMaker::Drop::Money ? 1u : 0u);
        for (AmmoItem* box : boxes) {
            EXPECT_EQ(box->transform().position(), fell);
            EXPECT_EQ(box->weaponName, drops[static_cast<std::size_t>(c.index)].weaponName);
            EXPECT_EQ(box->ammoCount, c.index == 0 ? ZombieDropMaker::FirstBoxAmmo : ZombieDropMaker::SecondBoxAmmo);
            EXPECT_TRUE(box->gameObject().CompareTag("Item"));
        }
        for (MoneyItem* coin : coins) {
            EXPECT_EQ(coin->transform().position(), fell);
            // The seed search fixes only the kind of drop, not the sum, so the amount is checked
            // against its range.
            EXPECT_GE(coin->amount, ZombieDropMaker::MinMoney);
            EXPECT_LE(coin->amount, ZombieDropMaker::MaxMoney);
        }
    }
}

TEST(Drops, ADroppedBoxIsPickedUpIntoTheReserve) {
    playertest::PlayerWorld w([](hf::MemoryPreferenceStore& s) { s.SetInt("progress", 1); });
    w.Frames(1);
    hf::Random::InitState(SeedFor(ZombieDropMaker::Drop::Ammo, 0, playertest::Content().weapons.dropAmmo.size()));
    w.Find<ZombieDropMaker>()->DropAt({3.f, 0.f, 3.f});
    const WeaponName kind = playertest::Content().weapons.dropAmmo[0].weaponName;
    w.Frames(2);
    // The player lands half a metre from the box, which lies at z = 3.
    w.Find<PlayerInstance>()->Teleport({3.f, 0.f, 2.5f}, std::nullopt);
    // Half a second leaves time for both the pick-up and the removal of the box that follows it.
    w.Run(0.5f);
    EXPECT_EQ(w.Find<WeaponManager>()->GetAmmo(kind), ZombieDropMaker::FirstBoxAmmo);
    std::vector<AmmoItem*> left;
    w.scene->FindObjectsOfType(left, true);
    EXPECT_TRUE(left.empty()) << "the box is gone 0.1 s after it was taken";
}

}  // namespace
