#include "game/ui/UIManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Services.h"
#include "engine/input/Input.h"
#include "engine/core/Time.h"
#include "engine/services/AdService.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/core/CreativeManager.h"
#include "game/flow/GameManager.h"
#include "game/core/PauseManager.h"
#include "game/core/SaveData.h"
#include "game/core/SaveManager.h"
#include "game/core/SceneLoader.h"
#include "game/core/SceneNames.h"
#include "game/player/PlayerHealth.h"
#include "game/economy/MoneyManager.h"
#include "game/services/AnalyticsEventsManager.h"
#include "game/ui/CoffeeBreakWindow.h"
#include "game/ui/PauseWindow.h"
#include "game/ui/UiWindowsManager.h"

#include <algorithm>
#include <functional>

namespace {
bool AdsAllowed() {
    const auto* creative = Managers::CreativeManager::Instance();
    return creative && creative->AdEnabled;
}

hf::Subscription OnClick(const hf::Handle<hf::Button>& button, std::function<void()> action) {
    auto* b = button.Get();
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

void UIManager::Start() {
    gameOverSub_ = GameManager::onGameOver.Subscribe([this] { ShowGameOverWindow(); });
    deathSub_ = PlayerHealth::onDeath.Subscribe([this] { HideSome(); });
    adSub_ = hf::AdService::onAdEvent.Subscribe([this](hf::AdKind kind, hf::AdEvent event) {
        if (kind == hf::AdKind::Rewarded && event == hf::AdEvent::Completed) ProgressLoad();
    });
    restartSub_ = OnClick(restartButton, [this] { Restart(); });
    continueSub_ = OnClick(restartFromLastSave, [this] { RestartWithProgress(); });
    pauseSub_ = OnClick(pauseButton, [this] { Pause(); });
    gardenSub_ = OnClick(manageGardenButton, [this] { ShowGardenMenu(); });
    closeShopSub_ = OnClick(closeShop, [this] { CloseShop(); });
    teammateSub_ = OnClick(interactTeamateButton, [this] { ShowTeamateMenu(); });
    speedSub_ = OnClick(speedButton, [this] { SpeedTime(); });
    if (auto* b = speedButton.Get()) b->gameObject().SetActive(false);
    ShowSpeedButton();
    if (auto* o = shopButton.Get())
        if (auto* b = o->GetComponent<hf::Button>()) openShopSub_ = b->onClick.Subscribe([this] { OpenShop(); });
    moneySub_ = MoneyManager::onMoneyChange.Subscribe([this](int money, int) { MoneyChange(money); });
    // The money manager starts first and has told its opening balance already.
    if (const auto* money = MoneyManager::Instance()) MoneyChange(money->GetMoneyCount());
}

void UIManager::EnterGardenBed(const hf::Handle<GardenBed>& bed, bool needShow) {
    if (needShow) currentBed = bed;
    if (auto* b = manageGardenButton.Get()) b->gameObject().SetActive(needShow && !dead_);
}

void UIManager::ShowGardenMenu() {
    auto* bed = currentBed.Get();
    if (!bed) return;
    if (_pauseManager) _pauseManager->Pause(true);
    onShowGardenMenu.Raise(bed);
    if (auto* b = manageGardenButton.Get()) b->gameObject().SetActive(false);
}

void UIManager::ReadyToInteractWithTeammate(const hf::Handle<Teammate>& teammate, bool show) {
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

void UIManager::ShowSpeedButton() {
    if (SaveData::Has("educationshop")) ShowButtonEmmidatly();
}

void UIManager::ShowButtonEmmidatly() {
    auto* b = speedButton.Get();
    if (!b) return;
    b->gameObject().SetActive(true);
    b->color = isSpeedTime ? hf::Color{0.f, 1.f, 0.f, 1.f} : hf::Color{1.f, 1.f, 1.f, 1.f};
}

void UIManager::SpeedTime() {
    if (auto* hub = AnalyticsEventsManager::Instance()) hub->OnSkipDay.Raise();
    isSpeedTime = !isSpeedTime;
    onSpeedTime.Raise(isSpeedTime);
    ShowButtonEmmidatly();
}

void UIManager::CloseShop() {
    if (_pauseManager) _pauseManager->Pause(false);
    if (auto* p = shopPanel.Get()) p->SetActive(false);
}

void UIManager::MoneyChange(int money) {
    if (auto* t = moneyText.Get()) t->text = std::to_string(money);
}

void UIManager::Update() {
    if (hf::Input::GetKeyDown(hf::Key::Escape)) BackButton();
}

void UIManager::ShowCoffeeBreakWindow() {
    if (auto* w = coffeeBreakWindow.Get()) w->Initialize();
}

bool UIManager::IsGameOver() const {
    const auto* w = gameOverWindow.Get();
    return dead_ || (w && w->activeSelf());
}

void UIManager::ShowGameOverWindow() {
    if (auto* w = gameOverWindow.Get()) w->SetActive(true);
    if (auto* b = restartFromLastSave.Get()) b->gameObject().SetActive(SaveData::Has("progress"));
    // A finished game has nothing to pause, and its buttons need a free cursor.
    if (auto* b = pauseButton.Get()) b->gameObject().SetActive(false);
    hf::Input::SetCursorLocked(false);
}

void UIManager::HideSome() {
    dead_ = true;
    for (auto& h : hideOnDeath)
        if (auto* o = h.Get()) o->SetActive(false);
    if (auto* fade = deathFade.Get()) {
        fade->alpha = 0.f;
        fade->gameObject().SetActive(true);
        StartRoutine(FadeOut());
    }
}

hf::Routine UIManager::FadeOut() {
    hf::CanvasGroup* fade = deathFade.Get();
    while (fade && fade->alpha < DeathFadeAlpha) {
        co_await hf::NextFrame();
        fade->alpha = std::min(DeathFadeAlpha, fade->alpha + DeathFadeAlpha * hf::Time::Current().deltaTime / GameManager::GameOverDelay);
    }
}

void UIManager::Restart() {
    if (_pauseManager) _pauseManager->Pause(false);
    SaveManager::DeleteAllForNewGame();
    if (_sceneLoader) _sceneLoader->LoadScene(Scenes::Farm);
    if (auto* hub = AnalyticsEventsManager::Instance()) hub->onRestartGame.Raise();
    if (AdsAllowed()) hf::AdService::ShowInterstitial();
}

void UIManager::RestartWithProgress() {
    if (_pauseManager) _pauseManager->Pause(false);
    if (_sceneLoader) _sceneLoader->LoadScene(Scenes::Farm);
    if (auto* hub = AnalyticsEventsManager::Instance()) hub->onContinueGame.Raise();
    if (AdsAllowed()) hf::AdService::ShowRewarded();
}

void UIManager::ProgressLoad() { SaveData::SetBool("loadprogress", true); }

void UIManager::Pause() {
    auto* windows = windows_.Get();
    if (!_pauseManager || !windows || IsGameOver() || _pauseManager->IsPause() || hf::AdService::IsShowing()) return;
    // Shown before pausing: a window that cannot be made must not leave the game frozen.
    if (!windows->Show<PauseWindow>()) return;
    _pauseManager->Pause(true);
}

void UIManager::BackButton() {
    if (auto* windows = windows_.Get(); windows && windows->HandleButtonBack()) return;
    Pause();
}
