/*
 * Plays the farm through script commands and checks the clock from the traced events and from the
 * DayNightManager part of the game's state. A script runs to a named event or for a set time, the
 * returned lines tell what was raised in that stretch, and a fresh state read tells where the
 * clock stands. Steps within a test build on each other, since the game runs on between scripts.
 * Saved games are made either by playing to a morning save or by filling the store beforehand.
 */
#include "tests/game/Farm.h"

#include <gtest/gtest.h>

namespace {
// The clock starts a few frames in, traced from the first.
struct Farm : gametest::Farm {
    explicit Farm(bool tutorialDone = false) : gametest::Farm(tutorialDone ? TutorialDone : Prepare{}, "trace on\nframes 8") {}
    // Returned by value, so a clock read earlier keeps its old figures while the game runs on and
    // can be compared with a later one.
    nlohmann::json Clock() { return State()["DayNightManager"]; }
};
}  // namespace

TEST(DayNightManager, NewGameStartsOnDayOneAtStartTimeAtTheFastRate) {
    Farm farm;
    auto clock = farm.Clock();
    EXPECT_EQ(clock["fullDay"], 1);
    EXPECT_EQ(clock["numberOfNight"], 0);
    EXPECT_TRUE(clock["isDay"]);
    EXPECT_FALSE(clock["isNight"]);
    EXPECT_EQ(clock["dayDurationInSeconds"], 60.0);
    // The opening frames have already moved the clock, so the prefix takes 08:00 to 08:09.
    EXPECT_EQ(clock["timeText"].get<std::string>().substr(0, 4), "08:0");
}

TEST(DayNightManager, NightZeroThenMidnightThenTheMorningStepWithoutSaving) {
    Farm farm;
    // 08:00 to 20:00 at 24 game minutes a second: 30 s.
    auto lines = farm.game->Run("until DayNightManager.onNightIsComing 40");
    auto night = farm.Events(lines, "DayNightManager.onNightIsComing");
    ASSERT_EQ(night.size(), 1u);
    EXPECT_EQ(night[0]["args"], nlohmann::json::array({0}));
    EXPECT_EQ(farm.Clock()["dayDurationInSeconds"], 514.0) << "the first night keeps the day rate";

    // At 514 s a day a second is about 2.8 game minutes, so 20:00 to midnight takes some 86 s,
    // within the limit of 120.
    lines = farm.game->Run("until DayNightManager.onFullDay 120");
    EXPECT_EQ(farm.Events(lines, "DayNightManager.onFullDay").size(), 1u);
    auto clock = farm.Clock();
    EXPECT_EQ(clock["fullDay"], 2);
    EXPECT_EQ(clock["timeText"].get<std::string>().substr(0, 2), "00");

    // Midnight to 06:00 takes about 129 s at this rate. The 30 s run after the event would show a
    // second morning step if one followed.
    lines = farm.game->Run("until DayNightManager.onDayIsCopmming 200\nrun 30");
    auto morning = farm.Events(lines, "DayNightManager.onDayIsCopmming");
    ASSERT_EQ(morning.size(), 1u) << "once per night";
    // The day number already went up at midnight, so the morning reports 2.
    EXPECT_EQ(morning[0]["args"], nlohmann::json::array({2}));
    EXPECT_EQ(farm.Events(lines, "SaveManager.onSave").size(), 0u) << "the tutorial is not finished";
    EXPECT_FALSE(farm.store.Has("progress"));
    EXPECT_TRUE(farm.Clock()["isDay"]);
}

TEST(DayNightManager, MorningSaveResumesAtSixOnTheSavedDayWithTheNightCount) {
    Farm farm(true);
    // With the tutorial done the first morning saves, after roughly 30 + 86 + 129 = 245 s of play.
    auto lines = farm.game->Run("until SaveManager.onSave 400");
    ASSERT_EQ(farm.Events(lines, "SaveManager.onSave").size(), 1u);
    EXPECT_EQ(farm.store.GetInt("numberOfDay"), 2);
    EXPECT_EQ(farm.store.GetInt("numberOfNight"), 1);
    EXPECT_TRUE(farm.store.Has("progress"));

    lines = farm.game->Run("relaunch\nrun 2");
    EXPECT_EQ(farm.Events(lines, "SaveManager.onLoad").size(), 1u);
    auto clock = farm.Clock();
    EXPECT_EQ(clock["fullDay"], 2);
    EXPECT_EQ(clock["numberOfNight"], 1);
    // Two seconds at 514 s a day move the clock under 6 minutes, which the prefix allows; at the
    // fast rate it would read about 06:48.
    EXPECT_EQ(clock["timeText"].get<std::string>().substr(0, 4), "06:0");
    EXPECT_EQ(clock["dayDurationInSeconds"], 514.0);

    lines = farm.game->Run("until DayNightManager.onNightIsComing 700");
    auto night = farm.Events(lines, "DayNightManager.onNightIsComing");
    ASSERT_EQ(night.size(), 1u);
    EXPECT_EQ(night[0]["args"], nlohmann::json::array({1})) << "the saved night count carries on";
}

