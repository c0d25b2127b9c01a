#include "game/clock/TimeStarter.h"

#include "engine/core/Services.h"
#include "game/core/PauseManager.h"

void TimeStarter::OnEnable() {
    if (pauseManager_) pauseManager_->Pause(true);
}

// The pause manager arrives after the panel's first enabling, so the panel shown with the scene
// does not pause; every later showing does.
void TimeStarter::Start() {
    if (services_) pauseManager_ = services_->Resolve<PauseManager>();
}

void TimeStarter::StartTime() {
    if (pauseManager_) pauseManager_->Pause(false);
    onReadyToSpeedTime.Raise();
}
