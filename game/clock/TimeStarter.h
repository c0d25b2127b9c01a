#pragma once
// A panel that holds the game paused until the player starts the day.
#include "engine/core/Component.h"
#include "engine/core/Event.h"

class PauseManager;

class TimeStarter final : public hf::Component {
public:
    static inline hf::Event<> onReadyToSpeedTime{"TimeStarter.onReadyToSpeedTime"};

    void Inject(hf::Services& services) override;
    void OnEnable() override;
    void StartTime();

private:
    PauseManager* pauseManager_ = nullptr;
};
