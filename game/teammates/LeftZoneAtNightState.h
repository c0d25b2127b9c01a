#pragma once
// A teammate leaves the farm, at night as a candidate or when dismissed: he walks to the gate
// from inside, waits a second while it opens, walks out to the hiding point and stays there.
#include "engine/core/Routine.h"
#include "game/teammates/State.h"

#include <glm/glm.hpp>

class LeftZoneAtNightState final : public StateOf<LeftZoneAtNightState> {
public:
    glm::vec3 target{0.f};
    hf::RoutineId waiterCor = 0;
    bool isFirstTime = true;
    int point = 0;

    const char* Name() const override { return "LeftZoneAtNightState"; }
    void Init() override;
    void DeInit() override;
    void Run() override;

private:
    void Hide();
};
