/*
 * Connects the farm HUD to the rest of the game. Start subscribes handlers to static game events
 * and to button clicks; the handlers switch objects, texts and colours, or raise static events
 * that pass the request on. Garden, teammate and shop requests also pause the game. Two flags
 * steer much of this: isSpeedTime holds the state of the fast clock, and dead_, set at the
 * player's death, blocks pausing and keeps several buttons hidden. Update handles the Escape key
 * and times the rate-us window.
 */
#include "game/ui/UIManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/input/Input.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/services/AdService.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/clock/DayNightManager.h"
#include "game/clock/TimeStarter.h"
#include "game/core/AnimTweenManager.h"
#include "game/core/CreativeManager.h"
#include "game/flow/GameManager.h"
#include "game/core/PauseManager.h"
#include "game/core/SaveData.h"
#include "game/core/SaveManager.h"
#include "game/core/SceneLoader.h"
#include "game/core/SceneNames.h"
#include "game/player/PlayerHealth.h"
#include "game/player/Vegetable.h"
#include "game/economy/MoneyManager.h"
#include "game/services/AnalyticsEventsManager.h"
#include "game/weapons/WeaponAttacker.h"
#include "game/zombies/FirstWaveZombie.h"
#include "game/zombies/ZombieManager.h"
#include "game/ui/CoffeeBreakWindow.h"
#include "game/ui/PauseWindow.h"
#include "game/ui/RateUsWindow.h"
#include "game/ui/UiWindowsManager.h"

#include <algorithm>
#include <functional>

namespace {
constexpr hf::Color kGreen{0.f, 1.f, 0.f, 1.f};
constexpr hf::Color kRed{1.f, 0.f, 0.f, 1.f};
// The speed button's face, off and on; its label is white, so "on" is a deep green under it.
constexpr hf::Color kSpeedOff{0.f, 0.f, 0.f, 0.45f};
constexpr hf::Color kSpeedOn{0.05f, 0.6f, 0.1f, 0.9f};

void SetActive(const hf::Handle<hf::GameObject>& o, bool active) {
    if (auto* g = o.Get()) g->SetActive(active);
}

// Off and on again, so a self-hiding mark shown anew counts its time from now.
void Reshow(const hf::Handle<hf::GameObject>& o) {
    if (auto* g = o.Get()) {
        g->SetActive(false);
        g->SetActive(true);
    }
}

bool AdsAllowed() {
    // Without a creative manager no ads are shown.
    const auto* creative = Managers::CreativeManager::Instance();
    return creative && creative->AdEnabled;
}

hf::Subscription OnClick(const hf::Handle<hf::Button>& button, std::function<void()> action) {
    auto* b = button.Get();
    // A missing button yields an empty subscription, so Start can store the result without
    // checking it.
    return b ? b->onClick.Subscribe(std::move(action)) : hf::Subscription{};
}
}  // namespace

void UIManager::Construct(PauseManager* pauseManager, SceneLoader* sceneLoader) {
    _pauseManager = pauseManager;
    _sceneLoader = sceneLoader;
}

void UIManager::Inject(hf::Services& services) {
    Construct(services.Resolve<PauseManager>(), services.Resolve<SceneLoader>());
    windows_ = services.Resolve<UiWindowsManager>();
}

void UIManager::Awake() {
    // For scripted play that is about something else: the run's two rate-us showings are spent.
    commands_.emplace_back("UIManager.SpendRateUsShowings", hf::DevCommand::NoArgs([] { NumberTimes = 2; }));
}

