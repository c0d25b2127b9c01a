#pragma once
// How each crop's garden bed grows and looks, read from content/garden.json: how many harvest
// points its row holds, whether a new game owns it, and the shape of its ripe vegetable.
#include "engine/render/Color.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/VegetablesType.h"

#include <glm/glm.hpp>

#include <array>
#include <string>

class ContentFile;

struct BedLook {
    int harvestPoints = 8;  // one row, 6 to 10
    bool boughtAtStart = false;
    hf::PrimitiveMesh shape = hf::PrimitiveMesh::Sphere;
    glm::vec3 scale{0.3f};  // of the ripe vegetable, m
    hf::Color leafColor{0.2f, 0.5f, 0.16f, 1.f};
};

struct GardenData {
    static constexpr int MinHarvestPoints = 6;
    static constexpr int MaxHarvestPoints = 10;

    std::array<BedLook, std::size(kAllCrops)> beds{};
    hf::Color seedlingColor{0.3f, 0.62f, 0.2f, 1.f};
    float seedlingHeight = 0.3f;
    hf::Color outlineColor{1.f, 0.9f, 0.3f, 1.f};
    int pickupEffects = 6;
    std::string plantClip;  // the sound of the farm regrowing

    const BedLook& Of(VegetablesType type) const { return beds[static_cast<std::size_t>(type)]; }

    static GardenData FromContent(const ContentFile& file);
};
