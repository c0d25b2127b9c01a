/*
 * Declares the events that game code raises, the operations that report them and the private
 * wiring between the two. Init joins each event to an operation with the same parameters, and the
 * operation sends its report through Log and, for some facts, Custom. Awake sets this up for the
 * one living instance, and OnDestroy takes it down. The services are held as plain pointers and
 * may be null, in which case the reports are dropped.
 */
#pragma once
// The one hub every analytics fact goes through: game code raises one of its events and the
// hub reports it to the event log and, for some facts, as a custom event with parameters.
// One per application run: it outlives scene loads, and the copies that come with a reloaded
// farm destroy themselves.
#include "engine/core/Component.h"
#include "engine/core/DebugRegistry.h"
#include "engine/core/Event.h"
#include "game/core/pool/Singleton.h"

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace hf {
// Only pointers to these are held here, so the full headers are needed just in the .cpp.
class CustomEventService;
class EventLogService;
class OnlineServices;
}  // namespace hf

class AnalyticsEventsManager final : public hf::Component, public SingleInstance<AnalyticsEventsManager> {
public:
    // The {0} is filled with the error text. It follows the words directly, so any gap must come
    // from the error itself.
    static constexpr const char* ServiceErrorPattern = "Ошибка сервиса{0}";

    // The string becomes part of the reported name, so it should be a short, stable identifier and
    // not a translated label.
    hf::Event<const std::string&> onBuyObject{"AnalyticsEventsManager.onBuyObject"};
    hf::Event<> onDropObject{"AnalyticsEventsManager.onDropObject"};
    hf::Event<> onRestartGame{"AnalyticsEventsManager.onRestartGame"};
    hf::Event<> onContinueGame{"AnalyticsEventsManager.onContinueGame"};
    // The number is appended to the name: step 2 is logged as "educationStepVeg_2".
    hf::Event<int> onEducationStepVeg{"AnalyticsEventsManager.onEducationStepVeg"};
    hf::Event<> onCheckTeammate{"AnalyticsEventsManager.onCheckTeammate"};
    hf::Event<> onHiredTeammate{"AnalyticsEventsManager.onHiredTeammate"};
    hf::Event<const std::string&> onBuyGardenBed{"AnalyticsEventsManager.onBuyGardenBed"};
    hf::Event<const std::string&> onTaskComplete{"AnalyticsEventsManager.onTaskComplete"};
    hf::Event<const std::string&> onQuestComplete{"AnalyticsEventsManager.onQuestComplete"};
    hf::Event<> onCheckShop{"AnalyticsEventsManager.onCheckShop"};
    hf::Event<int> onDieDay{"AnalyticsEventsManager.onDieDay"};
    hf::Event<const std::string&> onTakeWeapon{"AnalyticsEventsManager.onTakeWeapon"};
    // Raise this once for each vegetable, not once for a handful, because the operation adds
    // exactly one to the count.
    hf::Event<> onTakeVegetables{"AnalyticsEventsManager.onTakeVegetables"};
    hf::Event<> onEatVegetables{"AnalyticsEventsManager.onEatVegetables"};
    hf::Event<int> onWaveStart{"AnalyticsEventsManager.onWaveStart"};
    hf::Event<int> onWaveFinish{"AnalyticsEventsManager.onWaveFinish"};
    hf::Event<int> onBestScore{"AnalyticsEventsManager.onBestScore"};
    hf::Event<> onScareChiken{"AnalyticsEventsManager.onScareChiken"};
    hf::Event<> onRateUs{"AnalyticsEventsManager.onRateUs"};
    hf::Event<> onCheckGames{"AnalyticsEventsManager.onCheckGames"};
    hf::Event<> onEnteredSurvivalMode{"AnalyticsEventsManager.onEnteredSurvivalMode"};
    hf::Event<> onExitedSurvivalMode{"AnalyticsEventsManager.onExitedSurvivalMode"};
    // Clicks on an offer; the matching events for an offer being shown come below.
    hf::Event<> onClickOfferAmmoShotgunLong{"AnalyticsEventsManager.onClickOfferAmmoShotgunLong"};
    hf::Event<> onClickOfferAmmoShotgunShort{"AnalyticsEventsManager.onClickOfferAmmoShotgunShort"};
    hf::Event<> onClickOfferAmmoRevolverLong{"AnalyticsEventsManager.onClickOfferAmmoRevolverLong"};
    hf::Event<> onClickOfferAmmoRevolverShort{"AnalyticsEventsManager.onClickOfferAmmoRevolverShort"};
    hf::Event<> onShowShotGunLong{"AnalyticsEventsManager.onShowShotGunLong"};
    hf::Event<> onShowShotGunShort{"AnalyticsEventsManager.onShowShotGunShort"};
    hf::Event<> onShowRevolverLong{"AnalyticsEventsManager.onShowRevolverLong"};
    hf::Event<> onShowRevolverShort{"AnalyticsEventsManager.onShowRevolverShort"};
    hf::Event<const std::string&> onBuyWeapon{"AnalyticsEventsManager.onBuyWeapon"};
    hf::Event<> onCheckDoor{"AnalyticsEventsManager.onCheckDoor"};
    hf::Event<> onEndDay{"AnalyticsEventsManager.onEndDay"};
    hf::Event<> onShowReward{"AnalyticsEventsManager.onShowReward"};
    hf::Event<> onShowInterstitial{"AnalyticsEventsManager.onShowInterstitial"};
    hf::Event<> OnSkipDay{"AnalyticsEventsManager.OnSkipDay"};