void UIManager::Start() {
    gameOverSub_ = GameManager::onGameOver.Subscribe([this] { ShowGameOverWindow(); });
    deathSub_ = PlayerHealth::onDeath.Subscribe([this] { HideSome(); });
    adSub_ = hf::AdService::onAdEvent.Subscribe([this](hf::AdKind kind, hf::AdEvent event) {
        // Other ad kinds, and rewarded ads that report anything but completion, leave the load
        // flag untouched.
        if (kind == hf::AdKind::Rewarded && event == hf::AdEvent::Completed) ProgressLoad();
    });
    restartSub_ = OnClick(restartButton, [this] { Restart(); });
    continueSub_ = OnClick(restartFromLastSave, [this] { RestartWithProgress(); });
    leadersSub_ = OnClick(leadersButton, [this] { Leaders(); });
    pauseSub_ = OnClick(pauseButton, [this] { Pause(); });
    gardenSub_ = OnClick(manageGardenButton, [this] { ShowGardenMenu(); });
    closeShopSub_ = OnClick(closeShop, [this] { CloseShop(); });
    teammateSub_ = OnClick(interactTeamateButton, [this] { ShowTeamateMenu(); });
    doorSub_ = OnClick(doorButton, [this] { TryOpenDoor(); });
    // The door button starts hidden and waits for a DoorReady(true).
    DoorReady(false);
    if (auto* o = shopButton.Get())
        if (auto* b = o->GetComponent<hf::Button>()) openShopSub_ = b->onClick.Subscribe([this] { OpenShop(); });
    moneySub_ = MoneyManager::onMoneyChange.Subscribe([this](int money, int amount) { MoneyChange(money, amount); });
    // The money manager starts first and has told its opening balance already.
    if (const auto* money = MoneyManager::Instance()) MoneyChange(money->GetMoneyCount(), 0);
    markSubs_.push_back(WeaponAttacker::onHeadShot.Subscribe([this] { HeadShot(); }));
    markSubs_.push_back(SaveManager::onSave.Subscribe([this] { SaveWindow(); }));
    markSubs_.push_back(SaveManager::onLoad.Subscribe([this] { ShowSpeedButton(); }));
    markSubs_.push_back(ZombieManager::onWaveIsDestroyd.Subscribe([this] {
        NormalDayMark();
        SpeedAfterWave();
    }));
    markSubs_.push_back(FirstWaveZombie::onFinishFirstWave.Subscribe([this] { NormalDayMark(); }));
    markSubs_.push_back(DayNightManager::onNightIsComing.Subscribe([this](int night) {
        RedDayMark(night);
        HideNightSpeedTimeButton(night);
    }));
    markSubs_.push_back(DayNightManager::onDayIsCopmming.Subscribe([this](int day) {
        // A night without a wave (the first, which the first battle stood for) ends at dawn too.
        NormalDayMark();
        HideDaySpeedTimeButton(day);
    }));
    markSubs_.push_back(DayNightManager::onGoToShopAsshole.Subscribe([this] {
        GoToShop();
        GotoShop();
    }));
    markSubs_.push_back(TimeStarter::onReadyToSpeedTime.Subscribe([this] { ShowSpeedButton(); }));
    markSubs_.push_back(OnClick(speedButton, [this] { SpeedTime(); }));
    // Until the shop's lesson is done, or the speed-up lesson shows it at once.
    ShowSpeed(false);
    // Shows the button again straight away when the shop lesson is already on record.
    ShowSpeedButton();
    if (auto* t = _textTaskGetFiftyVegetables.Get()) t->text = hf::Format(TaskText, _totalValue);
    vegSub_ = Vegetable::onChangeCount.Subscribe([this](VegetablesType type, int count) { ChangeVegatableCount(type, count); });
}

void UIManager::ChangeVegatableCount(VegetablesType type, int) {
    // Once the task has reached 0 this returns early, so later changes neither count below zero
    // nor repeat the completion steps. From 50, the first change shows 49, and the fiftieth goes
    // on to enable the collider and hide the strip.
    if (type == VegetablesType::Non || _totalValue <= 0) return;
    --_totalValue;
    if (_totalValue > 0) {
        if (auto* label = _textTaskGetFiftyVegetables.Get()) label->text = hf::Format(TaskText, _totalValue);
        return;
    }
    if (auto* c = _colliderVegPref.Get()) c->SetEnabled(true);
    // Done: "Collect 1" would stay up for good.
    SetActive(taskObject, false);
}

