/*
 * Checks how the time of day drives sound and light on a running farm. The sound tests set or run
 * the clock by script and read the mix from the state dump, while the brightness test calls a
 * static function and needs no farm.
 */
#include "game/clock/AudioEnviroment.h"
#include "game/clock/DayNightManager.h"
#include "game/clock/TimeManager.h"
#include "tests/game/Farm.h"

#include <gtest/gtest.h>

namespace {
using gametest::Farm;
// Passed to Farm as its prepare step, so the values are in the store before the game starts.
void SavedOnDayThree(hf::MemoryPreferenceStore& s) {
    for (auto [key, value] : {std::pair{"educationFinish", 1}, {"progress", 1}, {"numberOfDay", 3}, {"numberOfNight", 2}}) s.SetInt(key, value);
}
}  // namespace

TEST(AudioEnviroment, BirdsByDayCricketsByNightAlikeInANewAndALoadedGame) {
    struct Case {
        double hour, day, night;
    };
    for (const bool loaded : {false, true}) {
        Farm farm(loaded ? Farm::Prepare(SavedOnDayThree) : Farm::Prepare{});
        for (const Case c : {Case{12.0, 1.0, 0.0}, Case{23.0, 0.0, 0.5}, Case{6.0, 0.175, 0.167}}) {
            // The extra frame lets the mix follow the new hour before it is read.
            farm.Run("command DayNightManager.SetTime " + std::to_string(c.hour) + "\nframes 1");
            const auto mix = farm.State()["AudioEnviroment"];
            EXPECT_NEAR(mix["dayVolume"].get<double>(), c.day, 0.01) << c.hour << (loaded ? " loaded" : " new");
            EXPECT_NEAR(mix["nightVolume"].get<double>(), c.night, 0.01) << c.hour << (loaded ? " loaded" : " new");
        }
    }
}

TEST(AudioEnviroment, NightfallPlaysTheStingOnceAndAHeldClockHoldsTheMix) {
    Farm farm;
    // One second after 19:30 the sting is still to come; within the next three it has played.
    farm.Run("command DayNightManager.SetTime 19.5\nrun 1");
    EXPECT_EQ(farm.State()["AudioEnviroment"]["stingsPlayed"], 0);
    farm.Run("run 3");
    EXPECT_EQ(farm.State()["AudioEnviroment"]["stingsPlayed"], 1);
    farm.Run("run 10");
    EXPECT_EQ(farm.State()["AudioEnviroment"]["stingsPlayed"], 1) << "once a night";

    // Only the game clock is held; the simulation still runs the five seconds below.
    farm.Find<DayNightManager>()->OnPauseTime(true);
    const auto held = farm.State()["AudioEnviroment"];
    farm.Run("run 5");
    EXPECT_EQ(farm.State()["AudioEnviroment"]["dayVolume"], held["dayVolume"]);
    EXPECT_EQ(farm.State()["AudioEnviroment"]["nightVolume"], held["nightVolume"]);
}

TEST(TimeManager, DarkAtTheStartAndEndOfEachTwoMinuteCycleAndFullHalfway) {
    struct Case {
        float seconds, brightness;
    };
    // 90 s mirrors 30 s on the way down, and 180 s is 60 s into the second cycle.
    for (const Case c : {Case{0.f, 0.f}, Case{30.f, 0.5f}, Case{60.f, 1.f}, Case{90.f, 0.5f}, Case{120.f, 0.f}, Case{180.f, 1.f}})
        EXPECT_FLOAT_EQ(TimeManager::Brightness(c.seconds), c.brightness) << c.seconds;
}
