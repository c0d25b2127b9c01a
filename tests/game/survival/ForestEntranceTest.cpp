#include "game/player/TPSController.h"
#include "game/survival/SurvivalModeManager.h"
#include "game/zombies/Enemy.h"
#include "tests/game/Farm.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr const char* kWelcome = "SurvivalModeWelcomeWindow._startButton";
constexpr const char* kBuyRevolver = "SurvivalModeZonePoint._buyRevolverWindow";

// A saved game on day 2, by day, the farm lessons done.
struct Forest : gametest::Farm {
    explicit Forest(bool revolver, int day = 2)
        : gametest::Farm([&](hf::MemoryPreferenceStore& s) {
              SavedGame(s);
              s.SetInt("educationFinish", 1);
              s.SetInt("educationshop", 1);
              s.SetInt("numberOfDay", day);
              s.SetInt("numberOfNight", day - 1);
              if (revolver) s.SetInt("Revolver", 1);
          }) {
        Run("run 1");
    }
    Managers::SurvivalModeManager& Manager() { return *Managers::SurvivalModeManager::Instance(); }
    nlohmann::json Survival() { return State()["SurvivalModeManager"]; }
    // From the farm's side of the north gate into the entrance zone, and back out to the farm.
    void WalkIn() { Run("teleport 0 0 58 0\nkey down W\nrun 2\nkey up W\nrun 0.5"); }
    void WalkOut() { Run("teleport 0 0 66 180\nkey down W\nrun 2.5\nkey up W\nrun 0.5"); }
    // A short level of two regular zombies in one second, the forest's own kinds.
    void ShortLevel() {
        Develop::Data::WavesData wave;
        wave.Duration = 1.f;
        wave.TotalEnemyCount = 2;
        Manager()._levelData._wavesData = {wave};
    }
    void KillAll() {
        Run("run 1.5");
        std::vector<Enemy*> enemies;
        Scene().FindObjectsOfType(enemies);
        for (auto* e : enemies)
            if (e->_isFromSurvivalMode && !e->IsDead()) e->Dead();
        Run("run 0.5\nclick AllEnemiesKilledWindow._okButton\nrun 0.5");
    }
};

TEST(ForestEntrance, OnlyARevolverOwnerIsOfferedTheRun) {
    for (bool revolver : {false, true}) {
        SCOPED_TRACE(revolver ? "revolver" : "no revolver");
        Forest f(revolver);
        f.WalkIn();
        EXPECT_EQ(f.Visible(kWelcome), revolver);
        EXPECT_EQ(f.Visible(kBuyRevolver), !revolver);
        f.WalkOut();
        EXPECT_FALSE(f.Visible(kWelcome));
        EXPECT_FALSE(f.Visible(kBuyRevolver));
        EXPECT_FALSE(f.Survival()["ModeStarted"].get<bool>());
    }
}

TEST(ForestEntrance, APassedForestOffersNoNewRunUntilThePlayerHasLeftIt) {
    Forest f(true);
    f.ShortLevel();
    f.WalkIn();
    f.Run("click " + std::string(kWelcome) + "\nrun 0.5");
    EXPECT_TRUE(f.Survival()["ModeStarted"].get<bool>());
    EXPECT_EQ(f.Survival()["_numberEnemies"], 2);
    EXPECT_TRUE(f.State()["DayNightManager"]["TimeOnPaused"].get<bool>());
    f.KillAll();
    EXPECT_TRUE(f.Survival()["IsLevelPassed"].get<bool>());

    // Home through the open back gate and straight back: the forest is still the passed one.
    f.WalkOut();
    f.WalkIn();
    EXPECT_FALSE(f.Visible(kWelcome));
    EXPECT_TRUE(f.State()["DayNightManager"]["TimeOnPaused"].get<bool>());

    // Into the forest and out of it again: it closes, the clock runs, and a new run counts in full.
    f.Run("teleport 0 0 78 180\nrun 0.5\nkey down W\nrun 3\nkey up W\nrun 0.5");
    EXPECT_FALSE(f.Survival()["IsLevelPassed"].get<bool>());
    EXPECT_FALSE(f.State()["DayNightManager"]["TimeOnPaused"].get<bool>());
    f.WalkOut();
    f.WalkIn();
    ASSERT_TRUE(f.Visible(kWelcome));
    f.Run("click " + std::string(kWelcome) + "\nrun 0.5");
    EXPECT_EQ(f.Survival()["_numberEnemies"], 2);
}

TEST(ForestEntrance, TheDayThreeOfferTakesThePlayerToTheForestWithMovementHeldForOneSecond) {
    Forest f(true, 3);
    ASSERT_TRUE(f.Visible("TrySurvivalModeWindow._tryButton"));
    EXPECT_EQ(f.State()["Time"]["timeScale"], 0.0);
    f.Run("click TrySurvivalModeWindow._tryButton\nframes 1\nkey down W");
    const auto at = f.State()["Player"]["position"];
    EXPECT_NEAR(at[0].get<double>(), 0.0, 0.01);
    EXPECT_NEAR(at[2].get<double>(), 64.5, 0.01);
    EXPECT_TRUE(f.Find<TPSController>()->isStopped);
    f.Run("run 0.9");
    EXPECT_NEAR(f.State()["Player"]["position"][2].get<double>(), 64.5, 0.01);
    f.Run("run 0.5\nkey up W");
    EXPECT_FALSE(f.Find<TPSController>()->isStopped);
    EXPECT_GT(f.State()["Player"]["position"][2].get<double>(), 65.0);
    EXPECT_EQ(f.State()["Time"]["timeScale"], 1.0);
}

}  // namespace
