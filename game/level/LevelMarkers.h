#pragma once
// Markers the level leaves for the systems that use its points.
#include "engine/core/Component.h"
#include "game/core/VegetablesType.h"

#include <glm/glm.hpp>

// A zombie spawn point outside the fence; waves use the points open by their night.
class SpawnPoint final : public hf::Component {
public:
    int index = 0;
    int openFromNight = 0;
};

// Where a crop's garden bed can be bought and grown.
class GardenBedSite final : public hf::Component {
public:
    VegetablesType crop = VegetablesType::Non;
    glm::vec2 size{3.f};  // m, (x, z)
};
