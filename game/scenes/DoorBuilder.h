#pragma once
// The farm's locked buildings with their doors, barriers and bounties, the keys lying on the
// farm, the key manager with the boss's key, and the HUD's door button, key icons and message.
namespace hf {
class Scene;
}
struct GameContent;

namespace DoorBuilder {

// Call after the level and the HUD are built.
void Build(hf::Scene& scene, const GameContent& content);

}  // namespace DoorBuilder
