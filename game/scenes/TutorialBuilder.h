#pragma once
// Builds the four tutorial courses of the farm scene from content/tutorial.json: the farm course's
// panels, world pointers, their chain and the compass; the fingers of the shop, speed-up and aim
// courses; and the links between them and the HUD. Runs after the garden and the shop are built.
#include "engine/core/Scene.h"

struct GameContent;

namespace TutorialBuilder {

void Build(hf::Scene& scene, const GameContent& content);

}  // namespace TutorialBuilder
