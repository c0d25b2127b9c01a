#pragma once
// Connects the farm's clock to the subsystems above it, so the clock itself depends on none of
// them: the HUD's speed button, the first shop visit, the first battle and the player's death move
// it; its ad and coffee breaks open the HUD's windows.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

class DayNightManager;
class UIManager;
class CoffeeBreakWindow;

class ClockConnections final : public hf::Component {
public:
    void Connect(DayNightManager& clock, UIManager* uiManager, CoffeeBreakWindow* coffeeBreakWindow);

private:
    void LinkRunningClock();

    hf::Handle<DayNightManager> clock_;
    hf::Handle<UIManager> uiManager_;
    hf::Handle<CoffeeBreakWindow> coffeeBreakWindow_;
    hf::Subscription runningSub_, adBreakSub_, coffeeBreakSub_, speedSub_, firstVisitSub_;
    hf::Subscription firstWaveSub_, deathSub_;
};
