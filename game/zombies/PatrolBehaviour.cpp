/*
 * Patrols in an endless routine: pick a point, let NavAgent walk there, wait until IsBusy falls,
 * then stand for a random time. Init takes the current position as the centre, sets the walking
 * speed and starts the routine; DeInit has two things to end, this routine and the agent's own
 * timed job.
 */
#include "game/zombies/PatrolBehaviour.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/zombies/Enemy.h"
#include "game/zombies/EnemyModel.h"
#include "game/zombies/NavAgent.h"

#include <cmath>

namespace {
// A random direction on the unit sphere with its vertical part removed: shorter near the poles.
glm::vec3 FlatRandomDirection() {
    const float y = hf::Random::Range(-1.f, 1.f);
    const float angle = hf::Random::Range(0.f, 6.28318530718f);
    // At y = 0.6 this is 0.8, so a 10 m patrol radius gives a point 8 m from the centre. The max
    // keeps rounding from putting a negative number under the root.
    const float r = std::sqrt(std::max(0.f, 1.f - y * y));
    return {r * std::cos(angle), 0.f, r * std::sin(angle)};
}
}  // namespace

void PatrolBehaviour::Init() {
    hf::Log::Info(StartMessage);
    originPosition = transform().position();
    if (auto* e = enemy; e && navAgent)
        if (auto* model = e->enemyModel) navAgent->SetSpeed(model->walkSpeed);
    routine_ = StartRoutine(Walk());
}

void PatrolBehaviour::DeInit() {
    StopRoutine(routine_);
    // A patrol move left running would end the next behaviour's path when it arrives.
    if (auto* agent = navAgent) agent->Stop();
}

float PatrolBehaviour::IdleTime() const { return hf::Random::Range(idleTimeRange.x, idleTimeRange.y); }

glm::vec3 PatrolBehaviour::GetPatrolPoint() {
    const glm::vec3 here = transform().position();
    glm::vec3 candidate = here;
    for (int i = 0; i < moveAttempts; ++i) {
        candidate = originPosition + FlatRandomDirection() * patrolRadius;
        // A radius of 10 m and a ratio of 0.5 ask for at least 5 m from here. The cheap distance
        // test spares a path search, and the 0 accepts a complete path of any length.
        if (glm::distance(candidate, here) >= minDistanceRatio * patrolRadius && navAgent && navAgent->CanMoveTo(candidate, 0.f))
            return candidate;
    }
    return candidate;
}

hf::Routine PatrolBehaviour::Walk() {
    auto busy = [this] { return navAgent && navAgent->IsBusy; };
    if (auto* e = enemy) e->onWalk.Raise();
    for (;;) {
        if (patrolRadius > 0.f) {
            if (auto* e = enemy) e->onWalk.Raise();
            if (navAgent) navAgent->MoveToPositionAsync(GetPatrolPoint());
            co_await hf::WaitWhile(busy);
            if (auto* e = enemy) e->onStop.Raise();
        } else if (idleTimeRange.y > 0.f) {
            if (navAgent) navAgent->TurnToDirectionAsync(FlatRandomDirection());
            co_await hf::WaitWhile(busy);
        }
        // Shared by both branches; with neither taken, this is the loop's only wait.
        co_await hf::WaitSeconds(IdleTime());
    }
}
