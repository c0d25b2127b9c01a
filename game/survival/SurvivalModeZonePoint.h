#pragma once
// The forest entrance: a trigger where the player is offered the run (or told to get the revolver
// first, or to finish the zombies off), and the two barriers it moves. Starting a run closes the
// way back to the farm and stops the clock; a passed level opens it again; leaving the forest
// afterwards closes the forest and lets the clock run.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

namespace hf {
class GameObject;
}
namespace UI {
class AllEnemiesKilledWindow;
class SurvivalModeWelcomeWindow;
}  // namespace UI
class AnalyticsEventsManager;
class DayNightManager;
class InventoryManager;

namespace Managers {

class SurvivalModeManager;

class SurvivalModeZonePoint final : public hf::Component {
public:
    hf::Handle<UI::SurvivalModeWelcomeWindow> _survivalModeWelcomeWindow;
    hf::Handle<hf::GameObject> _backBorder;   // closes the way to the farm
    hf::Handle<hf::GameObject> _frontBorder;  // closes the forest
    hf::Handle<hf::GameObject> _killAllEnemiesWindow, _buyRevolverWindow;
    hf::Handle<UI::AllEnemiesKilledWindow> _allEnemiesKilledWindow;
    hf::Handle<DayNightManager> _dayNightManager;
    hf::Handle<SurvivalModeManager> _survivalModeManager;
    hf::Handle<InventoryManager> _inventoryManager;

    bool IsLevelPassed() const { return _isLevelPassed; }

    // Starts a run.
    void CloseFarmZone();
    // Every zombie of the run is down.
    void OpenFarmZone();
    // The player has left the forest after a pass.
    void CloseForestZone();

    void Start() override;
    void OnTriggerEnter(hf::Collider& other) override;
    void OnTriggerStay(hf::Collider& other) override;
    void OnTriggerExit(hf::Collider& other) override;

private:
    bool ModeStarted() const;
    bool HasRevolver() const;
    static void SetActive(const hf::Handle<hf::GameObject>& object, bool active);

    bool _isLevelPassed = false;
    hf::Subscription passedSub_;
};

}  // namespace Managers
