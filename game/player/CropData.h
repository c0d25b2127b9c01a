#pragma once
// Per-crop tuning and look, read from content/crops.json; one entry for every crop.
#include "engine/render/Color.h"
#include "game/core/VegetablesType.h"

#include <array>

class ContentFile;

struct CropData {
    float healPoints = 10.f;           // hit points one eaten vegetable gives back, >= 0
    hf::Color color{0.8f, 0.2f, 0.1f};  // in-hand model and HUD icon
};

struct CropsData {
    std::array<CropData, std::size(kAllCrops)> crops{};
    const CropData& Of(VegetablesType type) const { return crops[static_cast<std::size_t>(type)]; }

    static CropsData FromContent(const ContentFile& file);
};
