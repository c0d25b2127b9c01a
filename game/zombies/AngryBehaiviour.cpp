/*
 * Halts the zombie, announces the stop and polls until a point of the navigation mesh lies within
 * MeshReach of the player, then starts the chase.
 */
#include "game/zombies/AngryBehaiviour.h"

#include "game/player/PlayerInstance.h"
#include "game/zombies/Enemy.h"
#include "game/zombies/FindPlayerBehaviour.h"
#include "game/zombies/NavAgent.h"

void AngryBehaiviour::Init() {
    if (auto* agent = navAgent) agent->SetSpeed(0.f);
    if (auto* e = enemy) e->onStop.Raise();
    routine_ = StartRoutine(Wait());
}

void AngryBehaiviour::DeInit() { StopRoutine(routine_); }

hf::Routine AngryBehaiviour::Wait() {
    for (;;) {
        hf::NavMeshHit hit;
        const hf::NavMesh* mesh = hf::NavMesh::Current();
        // The first test comes before any wait, so a player already in reach is chased without the
        // one-second delay.
        if (mesh && mesh->SamplePosition(PlayerInstance::Position(), FindPlayerBehaviour::MeshReach, hit)) {
            if (auto* e = enemy) e->ChasePlayer();
            co_return;
        }
        co_await hf::WaitSeconds(CheckInterval);
    }
}
