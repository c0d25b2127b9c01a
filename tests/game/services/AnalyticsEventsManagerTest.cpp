/*
 * Checks which analytics records the hub sends for each game event. A raised event passes from
 * AnalyticsEventsManager through the bound services to AnalyticsLog, whose onReported event AppRun
 * collects as JSON. AppRun stands for one start of the application: it binds the services, loads a
 * farm carrying the hub and runs a few frames. Tests that compare whole lists call Take first to
 * drop the start-up records, then again after raising. The hub outlives farm reloads but ends with
 * its runtime.
 */
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/services/AnalyticsLog.h"
#include "engine/services/CustomEventService.h"
#include "engine/services/EventLogService.h"
#include "engine/services/OnlineServices.h"
#include "engine/services/OperatingSystem.h"
#include "engine/services/ProgressionEventService.h"
#include "game/services/AnalyticsEventsManager.h"
#include "game/services/EventLogInit.h"
#include "game/services/ProgressAnalytics.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {
// One application run with the platform's analytics services and a farm carrying the hub the
// way the game's farm does.
struct AppRun {
    // Declared before the services, which are built with a reference to it and so must be
    // destroyed before it.
    hf::AnalyticsLog log{""};
    hf::EventLogService eventLog{log};
    hf::CustomEventService custom{log};
    hf::ProgressionEventService progression{log};
    hf::OnlineServices online;
    // Built in the constructor body instead of here, so that the before hook can act first.
    std::unique_ptr<hf::Runtime> rt;
    std::vector<nlohmann::json> reported;
    hf::Subscription sub = hf::AnalyticsLog::onReported.Subscribe([this](const hf::AnalyticsRecord& r) {
        nlohmann::json line{{"service", r.service}, {"name", r.name}};
        // The key is left out when there are no parameters, so such a record equals what
        // EventLog() builds.
        if (!r.params.is_null()) line["params"] = r.params;
        reported.push_back(line);
    });

    explicit AppRun(std::function<void(AppRun&)> before = {}) {
        // Runs before the runtime exists, so settings made here are already in force when the farm
        // starts up.
        if (before) before(*this);
        rt = std::make_unique<hf::Runtime>();
        // The runtime gets pointers to members of this object, so it must not outlive them.
        rt->services().BindInstance(&log);
        rt->services().BindInstance(&eventLog);
        rt->services().BindInstance(&custom);
        rt->services().BindInstance(&progression);
        rt->services().BindInstance(&online);
        // Runs on every LoadFarm, so each reload brings another hub object along with the farm.
        rt->scenes().Register("Farm", {[](hf::Scene& s) {
                                  auto* o = s.CreateGameObject("AnalyticsEventsManager");
                                  o->AddComponent<EventLogInit>();
                                  o->AddComponent<ProgressAnalytics>();
                                  o->AddComponent<AnalyticsEventsManager>();
                              }});
        LoadFarm();
    }
    ~AppRun() {
        // Ends the runtime while the collector is still alive. Left to member order, sub and
        // reported would be destroyed before rt, as they are declared after it.
        rt.reset();
        // Reachability is shared by the whole process, so a test that turned it off must not pass
        // that on to the next.
        hf::OperatingSystem::SetReachable(true);
    }
    void LoadFarm() {
        rt->scenes().LoadScene("Farm");
        Frames(3);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) rt->Frame(1.f / 60.f);
    }
    AnalyticsEventsManager& Hub() { return *AnalyticsEventsManager::Instance(); }
    // Hands over the records and leaves the list empty, so each call returns just what came in
    // since the last one.
    std::vector<nlohmann::json> Take() { return std::exchange(reported, {}); }
};

// nlohmann::json reads a list of pairs that each start with a string as an object, so this gives
// {"service": "eventlog", "name": name}.
nlohmann::json EventLog(const std::string& name) { return {{"service", "eventlog"}, {"name", name}}; }
nlohmann::json Custom(const std::string& name, nlohmann::json params) {
    return {{"service", "custom"}, {"name", name}, {"params", std::move(params)}};
}
}  // namespace

