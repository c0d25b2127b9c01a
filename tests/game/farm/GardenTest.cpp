/*
 * Plays the garden inside a running game. The Garden fixture starts a farm, drives it with text
 * commands or by raising the game's events, then reads the result from the state dump, the live
 * beds and the visible widgets. Growth takes game time, so the clock has to run between an action
 * and the check of its crop. The day number and ad readiness are static, so tests that depend on
 * them set them first. The income and crop clock tests need no farm.
 */
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/services/AdService.h"
#include "game/clock/DayNightManager.h"
#include "game/core/CreativeManager.h"
#include "game/core/SaveManager.h"
#include "game/core/pool/ObjectPool.h"
#include "game/economy/MoneyManager.h"
#include "game/farm/GardenBed.h"
#include "game/farm/GardenBedMenu.h"
#include "game/farm/GardenManager.h"
#include "game/farm/GrownTimerView.h"
#include "game/farm/Seedling.h"
#include "game/player/ItemManager.h"
#include "game/player/Vegetable.h"
#include "game/player/VegetablesItem.h"
#include "game/ui/UIManager.h"
#include "game/zombies/ZombieManager.h"
#include "tests/game/Farm.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Places in the manager's bed list, in the crop order the first test checks. Save keys use the
// same numbers, so gardenBeds2 is the potato bed.
constexpr int kTomato = 0, kPumpkin = 1, kPotato = 2, kSquash = 4;

struct Garden : gametest::Farm {
    using gametest::Farm::Farm;
    // Ad readiness is static and outlives the farm. Without this, a case that turns it off would
    // leave the next farm with no ad.
    ~Garden() { hf::AdService::SetReady(true); }

    GardenManager& Manager() { return *GardenManager::Instance(); }
    GardenBed& Bed(int i) { return *Manager().gardenBeds[static_cast<std::size_t>(i)]; }
    GardenBedMenu& Menu() { return *Find<GardenBedMenu>(); }
    nlohmann::json BedState(int i) { return game->State()["GardenManager"]["beds"][i]; }
    int Carried(VegetablesType t) { return ItemManager::Instance()->Find(t)->count; }
    std::vector<VegetablesItem*> Standing(int bed) {
        std::vector<VegetablesItem*> out;
        // Empty slots are skipped, so places in the result need not match slot numbers. The list
        // is separate from the bed's own, so a caller can pick vegetables while looping over it.
        for (auto& v : Bed(bed)._vegetables)
            if (v) out.push_back(v.Get());
        return out;
    }
    // The whole crop comes up within a second: one vegetable every 0.1 s.
    void Regrow() {
        // A bed has at most 10 harvest points, as the first test checks, so the last vegetable is
        // due at about 10 x 0.1 = 1.0 s and 1.2 s leaves slack.
        Manager().Regenerate();
        Run("run 1.2");
    }
    void OpenMenu(int bed) {
        UIManager::onShowGardenMenu.Raise(&Bed(bed));
        Run("frames 1");
    }
};

}  // namespace

TEST(Garden, SevenBedsOfTheLevelInCropOrderAndANewGameOwnsOnlyTheStartingBed) {
    Garden farm;
    const auto beds = farm.game->State()["GardenManager"]["beds"];
    ASSERT_EQ(beds.size(), 7u);
    const char* crops[] = {"Tomato", "Pumpkin", "Potato", "Onion", "Squash", "Stawberry", "Carrot"};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(beds[i]["index"], i);
        EXPECT_EQ(beds[i]["crop"], crops[i]);
        EXPECT_EQ(beds[i]["IsBought"], i == kTomato) << crops[i];
        EXPECT_EQ(beds[i]["vegetables"], 0) << "a new game shows seedlings until the first regrowth";
        EXPECT_EQ(beds[i]["seedlings"], i == kTomato ? static_cast<int>(farm.Bed(i)._harvestPoints.size()) : 0);
        EXPECT_GE(farm.Bed(i)._harvestPoints.size(), 6u);
        EXPECT_LE(farm.Bed(i)._harvestPoints.size(), 10u);
    }
}

