/*
 * Plays ads frame by frame in a headless Runtime and checks what a player and the game would
 * notice. Showing an ad builds widgets in the persistent scene, which the tests find by id, and
 * its progress arrives as events that the fixture records as "Kind.Event" strings. Time passes
 * only through Frame, so RunSeconds stands in for waiting. Readiness and settings belong to the
 * service as a whole, so each test puts them back when it ends.
 */
#include "engine/services/AdService.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/services/HouseAd.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace hf;

namespace {
class AdServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        sub = AdService::onAdEvent.Subscribe([this](AdKind kind, AdEvent event) {
            events.push_back(std::string(EnumName(kind)) + "." + std::string(EnumName(event)));
        });
    }
    void TearDown() override {
        AdService::SetReady(true);
        AdService::SetSettings({});
    }
    // Half a frame is added before the cut to int, so a product that lands just under a whole
    // number doesn't lose a frame: 3.1 s gives 186 frames.
    void RunSeconds(float seconds) {
        for (int i = 0, n = static_cast<int>(seconds * 60.f + 0.5f); i < n; ++i) rt.Frame(1 / 60.f);
    }
    // Looked up afresh each time, because the widgets disappear with their ad and a kept pointer
    // would dangle.
    Widget* Find(const char* id) { return UiSystem::FindById(rt.scenes(), id); }
    Button* CloseButton() { return dynamic_cast<Button*>(Find("AdService.closeButton")); }
    std::string Countdown() {
        auto* t = dynamic_cast<Text*>(Find("AdService.countdown"));
        return t ? t->text : "";
    }

    // Members are destroyed in reverse order: the subscription ends first, then the list, then the
    // runtime. An ad closed by the runtime's end thus can't write to a list that is already gone.
    Runtime rt;
    std::vector<std::string> events;
    Subscription sub;
};
}  // namespace

TEST_F(AdServiceTest, NothingShowsWhenNotReady) {
    AdService::SetReady(false);
    CaptureLogSink log;
    for (AdKind kind : {AdKind::Interstitial, AdKind::Rewarded}) EXPECT_FALSE(AdService::IsReady(kind));
    EXPECT_FALSE(AdService::ShowInterstitial());
    EXPECT_FALSE(AdService::ShowRewarded());
    RunSeconds(1.f);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(Find("AdService.closeButton"), nullptr);
    EXPECT_EQ(rt.scenes().Persistent().ObjectCount(), 0u);
    EXPECT_TRUE(log.Contains("no interstitial ad is ready"));
    EXPECT_TRUE(log.Contains("no rewarded ad is ready"));
}

// The game pauses under an ad with time scale 0: the ad's clock must not stop with it.
TEST_F(AdServiceTest, RewardedWatchedToTheEndInAPausedGame) {
    Time::Current().timeScale = 0.f;
    ASSERT_TRUE(AdService::ShowRewarded());
    EXPECT_EQ(events, (std::vector<std::string>{"Rewarded.Shown"}));
    EXPECT_FALSE(AdService::IsReady(AdKind::Rewarded));
    EXPECT_EQ(Countdown(), "Reward in 5");
    RunSeconds(2.f);
    EXPECT_EQ(Countdown(), "Reward in 3");
    EXPECT_EQ(events.size(), 1u);
    // 2 + 3.1 s passes the 5 s mark with a few frames to spare, so rounding in the summed frame
    // times doesn't matter. Completed must come before Closed.
    RunSeconds(3.1f);
    EXPECT_EQ(events, (std::vector<std::string>{"Rewarded.Shown", "Rewarded.Completed", "Rewarded.Closed"}));
    EXPECT_EQ(Time::Current().time, 0.0);
    EXPECT_EQ(Find("AdService.countdown"), nullptr);
    EXPECT_EQ(rt.scenes().Persistent().ObjectCount(), 0u);
    EXPECT_TRUE(AdService::IsReady(AdKind::Rewarded));
}

TEST_F(AdServiceTest, RewardedClosedEarlyEarnsNothing) {
    ASSERT_TRUE(AdService::ShowRewarded());
    RunSeconds(1.f);
    Button* close = CloseButton();
    ASSERT_NE(close, nullptr);
    EXPECT_TRUE(close->Click());
    EXPECT_FALSE(close->Click());  // the second click of a double tap finds nothing to close
    EXPECT_EQ(events, (std::vector<std::string>{"Rewarded.Shown", "Rewarded.Closed"}));
    // Runs past the ad's full 5 s to show that no late Completed or second Closed follows.
    RunSeconds(6.f);
    EXPECT_EQ(events.size(), 2u);
    EXPECT_EQ(CloseButton(), nullptr);
}