TEST(AnalyticsEventsManager, EveryEventSendsItsOwnFacts) {
    AppRun app;
    auto& h = app.Hub();
    using Raise = std::function<void()>;
    // The wanted names are spelt out because no rule leads to them from the event's name:
    // onCheckShop sends both shop_check and Shop_check. An argument goes into the event log's name
    // and the custom event's parameter, so onDieDay with 4 gives die_day_4 and {"die_day_": 4}.
    // The long and short offers for a weapon differ in the event log but share one custom click
    // event.
    struct {
        const char* event;
        Raise raise;
        // Compared as a whole list, so the order counts, event log before custom, and an extra or
        // repeated record fails the case.
        std::vector<nlohmann::json> want;
    } cases[] = {
        {"onBuyObject", [&] { h.onBuyObject.Raise("woodbarrel"); }, {EventLog("buy_object_woodbarrel")}},
        {"onDropObject", [&] { h.onDropObject.Raise(); }, {EventLog("dropObject")}},
        {"onRestartGame", [&] { h.onRestartGame.Raise(); }, {EventLog("restartGame")}},
        {"onContinueGame", [&] { h.onContinueGame.Raise(); }, {EventLog("continueGame")}},
        {"onEducationStepVeg", [&] { h.onEducationStepVeg.Raise(0); }, {EventLog("educationStepVeg_0")}},
        {"onCheckTeammate", [&] { h.onCheckTeammate.Raise(); }, {EventLog("teammateTalk")}},
        {"onHiredTeammate", [&] { h.onHiredTeammate.Raise(); }, {EventLog("teammateRecuit")}},
        {"onBuyGardenBed", [&] { h.onBuyGardenBed.Raise("GardenBed_2"); }, {EventLog("gardenBuyed_GardenBed_2")}},
        {"onTaskComplete",
         [&] { h.onTaskComplete.Raise("kill10"); },
         {EventLog("taskComplete_kill10"), Custom("TaskComplete", {{"taskComplete", "kill10"}})}},
        {"onQuestComplete",
         [&] { h.onQuestComplete.Raise("q1"); },
         {EventLog("questComplete_q1"), Custom("QuestComplete", {{"questComplete", "q1"}})}},
        {"onCheckShop", [&] { h.onCheckShop.Raise(); }, {EventLog("shop_check"), Custom("Shop_check", {{"shop_check", 1}})}},
        {"onDieDay", [&] { h.onDieDay.Raise(4); }, {EventLog("die_day_4"), Custom("Die_day", {{"die_day_", 4}})}},
        {"onTakeWeapon",
         [&] { h.onTakeWeapon.Raise("AKM"); },
         {EventLog("AKM_taken"), Custom("Takeweapon", {{"takeweapon_", "AKM"}})}},
        {"onEatVegetables",
         [&] { h.onEatVegetables.Raise(); },
         {EventLog("vegetables_eaten"), Custom("Vegetables_eaten", {{"vegetables_eaten", 1}})}},
        {"onWaveStart", [&] { h.onWaveStart.Raise(3); }, {EventLog("waveStart_3"), Custom("WaveStart", {{"waveStart_", 3}})}},
        {"onWaveFinish", [&] { h.onWaveFinish.Raise(0); }, {EventLog("waveFinish_0"), Custom("WaveFinish", {{"waveFinish_", 0}})}},
        {"onBestScore", [&] { h.onBestScore.Raise(57); }, {EventLog("bestScore_57")}},
        {"onScareChiken", [&] { h.onScareChiken.Raise(); }, {EventLog("scare_chiken")}},
        {"onRateUs", [&] { h.onRateUs.Raise(); }, {EventLog("click_rateUs")}},
        {"onCheckGames", [&] { h.onCheckGames.Raise(); }, {EventLog("click_ourGames")}},
        {"onEnteredSurvivalMode",
         [&] { h.onEnteredSurvivalMode.Raise(); },
         {EventLog("entered_survival_mode"), Custom("entered_survival_mode", {{"entered_survival_mode", 1}})}},
        {"onExitedSurvivalMode",
         [&] { h.onExitedSurvivalMode.Raise(); },
         {EventLog("exited_survival_mode"), Custom("exited_survival_mode", {{"exited_survival_mode", 1}})}},
        {"onClickOfferAmmoShotgunLong",
         [&] { h.onClickOfferAmmoShotgunLong.Raise(); },
         {EventLog("click_shotgun_LongOffer"), Custom("Click_shotgun_Offer", {{"click_shotgun_Offer", 1}})}},
        {"onClickOfferAmmoShotgunShort",
         [&] { h.onClickOfferAmmoShotgunShort.Raise(); },
         {EventLog("click_shotgun_ShortOffer"), Custom("Click_shotgun_Offer", {{"click_shotgun_Offer", 1}})}},
        {"onClickOfferAmmoRevolverLong",
         [&] { h.onClickOfferAmmoRevolverLong.Raise(); },
         {EventLog("click_revolver_LongOffer"), Custom("Click_revolver_Offer", {{"click_revolver_Offer", 1}})}},
        {"onClickOfferAmmoRevolverShort",
         [&] { h.onClickOfferAmmoRevolverShort.Raise(); },
         {EventLog("click_revolver_ShortOffer"), Custom("Click_revolver_Offer", {{"click_revolver_Offer", 1}})}},
        {"onShowShotGunLong", [&] { h.onShowShotGunLong.Raise(); }, {EventLog("show_shotgun_LongOffer")}},
        {"onShowShotGunShort", [&] { h.onShowShotGunShort.Raise(); }, {EventLog("show_shotgun_ShortOffer")}},
        {"onShowRevolverLong", [&] { h.onShowRevolverLong.Raise(); }, {EventLog("show_revolver_LongOffer")}},
        {"onShowRevolverShort", [&] { h.onShowRevolverShort.Raise(); }, {EventLog("show_revolver_ShortOffer")}},
        {"onBuyWeapon",
         [&] { h.onBuyWeapon.Raise("Uzi"); },
         {EventLog("buy_weapon_Uzi"), Custom("Buy_weapon", {{"buy_weapon", "Uzi"}})}},
        {"onCheckDoor", [&] { h.onCheckDoor.Raise(); }, {EventLog("check_door"), Custom("Check_door", {{"check_door", 1}})}},
        {"onEndDay", [&] { h.onEndDay.Raise(); }, {EventLog("dayend")}},
        {"onShowReward", [&] { h.onShowReward.Raise(); }, {EventLog("adRewardedShow")}},
        {"onShowInterstitial", [&] { h.onShowInterstitial.Raise(); }, {EventLog("adInterstitialShow")}},
        {"OnSkipDay", [&] { h.OnSkipDay.Raise(); }, {EventLog("skip_day")}},
    };
    // Drops what starting up reported, which would otherwise land in the first case.
    app.Take();
    for (auto& c : cases) {
        c.raise();
        EXPECT_EQ(app.Take(), c.want) << c.event;
    }
}

