#include "game/teammates/CollectVegetables.h"

#include "engine/core/GameObject.h"
#include "engine/navigation/NavMeshAgent.h"
#include "game/player/VegetablesItem.h"
#include "game/teammates/Character.h"
#include "game/teammates/Teammate.h"

void CollectVegetables::Init() {
    character->SetSpeed(character->teammate->mateData.runSpeed);
    character->SetBool("walk", false);
    if (VegetablesItem* v = character->item.Get()) character->GoTo(v->transform().position(), "run");
}

void CollectVegetables::Run() {
    VegetablesItem* v = character->item.Get();
    // Only a vegetable no longer there at all ends his day's picking: one just taken, by him or
    // by the player, is dropped by the radar, whose next report sends him on.
    if (!v) {
        character->FindAllVeg();
        return;
    }
    const glm::vec3 at = v->transform().position();
    if (character->DistanceTo(at) < ReachDistance) {
        character->SetBool("run", false);
        character->SetBool("idle", true);
        return;
    }
    const hf::NavMeshAgent* agent = character->navMeshAgent;
    const bool cutOff = agent && !agent->pathPending() && agent->pathStatus() != hf::NavMeshPathStatus::PathComplete;
    if (cutOff || !character->KeepGoingTo(at)) {
        character->FindAllVeg();
        return;
    }
    character->SetBool("run", true);
    character->SetBool("idle", false);
}

void CollectVegetables::DeInit() {
    character->SetSpeed(character->teammate->mateData.moveSpeed);
    character->SetBool("run", false);
    character->SetBool("walk", false);
    character->SetBool("idle", true);
}
