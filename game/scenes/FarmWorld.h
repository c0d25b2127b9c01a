#pragma once
// The farm scene's world and the player's HUD, from the game's content.
namespace hf {
class Scene;
class Transform;
}  // namespace hf
class DayNightManager;

namespace FarmWorld {

// The level, its look and sun, the player and the main camera behind it.
void Build(hf::Scene& scene);
// The player's parts of the HUD canvas.
void BuildHud(hf::Scene& scene, hf::Transform& hud);
// The sun, the moon and the sky that turns them with the clock.
void BuildSky(hf::Scene& scene, DayNightManager& clock);

}  // namespace FarmWorld
