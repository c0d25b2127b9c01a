/*
 * Compares snapshots of the sky's state to check that it follows the game clock: it stops when the
 * clock is held, speeds up with it, and looks alike at a given hour in new and loaded games.
 * SkyFarm owns a preference store and a game built over it. Tests drive the game by script or by
 * calling scene components directly, and take one snapshot before a run and one after.
 */
#include "engine/core/Scene.h"
#include "game/GameHarness.h"
#include "game/clock/DayNightManager.h"
#include "game/survival/SurvivalModeZonePoint.h"

#include <gtest/gtest.h>

namespace {
struct SkyFarm {
    // Declared before the game, which holds its address, so that it is destroyed after the game.
    hf::MemoryPreferenceStore store;
    std::unique_ptr<GameHarness> game;
    SkyFarm() {
        // Has to be in the store before the game is built over it and runs its first frames.
        store.SetInt("PrivacyPolicyAccept", 1);
        game = std::make_unique<GameHarness>(&store);
        game->Run("frames 8");
    }
    nlohmann::json Sky() { return game->State()["DayNightSky"]; }
    // The scene must hold a T, as the found pointer is followed without a check.
    template <typename T>
    T& Find() {
        return *game->app().runtime().scenes().ActiveScene()->FindObjectOfType<T>(true);
    }
};

// Compares exactly: a held sky must not drift even by a rounding step. The field's name is printed
// with a mismatch.
void ExpectSameSky(const nlohmann::json& a, const nlohmann::json& b) {
    for (const char* field : {"timeofDay", "sunAngle", "moonAngle", "sunIntensity", "moonIntensity", "fogDensity"})
        EXPECT_EQ(a[field], b[field]) << field;
}
}  // namespace

TEST(DayNightSky, StandsStillWhileTheClockIsHeldInTheForestOrForTheShop) {
    {
        SkyFarm farm;
        farm.game->Run("run 2");
        auto& forest = farm.Find<Managers::SurvivalModeZonePoint>();
        forest.CloseFarmZone();
        ASSERT_TRUE(farm.Find<DayNightManager>().TimeOnPaused) << "the forest run holds the clock";
        const auto held = farm.Sky();
        farm.game->Run("run 5");
        ExpectSameSky(farm.Sky(), held);
        // Leaving the forest lets the clock go again, which shows that the sky was held and not
        // merely slow.
        forest.CloseForestZone();
        farm.game->Run("run 1");
        EXPECT_GT(farm.Sky()["timeofDay"], held["timeofDay"]);
    }
    // A game loaded on day 2 and set on to the evening, when the clock stops for the first shop visit.
    SkyFarm farm;
    // These values go in after the first start, so they count only from the relaunch below, which
    // loads them.
    for (auto [key, value] : {std::pair{"educationFinish", 1}, {"progress", 1}, {"numberOfDay", 2}, {"numberOfNight", 1}})
        farm.store.SetInt(key, value);
    // 20.9 is 20:54 in the evening.
    const auto lines = farm.game->Run("relaunch\nrun 1\ncommand DayNightManager.SetTime 20.9\nuntil DayNightManager.onGoToShopAsshole 30");
    ASSERT_TRUE(GameHarness::OfType(lines, "error").empty()) << lines.back().dump();
    const auto held = farm.Sky();
    EXPECT_FALSE(held["isneedUpdate"]);
    farm.game->Run("run 20");
    ExpectSameSky(farm.Sky(), held);
}

TEST(DayNightSky, TurnsAsManyTimesFasterAsTheClockAtTheFastRate) {
    SkyFarm farm;
    // A new game opens at the fast rate (60 s a day); the day rate is 514 s.
    auto turned = [&] {
        const auto before = farm.Sky();
        farm.game->Run("run 1");
        const auto after = farm.Sky();
        return std::pair{after["timeofDay"].get<double>() - before["timeofDay"].get<double>(),
                         after["sunAngle"].get<double>() - before["sunAngle"].get<double>()};
    };
    const auto [fastDays, fastDegrees] = turned();
    farm.game->Run("command DayNightManager.ForceSpeedTime false");
    const auto [slowDays, slowDegrees] = turned();
    EXPECT_NEAR(fastDays, 1.0 / 60.0, 1e-4);
    // The ratio is about 8.57; dividing the two measurements checks the sky against the clock's
    // rates without knowing how the sun's path is shaped.
    EXPECT_NEAR(fastDays / slowDays, 514.0 / 60.0, 0.05);
    EXPECT_NEAR(fastDegrees / slowDegrees, 514.0 / 60.0, 0.05);
}

TEST(DayNightSky, BrightNoonWarmDuskDarkNightAfterALoadAsInANewGame) {
    // The same hour looks the same whether the game was started or loaded.
    auto at = [](bool loaded, double hour) {
        SkyFarm farm;
        if (loaded) {
            for (auto [key, value] : {std::pair{"educationFinish", 1}, {"progress", 1}, {"numberOfDay", 2}, {"numberOfNight", 1}})
                farm.store.SetInt(key, value);
            farm.game->Run("relaunch\nrun 1");
        }
        farm.game->Run("command DayNightManager.SetTime " + std::to_string(hour) + "\nframes 1");
        return farm.Sky();
    };
    for (double hour : {7.0, 12.0, 19.5, 23.0}) {
        const auto fresh = at(false, hour), loaded = at(true, hour);
        // The tolerances cover that one frame, which carries a new game at the fast rate further
        // than a loaded one at the day rate.
        EXPECT_NEAR(fresh["sunIntensity"].get<double>(), loaded["sunIntensity"].get<double>(), 0.01) << hour;
        EXPECT_NEAR(fresh["fogDensity"].get<double>(), loaded["fogDensity"].get<double>(), 1e-4) << hour;
        EXPECT_NEAR(fresh["sunAngle"].get<double>(), loaded["sunAngle"].get<double>(), 0.5) << hour;
    }
    const auto noon = at(false, 12.0), night = at(false, 23.0);
    EXPECT_GT(noon["sunIntensity"].get<double>(), 1.0);
    EXPECT_EQ(night["sunIntensity"].get<double>(), 0.0);
    EXPECT_GT(night["moonIntensity"].get<double>(), 0.2);
    EXPECT_GT(night["fogDensity"].get<double>(), noon["fogDensity"].get<double>());
}
