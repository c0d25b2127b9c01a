/*
 * Checks two short lessons, one for the speed button and one for aiming, by whether their finger
 * and text are visible and which key they store. The speed lesson is started by raising the shop
 * course's event directly, so no shop visit is needed; the aim lesson starts from game time. Both
 * are prepared by filling the preference store before the game is built.
 */
#include "game/shop/ShopManager.h"
#include "game/tutorial/EducationShopManager.h"
#include "tests/game/Farm.h"

#include <gtest/gtest.h>

#include <string>

TEST(SpeedUpCourse, EveryCloseOfTheShopPointsAtTheSpeedButtonUntilItIsPressed) {
    // Progress is stored but not educationshop, which is why the speed button starts hidden; the
    // next test adds that key and finds it shown.
    gametest::Farm farm([](hf::MemoryPreferenceStore& s) { s.SetInt("progress", 1); });
    EXPECT_FALSE(farm.Visible("UIManager.speedButton"));
    for (int close = 0; close < 2; ++close) {
        EducationShopManager::onShowEducationSpeed.Raise();
        farm.Run("run 0.5");
        EXPECT_TRUE(farm.Visible("EducationSpeedUpManager.finger")) << close;
        EXPECT_TRUE(farm.Visible("EducationSpeedUpManager.message")) << close;
        EXPECT_TRUE(farm.Visible("UIManager.speedButton")) << close;
    }
    farm.Run("run 1\ntrace on\nclick UIManager.speedButton\nframes 1\ntrace off");
    EXPECT_FALSE(farm.Visible("EducationSpeedUpManager.finger"));
    EXPECT_FALSE(farm.Visible("EducationSpeedUpManager.message"));
    EXPECT_TRUE(farm.store.Has("educationspeed"));
    EXPECT_EQ(gametest::Farm::Events(farm.lines, "UIManager.onSpeedTime").size(), 1u) << "the press also speeds the clock";

    // The same event and the same wait as in the loop, so the finger's absence comes from the
    // finished lesson.
    EducationShopManager::onShowEducationSpeed.Raise();
    farm.Run("run 0.5");
    EXPECT_FALSE(farm.Visible("EducationSpeedUpManager.finger")) << "done once, done for good";
}

TEST(SpeedUpCourse, TheSpeedButtonIsOnTheHudOnceTheShopCourseIsDone) {
    gametest::Farm farm([](hf::MemoryPreferenceStore& s) {
        s.SetInt("progress", 1);
        s.SetInt("educationshop", 1);
    });
    EXPECT_TRUE(farm.Visible("UIManager.speedButton"));
}

TEST(AimCourse, TheFingerComesFiveSecondsInUnlessThePlayerHasAimedFirst) {
    // One case falls on each side of the five-second mark.
    const struct {
        const char* name;
        float aimAt;  // s into the game
        bool fingerBeforeAim;
    } cases[] = {{"aims at 2 s", 2.f, false}, {"aims at 7 s", 7.f, true}};
    for (const auto& c : cases) {
        gametest::Farm farm;
        farm.Run("run " + std::to_string(c.aimAt));
        EXPECT_EQ(farm.Visible("EductionAimManager.finger"), c.fingerBeforeAim) << c.name;
        EXPECT_EQ(farm.Visible("EductionAimManager.aimInfo"), c.fingerBeforeAim) << c.name;
        // After aiming at 2 s the game runs on past 8 s, so the finger is shown to be cancelled
        // and not merely still to come.
        farm.Run("hold aim on\nframes 2\nhold aim off\nrun 6");
        EXPECT_FALSE(farm.Visible("EductionAimManager.finger")) << c.name;
        EXPECT_FALSE(farm.Visible("EductionAimManager.aimInfo")) << c.name;
        // Stored in both cases, even where the finger never appeared.
        EXPECT_EQ(farm.store.GetInt("aimEd", 0), 1) << c.name;
    }
}

TEST(AimCourse, ADoneCourseNeverShowsTheFinger) {
    gametest::Farm farm([](hf::MemoryPreferenceStore& s) { s.SetInt("aimEd", 1); });
    // At 7 s a new game does show the finger, as the case above proves.
    farm.Run("run 7");
    EXPECT_FALSE(farm.Visible("EductionAimManager.finger"));
}
