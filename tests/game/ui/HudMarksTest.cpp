/*
 * Raises the game's events by hand and checks how the HUD's marks, texts and task answer them.
 * Most tests follow one path: start a farm, raise an event or click a button, run a frame or some
 * seconds, then read the widgets by their ids. The frame in between gives the HUD its chance to
 * update before it is read. Marks that hide themselves are timed with the durations from
 * GameContent, so a change to those values needs no change here.
 */
#include "engine/physics/BoxCollider.h"
#include "game/clock/DayNightManager.h"
#include "game/core/SaveManager.h"
#include "game/economy/MoneyManager.h"
#include "game/player/Vegetable.h"
#include "game/shop/ShopManager.h"
#include "game/ui/UIManager.h"
#include "game/weapons/WeaponAttacker.h"
#include "game/zombies/ZombieManager.h"
#include "tests/game/Farm.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using gametest::Farm;

// A player past the shop's lesson, who has the speed button.
void ShopLessonDone(hf::MemoryPreferenceStore& s) {
    s.SetInt("educationFinish", 1);
    s.SetInt("educationshop", 1);
}

// Keeps every value the speed event carries, in order, so a test can see a missing or repeated
// call as well as a wrong one. The handler holds this object's address, so it must not be moved
// while subscribed.
struct SpeedCalls {
    std::vector<bool> calls;
    hf::Subscription sub = UIManager::onSpeedTime.Subscribe([this](bool on) { calls.push_back(on); });
};

TEST(HudMarks, TheMoneyFlyerTellsTheSignedChangeAndNothingForZero) {
    // For 50 the flyer reads +50 and for -30 it reads -30; for 0 it stays hidden, and its text is
    // not looked at.
    const struct {
        int amount;
        bool flyer;
        const char* text;
    } cases[] = {{50, true, "+50"}, {-30, true, "-30"}, {0, false, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.amount);
        Farm farm;
        auto* money = farm.Find<MoneyManager>();
        const int before = money->GetMoneyCount();
        // Spending takes a positive sum, so -30 becomes SpendMoney(30); zero goes through
        // AddMoney.
        if (c.amount >= 0) money->AddMoney(c.amount);
        else money->SpendMoney(-c.amount);
        farm.Run("frames 1");
        // The total is measured from what the farm began with, so the test does not depend on the
        // starting money.
        EXPECT_EQ(farm.TextOf("UIManager.moneyText"), std::to_string(before + c.amount));
        EXPECT_EQ(farm.Visible("UIManager.moneyAmountText"), c.flyer);
        if (c.flyer) {
            EXPECT_EQ(farm.TextOf("UIManager.moneyAmountText"), c.text);
        }
    }
}

TEST(HudMarks, ASelfHidingMarkShownAgainCountsItsTimeFromTheLastShowing) {
    Farm farm;
    // In units of this duration, the second showing starts at 0.75. The check at 1.5 is past the
    // first showing's end at 1 but before the second's at 1.75, and the last one at 2 is past
    // both.
    const float shows = GameContent::Get().hud.headShotMarkSeconds;
    WeaponAttacker::onHeadShot.Raise();
    farm.Run("run " + std::to_string(shows * 0.75f));
    EXPECT_TRUE(farm.Visible("UIManager.headShotMark"));
    WeaponAttacker::onHeadShot.Raise();
    farm.Run("run " + std::to_string(shows * 0.75f));
    EXPECT_TRUE(farm.Visible("UIManager.headShotMark")) << "the first showing's time is up, the second's is not";
    farm.Run("run " + std::to_string(shows * 0.5f));
    EXPECT_FALSE(farm.Visible("UIManager.headShotMark"));
}

TEST(HudMarks, TheSaveMarkTellsTheNightAndTheKillsAndThirtyBeforeTheFirstWave) {
    // The day is the wave number plus one, so wave 3 gives 4. The kills are told as they are, 7
    // for 7, except at wave 0, where 30 stands whatever the count: 4 dead still read 30.
    const struct {
        int wave, dead;
        const char *day, *killed;
    } cases[] = {{0, 4, "1", "30"}, {3, 7, "4", "7"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wave);
        Farm farm;
        EXPECT_FALSE(farm.Visible("UIManager.saveMark"));
        // Wave and kills are set before the save is raised, so the mark has them whenever it fills
        // in its texts.
        farm.Find<ZombieManager>()->curNumberWave = c.wave;
        ZombieManager::curNumberDeadZombie = c.dead;
        SaveManager::onSave.Raise();
        farm.Run("frames 1");
        EXPECT_TRUE(farm.Visible("UIManager.saveMark"));
        EXPECT_EQ(farm.TextOf("UIManager.savemarkNumberDay"), c.day);
        EXPECT_EQ(farm.TextOf("UIManager.savemarkCountdead"), c.killed);
        // A little past the mark's time, when it must have hidden itself.
        farm.Run("run " + std::to_string(GameContent::Get().hud.saveMarkSeconds + 0.1f));
        EXPECT_FALSE(farm.Visible("UIManager.saveMark"));
    }
}

