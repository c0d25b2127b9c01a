#pragma once
// The farm's garden: the manager over the level's bed sites, each bed with its crop, harvest
// row, outline and trigger, the pooled vegetable and seedling looks, the pick-up puffs, the bed
// window, the HUD's manage-garden button and the crop clock.
#include "engine/core/Resources.h"

namespace hf {
class Scene;
}
struct GameContent;
enum class VegetablesType;

namespace GardenBuilder {

// Call after the level and the HUD are built.
void Build(hf::Scene& scene, const GameContent& content);

// The pooled looks, registered under these paths on first use.
const hf::Template& VegetableTemplate(VegetablesType crop, const GameContent& content);
const hf::Template& SeedlingTemplate(const GameContent& content);

}  // namespace GardenBuilder
