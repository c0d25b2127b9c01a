#pragma once
// Start-up of the online back ends. Initialize never blocks: the attempt is settled on a later
// frame by a routine of the current run, and onInitialized reports it. It fails when the
// internet is not reachable at that moment, or when set to fail.
#include "engine/core/Event.h"
#include "engine/core/Routine.h"

#include <string>

namespace hf {

enum class OnlineServicesState { Uninitialized, Initializing, Initialized, Failed };

class OnlineServices {
public:
    OnlineServices() = default;
    ~OnlineServices();
    OnlineServices(const OnlineServices&) = delete;
    OnlineServices& operator=(const OnlineServices&) = delete;

    // A call while an attempt is under way joins it; any other call starts a new attempt.
    void Initialize();
    OnlineServicesState state() const { return state_; }
    const std::string& error() const { return error_; }

    // The failure a broken back end would give, for trying the game's error paths.
    void SetFailInitialization(bool fail) { failInitialization_ = fail; }

    // (success, error text); the text is empty on success.
    Event<bool, const std::string&> onInitialized{"OnlineServices.onInitialized"};

private:
    Routine Attempt();
    void Settle(bool success, std::string error);

    OnlineServicesState state_ = OnlineServicesState::Uninitialized;
    std::string error_;
    bool failInitialization_ = false;
    CancellationSource attempt_;
};

}  // namespace hf
