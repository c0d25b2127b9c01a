/*
 * Builds the whole farm layout from the level file in one pass, section by section, checking
 * values as it reads them. Number and Integer are given the range they accept; rules that tie
 * values together, such as a spawn point against a fence, are tested here and reported through
 * Fail on the node concerned. Order matters: the main fence is read before the things placed
 * against it, and the forest fence before the forest's own points. Inside is the shared test for
 * both.
 */
#include "game/level/FarmLayout.h"

#include "game/content/ContentFile.h"
#include "game/content/ContentNode.h"

#include <algorithm>
#include <cmath>

namespace {

FenceSide ReadSide(const ContentNode& n, const std::string& field) {
    const std::string s = n.Text(field);
    if (s == "south") return FenceSide::South;
    if (s == "north") return FenceSide::North;
    if (s == "west") return FenceSide::West;
    if (s == "east") return FenceSide::East;
    // Nothing is returned after this, so Fail must not come back. Only the four lower-case words
    // are accepted.
    n.Fail(field, "must be south, north, west or east (got " + s + ")");
}

// Strictly inside: with a centre of 0 and a size of 40, 19.9 passes and 20 does not, so a point
// right on the fence line counts as outside. Gates make no difference.
bool Inside(const FenceData& f, glm::vec2 p) {
    return std::abs(p.x - f.center.x) < f.size.x * 0.5f && std::abs(p.y - f.center.y) < f.size.y * 0.5f;
}

FenceData ReadFence(const ContentNode& n) {
    FenceData f;
    f.center = n.Vec2("center");
    f.size = n.Vec2("size");
    if (f.size.x < 2.f || f.size.y < 2.f || f.size.x > 1000.f || f.size.y > 1000.f)
        n.Fail("size", "must be from 2 to 1000 m each way");
    f.height = static_cast<float>(n.Number("height", 0.3, 10.0));
    f.postSpacing = static_cast<float>(n.Number("postSpacing", 0.5, 20.0));
    f.color = n.Color("color");
    for (const ContentNode& g : n.List("gates").Items()) {
        GateData gate;
        gate.name = g.Text("name");
        gate.side = ReadSide(g, "side");
        gate.width = static_cast<float>(g.Number("width", 1.0, 50.0));
        // Half the length of the gate's own side: the x extent for south and north, the z extent
        // for west and east. The side must be read first, as the offset's range depends on it.
        const float half = (gate.side == FenceSide::South || gate.side == FenceSide::North ? f.size.x : f.size.y) * 0.5f;
        gate.offset = static_cast<float>(g.Number("offset", -half, half));
        // Keeps at least 0.5 m of fence between the opening and the corner. On a 20 m side half is
        // 10, so a 4 m gate may sit up to 7.5 m from the middle: 7.5 + 2 = 9.5.
        if (std::abs(gate.offset) + gate.width * 0.5f > half - 0.5f) g.Fail("offset", "puts the gate past the corner");
        f.gates.push_back(gate);
    }
    return f;
}

glm::vec2 XZ(const glm::vec3& p) { return {p.x, p.z}; }

}  // namespace

ZoneData ZoneData::FromContent(const ContentNode& n) {
    ZoneData z;
    z.center = n.Vec3("center");
    z.size = n.Vec3("size");
    if (z.size.x <= 0.f || z.size.y <= 0.f || z.size.z <= 0.f) n.Fail("size", "must be > 0 each way");
    return z;
}

// The y of these 2D vectors is world z: with center.y 5 and size.y 20, south lies at z = -5 and
// north at z = 15.
float FenceData::SideLine(FenceSide side) const {
    switch (side) {
        case FenceSide::South: return center.y - size.y * 0.5f;
        case FenceSide::North: return center.y + size.y * 0.5f;
        case FenceSide::West: return center.x - size.x * 0.5f;
        case FenceSide::East: return center.x + size.x * 0.5f;
    }
    return 0.f;
}

// Gives the first match, or null for an unknown name. The pointer leads into buildings, so it
// holds only while that list and its layout stay in place.
const BuildingData* FarmLayout::Building(const std::string& name) const {
    for (const auto& b : buildings)
        if (b.name == name) return &b;
    return nullptr;
}

