#pragma once
// The placeable objects: a look and template per kind, the slot manager with its catalogue and
// HUD row, the rotate, drop and use buttons, the take and use prompt, the hand points on the
// player, the world list with the level's own objects, the fire barrels, and the links to the
// arsenal, the look-at ray and the shop.
namespace hf {
class Scene;
struct Template;
}  // namespace hf
struct GameContent;
enum class TypeInteractible;

namespace PlaceablesBuilder {

// Call after the player, the HUD and the shop are built.
void Build(hf::Scene& scene, const GameContent& content);

// The kind's template, registered under "objects/<kind>" on first use.
const hf::Template& ObjectTemplate(TypeInteractible kind, const GameContent& content);

}  // namespace PlaceablesBuilder
