/*
 * Checks when the fast clock goes on and off, when its button can be seen and which onSpeedTime
 * calls go with that. The first test raises one event at a time on a fresh farm and compares the
 * flag, the button, the calls and the length of the day; the second goes through a night into the
 * morning to see the rules follow one another. The events are static, so a test can raise them
 * itself without playing up to them.
 */
#include "game/clock/DayNightManager.h"
#include "game/ui/UIManager.h"
#include "game/zombies/ZombieManager.h"
#include "tests/game/Farm.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using gametest::Farm;

// A loaded morning past the shop's lesson: the speed button is up and the clock at the day rate.
void ShopLessonDone(hf::MemoryPreferenceStore& s) {
    // The saved game goes in first, so that the two keys set last replace whatever it put there.
    Farm::SavedGame(s);
    Farm::TutorialDone(s);
    s.SetInt("educationshop", 1);
    s.SetInt("numberOfDay", 5);  // past the forest's offer
}

// Keeps the values in order and not just the last one, because nightfall with the fast clock on is
// expected to raise false twice.
struct SpeedCalls {
    std::vector<bool> calls;
    hf::Subscription sub = UIManager::onSpeedTime.Subscribe([this](bool on) { calls.push_back(on); });
};

TEST(SpeedTime, TheFastClockFollowsTheButtonTheWavesTheNightsTheMorningsAndTheShopCall) {
    // Day 7 is the last on which a beaten wave turns the fast clock on; on day 8 it leaves the
    // clock as it was, on or off, and raises nothing. An empty list of calls means the event has
    // to stay silent.
    const struct {
        const char* what;
        bool onBefore;
        int day;  // the day number while it happens
        std::function<void()> happen;
        bool on, shown;
        std::vector<bool> calls;  // onSpeedTime raised by it
    } cases[] = {
        {"a wave beaten in the first week", false, 7, [] { ZombieManager::onWaveIsDestroyd.Raise(); }, true, true, {true}},
        {"a wave beaten later", false, 8, [] { ZombieManager::onWaveIsDestroyd.Raise(); }, false, true, {}},
        {"a wave beaten later, the fast clock on", true, 8, [] { ZombieManager::onWaveIsDestroyd.Raise(); }, true, true, {}},
        {"nightfall, the fast clock on", true, 4, [] { DayNightManager::onNightIsComing.Raise(3); }, false, false, {false, false}},
        {"nightfall", false, 4, [] { DayNightManager::onNightIsComing.Raise(3); }, false, false, {false}},
        {"a morning, the fast clock on", true, 5, [] { DayNightManager::onDayIsCopmming.Raise(5); }, false, false, {false}},
        {"a morning", false, 5, [] { DayNightManager::onDayIsCopmming.Raise(5); }, false, false, {}},
        {"the second morning", false, 2, [] { DayNightManager::onDayIsCopmming.Raise(2); }, false, false, {false}},
        {"the shop's call, the fast clock on", true, 2, [] { DayNightManager::onGoToShopAsshole.Raise(); }, false, false, {false}},
        {"the shop's call", false, 2, [] { DayNightManager::onGoToShopAsshole.Raise(); }, false, true, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Farm farm(ShopLessonDone);
        auto* ui = farm.Find<UIManager>();
        auto* clock = farm.Find<DayNightManager>();
        // The button must be up before the event, or the click that sets up the fast clock would
        // have nothing to press.
        ASSERT_TRUE(farm.Visible("UIManager.speedButton"));
        if (c.onBefore) farm.Run("click UIManager.speedButton");
        ASSERT_EQ(ui->isSpeedTime, c.onBefore);
        // Replaces the day from the save with the case's own, so it has to come after the load.
        DayNightManager::fullday = c.day;
        // Made after the click, so that the click's own call is not recorded.
        SpeedCalls speed;
        c.happen();
        farm.Run("frames 1");
        EXPECT_EQ(ui->isSpeedTime, c.on);
        EXPECT_EQ(farm.Visible("UIManager.speedButton"), c.shown);
        EXPECT_EQ(speed.calls, c.calls);
        // dayDurationInSeconds is the length in force. It is compared whenever the fast clock
        // should be on; when it should be off, only if the event raised a call.
        if (c.on) {
            EXPECT_EQ(clock->dayDurationInSeconds, clock->speedDuration) << "the clock runs fast";
        } else if (!c.calls.empty()) {
            EXPECT_NE(clock->dayDurationInSeconds, clock->speedDuration) << "and back at its own rate";
        }
    }
}

// Played through: the night's wave beaten in the first week runs the rest of the night fast, and
// the morning brings the day rate and hides the button until the next wave is beaten.
TEST(SpeedTime, ABeatenWaveRunsTheNightFastToAMorningAtTheDayRate) {
    Farm farm(ShopLessonDone);
    auto* clock = farm.Find<DayNightManager>();
    auto* ui = farm.Find<UIManager>();
    // The rating window would pause the game if it came up during the long run, so its showings
    // are used up first. The clock is then set shortly before nightfall.
    farm.Run("command UIManager.SpendRateUsShowings\ncommand DayNightManager.SetTime 19.9\nuntil DayNightManager.onNightIsComing 60");
    farm.Run("frames 1");
    EXPECT_FALSE(farm.Visible("UIManager.speedButton")) << "no skipping a night that is still to be fought";
    EXPECT_NE(clock->dayDurationInSeconds, clock->speedDuration);
    // Raised by hand in place of a fight. The save starts on day 5, within the first week, so this
    // turns the fast clock on.
    ZombieManager::onWaveIsDestroyd.Raise();
    farm.Run("frames 1");
    EXPECT_TRUE(ui->isSpeedTime);
    EXPECT_EQ(clock->dayDurationInSeconds, clock->speedDuration);
    farm.Run("until DayNightManager.onDayIsCopmming 120\nframes 1");
    EXPECT_FALSE(ui->isSpeedTime);
    EXPECT_FALSE(farm.Visible("UIManager.speedButton"));
    // The table only asks for a rate other than the fast one; here it has to be exactly the day's.
    EXPECT_EQ(clock->dayDurationInSeconds, clock->dayDuration);
}

}  // namespace