TEST(AnalyticsEventsManager, EveryTenthVegetableIsReportedAndEveryTwentiethAlsoAsACustomEvent) {
    AppRun app;
    app.Take();
    std::vector<int> logged, custom;
    // Forty covers two rounds of twenty, so it shows that both reports repeat.
    for (int n = 1; n <= 40; ++n) {
        app.Hub().onTakeVegetables.Raise();
        for (auto& r : app.Take()) {
            // Sorts the records by service. At n = 20 both arrive, at n = 10 just the event log's,
            // and any other record fails the test. The custom parameter stays at 20 even for the
            // 40th vegetable: it is the size of the step, not the total.
            if (r == EventLog("vegetables_taken")) logged.push_back(n);
            else if (r == Custom("Vegetables_taken", {{"vegetables_taken", 20}})) custom.push_back(n);
            else ADD_FAILURE() << r.dump();
        }
    }
    EXPECT_EQ(logged, (std::vector<int>{10, 20, 30, 40}));
    EXPECT_EQ(custom, (std::vector<int>{20, 40}));
}

TEST(AnalyticsEventsManager, OneHubPerRunCountsAcrossFarmReloadsAndANewRunStartsAgain) {
    // Kept outside the block because the hub is gone once the run ends.
    int firstRun = 0;
    {
        AppRun app;
        AnalyticsEventsManager* hub = AnalyticsEventsManager::Instance();
        for (int i = 0; i < 15; ++i) hub->onTakeVegetables.Raise();
        app.LoadFarm();
        EXPECT_EQ(AnalyticsEventsManager::Instance(), hub) << "the copy that came with the reload went";
        std::vector<AnalyticsEventsManager*> hubs;
        // Looks through every scene, inactive objects included, so a second hub left anywhere
        // would be counted.
        for (auto* scene : app.rt->scenes().Scenes()) scene->FindObjectsOfType(hubs, true);
        EXPECT_EQ(hubs.size(), 1u);
        // The hub that stays has left the farm's scene, which is how it survives the reload.
        EXPECT_EQ(app.rt->scenes().ActiveScene()->Find("AnalyticsEventsManager", true), nullptr);

        app.Take();
        hub->onCheckDoor.Raise();
        EXPECT_EQ(app.Take(), (std::vector<nlohmann::json>{EventLog("check_door"), Custom("Check_door", {{"check_door", 1}})}))
            << "nothing is sent twice";
        // 15 + 5 = 20, which sends one event log record and one custom record. A count restarted
        // by the reload would stand at 5 and send nothing.
        for (int i = 0; i < 5; ++i) hub->onTakeVegetables.Raise();
        EXPECT_EQ(app.Take().size(), 2u) << "the 20th of the run, across the reload";
        firstRun = hub->countVegetables;
    }
    EXPECT_EQ(firstRun, 20);
    // Ending the run clears the static instance, so the next run's hub takes its place and counts
    // from 0.
    EXPECT_EQ(AnalyticsEventsManager::Instance(), nullptr);
    AppRun next;
    EXPECT_EQ(next.Hub().countVegetables, 0);
}