    // Vegetables taken in this application run; a new game does not reset it.
    int countVegetables = 0;

    // The operations are public and can be called directly, which sends the same report but does
    // not raise the event, so its other subscribers hear nothing. To add a fact, declare an event
    // and an operation with equal parameters and join them in Init.
    void BuyObject(const std::string& name);
    void DropObject();
    void RestartGame();
    void ContinueGame();
    void EducatinStepVeg(int step);
    void ChechTeammate();
    void HiredTeammate();
    void BuyGardenBed(const std::string& name);
    void TaskComplete(const std::string& id);
    void QuestComplete(const std::string& id);
    void CheckShop();
    void DieDay(int day);
    void TakeWeapon(const std::string& name);
    // Reports every 10th vegetable, and every 20th also as a custom event.
    void TakeVegetables();
    void EatVegetables();
    void WaveStart(int wave);
    void WaveFinish(int wave);
    void BestScore(int score);
    void ScareChiken();
    void RateUs();
    void CheckGames();
    void EnteredSurvivalMode();
    void ExitedSurvivalMode();
    void ClickShotGunLong();
    void ClickShotGunShort();
    void ClickRevolverLong();
    void ClickRevolverShort();
    void ShowShotgunLong();
    void ShowShotgunShort();
    void ShowRevolverLong();
    void ShowRevolverShort();
    void BuyWeapon(const std::string& name);
    void CheckDoor();
    void EndDay();
    void RewardAdShow();
    void InterstitialAdShow();
    void SkipDay();

    // Wires every event to its operation, then starts the online services without waiting.
    void Init();
    // Only takes the wiring down, despite its name; Init has to be called to set it up again.
    void ReInit();
    // Does nothing without the service. A failed start is logged and changes nothing else.
    void InitOnlineServices();

    void Inject(hf::Services& services) override;
    void Awake() override;
    void OnDestroy() override;

private:
    // The name is passed on as a view, so the caller's string has to live until the call returns.
    void Log(std::string_view name);
    void Custom(std::string_view name, const nlohmann::json& params);
    // The body is in the .cpp, so it can be used only there.
    template <typename... Args>
    void Wire(hf::Event<Args...>& event, void (AnalyticsEventsManager::*operation)(Args...));

    // Not owned. The three pointers stay null until Inject runs.
    hf::EventLogService* eventLog_ = nullptr;
    hf::CustomEventService* customEvents_ = nullptr;
    hf::OnlineServices* onlineServices_ = nullptr;
    // One entry for each Wire call. The handlers hold a pointer to this object, so they must not
    // outlive it.
    std::vector<hf::Subscription> wiring_;
    // Kept apart from wiring_ because it listens to the online services and not to this hub's own
    // events.
    hf::Subscription onlineInitSub_;
    // Set only in the copy that wins the claim, and shows countVegetables.
    hf::DebugState state_;
};
