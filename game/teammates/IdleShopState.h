#pragma once
// A candidate strolls between the shop's way points, pausing a few seconds at each.
#include "engine/core/Routine.h"
#include "game/teammates/State.h"

#include <glm/glm.hpp>

class IdleShopState final : public StateOf<IdleShopState> {
public:
    glm::vec2 waittime{3.f, 7.f};  // whole seconds
    float stopDistance = 1.f;
    glm::vec3 target{0.f};
    int currentPoint = -1;  // index into the character's way points
    bool ismove = false;
    hf::RoutineId waiterCor = 0;

    const char* Name() const override { return "IdleShopState"; }
    void Init() override;
    void DeInit() override;
    void Run() override;

private:
    void Move();
};
