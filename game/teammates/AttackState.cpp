/*
 * Turns a guard towards the character's target each frame and fires once he faces it. Init stops
 * the agent and raises the rifle, and DeInit undoes both. With the target gone or dead, Run does
 * nothing; leaving the state is up to the character.
 */
#include "game/teammates/AttackState.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMeshAgent.h"
#include "game/teammates/Character.h"
#include "game/zombies/Enemy.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

void AttackState::Init() {
    if (auto* agent = character->navMeshAgent) agent->isStopped = true;
    character->SetBool("rifleReady", true);
}

void AttackState::Run() {
    Enemy* enemy = character->target.Get();
    if (!enemy || enemy->IsDead()) return;
    hf::Transform& body = character->transform();
    glm::vec3 to = enemy->transform().position() - body.position();
    to.y = 0.f;
    if (glm::dot(to, to) < 1e-6f) return;
    // quatLookAt points the local -Z axis along its argument, so the negated direction makes +Z
    // face the enemy.
    const glm::quat aim = glm::quatLookAt(glm::normalize(-to), glm::vec3(0.f, 1.f, 0.f));
    // A share of the remaining angle is turned each frame: at 1/60 s and speed 6 it is 0.1, so 60
    // degrees become 54.
    const float t = std::clamp(hf::Time::Current().deltaTime * rotationSpeed, 0.f, 1.f);
    const glm::quat turned = glm::slerp(body.rotation(), aim, t);
    body.SetRotation(turned);
    // A quaternion and its negative are the same rotation, hence the abs; the min keeps rounding
    // above 1 from making acos return NaN.
    const float cosHalf = std::min(1.f, std::abs(glm::dot(turned, aim)));
    const float remaining = glm::degrees(2.f * std::acos(cosHalf));
    character->AimAt(enemy->transform().position());
    if (remaining >= AimTolerance) return;
    OnShoot.Raise();
    character->Trigger("shot");
}

void AttackState::DeInit() {
    if (auto* agent = character->navMeshAgent) agent->isStopped = false;
    character->SetBool("rifleReady", false);
    // A trigger not yet consumed would otherwise play the shot after he has left this state.
    character->ResetTrigger("shot");
}
