#include "engine/core/Time.h"
#include "game/flow/GameManager.h"
#include "game/economy/MoneyManager.h"
#include "game/flow/ScoreManager.h"
#include "game/player/PlayerHealth.h"
#include "game/player/PlayerStates.h"
#include "tests/game/Farm.h"

#include <gtest/gtest.h>

namespace {

using gametest::Farm;

void Saved(hf::MemoryPreferenceStore& store) {
    store.SetInt("progress", 1);
    store.SetInt("educationFinish", 1);
    store.SetInt("money", 4321);
}

struct Deaths {
    int gameOvers = 0;
    hf::Subscription sub = GameManager::onGameOver.Subscribe([this] { ++gameOvers; });
};

void Die(Farm& farm) {
    PlayerHealth::onSetDamage.Raise(1000);
    farm.Run("frames 1");
}

constexpr const char* kWindow = "UIManager.restartButton";
constexpr const char* kContinue = "UIManager.restartFromLastSave";

TEST(GameOver, TheWindowShowsTheEndScoreAndTheBest) {
    const struct {
        int storedBest, kills;
        const char *endScore, *endBest;
    } cases[] = {{3, 5, "5", "5"}, {9, 2, "2", "9"}, {0, 0, "0", "0"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "best " << c.storedBest << ", kills " << c.kills);
        Farm farm([&](hf::MemoryPreferenceStore& s) { s.SetInt("bestscore", c.storedBest); });
        EXPECT_FALSE(farm.Visible(kWindow));
        EXPECT_TRUE(farm.Visible("UIManager.pauseButton"));
        auto* score = farm.Find<ScoreManager>();
        for (int i = 0; i < c.kills; ++i) score->ScoreAdd(nullptr);
        Deaths deaths;
        Die(farm);
        EXPECT_EQ(deaths.gameOvers, 1);
        EXPECT_TRUE(farm.Visible(kWindow));
        EXPECT_EQ(farm.TextOf("ScoreManager.endScoreText"), c.endScore);
        EXPECT_EQ(farm.TextOf("ScoreManager.endbestScore"), c.endBest);
        EXPECT_FALSE(farm.Visible("UIManager.pauseButton")) << "a finished game has nothing to pause";
    }
}

TEST(GameOver, ContinueIsOfferedOnlyWithASave) {
    const struct {
        bool saved;
        bool continueShown;
    } cases[] = {{false, false}, {true, true}};
    for (const auto& c : cases) {
        Farm farm([&](hf::MemoryPreferenceStore& s) {
            if (c.saved) Saved(s);
        });
        Die(farm);
        EXPECT_TRUE(farm.Visible(kWindow)) << c.saved;
        EXPECT_EQ(farm.Visible(kContinue), c.continueShown) << c.saved;
    }
}

TEST(GameOver, EscNeitherPausesNorClosesIt) {
    Farm farm;
    Die(farm);
    farm.Run("key tap Escape\nframes 1\nkey tap Escape\nframes 1");
    EXPECT_EQ(hf::Time::timeScale, 1.f);
    EXPECT_TRUE(farm.Visible(kWindow));
    farm.Run("click UIManager.restartButton\nrun 1");
    EXPECT_TRUE(farm.Loaded("FarmScene")) << "its buttons still work";
}

TEST(GameOver, StartOverClearsTheSaveAndEachLifeEndsInOneGameOver) {
    Farm farm(Saved);
    farm.store.SetInt("bestscore", 4);
    Deaths deaths;
    Die(farm);
    farm.Run("click UIManager.restartButton\nrun 1");
    EXPECT_TRUE(farm.Loaded("LoadingScene"));
    EXPECT_TRUE(farm.Loaded("FarmScene"));
    EXPECT_TRUE(farm.Reported("restartGame"));
    EXPECT_TRUE(farm.AdShown("interstitial"));
    for (const char* key : {"progress", "educationFinish", "money"}) EXPECT_FALSE(farm.store.Has(key)) << key;
    EXPECT_TRUE(farm.store.Has("bestscore"));

    EXPECT_FALSE(farm.Visible(kWindow)) << "a fresh farm";
    EXPECT_TRUE(farm.Visible("UIManager.pauseButton"));
    EXPECT_TRUE(PlayerStates::isAlive);
    EXPECT_EQ(MoneyManager::Instance->moneycount, MoneyManager::StartMoney);
    Die(farm);
    EXPECT_EQ(deaths.gameOvers, 2) << "the first farm's managers no longer listen";
    EXPECT_TRUE(farm.Visible(kWindow));
    EXPECT_FALSE(farm.Visible(kContinue)) << "nothing saved since starting over";
}

TEST(GameOver, ContinueReloadsTheSaveAndKeepsItsKeys) {
    Farm farm(Saved);
    MoneyManager::Instance->AddMoney(100);  // earned since the morning, lost with the life
    Die(farm);
    farm.Run("click UIManager.restartFromLastSave\nrun 1");
    EXPECT_TRUE(farm.Loaded("FarmScene"));
    EXPECT_TRUE(farm.Reported("continueGame"));
    EXPECT_TRUE(farm.AdShown("rewarded"));
    for (const char* key : {"progress", "educationFinish", "money"}) EXPECT_TRUE(farm.store.Has(key)) << key;
    EXPECT_EQ(MoneyManager::Instance->moneycount, 4321);
    EXPECT_FALSE(farm.Visible(kWindow));
    EXPECT_FALSE(farm.store.Has("loadprogress"));
    farm.Run("run 6");
    EXPECT_TRUE(farm.store.Has("loadprogress")) << "the rewarded ad was watched to its end";
}

}  // namespace
