#pragma once
// Attack: stands still and turns to face the player, once per start.
#include "game/zombies/EnemyBehaviour.h"

#include <glm/gtc/quaternion.hpp>

class AttackBehaviour final : public EnemyBehaviour {
public:
    static constexpr float TurnRate = 100.f;           // slerp factor per second of frame time
    static constexpr float StoppingDistance = 1.f;     // m, left on the agent afterwards

    void Init() override;
    void DeInit() override;
    const char* Name() const override { return "attack"; }

private:
    hf::Routine Face(glm::quat target);
    hf::RoutineId routine_ = 0;
};
