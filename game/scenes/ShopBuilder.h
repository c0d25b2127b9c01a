#pragma once
// The farm's shop: the manager with the catalogue, its window with both tabs, the card and row
// looks, the zone at the shop with its open/closed sign, and the HUD's shop button and close.
namespace hf {
class Scene;
}
struct GameContent;

namespace ShopBuilder {

// Call after the level and the HUD are built.
void Build(hf::Scene& scene, const GameContent& content);

}  // namespace ShopBuilder
