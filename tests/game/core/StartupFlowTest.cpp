/*
 * Drives the whole game through text commands and checks the way from the entry scene to the farm.
 * Without a stored acceptance the game stays in Startup until the play button is clicked; with one
 * it goes through LoadingScene to FarmScene by itself. The tests read the lines the game reports,
 * the state it exposes and, for the loading bar, the live scene. Browser settings are shared by
 * the process, so the test that changes them also puts them back.
 */
#include "engine/services/OperatingSystem.h"
#include "engine/ui/Image.h"
#include "game/GameHarness.h"
#include "game/core/SceneLoaderScreen.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace {
// Lists the scene names in the order they were reported, so a test can compare the path taken and
// not only the last scene.
std::vector<std::string> Scenes(const std::vector<nlohmann::json>& lines) {
    std::vector<std::string> out;
    for (auto& l : GameHarness::OfType(lines, "scene")) out.push_back(l["name"]);
    return out;
}
}  // namespace

TEST(StartupFlow, FirstLaunchWaitsForPlayThenRelaunchGoesStraightToTheFarm) {
    GameHarness game;
    auto lines = game.Run("run 2\ndump ui");
    auto ui = GameHarness::OfType(lines, "ui").at(0)["widgets"];
    bool playShown = false;
    for (auto& w : ui)
        if (w["id"] == "LicenseAgreementWindow._playBtn") playShown = w["visible"];
    EXPECT_TRUE(playShown);
    EXPECT_EQ(game.State()["scene"], "Startup") << "nothing loads before the play button";
    EXPECT_FALSE(game.store().Has("PrivacyPolicyAccept"));

    lines = game.Run("click LicenseAgreementWindow._playBtn\nrun 1");
    EXPECT_EQ(Scenes(lines), (std::vector<std::string>{"LoadingScene", "FarmScene"}));
    EXPECT_TRUE(game.store().Has("PrivacyPolicyAccept"));

    // The acceptance stored by the click survives the relaunch, so no second click is needed.
    lines = game.Run("relaunch\nframes 1");
    EXPECT_EQ(Scenes(lines), (std::vector<std::string>{"Startup"}));
    lines = game.Run("frames 1");
    EXPECT_EQ(Scenes(lines), (std::vector<std::string>{"LoadingScene"})) << "one frame after the entry scene starts";
}

TEST(StartupFlow, AcceptanceIsPresenceEvenWhenZero) {
    hf::MemoryPreferenceStore store;
    // The value is 0 on purpose: the key's presence counts, not its number.
    store.SetInt("PrivacyPolicyAccept", 0);
    GameHarness game(&store);
    auto lines = game.Run("run 1");
    EXPECT_EQ(Scenes(lines).back(), "FarmScene");
}

TEST(StartupFlow, LoadingBarFollowsTheLoad) {
    hf::MemoryPreferenceStore store;
    store.SetInt("PrivacyPolicyAccept", 1);
    GameHarness game(&store);
    std::vector<float> fills;
    // Steps one frame at a time to sample the bar; the limit of 12 ends the loop if the farm is
    // never reached.
    for (int i = 0; i < 12 && game.State()["scene"] != "FarmScene"; ++i) {
        game.Run("frames 1");
        auto* scene = game.app().runtime().scenes().ActiveScene();
        // The bar is looked up only in the loading scene, which owns the screen that holds it.
        if (scene->name() != "LoadingScene") continue;
        auto* image = scene->FindObjectOfType<SceneLoaderScreen>()->_progressImage.Get();
        fills.push_back(image->fillAmount);
    }
    EXPECT_EQ(game.State()["scene"], "FarmScene");
    ASSERT_GE(fills.size(), 3u);
    EXPECT_FLOAT_EQ(fills.front(), 0.f);
    // The bar may stand still between frames but must not go back. Sorted values also put equal
    // ones side by side, which std::unique needs to count the distinct steps.
    EXPECT_TRUE(std::is_sorted(fills.begin(), fills.end()));
    std::vector<float> distinct(fills.begin(), std::unique(fills.begin(), fills.end()));
    EXPECT_GE(distinct.size(), 3u) << "the bar moved with the load's progress";
    EXPECT_LT(fills.back(), 1.f);
}

TEST(StartupFlow, ThePrivacyWindowSaysWhereThePolicyIsWhenNoBrowserCanBeStarted) {
    struct {
        bool headless;
        const char* opener;
        bool noticeShown;
    } cases[] = {{true, "xdg-open", false}, {false, "hf-no-such-opener", true}};
    for (auto c : cases) {
        GameHarness game;
        game.Run("run 1");
        hf::OperatingSystem::SetHeadless(c.headless);
        hf::OperatingSystem::SetUrlOpener(c.opener);
        const auto lines = game.Run("click LicenseAgreementWindow._privacyPolicyBtn\nframes 1\ndump ui");
        // Both settings are restored before the first check, because a failed ASSERT leaves the
        // function at once and would carry them into later tests.
        hf::OperatingSystem::SetHeadless(true);
        hf::OperatingSystem::SetUrlOpener("xdg-open");
        EXPECT_TRUE(GameHarness::OfType(lines, "error").empty()) << c.opener;
        nlohmann::json notice;
        const auto ui = GameHarness::OfType(lines, "ui");
        for (auto& w : ui.at(0)["widgets"])
            if (w["id"] == "LicenseAgreementWindow._policyNotice") notice = w;
        ASSERT_FALSE(notice.is_null()) << "the window has its notice line";
        EXPECT_EQ(notice["visible"], c.noticeShown) << c.opener;
        if (c.noticeShown) {
            // The player has to be able to read the address, so the notice must contain the one
            // from the game's content.
            EXPECT_NE(notice["text"].get<std::string>().find(GameContent::Get().app.privacyPolicyUrl), std::string::npos) << notice["text"];
        }
    }
}