TEST(DayNightManager, DayTwoShopStopHoldsTheClockUntilTheFirstVisit) {
    Farm farm;
    auto lines = farm.game->Run("until DayNightManager.onGoToShopAsshole 1200");
    ASSERT_EQ(farm.Events(lines, "DayNightManager.onGoToShopAsshole").size(), 1u);
    auto held = farm.Clock();
    EXPECT_FALSE(held["isneedUpdate"]);
    // A running clock would gain well over an hour in 30 s, so an equal time text means it is
    // held.
    farm.game->Run("run 30");
    EXPECT_EQ(farm.Clock()["timeText"], held["timeText"]);
    farm.game->Run("command DayNightManager.ForceSpeedTime true\nrun 1");
    EXPECT_EQ(farm.Clock()["timeText"], held["timeText"]) << "speed does not restart a held clock";
}

TEST(DayNightManager, TheFrameOfTheLoadAlreadyReadsSixInTheMorning) {
    // The script stops at the load event itself, with no further run, so the hour can be compared
    // exactly rather than by prefix.
    gametest::Farm farm(
        [](hf::MemoryPreferenceStore& store) {
            for (auto [key, value] : {std::pair{"progress", 1}, {"numberOfDay", 5}, {"numberOfNight", 4}}) store.SetInt(key, value);
        },
        "trace on\nuntil SaveManager.onLoad 5");
    auto clock = farm.State()["DayNightManager"];
    EXPECT_EQ(clock["fullDay"], 5);
    EXPECT_EQ(clock["numberOfNight"], 4);
    EXPECT_TRUE(clock["isneedUpdate"]);
    EXPECT_EQ(clock["currentHour"], 6.0);
    EXPECT_EQ(clock["timeText"], "06:00");
    EXPECT_EQ(farm.TextOf("DayNightManager.timeText"), "06:00") << "the HUD's clock";
}

TEST(DayNightManager, AdBreakByDayFromDayThreeSoundsTheCoinsWithoutPaying) {
    gametest::Farm farm(
        [](hf::MemoryPreferenceStore& store) {
            for (auto [key, value] : {std::pair{"educationFinish", 1}, {"progress", 1}, {"numberOfDay", 3},
                                      {"numberOfNight", 2}, {"money", 500}})
                store.SetInt(key, value);
        },
        "");
    auto& game = *farm.game;
    // Keeps the money events whose second argument, the change, is 0: the balance is announced
    // though nothing was paid.
    auto coinChanges = [](const std::vector<nlohmann::json>& lines) {
        std::vector<nlohmann::json> out;
        for (auto& l : GameHarness::OfType(lines, "event"))
            if (l["name"] == "MoneyManager.onMoneyChange" && l["args"][1] == 0) out.push_back(l["args"]);
        return out;
    };
    game.Run("trace on\nframes 8\nrun 2");
    EXPECT_EQ(game.State()["DayNightManager"]["fullDay"], 3);
    // Day 3 opens with the forest offer, which holds the game until it is answered.
    EXPECT_TRUE(GameHarness::OfType(game.Run("click TrySurvivalModeWindow._continueButton"), "error").empty());
    // Even with the 2 s run before the offer this makes 90 s, short of 100; the next 15 s pass the
    // mark whether or not those 2 s count.
    auto lines = game.Run("run 88");
    EXPECT_TRUE(coinChanges(lines).empty()) << "no break before 100 s of daylight";
    lines = game.Run("run 15");
    auto breaks = coinChanges(lines);
    ASSERT_EQ(breaks.size(), 1u) << "100 s of daylight bring one ad break";
    EXPECT_EQ(breaks[0], nlohmann::json::array({500, 0}));
    EXPECT_EQ(game.State()["MoneyManager"]["moneycount"], 500);
}
