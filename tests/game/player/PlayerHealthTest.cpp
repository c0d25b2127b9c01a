/*
 * Drives the player's health through its static damage and heal events on a live farm, and checks
 * the health value, its label and bar, the flash, the camera shake and the death state. Each test
 * builds its own Health, which loads the scene, finds the components and counts the events raised
 * in answer. Game time moves on only through Frames and Run, at 60 frames a second, so a check
 * right after a Raise sees the immediate effect and a check after Run the timed one.
 */
#include "game/player/DamagePanel.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerHealth.h"
#include "game/player/PlayerHealthUI.h"
#include "game/player/PlayerStates.h"
#include "tests/game/player/PlayerWorld.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

namespace {

// The base loads the scene before these member initialisers run, so Find already has objects to
// search. The lambdas capture this, so a Health must stay where it was built.
struct Health : playertest::PlayerWorld {
    PlayerHealth* health = Find<PlayerHealth>();
    DamagePanel* flash = Find<DamagePanel>();
    CameraShake* shake = Find<CameraShake>();
    int deaths = 0, hits = 0, shakes = 0;
    hf::Subscription a = PlayerHealth::onDeath.Subscribe([this] { ++deaths; });
    hf::Subscription b = PlayerHealth::onTakeDamage.Subscribe([this] { ++hits; });
    hf::Subscription c = PlayerHealth::onBarShake.Subscribe([this] { ++shakes; });
    Health() { Frames(1); }  // Start: full health
    std::string Label() const { return Named("HealthText")->GetComponent<hf::Text>()->text; }
    float Bar() const { return Named("HealthFill")->GetComponent<hf::Image>()->fillAmount; }
};

TEST(PlayerHealth, LethalHitLeavesZeroDiesOnceWithoutFlashOrShake) {
    Health w;
    ASSERT_EQ(w.health->heath, 100.f);
    EXPECT_EQ(w.Label(), "100/100");
    EXPECT_EQ(w.Bar(), 1.f);
    PlayerHealth::onSetDamage.Raise(150);
    EXPECT_EQ(w.health->heath, 0.f);
    EXPECT_EQ(w.Label(), "0/100");
    EXPECT_EQ(w.Bar(), 0.f);
    EXPECT_EQ(w.deaths, 1);
    // A lethal hit raises onDeath in place of onTakeDamage.
    EXPECT_EQ(w.hits, 0);
    EXPECT_FALSE(PlayerStates::isAlive);
    EXPECT_FALSE(w.Find<PlayerController>()->isActive);
    w.Frames(2);
    EXPECT_EQ(w.flash->canvasGroup->alpha, 0.f);
    EXPECT_FALSE(w.shake->isShaking);

    PlayerHealth::onSetDamage.Raise(10);
    PlayerHealth::onHeal.Raise(50.f);
    // Ten seconds is past the five-second wait and a further three-second step, so any
    // regeneration would have shown by now.
    w.Run(10.f);
    EXPECT_EQ(w.deaths, 1) << "one death per life";
    EXPECT_EQ(w.health->heath, 0.f) << "the dead neither heal nor regenerate";
}

TEST(PlayerHealth, RegenerationStartsFiveSecondsAfterTheLastHitThenEveryThree) {
    Health w;
    PlayerHealth::onSetDamage.Raise(30);
    w.Run(2.f);
    PlayerHealth::onSetDamage.Raise(10);  // postpones the first step
    // 100 - 30 - 10 leaves 60. Steps of 5 then fall at 5, 8, 11, 14 and 17 s, and the samples sit
    // 0.1 s to either side of some of them.
    const struct {
        float at;  // s after the second hit
        float heath;
    } timeline[] = {{4.9f, 60.f}, {5.1f, 65.f}, {7.9f, 65.f}, {8.1f, 70.f}, {11.1f, 75.f}, {17.1f, 85.f}};
    float now = 0.f;
    for (auto [at, heath] : timeline) {
        // The table holds times since the second hit, so only the difference from the previous row
        // is run.
        w.Run(at - now);
        now = at;
        EXPECT_EQ(w.health->heath, heath) << at << " s";
    }
    // One bar shake for each of the five steps from 60 to 85; the two hits add none.
    EXPECT_EQ(w.shakes, 5);
}

TEST(PlayerHealth, RegenerationAndEatingStopAtTheMaximum) {
    Health w;
    PlayerHealth::onSetDamage.Raise(2);
    w.Run(5.1f);
    EXPECT_EQ(w.health->heath, 100.f) << "98 + 5 is capped";
    int updates = 0;
    hf::Subscription s = PlayerHealth::onBarUpdate.Subscribe([&](float) { ++updates; });
    PlayerHealth::onHeal.Raise(20.f);
    EXPECT_EQ(w.health->heath, 100.f);
    EXPECT_EQ(updates, 1) << "a heal at full health still refreshes the bar";
    PlayerHealth::onSetDamage.Raise(40);
    PlayerHealth::onHeal.Raise(25.f);
    EXPECT_EQ(w.health->heath, 85.f);
    EXPECT_EQ(w.Label(), "85/100");
    EXPECT_FLOAT_EQ(w.Bar(), 0.85f);
}

TEST(PlayerHealth, HitsFlashAndShakeFlashRestartsShakeDoesNot) {
    Health w;
    auto* camera = w.Named("MainCamera");
    const glm::vec3 rest = camera->transform().localPosition;
    w.shake->duration = 0.35f;
    PlayerHealth::onSetDamage.Raise(10);
    EXPECT_EQ(w.flash->canvasGroup->alpha, 1.f);
    EXPECT_TRUE(w.shake->isShaking);
    w.Frames(6);
    const float faded = w.flash->canvasGroup->alpha;
    EXPECT_LT(faded, 1.f);
    EXPECT_NE(camera->transform().localPosition, rest);
    PlayerHealth::onSetDamage.Raise(10);  // 0.1 s after the first
    EXPECT_EQ(w.flash->canvasGroup->alpha, 1.f) << "the flash restarts at full";
    // The shake of the first hit ends 0.35 s + 0.3 s after it; a restarted one would run on.
    w.Run(0.6f);
    // Now 0.1 s + 0.6 s = 0.7 s after the first hit: past its end at 0.65 s, but short of the 0.75
    // s at which a shake restarted by the second hit would stop.
    EXPECT_FALSE(w.shake->isShaking);
    EXPECT_NEAR(glm::distance(camera->transform().localPosition, rest), 0.f, 1e-4f);
    EXPECT_GT(w.flash->canvasGroup->alpha, 0.f) << "the restarted flash is still fading";
    w.Run(0.1f);
    EXPECT_EQ(w.flash->canvasGroup->alpha, 0.f);
}

TEST(PlayerHealth, WithBloodSpatterOffAHitShakesButDoesNotFlash) {
    Health w;
    Managers::CreativeManager::Instance()->BloodSpatterState(false);
    PlayerHealth::onSetDamage.Raise(10);
    EXPECT_EQ(w.flash->canvasGroup->alpha, 0.f);
    EXPECT_TRUE(w.shake->isShaking);
}

TEST(PlayerHealth, GreenBloodColoursTheFlash) {
    Health w;
    Managers::CreativeManager::Instance()->SwitchBloodColor(true);
    PlayerHealth::onSetDamage.Raise(10);
    for (auto& h : w.flash->_bloodImages) {
        EXPECT_EQ(h->color.g, 1.f);
        EXPECT_EQ(h->color.r, 0.f);
        EXPECT_EQ(h->color.a, 1.f);
    }
}

}  // namespace
