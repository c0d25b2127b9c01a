/*
 * Turns the garden content file into a GardenData: the look section first, then one entry under
 * beds for each crop, found by the crop's enum name. A bad value is reported through Fail with the
 * field that holds it, and the last check looks at the beds as a whole.
 */
#include "game/farm/GardenData.h"

#include "game/content/ContentFile.h"
#include "game/content/ContentNode.h"

#include <string>

namespace {
hf::PrimitiveMesh ParseShape(const ContentNode& bed) {
    const std::string text = bed.Text("shape");
    const struct {
        const char* name;
        hf::PrimitiveMesh mesh;
    } shapes[] = {{"Sphere", hf::PrimitiveMesh::Sphere}, {"Capsule", hf::PrimitiveMesh::Capsule},
                  {"Cone", hf::PrimitiveMesh::Cone},     {"Cylinder", hf::PrimitiveMesh::Cylinder},
                  {"Box", hf::PrimitiveMesh::Box}};
    for (const auto& s : shapes)
        if (text == s.name) return s.mesh;
    // Nothing is returned after this, so Fail must not come back. Names match by exact case: "box"
    // ends here.
    bed.Fail("shape", "must be Sphere, Capsule, Cone, Cylinder or Box, not \"" + text + "\"");
}
}  // namespace

GardenData GardenData::FromContent(const ContentFile& f) {
    GardenData d;
    const ContentNode look(f, "look");
    d.seedlingColor = look.Color("seedlingColor");
    d.seedlingHeight = static_cast<float>(look.Number("seedlingHeight", 0.05, 2.0));
    d.outlineColor = look.Color("outlineColor");
    d.plantClip = look.Text("plantClip");
    d.pickupEffects = f.Integer("pickupEffects", 1, 64);
    int owned = 0;
    for (VegetablesType t : kAllCrops) {
        const ContentNode bed(f, "beds." + std::string(EnumName(t)));
        // Filed by enum value, the same index Of uses to look a crop up.
        BedLook& b = d.beds[static_cast<std::size_t>(t)];
        b.harvestPoints = bed.Integer("harvestPoints", MinHarvestPoints, MaxHarvestPoints);
        b.boughtAtStart = f.Bool(bed.path() + ".boughtAtStart");
        b.shape = ParseShape(bed);
        b.scale = bed.Vec3("scale");
        b.leafColor = bed.Color("leafColor");
        // A true flag adds 1, so owned ends as the number of beds a new game starts with.
        owned += b.boughtAtStart;
    }
    if (owned == 0) f.Fail("beds", "must give a new game at least one bed (boughtAtStart)");
    return d;
}
