/*
 * Turns game events into analytics reports. Awake claims the single instance and calls Init, which
 * subscribes one operation to each event and then starts the online services. An operation builds
 * a name and passes it to Log, and some also pass a name with parameters to Custom. Both drop the
 * report when their service is absent, so the game runs the same without analytics. The services
 * must be injected before Awake, and ReInit undoes the wiring.
 */
#include "game/services/AnalyticsEventsManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Services.h"
#include "engine/services/CustomEventService.h"
#include "engine/services/EventLogService.h"
#include "engine/services/OnlineServices.h"

#include <string>

// A service that is not bound is expected to leave its pointer null; Log, Custom and
// InitOnlineServices each test theirs before use.
void AnalyticsEventsManager::Inject(hf::Services& services) {
    eventLog_ = services.Resolve<hf::EventLogService>();
    customEvents_ = services.Resolve<hf::CustomEventService>();
    onlineServices_ = services.Resolve<hf::OnlineServices>();
}

// A later copy is destroyed before it wires anything, so one fact is not reported twice.
void AnalyticsEventsManager::Awake() {
    if (!Claim(this)) {
        hf::Destroy(&gameObject());
        return;
    }
    hf::DontDestroyOnLoad(gameObject());
    // Registered after the claim, so a rejected copy adds no second entry under this name. The
    // lambda reads the count when asked, so it shows the current value.
    state_ = hf::DebugState("AnalyticsEventsManager", [this] { return nlohmann::json{{"countVegetables", countVegetables}}; });
    Init();
}

void AnalyticsEventsManager::OnDestroy() {
    // A rejected copy also gets here when it is destroyed. It must not release the claim that the
    // living instance holds.
    if (Instance() != this) return;
    ReInit();
    Release(this);
}

// Args is deduced from both the event and the operation, so their parameter lists must be
// identical: an Event<int> takes only a void(int) member. A mismatch fails to compile.
template <typename... Args>
void AnalyticsEventsManager::Wire(hf::Event<Args...>& event, void (AnalyticsEventsManager::*operation)(Args...)) {
    // The subscription is stored so that the wiring lasts as long as this object, whose pointer
    // the lambda holds.
    wiring_.push_back(event.Subscribe([this, operation](Args... args) { (this->*operation)(args...); }));
}

// Adds to wiring_ without clearing it, so call ReInit before a second Init, or each event would be
// reported twice.
void AnalyticsEventsManager::Init() {
    Wire(onBuyObject, &AnalyticsEventsManager::BuyObject);
    Wire(onDropObject, &AnalyticsEventsManager::DropObject);
    Wire(onRestartGame, &AnalyticsEventsManager::RestartGame);
    Wire(onContinueGame, &AnalyticsEventsManager::ContinueGame);
    Wire(onEducationStepVeg, &AnalyticsEventsManager::EducatinStepVeg);
    Wire(onCheckTeammate, &AnalyticsEventsManager::ChechTeammate);
    Wire(onHiredTeammate, &AnalyticsEventsManager::HiredTeammate);
    Wire(onBuyGardenBed, &AnalyticsEventsManager::BuyGardenBed);
    Wire(onTaskComplete, &AnalyticsEventsManager::TaskComplete);
    Wire(onQuestComplete, &AnalyticsEventsManager::QuestComplete);
    Wire(onCheckShop, &AnalyticsEventsManager::CheckShop);
    Wire(onDieDay, &AnalyticsEventsManager::DieDay);
    Wire(onTakeWeapon, &AnalyticsEventsManager::TakeWeapon);
    Wire(onTakeVegetables, &AnalyticsEventsManager::TakeVegetables);
    Wire(onEatVegetables, &AnalyticsEventsManager::EatVegetables);
    Wire(onWaveStart, &AnalyticsEventsManager::WaveStart);
    Wire(onWaveFinish, &AnalyticsEventsManager::WaveFinish);
    Wire(onBestScore, &AnalyticsEventsManager::BestScore);
    Wire(onScareChiken, &AnalyticsEventsManager::ScareChiken);
    Wire(onRateUs, &AnalyticsEventsManager::RateUs);
    Wire(onCheckGames, &AnalyticsEventsManager::CheckGames);
    Wire(onEnteredSurvivalMode, &AnalyticsEventsManager::EnteredSurvivalMode);
    Wire(onExitedSurvivalMode, &AnalyticsEventsManager::ExitedSurvivalMode);
    // The four ammo offers each have a click and a show event, for the long and short form of
    // shotgun and revolver.
    Wire(onClickOfferAmmoShotgunLong, &AnalyticsEventsManager::ClickShotGunLong);
    Wire(onClickOfferAmmoShotgunShort, &AnalyticsEventsManager::ClickShotGunShort);
    Wire(onClickOfferAmmoRevolverLong, &AnalyticsEventsManager::ClickRevolverLong);
    Wire(onClickOfferAmmoRevolverShort, &AnalyticsEventsManager::ClickRevolverShort);
    Wire(onShowShotGunLong, &AnalyticsEventsManager::ShowShotgunLong);
    Wire(onShowShotGunShort, &AnalyticsEventsManager::ShowShotgunShort);
    Wire(onShowRevolverLong, &AnalyticsEventsManager::ShowRevolverLong);
    Wire(onShowRevolverShort, &AnalyticsEventsManager::ShowRevolverShort);
    Wire(onBuyWeapon, &AnalyticsEventsManager::BuyWeapon);
    Wire(onCheckDoor, &AnalyticsEventsManager::CheckDoor);
    Wire(onEndDay, &AnalyticsEventsManager::EndDay);
    Wire(onShowReward, &AnalyticsEventsManager::RewardAdShow);
    Wire(onShowInterstitial, &AnalyticsEventsManager::InterstitialAdShow);
    Wire(OnSkipDay, &AnalyticsEventsManager::SkipDay);
    InitOnlineServices();
}

