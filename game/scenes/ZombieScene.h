#pragma once
// The farm's zombies: the zombie templates, the night waves on the level's spawn points, the
// first battle with its banner, the highlight volume and the ambush scare.
namespace hf {
class Scene;
}

void BuildZombies(hf::Scene& scene);
