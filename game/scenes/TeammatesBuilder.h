#pragma once
// The hired hands of the farm: the cast as figures waiting outside the west gate, the gate's
// door with its leaves, the shop's way points and the gate route, the manager of the roster,
// the card window, and on the HUD the talk button and the roster strip.
namespace hf {
class Scene;
}
struct GameContent;

namespace TeammatesBuilder {

void Build(hf::Scene& scene, const GameContent& content);

}  // namespace TeammatesBuilder
