/*
 * Runs one delayed hint beside a standing subscription to the player's aiming. Start launches
 * Pointing only if the key "aimEd" is absent; the first aim calls ClickAim, which hides the hint,
 * stores the key and stops the routine if it is still waiting.
 */
#include "game/tutorial/EductionAimManager.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Widget.h"
#include "game/core/SaveData.h"
#include "game/player/TPSController.h"
#include "game/tutorial/Finger.h"

void EductionAimManager::Awake() {
    state_ = hf::DebugState("EductionAimManager", [this] {
        return nlohmann::json{{"done", SaveData::Has("aimEd")}, {"pointing", pointing_}};
    });
    clearCommand_ = hf::DevCommand("EductionAimManager.Clear", hf::DevCommand::NoArgs([this] { Clear(); }));
}

void EductionAimManager::Start() {
    if (auto* i = aimInfo.Get()) i->SetActive(false);
    aimSub_ = TPSController::onAim.Subscribe([this](bool aiming) {
        if (aiming) ClickAim();
    });
    if (!SaveData::Has("aimEd")) routine_ = StartRoutine(Pointing());
}

hf::Routine EductionAimManager::Pointing() {
    co_await hf::WaitSeconds(delay);
    // Past the wait the routine has nothing left to stop, so ClickAim must find 0 here.
    routine_ = 0;
    auto* f = finger.Get();
    auto* button = aimButton.Get();
    if (!f || !button) co_return;
    pointing_ = true;
    if (auto* i = aimInfo.Get()) i->SetActive(true);
    f->Show(true);
    f->MoveTo(*button, moveDuration, [this] {
        if (auto* arrived = finger.Get()) arrived->scale = true;
    });
}

// Aiming during the delay counts too: with a delay of 5 s, an aim at 3 s stops the routine and the
// finger never appears. Later aims end at the key check.
void EductionAimManager::ClickAim() {
    if (SaveData::Has("aimEd")) return;
    pointing_ = false;
    if (auto* f = finger.Get()) f->Show(false);
    if (auto* i = aimInfo.Get()) i->SetActive(false);
    SaveData::SetInt("aimEd", 1);
    if (routine_) StopRoutine(routine_);
    routine_ = 0;
}

// The next aim stores the key again; the finger itself returns only if Start runs without the key.
void EductionAimManager::Clear() { SaveData::Delete("aimEd"); }
