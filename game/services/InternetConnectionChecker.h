#pragma once
// Watches the device's internet reachability every 2 s of real time and says when it changes:
// onConnection(true) when there is no internet, (false) when there is, also from one reachable
// kind to another.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"

class InternetConnectionChecker final : public hf::Component {
public:
    static constexpr float CheckSeconds = 2.f;
    static inline hf::Event<bool> onConnection{"InternetConnectionChecker.onConnection"};

    void Start() override;

private:
    hf::Routine Watch();
};
