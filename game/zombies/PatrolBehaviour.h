#pragma once
// Patrol: walks between random reachable points around the spot where it began, standing a while
// at each; with no radius it only turns about now and then.
#include "game/zombies/EnemyBehaviour.h"

#include <glm/glm.hpp>

class PatrolBehaviour final : public EnemyBehaviour {
public:
    static constexpr const char* StartMessage = "Состояние патрулирования";

    glm::vec2 idleTimeRange{0.f};  // s
    glm::vec3 originPosition{0.f};
    int moveAttempts = 30;
    float patrolRadius = 10.f;      // m
    float minDistanceRatio = 0.5f;  // of the radius

    void Init() override;
    void DeInit() override;
    const char* Name() const override { return "patrol"; }

    // A reachable point on the circle round the origin, far enough from here; the last try when
    // none is, and here with no tries.
    glm::vec3 GetPatrolPoint();

private:
    hf::Routine Walk();
    float IdleTime() const;
    hf::RoutineId routine_ = 0;
};
