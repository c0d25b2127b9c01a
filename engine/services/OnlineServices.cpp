/*
 * Runs one start-up attempt at a time as a routine and reports its outcome through onInitialized.
 * Without a running frame loop, Initialize settles as failed at once.
 */
#include "engine/services/OnlineServices.h"

#include "engine/services/OperatingSystem.h"

namespace hf {

// The routine's frame points at this object: cancelling it keeps the runner from resuming it.
OnlineServices::~OnlineServices() { attempt_.Cancel(); }

void OnlineServices::Initialize() {
    if (state_ == OnlineServicesState::Initializing) return;
    auto* runner = RoutineRunner::Current();
    if (!runner) {
        Settle(false, "no frame loop is running");
        return;
    }
    state_ = OnlineServicesState::Initializing;
    error_.clear();
    runner->Start(this, Attempt(), attempt_.Token());
}

Routine OnlineServices::Attempt() {
    // The checks come after the wait, so they use the switches as they stand when the attempt
    // settles, not when Initialize was called.
    co_await NextFrame();
    if (failInitialization_) Settle(false, "initialization was set to fail");
    else if (!OperatingSystem::IsReachable()) Settle(false, "the internet is not reachable");
    else Settle(true, {});
}

void OnlineServices::Settle(bool success, std::string error) {
    // State and text are set before the event, so subscribers read the settled values.
    state_ = success ? OnlineServicesState::Initialized : OnlineServicesState::Failed;
    error_ = std::move(error);
    onInitialized.Raise(success, error_);
}

}  // namespace hf
