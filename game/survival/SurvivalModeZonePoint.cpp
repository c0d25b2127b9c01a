/*
 * Turns the player's steps into and out of the entrance trigger into windows, and moves the run
 * through its cycle. CloseFarmZone starts the run, the manager's OnLevelPassed leads to
 * OpenFarmZone, and CloseForestZone then makes the entrance ready for another run. Whether a run
 * is on is asked of the manager each time, while _isLevelPassed covers the stretch between the
 * pass and the player's leaving.
 */
#include "game/survival/SurvivalModeZonePoint.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/clock/DayNightManager.h"
#include "game/flow/Player.h"
#include "game/player/InventoryManager.h"
#include "game/services/AnalyticsEventsManager.h"
#include "game/survival/AllEnemiesKilledWindow.h"
#include "game/survival/SurvivalModeManager.h"
#include "game/survival/SurvivalModeWelcomeWindow.h"

namespace Managers {

namespace {
bool IsPlayer(hf::Collider& other) { return other.gameObject().GetComponent<Player>() != nullptr; }
}  // namespace

void SurvivalModeZonePoint::Start() {
    if (auto* manager = _survivalModeManager.Get()) passedSub_ = manager->OnLevelPassed.Subscribe([this] { OpenFarmZone(); });
}

bool SurvivalModeZonePoint::ModeStarted() const {
    const auto* manager = _survivalModeManager.Get();
    return manager && manager->ModeStarted();
}

bool SurvivalModeZonePoint::HasRevolver() const {
    const auto* inventory = _inventoryManager.Get();
    return inventory && inventory->CheckReceivedWeapon(WeaponName::Revolver);
}

void SurvivalModeZonePoint::SetActive(const hf::Handle<hf::GameObject>& object, bool active) {
    if (auto* o = object.Get()) o->SetActive(active);
}

void SurvivalModeZonePoint::OnTriggerEnter(hf::Collider& other) {
    if (!IsPlayer(other)) return;
    // There is no return here: during a run, a player without the revolver gets both windows.
    if (ModeStarted()) SetActive(_killAllEnemiesWindow, true);
    if (!HasRevolver()) {
        SetActive(_buyRevolverWindow, true);
        return;
    }
    // After a pass the offer stays away until CloseForestZone clears the flag.
    if (!ModeStarted() && !_isLevelPassed)
        if (auto* welcome = _survivalModeWelcomeWindow.Get()) welcome->Show();
}

void SurvivalModeZonePoint::OnTriggerStay(hf::Collider& other) {
    // A run can end while the player stands in the trigger. OnTriggerExit hides this window only
    // during a run, so it has to be taken down here.
    if (IsPlayer(other) && !ModeStarted()) SetActive(_killAllEnemiesWindow, false);
}

void SurvivalModeZonePoint::OnTriggerExit(hf::Collider& other) {
    if (!IsPlayer(other)) return;
    if (ModeStarted()) SetActive(_killAllEnemiesWindow, false);
    if (!HasRevolver()) SetActive(_buyRevolverWindow, false);
    if (auto* welcome = _survivalModeWelcomeWindow.Get()) welcome->Hide();
}

void SurvivalModeZonePoint::CloseFarmZone() {
    // A run already under way is not started again (a second click in the window's fade).
    if (ModeStarted()) return;
    // The barriers swap: the forest opens and the way back shuts before the first zombies are
    // asked for.
    SetActive(_frontBorder, false);
    SetActive(_backBorder, true);
    if (auto* welcome = _survivalModeWelcomeWindow.Get()) welcome->Hide();
    if (auto* clock = _dayNightManager.Get()) clock->OnPauseTime(true);
    if (auto* manager = _survivalModeManager.Get()) manager->StartSpawn();
    if (auto* hub = AnalyticsEventsManager::Instance()) hub->onEnteredSurvivalMode.Raise();
}

void SurvivalModeZonePoint::OpenFarmZone() {
    // Only the back barrier moves. The forest stays open and the clock stays paused until
    // CloseForestZone.
    SetActive(_backBorder, false);
    _isLevelPassed = true;
    if (auto* window = _allEnemiesKilledWindow.Get()) window->Show();
}

void SurvivalModeZonePoint::CloseForestZone() {
    SetActive(_frontBorder, true);
    if (auto* clock = _dayNightManager.Get()) clock->OnPauseTime(false);
    _isLevelPassed = false;
    if (auto* hub = AnalyticsEventsManager::Instance()) hub->onExitedSurvivalMode.Raise();
}

}  // namespace Managers
