#pragma once
// The player as the zombies know it, for their tests and benchmarks: a tagged body they can reach
// and bite, with health and states but no controls, camera or arsenal.
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/CharacterController.h"
#include "game/player/PlayerHealth.h"
#include "game/player/PlayerInstance.h"
#include "game/player/PlayerModel.h"
#include "game/player/PlayerStates.h"

#include <glm/glm.hpp>

namespace zombietest {

inline hf::GameObject* BuildStandInPlayer(hf::Scene& scene, glm::vec3 at) {
    auto* player = scene.CreateGameObject("Player");
    player->tag = "Player";
    player->transform().localPosition = at;
    auto* body = player->AddComponent<hf::CharacterController>();
    body->center = {0.f, 0.9f, 0.f};
    body->radius = 0.35f;
    body->height = 1.8f;
    player->AddComponent<PlayerModel>()->playerData.startHealth = 100;
    player->AddComponent<PlayerHealth>();
    player->AddComponent<PlayerStates>();
    player->AddComponent<PlayerInstance>();
    return player;
}

}  // namespace zombietest
