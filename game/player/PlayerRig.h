#pragma once
// The player's figure and what moves it: a primitive body of seven parts posed by an animator,
// the input and movement controller, the pivot the camera views follow and the two views.
#include <glm/glm.hpp>

namespace hf {
class GameObject;
class Scene;
class Transform;
}  // namespace hf
struct PlayerData;

namespace PlayerRig {

inline constexpr int NormalPriority = 10;  // the aiming view rises above it while aiming

// The figure under `player`; returns the right arm, where the hand hangs.
hf::Transform& BuildFigure(hf::Scene& scene, hf::Transform& player, const PlayerData& data);
// The hand holding the weapons, at the end of the arm, pointing along it.
hf::GameObject* BuildHand(hf::Scene& scene, hf::Transform& arm, const PlayerData& data);
// Input, movement controller, animator and the camera views, on the built player.
void AddMovement(hf::Scene& scene, hf::GameObject& player, const PlayerData& data);

}  // namespace PlayerRig
