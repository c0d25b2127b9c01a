#pragma once
// A candidate comes in: he runs to the gate from outside, waits a second while it opens, runs in
// and starts strolling by the shop.
#include "engine/core/Routine.h"
#include "game/teammates/State.h"

#include <glm/glm.hpp>

class BackToZoneAtDay final : public StateOf<BackToZoneAtDay> {
public:
    glm::vec3 target{0.f};
    hf::RoutineId waiterCor = 0;
    bool isFirstTime = true;
    int point = 0;

    const char* Name() const override { return "BackToZoneAtDay"; }
    void Init() override;
    void DeInit() override;
    void Run() override;

private:
    void StepToNextPoint();
};
