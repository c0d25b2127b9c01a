#pragma once
// Persistent listener for the operating system's pause and resume of the application.
#include "engine/core/Component.h"
#include "engine/core/Event.h"

class PauseListener final : public hf::Component {
public:
    hf::Event<bool> PauseEvent{"PauseListener.PauseEvent"};
    void Awake() override;

private:
    hf::Subscription osSub_;
};
