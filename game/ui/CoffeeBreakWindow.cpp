/*
 * Runs a short countdown panel and then asks the ad service for an interstitial. Build makes an
 * active holder that carries the component and a hidden panel beneath it, and links the two
 * through handles. Initialize checks the ad switch, fills the timer and starts ShowSequence, which
 * owns the rest of the flow: count, hide, ad.
 */
#include "game/ui/CoffeeBreakWindow.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/services/AdService.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"
#include "game/core/CreativeManager.h"

void CoffeeBreakWindow::Initialize() {
    auto* creative = Managers::CreativeManager::Instance();
    // Without a creative manager, or with ads off, the panel stays hidden as Build left it and no
    // ad is requested.
    if (!creative || !creative->AdEnabled) return;
    _timer = StartTime;
    if (auto* w = window.Get()) w->SetActive(true);
    StartRoutine(ShowSequence());
}

hf::Routine CoffeeBreakWindow::ShowSequence() {
    // With StartTime at 1 the loop runs once: it shows 1, waits a second, drops to 0 and ends. A
    // start of 2.5 would take three passes, at 2.5, 1.5 and 0.5.
    while (_timer > 0.f) {
        if (auto* t = _textTimer.Get()) t->text = hf::Format("{0}", _timer);
        // Real time: the countdown also runs while the game is paused.
        co_await hf::WaitRealtime(1.f);
        _timer -= 1.f;
    }
    // The panel goes off before the ad is requested, so it is not left standing once the ad is
    // over.
    if (auto* w = window.Get()) w->SetActive(false);
    hf::AdService::ShowInterstitial();
}

hf::GameObject* CoffeeBreakWindow::Build(hf::Scene& scene, hf::Transform* parent) {
    auto* holder = scene.CreateGameObject("CoffeeBreakWindow", parent);
    auto* panelObject = scene.CreateGameObject("Panel", &holder->transform());
    auto* panel = panelObject->AddComponent<hf::Panel>();
    panel->Place({0.5f, 0.5f}, {0.f, 0.f}, {520.f, 220.f});
    panel->color = {0.1f, 0.12f, 0.1f, 0.92f};
    panel->blocksPointer = true;
    auto* title = scene.CreateGameObject("Title", &panelObject->transform())->AddComponent<hf::Text>();
    title->Place({0.5f, 0.5f}, {0.f, 50.f}, {480.f, 50.f});
    title->text = "Coffee break!";
    title->fontSize = 36.f;
    auto* timer = scene.CreateGameObject("Timer", &panelObject->transform())->AddComponent<hf::Text>();
    timer->Place({0.5f, 0.5f}, {0.f, -30.f}, {480.f, 70.f});
    timer->fontSize = 56.f;
    timer->id = "CoffeeBreakWindow._textTimer";
    panelObject->SetActive(false);
    // The component sits on the holder, not on the panel, so switching the panel off leaves the
    // routine's owner active.
    auto* w = holder->AddComponent<CoffeeBreakWindow>();
    w->_textTimer = timer;
    w->window = panelObject;
    return holder;
}