// Night turns the mark red, a beaten wave or the morning brings the day mark back.
TEST(HudMarks, DayAndNightMarksFollowTheClockAndTheWaves) {
    Farm farm(ShopLessonDone);
    EXPECT_TRUE(farm.Visible("UIManager.normalDayMark"));
    EXPECT_FALSE(farm.Visible("UIManager.redDayMark"));
    // The two events that end a night for the HUD; each must bring the day mark back without the
    // other.
    const struct {
        const char* what;
        std::function<void()> raise;
    } ends[] = {{"a beaten wave", [] { ZombieManager::onWaveIsDestroyd.Raise(); }},
                {"the morning of a night without a wave", [] { DayNightManager::onDayIsCopmming.Raise(2); }}};
    // Both rounds use one farm: the first leaves the day mark showing, which is where the second
    // night begins.
    for (const auto& end : ends) {
        SCOPED_TRACE(end.what);
        DayNightManager::onNightIsComing.Raise(1);
        farm.Run("frames 1");
        EXPECT_FALSE(farm.Visible("UIManager.normalDayMark"));
        EXPECT_TRUE(farm.Visible("UIManager.redDayMark"));
        end.raise();
        farm.Run("frames 1");
        EXPECT_TRUE(farm.Visible("UIManager.normalDayMark"));
        EXPECT_FALSE(farm.Visible("UIManager.redDayMark"));
    }
}

TEST(HudMarks, TheSpeedButtonSwitchesTheFastClock) {
    Farm farm(ShopLessonDone);
    auto* ui = farm.Find<UIManager>();
    ASSERT_TRUE(farm.Visible("UIManager.speedButton"));
    // Subscribed after the farm has started, so the list holds just the two clicks.
    SpeedCalls speed;
    farm.Run("click UIManager.speedButton");
    EXPECT_TRUE(ui->isSpeedTime);
    farm.Run("click UIManager.speedButton");
    EXPECT_FALSE(ui->isSpeedTime);
    // One call for each click, on and then off; the flag alone would not show a doubled event.
    EXPECT_EQ(speed.calls, (std::vector<bool>{true, false}));
}

TEST(HudMarks, TheShopCallShowsTheHintUntilTheFirstVisit) {
    Farm farm(ShopLessonDone);
    EXPECT_FALSE(farm.Visible("UIManager.goToShopObject"));
    DayNightManager::onGoToShopAsshole.Raise();
    farm.Run("frames 1");
    EXPECT_TRUE(farm.Visible("UIManager.goToShopObject"));
    ShopManager::onFirstVisit.Raise();
    farm.Run("frames 1");
    EXPECT_FALSE(farm.Visible("UIManager.goToShopObject"));
}

// Every count change of a crop, taken, sold or eaten, brings the yard's task one nearer.
TEST(HudMarks, TheTaskLabelCountsDownFromFiftyAndItsEndSwitchesTheColliderOnOnce) {
    Farm farm;
    auto* ui = farm.Find<UIManager>();
    // The test puts its own collider, switched off, in the place the task switches on at its end,
    // so that the change can be seen.
    auto* trigger = farm.Scene().CreateGameObject("TaskDone")->AddComponent<hf::BoxCollider>();
    trigger->SetEnabled(false);
    ui->_colliderVegPref = trigger;
    EXPECT_EQ(farm.TextOf("UIManager._textTaskGetFiftyVegetables"), "Collect 50 vegetables from the yard.");
    // The label shows 50 less the changes so far. The last step has no text because the label is
    // hidden once the task is done.
    const struct {
        int changes;  // in all so far
        const char* label;
        bool done;
    } steps[] = {{1, "Collect 49 vegetables from the yard.", false},
                 {2, "Collect 48 vegetables from the yard.", false},
                 {49, "Collect 1 vegetables from the yard.", false},
                 {50, nullptr, true}};
    int changes = 0;
    for (const auto& step : steps) {
        SCOPED_TRACE(step.changes);
        // The counter carries over between steps, so reaching 49 after 2 raises 47 more. The crop
        // and the count vary from call to call to show that only the number of events matters.
        for (; changes < step.changes; ++changes)
            Vegetable::onChangeCount.Raise(changes % 2 ? VegetablesType::Carrot : VegetablesType::Tomato, changes % 3);
        farm.Run("frames 1");
        EXPECT_EQ(trigger->enabled(), step.done);
        EXPECT_EQ(farm.Visible("UIManager._textTaskGetFiftyVegetables"), !step.done);
        if (step.label) {
            EXPECT_EQ(farm.TextOf("UIManager._textTaskGetFiftyVegetables"), step.label);
        }
    }
    // Switched off by hand, then a 51st change is raised: a task that finished again would switch
    // it back on.
    trigger->SetEnabled(false);
    Vegetable::onChangeCount.Raise(VegetablesType::Onion, 1);
    farm.Run("frames 1");
    EXPECT_FALSE(trigger->enabled()) << "done once";
}

}  // namespace