// Lets go of the event wiring and of the online services' result. countVegetables is kept.
void AnalyticsEventsManager::ReInit() {
    wiring_.clear();
    onlineInitSub_.Reset();
}

void AnalyticsEventsManager::InitOnlineServices() {
    if (!onlineServices_) return;
    // Analytics never hold the game up: a failure is only written down.
    onlineInitSub_ = onlineServices_->onInitialized.Subscribe([](bool success, const std::string& error) {
        if (!success) hf::Log::Info(hf::Format(ServiceErrorPattern, error));
    });
    onlineServices_->Initialize();
}

// Names can be views of strings built just for the call, so they are valid only until ReportEvent
// returns.
void AnalyticsEventsManager::Log(std::string_view name) {
    if (eventLog_) eventLog_->ReportEvent(name);
}

void AnalyticsEventsManager::Custom(std::string_view name, const nlohmann::json& params) {
    if (customEvents_) customEvents_->ReportEvent(name, params);
}

// The object's name becomes part of the event name, so each object counts as its own event: "axe"
// gives "buy_object_axe".
void AnalyticsEventsManager::BuyObject(const std::string& name) { Log("buy_object_" + name); }
void AnalyticsEventsManager::DropObject() { Log("dropObject"); }
void AnalyticsEventsManager::RestartGame() { Log("restartGame"); }
void AnalyticsEventsManager::ContinueGame() { Log("continueGame"); }
void AnalyticsEventsManager::EducatinStepVeg(int step) { Log("educationStepVeg_" + std::to_string(step)); }
void AnalyticsEventsManager::ChechTeammate() { Log("teammateTalk"); }
void AnalyticsEventsManager::HiredTeammate() { Log("teammateRecuit"); }
void AnalyticsEventsManager::BuyGardenBed(const std::string& name) { Log("gardenBuyed_" + name); }

// The log carries the id in the event name, while the custom event keeps one fixed name and
// carries the id as a parameter. The other paired reports with a value follow the same scheme.
void AnalyticsEventsManager::TaskComplete(const std::string& id) {
    Log("taskComplete_" + id);
    Custom("TaskComplete", {{"taskComplete", id}});
}

void AnalyticsEventsManager::QuestComplete(const std::string& id) {
    Log("questComplete_" + id);
    Custom("QuestComplete", {{"questComplete", id}});
}

// There is no value to send, so the parameter is a plain 1 that can be summed as a count.
void AnalyticsEventsManager::CheckShop() {
    Log("shop_check");
    Custom("Shop_check", {{"shop_check", 1}});
}

// Dying on day 3 logs "die_day_3" and sends "Die_day" with die_day_ set to 3.
void AnalyticsEventsManager::DieDay(int day) {
    Log("die_day_" + std::to_string(day));
    Custom("Die_day", {{"die_day_", day}});
}