void UIManager::DoorReady(bool ready) {
    if (auto* b = doorButton.Get()) b->gameObject().SetActive(ready);
}

void UIManager::TryOpenDoor() { onOpenDoor.Raise(); }

void UIManager::BlockDoor() { ShowKeyDescription(NeedKeyText); }

void UIManager::ShowKeyDescription(const std::string& description) {
    if (auto* t = blockDoorKeyInfo.Get()) t->text = description;
    if (auto* o = blockDoor.Get()) {
        // Switched off and on, so its timer starts again for a new message.
        o->SetActive(false);
        o->SetActive(true);
    }
}

void UIManager::EnterGardenBed(const hf::Handle<GardenBed>& bed, bool needShow) {
    // Leaving a bed only hides the button; the handle stays on the last bed entered.
    if (needShow) currentBed = bed;
    if (auto* b = manageGardenButton.Get()) b->gameObject().SetActive(needShow && !dead_);
}

void UIManager::ShowGardenMenu() {
    auto* bed = currentBed.Get();
    // Checked before the pause: with no bed to show, pausing would freeze the game without a menu.
    if (!bed) return;
    if (_pauseManager) _pauseManager->Pause(true);
    onShowGardenMenu.Raise(bed);
    if (auto* b = manageGardenButton.Get()) b->gameObject().SetActive(false);
}

void UIManager::ReadyToInteractWithTeammate(const hf::Handle<Teammate>& teammate, bool show) {
    // Unlike the bed, the teammate is forgotten on leaving, so ShowTeamateMenu then returns before
    // it pauses.
    currentteammate = show ? teammate : hf::Handle<Teammate>{};
    if (auto* b = interactTeamateButton.Get()) b->gameObject().SetActive(show);
}

void UIManager::ShowTeamateMenu() {
    auto* teammate = currentteammate.Get();
    if (!teammate) return;
    if (_pauseManager) _pauseManager->Pause(true);
    onShowTeammateMenu.Raise(teammate);
    if (auto* b = interactTeamateButton.Get()) b->gameObject().SetActive(false);
}

void UIManager::ShopReady(bool show) {
    if (auto* o = shopButton.Get()) o->SetActive(show && !dead_);
}

void UIManager::OpenShop() {
    if (_pauseManager) _pauseManager->Pause(true);
    if (auto* p = shopPanel.Get()) p->SetActive(true);
    onShowShop.Raise();
}

void UIManager::CloseShop() {
    if (_pauseManager) _pauseManager->Pause(false);
    if (auto* p = shopPanel.Get()) p->SetActive(false);
}

void UIManager::MoneyChange(int money, int amount) {
    if (auto* t = moneyText.Get()) {
        // Balance changes can come faster than a shake lasts. The running one is stopped and the
        // scale put back to 1, so the next shake doesn't start from a half-stretched label.
        moneyShake_.Kill();
        t->transform().localScale = glm::vec3(1.f);
        moneyShake_ = AnimTweenManager::DoScaleShake(t->transform(), 1.3f, 0.2f);
        t->text = std::to_string(money);
    }
    if (amount == 0) return;
    if (auto* t = moneyAmountText.Get()) {
        // Only a gain needs its sign added, since to_string already writes the minus: 25 becomes
        // "+25" in green, -10 becomes "-10" in red.
        t->text = amount > 0 ? "+" + std::to_string(amount) : std::to_string(amount);
        t->color = amount > 0 ? kGreen : kRed;
    }
    Reshow(moneyAmount);
}

void UIManager::HeadShot() { Reshow(headShotMark); }

void UIManager::NormalDayMark() {
    SetActive(normalDayMark, true);
    SetActive(redDayMark, false);
}