TEST_F(AdServiceTest, InterstitialClosesAfterItsDelayOrByItself) {
    // The 4 s are the interstitial's whole length and the 1.5 s the wait before its close button
    // works.
    AdService::SetSettings({"inter-7", "rew-7", true, 4.f, 1.5f, 5.f, "Come back tonight", "The fence needs you."});
    ASSERT_TRUE(AdService::ShowInterstitial());
    auto* label = dynamic_cast<Text*>(Find("AdService.testLabel"));
    ASSERT_NE(label, nullptr);
    EXPECT_NE(label->text.find("inter-7"), std::string::npos);
    auto* title = dynamic_cast<Text*>(Find("AdService.title"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text, "Come back tonight") << "the texts are the game's";
    {
        CaptureLogSink log;
        EXPECT_FALSE(AdService::ShowRewarded());  // one ad at a time
        EXPECT_FALSE(AdService::ShowInterstitial());
        EXPECT_EQ(log.Count("already showing"), 2);
    }
    rt.Frame(1 / 60.f);
    // The button is there from the start but refuses clicks until the delay has passed.
    EXPECT_FALSE(CloseButton()->Click());
    RunSeconds(1.5f);
    EXPECT_TRUE(CloseButton()->interactable);
    // One frame, 1.5 s and 2.5 s add up to just over 4 s, so the ad closes with no click.
    RunSeconds(2.5f);
    EXPECT_EQ(events, (std::vector<std::string>{"Interstitial.Shown", "Interstitial.Closed"}));
    EXPECT_EQ(CloseButton(), nullptr);

    // With no delay the button works at once, before a single frame has run.
    AdService::SetSettings({"inter-7", "rew-7", false, 4.f, 0.f, 5.f, "", ""});
    ASSERT_TRUE(AdService::ShowInterstitial());
    EXPECT_EQ(Find("AdService.testLabel"), nullptr);
    EXPECT_TRUE(CloseButton()->Click());
    EXPECT_EQ(events.back(), "Interstitial.Closed");
}

TEST_F(AdServiceTest, AdCoversEveryOtherCanvasAndTakesThePointer) {
    GameObject* hud = rt.scenes().Persistent().CreateGameObject("Hud");
    // A high sort order on the game's own canvas, so the ad has to rise above more than a default
    // one.
    hud->AddComponent<Canvas>()->sortOrder = 100;
    GameObject* shopObject = rt.scenes().Persistent().CreateGameObject("Shop", &hud->transform());
    Button* shop = shopObject->AddComponent<Button>();
    shop->id = "Hud.shopButton";
    shop->Place({0.5f, 0.5f}, {0.f, 0.f}, {200.f, 80.f});
    int shopClicks = 0;
    Subscription clicks = shop->onClick.Subscribe([&] { ++shopClicks; });
    const glm::vec2 centre{Canvas::kReferenceWidth / 2, Canvas::kReferenceHeight / 2};

    ASSERT_TRUE(AdService::ShowRewarded());
    // The shop button lies under this point, yet the ad's panel is hit first. The panel isn't a
    // button, so the click does nothing and doesn't fall through.
    EXPECT_FALSE(UiSystem::ClickAt(rt.scenes(), centre));
    EXPECT_EQ(dynamic_cast<Panel*>(UiSystem::HitTest(rt.scenes(), centre)), Find("AdService.panel"));
    Button* close = CloseButton();
    const UiRect r = close->Rect();
    EXPECT_TRUE(UiSystem::ClickAt(rt.scenes(), {r.x + r.w / 2, r.y + r.h / 2}));
    EXPECT_EQ(events.back(), "Rewarded.Closed");
    // A frame runs before the same point is tried again, now reaching the shop.
    rt.Frame(1 / 60.f);
    EXPECT_TRUE(UiSystem::ClickAt(rt.scenes(), centre));
    EXPECT_EQ(shopClicks, 1);
}

TEST_F(AdServiceTest, AnAdEndsWithItsRun) {
    {
        // A second Runtime inside the fixture's. When it ends with the ad still open, the service
        // must forget that ad, or the next Show would be refused as already showing.
        Runtime run;
        ASSERT_TRUE(AdService::ShowRewarded());
        EXPECT_TRUE(AdService::IsShowing());
    }
    EXPECT_FALSE(AdService::IsShowing());
    EXPECT_TRUE(AdService::ShowInterstitial());
}
