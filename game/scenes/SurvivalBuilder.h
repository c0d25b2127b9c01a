#pragma once
// The forest run of the farm scene: its manager and reward spawner on the level's forest points,
// the entrance and the forest volume, the transporter, and the survival windows.
namespace hf {
class Scene;
}

namespace SurvivalBuilder {

// Needs the level, the player and the clock built already.
void Build(hf::Scene& scene);

}  // namespace SurvivalBuilder