void UIManager::RedDayMark(int) {
    SetActive(normalDayMark, false);
    SetActive(redDayMark, true);
    // Only the event is raised here. The flag and the button's colour follow in
    // HideNightSpeedTimeButton, which the nightfall handler calls right after this.
    if (isSpeedTime) onSpeedTime.Raise(false);
}

void UIManager::SaveWindow() {
    const auto* zombies = ZombieManager::Instance();
    // Without a zombie manager the wave counts as 0. Wave 0 reads as day 1 with a fixed "30"; wave
    // 4 reads as day 5 with the current count of dead zombies.
    const int wave = zombies ? zombies->curNumberWave : 0;
    if (auto* t = savemarkNumberDay.Get()) t->text = std::to_string(wave + 1);
    if (auto* t = savemarkCountdead.Get()) t->text = wave != 0 ? std::to_string(ZombieManager::curNumberDeadZombie) : "30";
    Reshow(saveMark);
}

void UIManager::ShowSpeed(bool show) {
    if (auto* b = speedButton.Get()) b->gameObject().SetActive(show);
}

void UIManager::SetSpeedTime(bool on) {
    // The flag changes before the event goes out, so a listener that reads isSpeedTime finds the
    // new value.
    isSpeedTime = on;
    onSpeedTime.Raise(on);
    if (auto* b = speedButton.Get()) b->color = on ? kSpeedOn : kSpeedOff;
}

void UIManager::SpeedAfterWave() {
    // Day 7 still switches the fast clock on. From day 8 the player's own choice stands, and only
    // the button's colour is brought in line with it.
    if (DayNightManager::fullday <= AutoSpeedLastDay) SetSpeedTime(true);
    else if (auto* b = speedButton.Get()) b->color = isSpeedTime ? kSpeedOn : kSpeedOff;
    ShowSpeed(!dead_);
}

void UIManager::HideNightSpeedTimeButton(int) {
    ShowSpeed(false);
    SetSpeedTime(false);
}

void UIManager::HideDaySpeedTimeButton(int day) {
    ShowSpeed(false);
    // Day 2 sends the "off" event even when the clock is already at normal speed; on other days it
    // goes out only if the fast clock was on.
    if (day == 2 || isSpeedTime) SetSpeedTime(false);
}

void UIManager::GotoShop() {
    // Differs from GoToShop by more than a letter's case: that one shows the shop mark, this one
    // ends the fast clock. At normal speed it leaves the button visible.
    if (!isSpeedTime) return;
    SetSpeedTime(false);
    ShowSpeed(false);
}

void UIManager::ShowSpeedButton() {
    // A missing key changes nothing, so a button that is already showing stays.
    if (SaveData::Has("educationshop")) ShowButtonEmmidatly();
}

void UIManager::ShowButtonEmmidatly() {
    if (auto* b = speedButton.Get()) b->color = isSpeedTime ? kSpeedOn : kSpeedOff;
    ShowSpeed(true);
}

void UIManager::SpeedTime() {
    if (auto* hub = AnalyticsEventsManager::Instance()) hub->OnSkipDay.Raise();
    SetSpeedTime(!isSpeedTime);
}

void UIManager::GoToShop() { SetActive(goToShopObject, true); }
void UIManager::StopGoToShop() { SetActive(goToShopObject, false); }

void UIManager::Update() {
    // Read before the game-over check, so an open window can still take the key after the game has
    // ended; Pause itself refuses by then.
    if (hf::Input::GetKeyDown(hf::Key::Escape)) BackButton();
    // A finished game asks nothing more.
    if (IsGameOver()) return;
    // The first showing comes after 300 s and sets the timer back to 300, the second after another
    // 300 s; the count is then 2 and this test fails for good. The count is static and survives a
    // farm reload, while the timer starts afresh with each new HUD.
    if (_timer <= 0.f && NumberTimes <= 1) {
        ++NumberTimes;
        _timer = Timer;
        if (auto* windows = windows_.Get()) windows->Show<RateUsWindow>();
    }
    if (_timer >= 0.f) _timer -= hf::Time::Current().deltaTime;
}

