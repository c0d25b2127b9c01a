/*
 * Checks how the online services start up: a call to Initialize only begins the attempt, and a
 * routine settles it on a later frame of the Runtime. The outcome reaches subscribers through
 * onInitialized and stays readable in state and error. Whether the internet is reachable is a
 * static switch of OperatingSystem, which the tests flip and the fixture restores. Without a
 * Runtime there is no frame to wait for, so the attempt fails inside the call.
 */
#include "engine/services/OnlineServices.h"

#include "engine/core/Runtime.h"
#include "engine/services/OperatingSystem.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace hf;

namespace {
struct Outcome {
    bool success;
    std::string error;
};

class OnlineServicesTest : public ::testing::Test {
protected:
    // The switch is static, so a test that ends offline would leave the next one offline too.
    void TearDown() override { OperatingSystem::SetReachable(true); }
    Runtime rt;
};
}  // namespace

TEST_F(OnlineServicesTest, SettlesOnALaterFrameAndFailsOfflineOrWhenSetTo) {
    // The third case goes offline after the call and still fails, so reachability counts when the
    // attempt settles, not only when it begins.
    struct {
        const char* what;
        bool reachable;
        bool offlineAfterCall;
        bool fail;
        bool success;
        const char* error;
    } cases[] = {
        {"online", true, false, false, true, ""},
        {"offline", false, false, false, false, "the internet is not reachable"},
        {"offline before it settles", true, true, false, false, "the internet is not reachable"},
        {"set to fail", true, false, true, false, "initialization was set to fail"},
    };
    for (auto& c : cases) {
        OperatingSystem::SetReachable(c.reachable);
        OnlineServices online;
        online.SetFailInitialization(c.fail);
        std::vector<Outcome> outcomes;
        Subscription sub = online.onInitialized.Subscribe(
            [&](bool success, const std::string& error) { outcomes.push_back({success, error}); });

        online.Initialize();
        if (c.offlineAfterCall) OperatingSystem::SetReachable(false);
        // Nothing may be raised inside the call, so a caller can still subscribe after it and miss
        // nothing.
        EXPECT_TRUE(outcomes.empty()) << c.what;
        EXPECT_EQ(online.state(), OnlineServicesState::Initializing) << c.what;
        rt.Frame(1 / 60.f);
        ASSERT_EQ(outcomes.size(), 1u) << c.what;
        EXPECT_EQ(outcomes[0].success, c.success) << c.what;
        EXPECT_EQ(outcomes[0].error, c.error) << c.what;
        EXPECT_EQ(online.error(), c.error) << c.what;
        EXPECT_EQ(online.state(), c.success ? OnlineServicesState::Initialized : OnlineServicesState::Failed) << c.what;
        // A second frame shows that the attempt settles once and its routine does not go on
        // raising.
        rt.Frame(1 / 60.f);
        EXPECT_EQ(outcomes.size(), 1u) << c.what;
        OperatingSystem::SetReachable(true);
    }
}

TEST_F(OnlineServicesTest, RepeatedCallsJoinAndAFailedAttemptCanBeRetried) {
    OnlineServices online;
    std::vector<bool> outcomes;
    Subscription sub = online.onInitialized.Subscribe([&](bool success, const std::string&) { outcomes.push_back(success); });
    OperatingSystem::SetReachable(false);
    online.Initialize();
    // Joins the attempt already under way, so the two calls give one outcome.
    online.Initialize();
    rt.Frame(1 / 60.f);
    EXPECT_EQ(outcomes, (std::vector<bool>{false}));

    OperatingSystem::SetReachable(true);
    // Unlike a call made during an attempt, one made after a failure starts afresh, and success
    // clears the old error text.
    online.Initialize();
    rt.Frame(1 / 60.f);
    EXPECT_EQ(outcomes, (std::vector<bool>{false, true}));
    EXPECT_EQ(online.error(), "");
}

TEST_F(OnlineServicesTest, DestroyedWhileInitializingStaysQuiet) {
    auto online = std::make_unique<OnlineServices>();
    int outcomes = 0;
    Subscription sub = online->onInitialized.Subscribe([&](bool, const std::string&) { ++outcomes; });
    online->Initialize();
    // Goes away between the call and the frame that would settle it; the pending routine must end
    // too, or it would run on a destroyed object.
    online.reset();
    rt.Frame(1 / 60.f);
    rt.Frame(1 / 60.f);
    EXPECT_EQ(outcomes, 0);
    // Quiet is not enough: a routine left waiting would still be counted here.
    EXPECT_EQ(rt.routines().Count(), 0u);
}

// A plain TEST without the fixture, because the fixture would bring a Runtime and with it a frame
// loop.
TEST(OnlineServices, FailsAtOnceWithoutAFrameLoop) {
    OnlineServices online;
    std::vector<std::string> errors;
    Subscription sub = online.onInitialized.Subscribe([&](bool, const std::string& e) { errors.push_back(e); });
    online.Initialize();
    EXPECT_EQ(errors, (std::vector<std::string>{"no frame loop is running"}));
    EXPECT_EQ(online.state(), OnlineServicesState::Failed);
}
