#include "game/clock/TimeStarter.h"

#include "engine/core/Services.h"
#include "game/core/PauseManager.h"

// Resolved before the panel's first enabling, so the panel pauses on its very first showing.
void TimeStarter::Inject(hf::Services& services) { pauseManager_ = services.Resolve<PauseManager>(); }

void TimeStarter::OnEnable() {
    if (pauseManager_) pauseManager_->Pause(true);
}

void TimeStarter::StartTime() {
    if (pauseManager_) pauseManager_->Pause(false);
    onReadyToSpeedTime.Raise();
}