FarmLayout FarmLayout::FromContent(const ContentFile& f) {
    FarmLayout d;
    const ContentNode look(f, "look");
    d.skyColor = look.Color("skyColor");
    d.fogColor = look.Color("fogColor");
    d.fogDensity = static_cast<float>(look.Number("fogDensity", 0.0, 1.0));

    const ContentNode nav(f, "navMesh");
    d.navMesh.cellSize = static_cast<float>(nav.Number("cellSize", 0.05, 2.0));
    d.navMesh.cellHeight = static_cast<float>(nav.Number("cellHeight", 0.05, 2.0));
    d.navMesh.agentRadius = static_cast<float>(nav.Number("agentRadius", 0.0, 5.0));
    d.navMesh.agentHeight = static_cast<float>(nav.Positive("agentHeight"));
    d.navMesh.agentMaxClimb = static_cast<float>(nav.Number("agentMaxClimb", 0.0, 5.0));

    for (const ContentNode& g : ContentNode(f, "grounds").Items(1)) {
        GroundData ground;
        ground.name = g.Text("name");
        ground.center = g.Vec2("center");
        ground.size = g.Vec2("size");
        if (ground.size.x <= 0.f || ground.size.y <= 0.f) g.Fail("size", "must be > 0 each way");
        ground.color = g.Color("color");
        d.grounds.push_back(ground);
    }

    // Must come before the buildings, beds and spawn points, whose checks use d.fence; until this
    // line it is still the 10 m default.
    d.fence = ReadFence(ContentNode(f, "fence"));
    // ReadFence accepts a fence without gates, so the farm's need for one is checked here; the
    // chicken yard and the forest have no such rule.
    if (d.fence.gates.empty()) f.Fail("fence.gates", "must hold at least one gate");

    for (const ContentNode& b : ContentNode(f, "buildings").Items(3)) {
        BuildingData building;
        building.name = b.Text("name");
        building.center = b.Vec2("center");
        building.size = b.Vec3("size");
        if (building.size.x <= 0.f || building.size.y <= 0.f || building.size.z <= 0.f) b.Fail("size", "must be > 0 each way");
        building.yaw = static_cast<float>(b.Number("yaw", -360.0, 360.0));
        building.wallColor = b.Color("wallColor");
        building.roofColor = b.Color("roofColor");
        // Only the centre is tested; size and yaw play no part.
        if (!Inside(d.fence, building.center)) b.Fail("center", "must lie inside the fence");
        d.buildings.push_back(building);
    }
    // Waits until the list is complete, since the three may stand anywhere among the other
    // buildings.
    for (const char* needed : {"House", "Barn", "Shop"})
        if (!d.Building(needed)) f.Fail("buildings", std::string("must hold a building named ") + needed);

    for (const ContentNode& t : ContentNode(f, "trees").Items()) {
        TreeData tree;
        tree.position = t.Vec2("position");
        tree.scale = static_cast<float>(t.Number("scale", 0.2, 5.0));
        d.trees.push_back(tree);
    }

    const ContentNode player(f, "player");
    d.playerStart = player.Vec3("start");
    d.playerYaw = static_cast<float>(player.Number("yaw", -360.0, 360.0));
    d.cameraOffset = player.Vec3("cameraOffset");
    d.cameraLookAt = player.Vec3("cameraLookAt");
    if (!Inside(d.fence, XZ(d.playerStart))) player.Fail("start", "must lie inside the fence");

    d.houseDoor = ContentNode(f, "houseDoor").AsVec3();
    d.shopZone = ZoneData::FromContent(ContentNode(f, "shopZone"));

    const auto beds = ContentNode(f, "gardenBeds").Items(std::size(kAllCrops));
    // Sized before the loop because entries may come in any order: each goes to the slot of its
    // crop's enum value, which puts the list in crop order.
    d.gardenBeds.resize(std::size(kAllCrops));
    std::vector<bool> seen(std::size(kAllCrops), false);
    for (const ContentNode& b : beds) {
        const auto crop = ParseVegetablesType(b.Text("crop"));
        if (!crop) b.Fail("crop", "must name a crop (" + b.Text("crop") + " is none)");
        const auto i = static_cast<std::size_t>(*crop);
        // A repeat would overwrite the slot the first entry filled.
        if (seen[i]) b.Fail("crop", "is given twice");
        seen[i] = true;
        GardenBedSiteData& site = d.gardenBeds[i];
        site.crop = *crop;
        site.center = b.Vec2("center");
        site.size = b.Vec2("size");
        if (site.size.x <= 0.f || site.size.y <= 0.f) b.Fail("size", "must be > 0 each way");
        if (!Inside(d.fence, site.center)) b.Fail("center", "must lie inside the fence");
    }

    for (const ContentNode& s : ContentNode(f, "zombieSpawnPoints").Items(4)) {
        SpawnPointData point;
        point.position = s.Vec3("position");
        point.openFromNight = s.Integer("openFromNight", 0, 1000);
        // Height is dropped for this test, and a point right on the fence line passes as outside.
        if (Inside(d.fence, XZ(point.position))) s.Fail("position", "must lie outside the fence");
        d.zombieSpawnPoints.push_back(point);
    }
    for (const ContentNode& b : ContentNode(f, "bossPoints").Items(1)) {
        const glm::vec3 p = b.AsVec3();
        if (Inside(d.fence, XZ(p))) b.Fail("", "must lie outside the fence");
        d.bossPoints.push_back(p);
    }

    d.teammateDoor = ZoneData::FromContent(ContentNode(f, "teammateDoor"));
    d.chickenYard = ReadFence(ContentNode(f, "chickenYard"));
    if (!Inside(d.fence, d.chickenYard.center)) f.Fail("chickenYard.center", "must lie inside the fence");

    const ContentNode forest(f, "forest");
    // Read first, because the spawn points and the reward point below are checked against this
    // fence, not the farm's.
    d.forest.fence = ReadFence(forest.Child("fence"));
    d.forest.treeSpacing = static_cast<float>(forest.Number("treeSpacing", 2.0, 50.0));
    d.forest.treeMargin = static_cast<float>(forest.Number("treeMargin", 0.0, 20.0));
    for (const ContentNode& c : forest.List("clearings").Items()) {
        ClearingData clearing;
        clearing.center = c.Vec2("center");
        clearing.radius = static_cast<float>(c.Positive("radius"));
        d.forest.clearings.push_back(clearing);
    }
    for (const ContentNode& s : forest.List("spawnPoints").Items(1)) {
        const glm::vec3 p = s.AsVec3();
        if (!Inside(d.forest.fence, XZ(p))) s.Fail("", "must lie inside the forest fence");
        d.forest.spawnPoints.push_back(p);
    }
    d.forest.entranceZone = ZoneData::FromContent(forest.Child("entranceZone"));
    d.forest.rewardPoint = forest.Vec3("rewardPoint");
    if (!Inside(d.forest.fence, XZ(d.forest.rewardPoint))) forest.Fail("rewardPoint", "must lie inside the forest fence");
    d.forest.backBorder = ZoneData::FromContent(forest.Child("backBorder"));
    d.forest.frontBorder = ZoneData::FromContent(forest.Child("frontBorder"));
    return d;
}