TEST(Garden, TheCropComesUpOneVegetableEveryTenthOfASecond) {
    Garden farm;
    farm.Manager().Regenerate();
    // The checks fall between growth ticks, at 0.05, 0.15 and 0.45 s in total, when 0, 1 and 4
    // vegetables are due. Half a tick of distance keeps frame rounding from changing a count. By
    // 1.45 s the bed has stopped at 8, its number of points.
    farm.Run("run 0.05");
    EXPECT_EQ(farm.BedState(kTomato)["vegetables"], 0);
    EXPECT_EQ(farm.BedState(kTomato)["seedlings"], 0) << "the seedlings go first";
    farm.Run("run 0.1");
    EXPECT_EQ(farm.BedState(kTomato)["vegetables"], 1);
    farm.Run("run 0.3");
    EXPECT_EQ(farm.BedState(kTomato)["vegetables"], 4);
    farm.Run("run 1");
    EXPECT_EQ(farm.BedState(kTomato)["vegetables"], 8);
    EXPECT_EQ(farm.BedState(kPumpkin)["vegetables"], 0) << "beds not bought do not grow";
}

TEST(Garden, PickingEveryVegetableLeavesSeedlingsUntilTheMorningGrowsThemAll) {
    Garden farm;
    farm.Regrow();
    const auto crop = farm.Standing(kTomato);
    ASSERT_EQ(crop.size(), 8u);
    std::vector<glm::vec3> points;
    for (auto* v : crop) {
        // The place is noted before the pick, because a picked vegetable goes back to the pool and
        // may be moved for its next use.
        points.push_back(v->_position);
        v->TakeItem(false);
    }
    farm.Run("frames 2");
    EXPECT_EQ(farm.BedState(kTomato)["vegetables"], 0);
    EXPECT_EQ(farm.BedState(kTomato)["seedlings"], 8);
    EXPECT_EQ(farm.Carried(VegetablesType::Tomato), 8);
    // Each seedling stands where its vegetable was.
    std::vector<glm::vec3> seedlings;
    // The lists are compared with ==, so seedlings must come in the same order as the vegetables
    // and at exactly equal positions, with no tolerance.
    for (auto& s : farm.Bed(kTomato)._plantsOnFinish) seedlings.push_back(s->transform().localPosition);
    EXPECT_EQ(seedlings, points);

    // The morning save regrows the farm.
    farm.Run("command SaveManager.SaveContext\nrun 1.2");
    EXPECT_EQ(farm.BedState(kTomato)["vegetables"], 8);
    EXPECT_EQ(farm.BedState(kTomato)["seedlings"], 0);
}

TEST(Garden, ARegrowthReturnsStandingVegetablesToThePoolBeforeAFullCrop) {
    Garden farm;
    farm.Regrow();
    auto crop = farm.Standing(kTomato);
    crop[0]->TakeItem(false);
    crop[1]->TakeItem(false);
    farm.Run("frames 2");
    auto& pool = *farm.Find<Develop::Utils::Pool::ObjectPool>();
    const std::size_t idle = pool.IdleCount("Vegetable_Tomato");
    EXPECT_EQ(idle, 2u);
    farm.Manager().Regenerate();
    // No frame runs in between, so Regenerate itself must hand back the standing crop before it
    // returns: 2 idle + 6 standing = 8.
    EXPECT_EQ(pool.IdleCount("Vegetable_Tomato"), 8u) << "the six still standing went back first";
    farm.Run("run 1.2");
    EXPECT_EQ(farm.BedState(kTomato)["vegetables"], 8);
    EXPECT_EQ(farm.BedState(kTomato)["seedlings"], 0);
    EXPECT_EQ(pool.IdleCount("Vegetable_Tomato"), 0u) << "the crop came from the pool, nothing new was made";
    for (auto* v : farm.Standing(kTomato)) EXPECT_TRUE(v->coll && v->coll->enabled()) << "the two picked before are handed out pickable";

    // Growing again before the crop is up still gives one vegetable per point.
    farm.Manager().Regenerate();
    // About three of the eight are up by now. The second call has to end the growth still under
    // way, or both would add vegetables and the bed would pass 8.
    farm.Run("run 0.35");
    farm.Manager().Regenerate();
    farm.Run("run 1.2");
    EXPECT_EQ(farm.BedState(kTomato)["vegetables"], 8);
}

TEST(Garden, TheSaveHoldsOnlyBoughtBedsAndALoadGrowsAFullCropOnEach) {
    Garden farm([](hf::MemoryPreferenceStore& s) {
        s.SetInt("progress", 1);
        s.SetInt("gardenBeds0", 1);
        s.SetInt("gardenBeds2", 1);
    });
    // Nothing calls Regenerate here: the load alone has to start the growth, and 1.2 s is enough
    // for a full crop.
    farm.Run("run 1.2");
    for (int i = 0; i < 7; ++i) {
        const bool bought = i == kTomato || i == kPotato;
        EXPECT_EQ(farm.BedState(i)["IsBought"], bought) << i;
        EXPECT_EQ(farm.BedState(i)["vegetables"], bought ? static_cast<int>(farm.Bed(i)._harvestPoints.size()) : 0) << i;
    }
    farm.Run("command SaveManager.SaveContext");
    EXPECT_TRUE(farm.store.Has("gardenBeds0"));
    EXPECT_FALSE(farm.store.Has("gardenBeds1")) << "never written false";
    EXPECT_TRUE(farm.store.Has("gardenBeds2"));
    farm.Run("command SaveManager.DeleteSave");
    for (int i = 0; i < 7; ++i) EXPECT_FALSE(farm.store.Has("gardenBeds" + std::to_string(i)));
}

