/*
 * Halts navigation and turns the zombie on the spot towards where the player stood when the attack
 * began; later movement is not followed. DeInit stops the turn before giving control back to the
 * agent.
 */
#include "game/zombies/AttackBehaviour.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavMeshAgent.h"
#include "game/player/PlayerInstance.h"
#include "game/zombies/NavAgent.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr float kDoneDegrees = 0.01f;

// A quaternion and its negative are the same rotation, hence abs; min keeps rounding above 1 from
// making acos return NaN.
float DegreesBetween(const glm::quat& a, const glm::quat& b) {
    return glm::degrees(2.f * std::acos(std::min(1.f, std::abs(glm::dot(a, b)))));
}
}  // namespace

void AttackBehaviour::Init() {
    if (auto* agent = navAgent) agent->Enable(false);
    const glm::vec3 to = PlayerInstance::Position() - transform().position();
    // Looks at the player on the level: the height difference is left out.
    const glm::quat target = glm::angleAxis(std::atan2(to.x, to.z), glm::vec3(0.f, 1.f, 0.f));
    routine_ = StartRoutine(Face(target));
}

void AttackBehaviour::DeInit() {
    StopRoutine(routine_);
    if (auto* agent = navAgent) {
        agent->Enable(true);
        if (auto* a = agent->agent) a->stoppingDistance = StoppingDistance;
    }
}

hf::Routine AttackBehaviour::Face(glm::quat target) {
    while (DegreesBetween(transform().rotation(), target) > kDoneDegrees) {
        // A 0.004 s frame covers 40% of the remaining turn; from 0.01 s up the factor is capped at
        // 1 and the turn completes at once.
        transform().SetRotation(glm::slerp(transform().rotation(), target, std::min(1.f, TurnRate * hf::Time::Current().deltaTime)));
        co_await hf::NextFrame();
    }
    transform().SetRotation(target);
}
