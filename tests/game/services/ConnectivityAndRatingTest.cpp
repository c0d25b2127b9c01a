/*
 * Drives a whole Farm with text commands and checks two behaviours: each change of the connection
 * raises one event carrying a "no internet" flag, and the rating panel opens once per device. The
 * first test subscribes before it builds the farm, because the first event it counts is raised
 * while the farm is being constructed. The second test carries one preference by hand from farm to
 * farm, which makes two farms act as two launches on the same device.
 */
#include "game/services/InternetConnectionChecker.h"
#include "tests/game/Farm.h"

#include <gtest/gtest.h>

using gametest::Farm;

namespace {
struct Connections {
    std::vector<std::pair<int, bool>> raised;  // frame, no internet
    // Stays null until the test has its farm, so an event raised during construction is recorded
    // with frame 0 instead of reading a farm that does not exist yet.
    Farm* farm = nullptr;
    hf::Subscription sub = InternetConnectionChecker::onConnection.Subscribe([this](bool problem) {
        raised.emplace_back(farm ? farm->State()["frame"].get<int>() : 0, problem);
    });
};
}  // namespace

TEST(InternetConnectionChecker, OfflineAtStartAtOnceThenEveryChangeWithin2SecondsAlsoBetweenReachableKinds) {
    Connections seen;
    Farm farm({}, "os offline\nframes 10");
    seen.farm = &farm;
    ASSERT_EQ(seen.raised.size(), 1u);
    EXPECT_TRUE(seen.raised[0].second);
    EXPECT_TRUE(farm.Visible("ProblemPanel.problemPanel"));

    const struct {
        const char* command;
        bool problem;
    } steps[] = {{"os online", false}, {"os online mobile", false}, {"os offline", true}, {"os online wifi", false},
                 {"os online false", true}, {"os online true", false}};
    // "os online mobile" repeats the false flag of the step before it and must still add one
    // event, so the count is checked as well as the flag. Six steps after the event at start give
    // the 7 expected below.
    for (const auto& s : steps) {
        const auto before = seen.raised.size();
        farm.Run(std::string(s.command) + "\nrun 2.05");
        ASSERT_EQ(seen.raised.size(), before + 1) << s.command;
        EXPECT_EQ(seen.raised.back().second, s.problem) << s.command;
    }
    EXPECT_FALSE(farm.Visible("ProblemPanel.problemPanel"));
    farm.Run("run 5");
    EXPECT_EQ(seen.raised.size(), 7u) << "nothing changed, nothing raised";
}

TEST(RateManager, ThePanelOpensOnlyTheFirstTimeOnADeviceAndLeadsToTheStore) {
    hf::MemoryPreferenceStore device;
    for (int launch = 0; launch < 2; ++launch) {
        Farm farm([&](hf::MemoryPreferenceStore& s) {
            s.SetInt("FirstBattle", 1);
            // Copied only when the device has it, so the first launch starts without the key and
            // the second starts with the saved 1.
            if (device.Has("Rate")) s.SetInt("Rate", device.GetInt("Rate"));
        });
        farm.Run("run 0.2\nclick OnlineLeaderBoardMainView.leaderButton\nrun 1\nclick RateManager.showButton\nframes 1");
        EXPECT_EQ(farm.Visible("RateManager.rateButton"), launch == 0) << "launch " << launch;
        if (launch == 0) {
            farm.Run("click RateManager.rateButton\nframes 1");
            EXPECT_TRUE(farm.Reported("click_rateUs"));
            EXPECT_FALSE(farm.Visible("RateManager.rateButton"));
            farm.Run("click RateManager.showButton\nframes 1");
            EXPECT_FALSE(farm.Visible("RateManager.rateButton")) << "a second time in the same run";
        }
        device.SetInt("Rate", farm.store.GetInt("Rate"));
    }
    EXPECT_EQ(device.GetInt("Rate"), 1);
}
