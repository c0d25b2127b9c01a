/*
 * Gives static callers the player's position, warps the player on request and registers two tool
 * hooks: a state readout and a teleport command. An instance registers the hooks only if it holds
 * the singleton slot after Singleton::Start. The command parses its arguments and then goes
 * through Teleport, so a warp by command follows the same path as one from code.
 */
#include "game/player/PlayerInstance.h"

#include "engine/physics/CharacterController.h"
#include "game/player/PlayerHealth.h"
#include "game/player/PlayerStates.h"
#include "game/player/TPSController.h"

// Without an instance the answer is the world's origin, which a caller cannot tell from a player
// standing there.
glm::vec3 PlayerInstance::Position() {
    auto* p = Instance();
    return p ? p->transform().position() : glm::vec3(0.f);
}

void PlayerInstance::Teleport(const glm::vec3& position, std::optional<float> yawDegrees) {
    auto* controller = gameObject().GetComponent<hf::CharacterController>();
    // Remembered so that a controller that was already off stays off after the warp.
    const bool wasEnabled = controller && controller->enabled();
    if (wasEnabled) controller->SetEnabled(false);
    transform().SetPosition(position);
    if (yawDegrees) {
        transform().SetEulerAngles({0.f, *yawDegrees, 0.f});
        // The view follows its own yaw, not the body's.
        if (auto* tps = gameObject().GetComponent<TPSController>()) tps->TurnView(*yawDegrees);
    }
    if (wasEnabled) controller->SetEnabled(true);
}

void PlayerInstance::Start() {
    Singleton::Start();
    if (Instance() != this) return;
    state_ = hf::DebugState("Player", [this] {
        const glm::vec3 p = transform().position();
        auto* health = gameObject().GetComponent<PlayerHealth>();
        return nlohmann::json{{"position", {p.x, p.y, p.z}},
                              {"heath", health ? health->heath : 0.f},
                              {"isAlive", PlayerStates::isAlive}};
    });
    teleportCommand_ = hf::DevCommand("sim.teleport", [this](const std::vector<hf::CommandArg>& args, std::string& error) {
        if (args.size() != 3 && args.size() != 4) {
            error = "usage: teleport X Y Z [YAW]";
            return false;
        }
        double v[4] = {0, 0, 0, 0};
        for (std::size_t i = 0; i < args.size(); ++i)
            if (!hf::ArgNumber(args, i, v[i], error)) return false;
        // With three arguments this stays empty, so the body and the view keep their heading.
        std::optional<float> yaw;
        if (args.size() == 4) yaw = static_cast<float>(v[3]);
        Teleport({static_cast<float>(v[0]), static_cast<float>(v[1]), static_cast<float>(v[2])}, yaw);
        return true;
    });
}