TEST(Garden, StandingOnABedShowsItsOutlineAndButtonButNotAtNightUntilTheWaveIsDestroyed) {
    Garden farm;
    auto outline = [&] { return farm.Bed(kPumpkin)._perimeterOutline->activeSelf(); };
    farm.Run("teleport -38 0 0\nrun 0.3");
    EXPECT_TRUE(outline());
    EXPECT_TRUE(farm.Visible("UIManager.manageGardenButton"));
    farm.Run("teleport -38 0 -10\nrun 0.3");
    EXPECT_FALSE(outline());
    EXPECT_FALSE(farm.Visible("UIManager.manageGardenButton"));

    DayNightManager::onNightIsComing.Raise(1);
    farm.Run("teleport -38 0 0\nrun 0.3");
    EXPECT_FALSE(outline());
    EXPECT_FALSE(farm.Visible("UIManager.manageGardenButton"));
    EXPECT_EQ(farm.BedState(kPumpkin)["available"], false);

    // A morning other than day 2's does not open them; the end of the wave does.
    DayNightManager::fullday = 3;
    DayNightManager::onDayIsCopmming.Raise(3);
    farm.Run("run 0.3");
    EXPECT_EQ(farm.BedState(kPumpkin)["available"], false);
    ZombieManager::onWaveIsDestroyd.Raise();
    // The player has stood on the bed since before the wave ended and does not move again, so
    // outline and button must return without a new step onto it.
    farm.Run("run 0.3");
    EXPECT_EQ(farm.BedState(kPumpkin)["available"], true);
    EXPECT_TRUE(outline());
    EXPECT_TRUE(farm.Visible("UIManager.manageGardenButton"));

    DayNightManager::onNightIsComing.Raise(2);
    DayNightManager::fullday = 2;
    DayNightManager::onDayIsCopmming.Raise(2);
    EXPECT_EQ(farm.BedState(kPumpkin)["available"], true) << "day 2 opens with the morning";
}

TEST(Garden, TheBedWindowShowsTheCropAndItsLockUntilItsDay) {
    Garden farm;
    EXPECT_EQ(farm.Bed(kSquash).VegInfoData.NumberWaveLockForBed, 5);
    for (int day = 1; day <= 6; ++day) {
        DayNightManager::fullday = day;
        farm.OpenMenu(kSquash);
        // The lock day itself is already open: day 4 shows the lock, day 5 the buy button. The
        // label keeps its 5 even while hidden.
        const bool locked = day < 5;
        EXPECT_EQ(farm.Visible("GardenBedMenu._openDay"), locked) << "day " << day;
        EXPECT_EQ(farm.Visible("GardenBedMenu.buyButton"), !locked) << "day " << day;
        EXPECT_EQ(farm.TextOf("GardenBedMenu._openDay"), "5");
    }
    EXPECT_EQ(farm.TextOf("GardenBedMenu.nameVegText"), "Squash");
    EXPECT_EQ(farm.TextOf("GardenBedMenu.priceText"), "800");
    EXPECT_EQ(farm.TextOf("GardenBedMenu.income"), "income per day ~ 1150");
    EXPECT_FALSE(farm.Visible("GardenBedMenu.showAdPlantButton")) << "squash is never planted for an ad";

    farm.OpenMenu(kTomato);
    EXPECT_FALSE(farm.Visible("GardenBedMenu.priceText")) << "a bought bed shows its status";
    EXPECT_TRUE(farm.Visible("GardenBedMenu.statusObject"));
    EXPECT_FALSE(farm.Visible("GardenBedMenu._openDay"));
    EXPECT_EQ(farm.TextOf("GardenBedMenu.income"), "income per day ~ 475");
}