void UIManager::ShowCoffeeBreakWindow() {
    if (auto* w = coffeeBreakWindow.Get()) w->Initialize();
}

bool UIManager::IsGameOver() const {
    const auto* w = gameOverWindow.Get();
    // dead_ covers the time between the death and the window; the window's own state covers a game
    // over that came without a death.
    return dead_ || (w && w->activeSelf());
}

void UIManager::ShowGameOverWindow() {
    if (auto* w = gameOverWindow.Get()) w->SetActive(true);
    // Continuing is offered only when saved progress exists.
    if (auto* b = restartFromLastSave.Get()) b->gameObject().SetActive(SaveData::Has("progress"));
    // A finished game has nothing to pause, and its buttons need a free cursor.
    if (auto* b = pauseButton.Get()) b->gameObject().SetActive(false);
    hf::Input::SetCursorLocked(false);
}

void UIManager::HideSome() {
    // Set before anything is hidden: EnterGardenBed, ShopReady and SpeedAfterWave check it, so a
    // later event can't bring their buttons back.
    dead_ = true;
    for (auto& h : hideOnDeath)
        if (auto* o = h.Get()) o->SetActive(false);
    if (auto* fade = deathFade.Get()) {
        // Cleared before the object is switched on, so the view starts undimmed and FadeOut can
        // raise it from 0.
        fade->alpha = 0.f;
        fade->gameObject().SetActive(true);
        StartRoutine(FadeOut());
    }
}

hf::Routine UIManager::FadeOut() {
    hf::CanvasGroup* fade = deathFade.Get();
    while (fade && fade->alpha < DeathFadeAlpha) {
        co_await hf::NextFrame();
        // Each frame adds its share of GameOverDelay: a frame lasting a tenth of the delay adds
        // 0.06, and ten of those reach 0.6. The minimum keeps a long last frame from overshooting.
        fade->alpha = std::min(DeathFadeAlpha, fade->alpha + DeathFadeAlpha * hf::Time::Current().deltaTime / GameManager::GameOverDelay);
    }
}

void UIManager::Restart() {
    if (_pauseManager) _pauseManager->Pause(false);
    // The save has to go before the farm loads, or the new farm could still find the old progress.
    SaveManager::DeleteAllForNewGame();
    if (_sceneLoader) _sceneLoader->LoadScene(Scenes::Farm);
    if (auto* hub = AnalyticsEventsManager::Instance()) hub->onRestartGame.Raise();
    if (AdsAllowed()) hf::AdService::ShowInterstitial();
}

void UIManager::RestartWithProgress() {
    if (_pauseManager) _pauseManager->Pause(false);
    if (_sceneLoader) _sceneLoader->LoadScene(Scenes::Farm);
    if (auto* hub = AnalyticsEventsManager::Instance()) hub->onContinueGame.Raise();
    // When this ad is completed, the subscription made in Start calls ProgressLoad, which stores
    // the load flag.
    if (AdsAllowed()) hf::AdService::ShowRewarded();
}

void UIManager::ProgressLoad() { SaveData::SetBool("loadprogress", true); }

void UIManager::Leaders() {
    if (_sceneLoader) _sceneLoader->LoadScene(Scenes::LeaderBoards);
}

void UIManager::Pause() {
    auto* windows = windows_.Get();
    // Both managers are needed: the window without the pause would leave the game running behind
    // it.
    if (!_pauseManager || !windows || IsGameOver() || _pauseManager->IsPause() || hf::AdService::IsShowing()) return;
    // Shown before pausing: a window that cannot be made must not leave the game frozen.
    if (!windows->Show<PauseWindow>()) return;
    _pauseManager->Pause(true);
}

void UIManager::BackButton() {
    // A press taken by a window ends here, so closing one doesn't open the pause window with the
    // same press.
    if (auto* windows = windows_.Get(); windows && windows->HandleButtonBack()) return;
    Pause();
}
