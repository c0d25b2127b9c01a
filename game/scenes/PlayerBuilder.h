#pragma once
// Builds the player: body, controller, pick-up volume, health, the automatic trigger, the carried
// vegetables and the arsenal on its hand; and the player's part of the HUD.
#include <glm/glm.hpp>

namespace hf {
class GameObject;
class Scene;
class Transform;
}  // namespace hf
struct GameContent;

namespace PlayerBuilder {

hf::GameObject* BuildPlayer(hf::Scene& scene, const GameContent& content, glm::vec3 position, float yawDegrees);
// Health bar, blood flash, crop icons and the eat button on the HUD canvas.
void BuildHud(hf::Scene& scene, hf::Transform& hud, const GameContent& content);

}  // namespace PlayerBuilder
