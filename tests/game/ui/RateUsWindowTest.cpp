/*
 * Plays a farm through minutes of game time to check when the rating window comes up, how it holds
 * the game and what its buttons lead to. UIManager::NumberTimes is static and outlives a farm, so
 * each test sets it to zero before building one. Clicks, keys and time go in as script lines, and
 * results are read back from widgets, the state dump and static events.
 */
#include "engine/services/OperatingSystem.h"
#include "game/clock/DayNightManager.h"
#include "game/ui/RateUsWindow.h"
#include "game/ui/UIManager.h"
#include "tests/game/Farm.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using gametest::Farm;

// Counts showings from the moment it is made, so it is built ahead of the farm. The callback keeps
// `this`, so it must not be copied or moved.
struct Shown {
    int count = 0;
    hf::Subscription sub = RateUsWindow::onShow.Subscribe([this] { ++count; });
};

// std::to_string writes six decimals: 6 becomes "run 6.000000".
std::string RunFor(float seconds) { return "run " + std::to_string(seconds); }

// A loaded morning whose clock is held, so no night comes to end the game while the minutes pass.
struct QuietFarm : Farm {
    QuietFarm() : Farm([](hf::MemoryPreferenceStore& s) {
        Farm::SavedGame(s);
        Farm::TutorialDone(s);
    }) {
        Hold();
    }
    // Looks the manager up on each call, because a restart brings a new one whose clock has to be
    // held again.
    void Hold() { Find<DayNightManager>()->OnPauseTime(true); }
};

TEST(RateUsWindow, ComesAfterFiveAndTenMinutesOfPlayAndNeverAThirdTimeInTheRunAcrossRestarts) {
    UIManager::NumberTimes = 0;
    Shown shown;
    QuietFarm farm;
    farm.Run(RunFor(UIManager::Timer - 5.f));
    EXPECT_EQ(shown.count, 0);
    EXPECT_FALSE(farm.Visible("RateUsWindow._rateUsBtn"));
    // Timer - 5 and then 6 more seconds end one second past the timer.
    farm.Run("run 6");
    EXPECT_EQ(shown.count, 1);
    EXPECT_TRUE(farm.Visible("RateUsWindow._rateUsBtn"));
    EXPECT_TRUE(farm.State()["PauseManager"]["IsPause"].get<bool>()) << "the window holds the game";
    farm.Run("click RateUsWindow._remindBtn\nframes 1");
    EXPECT_FALSE(farm.Visible("RateUsWindow._rateUsBtn"));
    EXPECT_FALSE(farm.State()["PauseManager"]["IsPause"].get<bool>());

    farm.Run(RunFor(UIManager::Timer + 1.f));
    EXPECT_EQ(shown.count, 2);
    farm.Run("click RateUsWindow._noThanksBtn\nframes 1");

    // A fresh farm in the same run starts its own timer, but the two showings are spent.
    farm.Find<UIManager>()->RestartWithProgress();
    farm.Run("frames 10");
    farm.Hold();
    // Long enough for two more showings if the count had started again with the new farm.
    farm.Run(RunFor(2.f * UIManager::Timer + 5.f));
    EXPECT_EQ(shown.count, 2);
    EXPECT_FALSE(farm.Visible("RateUsWindow._rateUsBtn"));
    EXPECT_TRUE(farm.State()["Player"]["isAlive"].get<bool>()) << "a game that is over would hold the window back anyway";
}

TEST(RateUsWindow, PausedTimeDoesNotCount) {
    UIManager::NumberTimes = 0;
    Shown shown;
    QuietFarm farm;
    farm.Run("click UIManager.pauseButton");
    farm.Run(RunFor(UIManager::Timer + 10.f));
    EXPECT_EQ(shown.count, 0);
    // The whole wait is run again after the resume, as none of the paused time was counted.
    farm.Run("click PauseWindow._resumeButton\n" + RunFor(UIManager::Timer + 1.f));
    EXPECT_EQ(shown.count, 1);
}

TEST(RateUsWindow, RatingOpensTheStorePageAndLeavesTheWindowOpen) {
    UIManager::NumberTimes = 0;
    std::vector<std::string> opened;
    // Records each address the game asks the system to open, so the test can tell one request from
    // several.
    hf::Subscription sub = hf::OperatingSystem::onUrlOpened.Subscribe([&](const std::string& u) { opened.push_back(u); });
    QuietFarm farm;
    farm.Run(RunFor(UIManager::Timer + 1.f));
    farm.Run("click RateUsWindow._rateUsBtn\nframes 1");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], GameContent::Get().app.storePageUrl);
    EXPECT_TRUE(farm.Reported("click_rateUs"));
    EXPECT_TRUE(farm.Visible("RateUsWindow._rateUsBtn"));
    EXPECT_FALSE(farm.Visible("RateUsWindow._storeNotice")) << "the page opened";
    // Esc closes it as its own buttons do.
    farm.Run("key tap Escape\nframes 2");
    EXPECT_FALSE(farm.Visible("RateUsWindow._rateUsBtn"));
    EXPECT_FALSE(farm.State()["PauseManager"]["IsPause"].get<bool>());
}

}  // namespace
