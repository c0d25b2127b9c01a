/*
 * Turns each connection event into the panel's visibility and, through the pause manager, into a
 * pause that is taken when the problem starts and given back when it ends.
 */
#include "game/ui/ProblemPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "game/core/PauseManager.h"
#include "game/services/InternetConnectionChecker.h"

void ProblemPanel::Inject(hf::Services& services) { pauseManager_ = services.Resolve<PauseManager>(); }

void ProblemPanel::Start() {
    connectionSub_ = InternetConnectionChecker::onConnection.Subscribe([this](bool isProblem) { Problem(isProblem); });
}

void ProblemPanel::Problem(bool isProblem) {
    hf::Log::Info(std::string(isProblem ? "True" : "False") + LogSuffix);
    if (auto* p = problemPanel.Get()) p->SetActive(isProblem);
    // Without a pause manager the panel still shows and hides; only the pausing is skipped.
    if (!pauseManager_) return;
    // Only a pause this panel made is lifted: one the player or a window holds stays.
    if (isProblem && !pauseManager_->IsPause()) {
        pauseManager_->Pause(true);
        paused_ = true;
    } else if (!isProblem && paused_) {
        pauseManager_->Pause(false);
        paused_ = false;
    }
}