TEST(Garden, IncomeIsHalfTheTruncatedSumOfThePricesTimesTwentyFive) {
    GardenBed bed;
    // The sum is cut to a whole number, halved with the remainder dropped, then multiplied. 7 + 12
    // = 19 halves to 9 and gives 225, where multiplying first would give 237. 5.5 + 6.4 = 11.9
    // becomes 11, then 5, then 125.
    const struct {
        float x, y;
        int want;
    } cases[] = {{7.f, 12.f, 225}, {4.f, 8.f, 150}, {5.5f, 6.4f, 125}, {0.f, 0.f, 0}};
    for (const auto& c : cases) {
        bed.VegInfoData.pricePeriod = {c.x, c.y};
        EXPECT_EQ(bed.GetIncome(), c.want) << c.x << " " << c.y;
    }
}

TEST(Garden, BuyingABedSpendsItsPriceAndPlantsItTooLittleMoneyKeepsTheWindowOpen) {
    Garden farm;
    auto& money = *MoneyManager::Instance();
    money.SpendMoney(money.moneycount - 500);  // 500 left
    DayNightManager::fullday = 3;
    farm.OpenMenu(kPumpkin);
    farm.Run("click GardenBedMenu.buyButton\nframes 1");
    EXPECT_EQ(money.moneycount, 500) << "the pumpkin bed costs 600";
    EXPECT_TRUE(farm.Visible("GardenBedMenu.isNotEnoughMoney"));
    EXPECT_TRUE(farm.Visible("GardenBedMenu.buyButton")) << "the window stays open";
    EXPECT_EQ(farm.BedState(kPumpkin)["IsBought"], false);

    // 500 + 100 = 600 is exactly the price, which is enough and leaves 0. The window is still open
    // from the failed try, so the second click needs no OpenMenu.
    money.AddMoney(100);
    farm.Run("click GardenBedMenu.buyButton\nframes 1");
    EXPECT_TRUE(farm.Reported("gardenBuyed_Pumpkin"));
    EXPECT_EQ(money.moneycount, 0);
    EXPECT_FALSE(farm.Visible("GardenBedMenu.buyButton"));
    EXPECT_EQ(farm.BedState(kPumpkin)["IsBought"], true);
    EXPECT_EQ(farm.BedState(kPumpkin)["seedlings"], 6);
    EXPECT_EQ(farm.BedState(kPumpkin)["vegetables"], 0);
}

TEST(Garden, AdButtonsGrantOnlyWithAdsOnAndAnAdReady) {
    const struct {
        // With ads off the button gives nothing although an ad is ready; with ads on it gives
        // nothing unless one is. An ad counts as shown when it was both asked for and ready.
        bool adsOn, ready, granted, asked;
    } cases[] = {{false, true, false, false}, {true, false, false, true}, {true, true, true, true}};
    // One farm at a time: the game's managers and events are its own.
    auto press = [](const auto& c, int bed, const char* button) {
        auto farm = std::make_unique<Garden>();
        Managers::CreativeManager::Instance()->AdEnabled = c.adsOn;
        hf::AdService::SetReady(c.ready);
        farm->OpenMenu(bed);
        farm->Run(std::string("click ") + button + "\nframes 1");
        return farm;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("ads ") + (c.adsOn ? "on" : "off") + ", ready " + (c.ready ? "yes" : "no"));
        {
            // The inner braces destroy this farm before the next press builds another. Its
            // destructor turns ad readiness back on, so press sets it again for each farm.
            auto farm = press(c, kPotato, "GardenBedMenu.showAdPlantButton");
            EXPECT_EQ(farm->BedState(kPotato)["IsBought"], c.granted);
            EXPECT_EQ(farm->Visible("GardenBedMenu.showAdPlantButton"), !c.granted) << "granting closes the window";
            EXPECT_EQ(farm->AdShown("rewarded"), c.asked && c.ready);
        }
        // An extra crop: the seedlings of the starting bed give way to it at once.
        auto farm = press(c, kTomato, "GardenBedMenu.showAdHarvestButton");
        EXPECT_EQ(farm->BedState(kTomato)["seedlings"], c.granted ? 0 : 8);
        EXPECT_EQ(farm->AdShown("rewarded"), c.asked && c.ready);
    }
}

TEST(Garden, TheCropClockIsFullAtSixAndEmptiesTowardTheNextMorning) {
    // The fill is the share of the day left until six. 1080 is 720 minutes past 360, so half is
    // left. Midnight is 1080 minutes past, leaving 360 / 1440 = 0.25. At 359 one minute is left,
    // and at 360 the clock jumps back to full.
    const struct {
        float minutes, fill;
    } cases[] = {{360.f, 1.f}, {1080.f, 0.5f}, {0.f, 0.25f}, {359.f, 1.f / 1440.f}};
    for (const auto& c : cases) EXPECT_NEAR(GrownTimerView::FillAt(c.minutes, 1440.f), c.fill, 1e-5f) << c.minutes;
}
