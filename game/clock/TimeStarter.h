#pragma once
// A panel that holds the game paused until the player starts the day.
#include "engine/core/Component.h"
#include "engine/core/Event.h"

class PauseManager;

class TimeStarter final : public hf::Component {
public:
    static inline hf::Event<> onReadyToSpeedTime{"TimeStarter.onReadyToSpeedTime"};

    void OnEnable() override;
    void Start() override;
    void StartTime();

private:
    hf::Services* services_ = nullptr;
    PauseManager* pauseManager_ = nullptr;
    void Inject(hf::Services& services) override { services_ = &services; }
};
