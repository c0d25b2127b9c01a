/*
 * Chases the player with a routine that steers the agent at every StepInterval and hands over to
 * the Angry behaviour once the zombie is near the last point. Look writes that point to
 * EnemyLastPointSaver and Pursue measures the distance to it.
 */
#include "game/zombies/FindPlayerBehaviour.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/navigation/NavMeshAgent.h"
#include "game/player/PlayerInstance.h"
#include "game/zombies/AngryBehaiviour.h"
#include "game/zombies/Enemy.h"
#include "game/zombies/EnemyLastPointSaver.h"
#include "game/zombies/EnemyModel.h"
#include "game/zombies/NavAgent.h"

void FindPlayerBehaviour::Init() {
    if (auto* e = enemy; e && navAgent)
        if (auto* model = e->enemyModel) navAgent->SetSpeed(model->runSpeed);
    routine_ = StartRoutine(Pursue());
}

void FindPlayerBehaviour::DeInit() { StopRoutine(routine_); }

void FindPlayerBehaviour::Look() {
    hf::NavMeshAgent* agent = navAgent ? navAgent->agent : nullptr;
    const hf::NavMesh* mesh = hf::NavMesh::Current();
    if (!agent || !mesh) return;
    const glm::vec3 player = PlayerInstance::Position();
    hf::NavMeshHit hit;
    // The player's own position is stored, but the agent is sent to the sampled mesh point. When
    // the sample fails, the stored point is left alone and becomes the goal.
    if (mesh->SamplePosition(player, MeshReach, hit)) {
        EnemyLastPointSaver::SetLastPoint(player);
        if (agent->isOnNavMesh()) agent->SetDestination(hit.position);
    } else {
        agent->SetDestination(EnemyLastPointSaver::GetLastPoint());
    }
}

hf::Routine FindPlayerBehaviour::Pursue() {
    if (auto* e = enemy) e->onRun.Raise();
    for (;;) {
        Look();
        co_await hf::WaitSeconds(StepInterval);
        const glm::vec3 d = transform().position() - EnemyLastPointSaver::GetLastPoint();
        // The draw is compared with a squared distance: 9 means closer than 3 m, 16 closer than 4
        // m.
        if (glm::dot(d, d) < static_cast<float>(hf::Random::Range(ArriveMin, ArriveMax + 1))) {
            // Switching away ends this routine; nothing may run after it.
            if (auto* e = enemy) e->InitBehaivour(e->Angry);
            co_return;
        }
    }
}