TEST(AnalyticsEventsManager, AFailedOnlineStartIsOnlyWrittenDown) {
    struct {
        bool reachable, failing;
        // Null where the start succeeds and no line is expected. Otherwise it is a fixed prefix
        // with the reason joined straight on, without a space.
        const char* line;
    } cases[] = {
        {true, false, nullptr},
        {false, false, "Ошибка сервисаthe internet is not reachable"},
        {true, true, "Ошибка сервисаinitialization was set to fail"},
    };
    for (auto& c : cases) {
        // Stands before app so that it is already listening while the farm starts.
        hf::CaptureLogSink log;
        AppRun app([&](AppRun& a) {
            hf::OperatingSystem::SetReachable(c.reachable);
            a.online.SetFailInitialization(c.failing);
        });
        // AppRun has run only three frames by now, so the start must have settled within them.
        EXPECT_NE(app.online.state(), hf::OnlineServicesState::Initializing) << "settled without anyone waiting";
        EXPECT_EQ(log.Count("Ошибка сервиса"), c.line ? 1 : 0);
        if (c.line) {
            EXPECT_TRUE(log.Contains(c.line));
        }
        app.Hub().onDropObject.Raise();
        // Looks at the last record alone, because the start-up records were not taken out
        // beforehand.
        EXPECT_EQ(app.Take().back(), EventLog("dropObject")) << "analytics go on";
    }
}

TEST(EventLogInit, SwitchesCollectionOnAndProgressAnalyticsReportsLevelStarts) {
    // Turned off before the farm loads, so finding it on afterwards shows that loading the farm
    // did it.
    AppRun app([](AppRun& a) { a.log.SetDataCollectionEnabled(false); });
    EXPECT_TRUE(app.log.dataCollectionEnabled());
    // Searched for among the persistent objects, since that is where this component lives once the
    // farm has loaded.
    auto* progress = app.rt->scenes().Persistent().FindObjectOfType<ProgressAnalytics>();
    ASSERT_NE(progress, nullptr);
    app.Take();
    progress->SendLevelStartedEvent("Farm");
    // The outer braces make the vector and the next pair its single record, so exactly one may be
    // sent, with the level's name as its parameter.
    EXPECT_EQ(app.Take(), (std::vector<nlohmann::json>{{{"service", "progression"}, {"name", "start"}, {"params", {{"level", "Farm"}}}}}));
}
