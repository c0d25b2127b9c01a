/*
 * Kills the player on a running farm and checks what follows: the darkened view, the game-over
 * window with its scores, and its two ways back into play. Damage is raised as an event, the farm
 * then runs past the game-over delay, and the widgets, the store and the printed lines tell the
 * outcome. Saved prepares a store with a game to go back to, and Deaths counts the game-over
 * events. Whoever adds a case must run the farm past the delay before looking for the window.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "game/flow/GameManager.h"
#include "game/economy/MoneyManager.h"
#include "game/flow/ScoreManager.h"
#include "game/player/PlayerHealth.h"
#include "game/player/PlayerStates.h"
#include "game/player/TPSController.h"
#include "game/ui/UIManager.h"
#include "tests/game/Farm.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using gametest::Farm;

// The same three keys that starting over must delete and continuing must keep; 4321 is a sum the
// tests can recognise when the money is loaded back.
void Saved(hf::MemoryPreferenceStore& store) {
    store.SetInt("progress", 1);
    store.SetInt("educationFinish", 1);
    store.SetInt("money", 4321);
}

// The handler holds this object's address, so a Deaths must stay where it was made while it is
// subscribed.
struct Deaths {
    int gameOvers = 0;
    hf::Subscription sub = GameManager::onGameOver.Subscribe([this] { ++gameOvers; });
};

// The death, and the moment it is given before the game-over window.
void Die(Farm& farm) {
    // Enough damage to end the life in one blow.
    PlayerHealth::onSetDamage.Raise(1000);
    // The extra 0.1 s carries the run past the delay, so the window is already up when this
    // returns.
    farm.Run("run " + std::to_string(GameManager::GameOverDelay + 0.1f));
}

constexpr const char* kWindow = "UIManager.restartButton";
constexpr const char* kContinue = "UIManager.restartFromLastSave";

TEST(GameOver, TheWindowShowsTheEndScoreAndTheBest) {
    // The best shown is the larger of the stored one and this life's kills: 3 stored and 5 kills
    // give 5, while 9 stored and 2 kills leave 9.
    const struct {
        int storedBest, kills;
        const char *endScore, *endBest;
    } cases[] = {{3, 5, "5", "5"}, {9, 2, "2", "9"}, {0, 0, "0", "0"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "best " << c.storedBest << ", kills " << c.kills);
        // The best score goes into the store before the farm starts.
        Farm farm([&](hf::MemoryPreferenceStore& s) { s.SetInt("bestscore", c.storedBest); });
        EXPECT_FALSE(farm.Visible(kWindow));
        EXPECT_TRUE(farm.Visible("UIManager.pauseButton"));
        auto* score = farm.Find<ScoreManager>();
        for (int i = 0; i < c.kills; ++i) score->ScoreAdd(nullptr);
        // Subscribed before the blow, so that the event cannot be missed.
        Deaths deaths;
        Die(farm);
        EXPECT_EQ(deaths.gameOvers, 1);
        EXPECT_TRUE(farm.Visible(kWindow));
        EXPECT_EQ(farm.TextOf("ScoreManager.endScoreText"), c.endScore);
        EXPECT_EQ(farm.TextOf("ScoreManager.endbestScore"), c.endBest);
        EXPECT_FALSE(farm.Visible("UIManager.pauseButton")) << "a finished game has nothing to pause";
    }
}

TEST(GameOver, TheDeathClearsTheControlsAndDarkensTheViewWhichStaysOverTheBody) {
    Farm farm;
    farm.Run("run 1");  // armed by then
    Deaths deaths;
    // They are checked as visible first, otherwise their being hidden after the death would prove
    // nothing.
    const char* controls[] = {"PlayerInput.m_Joystick", "AimButton", "JumpButton", "CrouchButton", "Crosshair",
                              "BulletCounterUIController.magazineProgressor", "FirstWaveZombie.protectText", "UIManager.pauseButton"};
    for (const char* id : controls) EXPECT_TRUE(farm.Visible(id)) << id;
    const hf::GameObject* fade = farm.Scene().Find("DeathFade", true);
    ASSERT_NE(fade, nullptr);
    EXPECT_FALSE(fade->activeInHierarchy());

    PlayerHealth::onSetDamage.Raise(1000);
    // A single frame is enough: the controls go and the shade appears at once, long before the
    // window.
    farm.Run("frames 1");
    for (const char* id : controls) EXPECT_FALSE(farm.Visible(id)) << id;
    EXPECT_TRUE(fade->activeInHierarchy());

    const glm::vec3 feet = farm.Scene().Find("Player")->transform().position();
    const hf::GameObject* head = farm.Find<TPSController>()->head.Get();
    ASSERT_NE(head, nullptr);
    // Each extreme starts at the far end of its range, so the first sample replaces it, or for the
    // two dot-like values can only lower it from 1.
    float lowest = 1e9f, nearest = 1e9f, farthest = 0.f, leastFacing = 1.f, leastUpright = 1.f;
    bool windowEarly = false;
    // Samples the camera once a frame and stops 0.1 s short of the delay, so a window seen in here
    // has come too early.
    for (float t = 0.f; t < GameManager::GameOverDelay - 0.1f; t += 1.f / 60.f) {
        windowEarly = windowEarly || farm.Visible(kWindow);
        const hf::Transform& cam = hf::Camera::main()->transform();
        const glm::vec3 toHead = head->transform().position() - cam.position();
        lowest = std::min(lowest, cam.position().y - feet.y);
        nearest = std::min(nearest, glm::length(toHead));
        farthest = std::max(farthest, glm::length(toHead));
        // The cosine of the angle between the view and the head: the 0.9 asked for below allows
        // about 26 degrees.
        leastFacing = std::min(leastFacing, glm::dot(cam.forward(), glm::normalize(toHead)));
        // The height of the camera's up vector is 1 when level; staying above 0.5 means a tilt of
        // less than 60 degrees.
        leastUpright = std::min(leastUpright, cam.up().y);
        farm.Run("frames 1");
    }
    EXPECT_FALSE(windowEarly) << "the window waits for the fade";
    EXPECT_GT(lowest, 1.f) << "the view stays above the ground";
    EXPECT_GT(nearest, 1.5f);
    EXPECT_LT(farthest, 8.f) << "the view stays by the body";
    EXPECT_GT(leastFacing, 0.9f) << "and looks at it";
    EXPECT_GT(leastUpright, 0.5f) << "without tumbling";

    // The loop ended 0.1 s before the delay, so 0.2 s takes the farm just past it.
    farm.Run("run 0.2");
    EXPECT_EQ(deaths.gameOvers, 1);
    EXPECT_TRUE(farm.Visible(kWindow));
    EXPECT_NEAR(fade->GetComponent<hf::CanvasGroup>()->alpha, UIManager::DeathFadeAlpha, 1e-3f) << "faded in by then";
}

TEST(GameOver, ContinueIsOfferedOnlyWithASave) {
    // Both farms show the window; only the one started from a save has the continue button on it.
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
    // Two taps, each with its own frame: neither may stop the clock nor take the window away.
    farm.Run("key tap Escape\nframes 1\nkey tap Escape\nframes 1");
    EXPECT_EQ(hf::Time::Current().timeScale, 1.f);
    EXPECT_TRUE(farm.Visible(kWindow));
    farm.Run("click UIManager.restartButton\nrun 1");
    EXPECT_TRUE(farm.Loaded("FarmScene")) << "its buttons still work";
}

TEST(GameOver, StartOverClearsTheSaveAndEachLifeEndsInOneGameOver) {
    Farm farm(Saved);
    // Stored apart from Saved, to have a key that starting over must leave alone.
    farm.store.SetInt("bestscore", 4);
    // This counter outlives the first farm scene and so hears the game over of both lives.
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
    EXPECT_EQ(MoneyManager::Instance()->moneycount, MoneyManager::StartMoney);
    // A second death in the reloaded scene: a manager left over from the first would count it
    // twice and give 3.
    Die(farm);
    EXPECT_EQ(deaths.gameOvers, 2) << "the first farm's managers no longer listen";
    EXPECT_TRUE(farm.Visible(kWindow));
    EXPECT_FALSE(farm.Visible(kContinue)) << "nothing saved since starting over";
}

TEST(GameOver, ContinueReloadsTheSaveAndKeepsItsKeys) {
    Farm farm(Saved);
    // The purse now holds 4421, so finding 4321 after the reload shows that the money came from
    // the store.
    MoneyManager::Instance()->AddMoney(100);  // earned since the morning, lost with the life
    Die(farm);
    farm.Run("click UIManager.restartFromLastSave\nrun 1");
    EXPECT_TRUE(farm.Loaded("FarmScene"));
    EXPECT_TRUE(farm.Reported("continueGame"));
    EXPECT_TRUE(farm.AdShown("rewarded"));
    for (const char* key : {"progress", "educationFinish", "money"}) EXPECT_TRUE(farm.store.Has(key)) << key;
    EXPECT_EQ(MoneyManager::Instance()->moneycount, 4321);
    EXPECT_FALSE(farm.Visible(kWindow));
    // One second after the click the key is still absent; it appears only during the six that
    // follow, while the farm is already playing.
    EXPECT_FALSE(farm.store.Has("loadprogress"));
    farm.Run("run 6");
    EXPECT_TRUE(farm.store.Has("loadprogress")) << "the rewarded ad was watched to its end";
}

}  // namespace