// Here the name comes first: "revolver" is logged as "revolver_taken".
void AnalyticsEventsManager::TakeWeapon(const std::string& name) {
    Log(name + "_taken");
    Custom("Takeweapon", {{"takeweapon_", name}});
}

void AnalyticsEventsManager::TakeVegetables() {
    ++countVegetables;
    // Picking is frequent, so reports are batched. The 10th logs once; the 20th logs again and
    // also sends the custom event. After 27 vegetables the last 7 are still unreported.
    if (countVegetables % 10 == 0) Log("vegetables_taken");
    // The value is 20 because the event stands for the whole batch since the previous one.
    if (countVegetables % 20 == 0) Custom("Vegetables_taken", {{"vegetables_taken", 20}});
}

// Not batched, unlike taking: each vegetable eaten sends both reports.
void AnalyticsEventsManager::EatVegetables() {
    Log("vegetables_eaten");
    Custom("Vegetables_eaten", {{"vegetables_eaten", 1}});
}

void AnalyticsEventsManager::WaveStart(int wave) {
    Log("waveStart_" + std::to_string(wave));
    Custom("WaveStart", {{"waveStart_", wave}});
}

void AnalyticsEventsManager::WaveFinish(int wave) {
    Log("waveFinish_" + std::to_string(wave));
    Custom("WaveFinish", {{"waveFinish_", wave}});
}

void AnalyticsEventsManager::BestScore(int score) { Log("bestScore_" + std::to_string(score)); }
void AnalyticsEventsManager::ScareChiken() { Log("scare_chiken"); }
void AnalyticsEventsManager::RateUs() { Log("click_rateUs"); }
void AnalyticsEventsManager::CheckGames() { Log("click_ourGames"); }

void AnalyticsEventsManager::EnteredSurvivalMode() {
    Log("entered_survival_mode");
    Custom("entered_survival_mode", {{"entered_survival_mode", 1}});
}

void AnalyticsEventsManager::ExitedSurvivalMode() {
    Log("exited_survival_mode");
    Custom("exited_survival_mode", {{"exited_survival_mode", 1}});
}

// The long and short offers differ only in the log. Their custom event is the same, so there the
// clicks of both add up to one figure for the weapon.
void AnalyticsEventsManager::ClickShotGunLong() {
    Log("click_shotgun_LongOffer");
    Custom("Click_shotgun_Offer", {{"click_shotgun_Offer", 1}});
}

void AnalyticsEventsManager::ClickShotGunShort() {
    Log("click_shotgun_ShortOffer");
    Custom("Click_shotgun_Offer", {{"click_shotgun_Offer", 1}});
}

void AnalyticsEventsManager::ClickRevolverLong() {
    Log("click_revolver_LongOffer");
    Custom("Click_revolver_Offer", {{"click_revolver_Offer", 1}});
}

void AnalyticsEventsManager::ClickRevolverShort() {
    Log("click_revolver_ShortOffer");
    Custom("Click_revolver_Offer", {{"click_revolver_Offer", 1}});
}

// Showing an offer goes to the log alone, with no custom event, unlike a click on it.
void AnalyticsEventsManager::ShowShotgunLong() { Log("show_shotgun_LongOffer"); }
void AnalyticsEventsManager::ShowShotgunShort() { Log("show_shotgun_ShortOffer"); }
void AnalyticsEventsManager::ShowRevolverLong() { Log("show_revolver_LongOffer"); }
void AnalyticsEventsManager::ShowRevolverShort() { Log("show_revolver_ShortOffer"); }

void AnalyticsEventsManager::BuyWeapon(const std::string& name) {
    Log("buy_weapon_" + name);
    Custom("Buy_weapon", {{"buy_weapon", name}});
}

void AnalyticsEventsManager::CheckDoor() {
    Log("check_door");
    Custom("Check_door", {{"check_door", 1}});
}

// These last facts carry no value and go to the event log only.
void AnalyticsEventsManager::EndDay() { Log("dayend"); }
void AnalyticsEventsManager::RewardAdShow() { Log("adRewardedShow"); }
void AnalyticsEventsManager::InterstitialAdShow() { Log("adInterstitialShow"); }
void AnalyticsEventsManager::SkipDay() { Log("skip_day"); }
