#pragma once
// The one player of the farm scene: where zombies, teammates and flying pickups head for. It also
// lets tools see the player (the "Player" state section) and put it somewhere (`teleport`).
#include "engine/core/DebugRegistry.h"
#include "game/core/pool/Singleton.h"

#include <glm/glm.hpp>

#include <optional>

class PlayerInstance final : public Singleton<PlayerInstance> {
public:
    static glm::vec3 Position();

    // Warps the player: its controller is switched off for the move, so nothing is swept on the way.
    void Teleport(const glm::vec3& position, std::optional<float> yawDegrees);

    void Start() override;

private:
    hf::DebugState state_;
    hf::DevCommand teleportCommand_;
};
