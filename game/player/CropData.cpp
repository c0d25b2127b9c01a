/*
 * Reads each crop's healing and colour from the node named after it and stores them at the enum's
 * value, the index Of looks up.
 */
#include "game/player/CropData.h"

#include "game/content/ContentFile.h"
#include "game/content/ContentNode.h"

#include <string>

CropsData CropsData::FromContent(const ContentFile& f) {
    CropsData d;
    for (VegetablesType t : kAllCrops) {
        const ContentNode crop(f, std::string(EnumName(t)));
        CropData& c = d.crops[static_cast<std::size_t>(t)];
        c.healPoints = static_cast<float>(crop.Number("healPoints", 0.0, 10000.0));
        c.color = crop.Color("color");
    }
    return d;
}
