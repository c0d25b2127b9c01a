/*
 * Turns a FarmLayout into scene objects under one root and, in the same pass, fills the FarmLevel
 * component with handles to them and with geometry for the nav mesh. Build creates the component
 * first, then a short-lived Builder adds each piece, so a solid piece gets its collider and its
 * nav shape side by side and both must change together. Awake later feeds the collected geometry
 * to the navigation system, so everything has to be in navGeometry by then. Layout positions given
 * as two numbers are ground coordinates, whose second number becomes world z.
 */
#include "game/level/FarmLevel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/PrimitivePart.h"
#include "game/level/LevelMarkers.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

constexpr float kRailThickness = 0.16f;  // m, a fence's collider and footprint depth
const hf::Color kSoil{0.36f, 0.25f, 0.16f, 1.f};
const hf::Color kFurrow{0.28f, 0.19f, 0.12f, 1.f};
const hf::Color kBark{0.4f, 0.27f, 0.16f, 1.f};
const hf::Color kLeaves{0.18f, 0.42f, 0.16f, 1.f};
const hf::Color kLeavesLight{0.26f, 0.52f, 0.2f, 1.f};
const hf::Color kDoor{0.32f, 0.2f, 0.12f, 1.f};
const hf::Color kGlass{0.3f, 0.42f, 0.5f, 1.f};
const hf::Color kWindowFrame{0.92f, 0.9f, 0.84f, 1.f};
const hf::Color kBarrier{0.7f, 0.16f, 0.12f, 0.6f};

struct Builder {
    hf::Scene& scene;
    FarmLevel& level;

    // The position is local to the parent. Grouping nodes are placed at the origin with no turn,
    // so pieces under them can still use layout coordinates. Yaw is in degrees.
    hf::GameObject* Node(const std::string& name, hf::Transform* parent, glm::vec3 position, float yaw = 0.f) {
        auto* o = scene.CreateGameObject(name, parent);
        o->transform().localPosition = position;
        if (yaw != 0.f) o->transform().SetLocalEulerAngles({0.f, yaw, 0.f});
        return o;
    }

    hf::GameObject* Shape(const std::string& name, hf::Transform* parent, hf::PrimitiveMesh mesh, glm::vec3 position,
                          glm::vec3 scale, hf::Color color) {
        return MakePrimitivePart(scene, *parent, name, mesh, position, scale, color);
    }

    // Centre and size are in the object's own space, so the node's yaw turns the collider too. The
    // size is the full extent, while navGeometry.AddBox takes half extents.
    static void Solid(hf::GameObject& o, glm::vec3 center, glm::vec3 size) {
        auto* c = o.AddComponent<hf::BoxCollider>();
        c->center = center;
        c->size = size;
    }

    void Ground(const GroundData& g, hf::Transform* parent) {
        auto* o = Node(g.name, parent, {g.center.x, 0.f, g.center.y});
        // The plane's scale is a tenth of the size in metres: a ground of 40 by 60 gets scale 4 by
        // 6.
        Shape("Surface", &o->transform(), hf::PrimitiveMesh::Plane, {0.f, 0.f, 0.f}, {g.size.x / 10.f, 1.f, g.size.y / 10.f},
              g.color)->GetComponent<hf::MeshRenderer>()->castShadows = false;
        // One metre thick and centred half a metre down, so the top face lies at y = 0, level with
        // the visible surface.
        Solid(*o, {0.f, -0.5f, 0.f}, {g.size.x, 1.f, g.size.y});
        level.navGeometry.AddGroundQuad({g.center.x, 0.f, g.center.y}, g.size);
    }

    // One straight stretch of fence between corners and gates, from `a` to `b` along the side.
    void FenceRun(const FenceData& f, FenceSide side, float a, float b, hf::Transform* parent) {
        const float length = b - a;
        // A gate that reaches a corner leaves a stretch of zero or negative length, which is
        // dropped here. With half = 10, a gate at offset 9 and 2 wide ends at 10, so the last run
        // has length 0.
        if (length < 0.05f) return;
        const float mid = (a + b) * 0.5f;
        const float line = f.SideLine(side);
        const bool alongX = side == FenceSide::South || side == FenceSide::North;
        // SideLine gives the coordinate that stays fixed along the side: world z for south and
        // north, world x for west and east.
        const glm::vec3 center = alongX ? glm::vec3(f.center.x + mid, 0.f, line) : glm::vec3(line, 0.f, f.center.y + mid);
        // The quarter turn lays the run's local x along world z, so the rails, posts and collider
        // below are written once, along x, for all four sides.
        const float yaw = alongX ? 0.f : 90.f;
        auto* run = Node("FenceRun", parent, center, yaw);
        const float h = f.height;
        Solid(*run, {0.f, h * 0.5f, 0.f}, {length, h, kRailThickness});
        for (float y : {0.35f * h, 0.8f * h})
            Shape("Rail", &run->transform(), hf::PrimitiveMesh::Box, {0.f, y, 0.f}, {length, 0.1f, 0.06f}, f.color);
        // Rounding up keeps the posts no further apart than postSpacing: a run of 7 with spacing 2
        // gets 4 gaps of 1.75 and 5 posts. At least one gap means a post at both ends and no
        // division by zero below.
        const int gaps = std::max(1, static_cast<int>(std::ceil(length / f.postSpacing)));
        for (int i = 0; i <= gaps; ++i) {
            const float x = -length * 0.5f + length * static_cast<float>(i) / static_cast<float>(gaps);
            // The centre is at half the post's height, so it stands on the ground and rises 5%
            // above the collider: for h = 2 it runs from 0 to 2.1.
            Shape("Post", &run->transform(), hf::PrimitiveMesh::Box, {x, h * 0.525f, 0.f}, {0.14f, h * 1.05f, 0.14f}, f.color);
        }
        // The nav box is in world space and knows nothing of the node, so it needs the world
        // centre and the yaw passed again, with half extents.
        level.navGeometry.AddBox(center + glm::vec3(0.f, h * 0.5f, 0.f), {length * 0.5f, h * 0.5f, kRailThickness * 0.5f}, yaw);
    }

    // Walks each side from -half to half, laying a run up to each gate and resuming after it. A
    // side of 20 with a gate at offset 2, 4 wide, gives runs from -10 to 0 and from 4 to 10. The
    // opening gets neither collider nor nav box, so it stays passable.
    void Fence(const FenceData& f, const std::string& name, hf::Transform* parent) {
        auto* fence = Node(name, parent, {0.f, 0.f, 0.f});
        const hf::Color gatePost{f.color.r * 0.7f, f.color.g * 0.7f, f.color.b * 0.7f, 1.f};
        for (FenceSide side : {FenceSide::South, FenceSide::North, FenceSide::West, FenceSide::East}) {
            const bool alongX = side == FenceSide::South || side == FenceSide::North;
            const float half = (alongX ? f.size.x : f.size.y) * 0.5f;
            std::vector<GateData> gates;
            for (const auto& g : f.gates)
                if (g.side == side) gates.push_back(g);
            // The walk needs ascending offsets; otherwise start would jump back and a later run
            // would close an opening already left.
            std::sort(gates.begin(), gates.end(), [](const GateData& l, const GateData& r) { return l.offset < r.offset; });
            float start = -half;
            for (const auto& g : gates) {
                FenceRun(f, side, start, g.offset - g.width * 0.5f, &fence->transform());
                start = g.offset + g.width * 0.5f;
                auto* gate = Node(g.name, &fence->transform(),
                                  alongX ? glm::vec3(f.center.x + g.offset, 0.f, f.SideLine(side))
                                         : glm::vec3(f.SideLine(side), 0.f, f.center.y + g.offset),
                                  alongX ? 0.f : 90.f);
                // The posts are centred on the edges of the opening, so each one covers 0.13 m of
                // it to the eye. They have no collider of their own.
                for (float x : {-g.width * 0.5f, g.width * 0.5f})
                    Shape("GatePost", &gate->transform(), hf::PrimitiveMesh::Box, {x, f.height * 0.7f, 0.f},
                          {0.26f, f.height * 1.4f, 0.26f}, gatePost);
            }
            FenceRun(f, side, start, half, &fence->transform());
        }
    }

    void Building(const BuildingData& b, hf::Transform* parent) {
        auto* o = Node(b.name, parent, {b.center.x, 0.f, b.center.y}, b.yaw);
        const glm::vec3 s = b.size;
        Solid(*o, {0.f, s.y * 0.5f, 0.f}, s);
        auto& t = o->transform();
        Shape("Walls", &t, hf::PrimitiveMesh::Box, {0.f, s.y * 0.5f, 0.f}, s, b.wallColor);
        // A gable roof whose ridge runs along the longer side, overhanging the walls; the boards
        // under its eaves close it from below in the walls' colour.
        const float roof = std::min(s.x, s.z) * 0.45f;
        // A square building counts as having its ridge along z.
        const bool ridgeAlongX = s.x > s.z;
        const glm::vec2 across{ridgeAlongX ? s.z : s.x, ridgeAlongX ? s.x : s.z};  // width, length
        // Measured in the wedge's own axes, with the ridge along z. A 10 by 6 building gives
        // across = (6, 10), a rise of 2.7 and a roof 7.2 wide and 10.8 long, which is then turned
        // by 90 degrees.
        const glm::vec3 roofSize{across.x * 1.2f, roof, across.y * 1.08f};
        auto* roofPart = Shape("Roof", &t, hf::PrimitiveMesh::Wedge, {0.f, s.y + roof * 0.5f, 0.f}, roofSize, b.roofColor);
        if (ridgeAlongX) roofPart->transform().SetLocalEulerAngles({0.f, 90.f, 0.f});
        // The eaves box is not turned with the roof, so its x and z are swapped instead: (10.8,
        // 7.2) in the same example.
        const glm::vec2 footprint = ridgeAlongX ? glm::vec2(roofSize.z, roofSize.x) : glm::vec2(roofSize.x, roofSize.z);
        Shape("Eaves", &t, hf::PrimitiveMesh::Box, {0.f, s.y - 0.04f, 0.f}, {footprint.x, 0.08f, footprint.y}, b.wallColor);
        // The front faces -z, toward the farm's south gate.
        const float wall = -s.z * 0.5f;
        // Door and windows have a preferred size but shrink with small buildings. The coop, 2.4
        // wide and 1.6 high, gets a door 0.72 by 1.28.
        const float doorHeight = std::min(2.2f, s.y * 0.8f);
        Shape("Door", &t, hf::PrimitiveMesh::Box, {0.f, doorHeight * 0.5f, wall - 0.03f}, {std::min(1.6f, s.x * 0.3f), doorHeight, 0.06f}, kDoor);
        for (float x : {-s.x * 0.3f, s.x * 0.3f}) Window({x, s.y * 0.6f, wall}, {std::min(1.2f, s.x * 0.15f), std::min(1.f, s.y * 0.25f)}, t);
        // Only the walls' box goes into the nav geometry; the roof's overhang does not widen the
        // obstacle.
        level.navGeometry.AddBox({b.center.x, s.y * 0.5f, b.center.y}, s * 0.5f, b.yaw);
    }

    // Glass set into the wall at `centre`, a frame standing proud of it and a cross of glazing bars.
    void Window(glm::vec3 centre, glm::vec2 size, hf::Transform& t) {
        constexpr float kFrame = 0.1f, kBar = 0.05f;
        Shape("Window", &t, hf::PrimitiveMesh::Box, centre - glm::vec3(0.f, 0.f, 0.03f), {size.x, size.y, 0.06f}, kGlass);
        // Glass, bars and frame all have their back face on the wall plane and reach 0.06, 0.08
        // and 0.1 m out of it. The different depths keep their front faces from coinciding and
        // flickering.
        const glm::vec3 proud = centre - glm::vec3(0.f, 0.f, 0.05f);
        for (float side : {-1.f, 1.f}) {
            // The top and bottom pieces are longer by two frame widths to fill the corners; the
            // side pieces span just the glass, so the four meet without overlapping.
            Shape("WindowFrame", &t, hf::PrimitiveMesh::Box, proud + glm::vec3(0.f, side * (size.y + kFrame) * 0.5f, 0.f),
                  {size.x + 2.f * kFrame, kFrame, 0.1f}, kWindowFrame);
            Shape("WindowFrame", &t, hf::PrimitiveMesh::Box, proud + glm::vec3(side * (size.x + kFrame) * 0.5f, 0.f, 0.f),
                  {kFrame, size.y, 0.1f}, kWindowFrame);
        }
        const glm::vec3 bars = centre - glm::vec3(0.f, 0.f, 0.04f);
        Shape("GlazingBar", &t, hf::PrimitiveMesh::Box, bars, {kBar, size.y, 0.08f}, kWindowFrame);
        Shape("GlazingBar", &t, hf::PrimitiveMesh::Box, bars, {size.x, kBar, 0.08f}, kWindowFrame);
    }

    // Only the trunk blocks movement, in physics and in the nav mesh alike; the two cones above it
    // are just looks.
    void Tree(glm::vec2 at, float scale, hf::Transform* parent) {
        auto* o = Node("Tree", parent, {at.x, 0.f, at.y});
        const float trunk = 2.4f * scale;
        const float width = 0.35f * scale;
        Solid(*o, {0.f, trunk * 0.5f, 0.f}, {width, trunk, width});
        auto& t = o->transform();
        Shape("Trunk", &t, hf::PrimitiveMesh::Cylinder, {0.f, trunk * 0.5f, 0.f}, {width, trunk * 0.5f, width}, kBark);
        Shape("Crown", &t, hf::PrimitiveMesh::Cone, {0.f, trunk + 1.4f * scale, 0.f}, glm::vec3(2.8f, 3.2f, 2.8f) * scale, kLeaves);
        Shape("Top", &t, hf::PrimitiveMesh::Cone, {0.f, trunk + 2.9f * scale, 0.f}, glm::vec3(1.9f, 2.2f, 1.9f) * scale, kLeavesLight);
        level.navGeometry.AddBox({at.x, trunk * 0.5f, at.y}, {width * 0.5f, trunk * 0.5f, width * 0.5f});
    }

    hf::GameObject* Point(const std::string& name, glm::vec3 at, hf::Transform* parent) { return Node(name, parent, at); }

    // The box is centred on the node and set as a trigger, so it reports overlaps without
    // blocking. It is not added to navGeometry, so paths run through it.
    hf::GameObject* Zone(const std::string& name, const ZoneData& z, hf::Transform* parent) {
        auto* o = Node(name, parent, z.center);
        auto* c = o->AddComponent<hf::BoxCollider>();
        c->size = z.size;
        c->isTrigger = true;
        return o;
    }

    // A barrier the forest run puts up; it stands open until then.
    hf::GameObject* Barrier(const std::string& name, const ZoneData& z, hf::Transform* parent) {
        auto* o = Node(name, parent, z.center);
        o->AddComponent<hf::BoxCollider>()->size = z.size;
        Shape("Look", &o->transform(), hf::PrimitiveMesh::Box, {0.f, 0.f, 0.f}, z.size, kBarrier);
        // The barrier's box never enters navGeometry, so the nav mesh is the same whether it is up
        // or not.
        o->SetActive(false);
        return o;
    }

    void GardenBed(const GardenBedSiteData& site, hf::Transform* parent) {
        auto* o = Node("GardenBed_" + std::string(EnumName(site.crop)), parent, {site.center.x, 0.f, site.center.y});
        auto* marker = o->AddComponent<GardenBedSite>();
        marker->crop = site.crop;
        marker->size = site.size;
        Shape("Soil", &o->transform(), hf::PrimitiveMesh::Box, {0.f, 0.1f, 0.f}, {site.size.x, 0.2f, site.size.y}, kSoil);
        // Each furrow spans 0.195 to 0.225 in height, sunk slightly into the soil, whose top is at
        // 0.2, so no gap shows.
        for (float x : {-site.size.x * 0.25f, site.size.x * 0.25f})
            Shape("Furrow", &o->transform(), hf::PrimitiveMesh::Box, {x, 0.21f, 0.f}, {0.3f, 0.03f, site.size.y * 0.9f}, kFurrow);
        // Handles follow the order of the layout's gardenBeds, so the order of this list rests on
        // the data.
        level.gardenBedSites.emplace_back(o);
    }

    // The arch is parented to the trigger zone, so its parts are placed relative to the zone's
    // centre. For a zone centred at y = 1 and 2 high, base is -1 and height 2.6, which puts the
    // beam at world height 2.6.
    void TeammateDoor(const ZoneData& z, hf::Transform* parent) {
        auto* o = Zone("TeammateDoor", z, parent);
        const bool alongZ = z.size.z >= z.size.x;
        const float span = alongZ ? z.size.z : z.size.x;
        const float height = z.size.y + 0.6f;
        const float base = -z.center.y;  // the arch stands on the ground
        for (float s : {-span * 0.5f, span * 0.5f})
            Shape("DoorPost", &o->transform(), hf::PrimitiveMesh::Box, alongZ ? glm::vec3(0.f, base + height * 0.5f, s) : glm::vec3(s, base + height * 0.5f, 0.f),
                  {0.3f, height, 0.3f}, kDoor);
        // The extra 0.3 m takes the beam to the outer faces of the posts, which are 0.3 thick and
        // centred on the ends of the span.
        Shape("DoorBeam", &o->transform(), hf::PrimitiveMesh::Box, {0.f, base + height, 0.f},
              alongZ ? glm::vec3(0.3f, 0.3f, span + 0.3f) : glm::vec3(span + 0.3f, 0.3f, 0.3f), kDoor);
        level.teammateDoor = o;
    }

    void ChickenYard(const FenceData& f, hf::Transform* parent) {
        auto* yard = Node("ChickenYardArea", parent, {0.f, 0.f, 0.f});
        Fence(f, "ChickenYardFence", &yard->transform());
        // The trigger is inset 0.2 m from the fence line on each side and reaches from the ground
        // to 1 m.
        level.chickenYard = Zone("ChickenYard", {{f.center.x, 0.5f, f.center.y}, {f.size.x - 0.4f, 1.f, f.size.y - 0.4f}},
                                 &yard->transform());
        // The coop in the yard's far corner.
        const glm::vec3 coopSize{2.4f, 1.6f, 2.f};
        // Offsets are from the yard's centre toward +x and +z. With the coop's half size of 1.2 by
        // 1, they leave 0.6 m and 0.5 m to the fence lines.
        const glm::vec2 c = f.center + glm::vec2(f.size.x * 0.5f - 1.8f, f.size.y * 0.5f - 1.5f);
        Building({"Coop", c, coopSize, 0.f, {0.85f, 0.78f, 0.6f, 1.f}, {0.5f, 0.22f, 0.16f, 1.f}}, &yard->transform());
    }

    void Forest(const ForestData& forest, hf::Transform* parent) {
        auto* root = Node("Forest", parent, {0.f, 0.f, 0.f});
        auto& t = root->transform();
        Fence(forest.fence, "ForestFence", &t);
        const FenceData& f = forest.fence;
        const float s = forest.treeSpacing;
        const glm::vec2 lo = f.center - f.size * 0.5f + glm::vec2(forest.treeMargin);
        const glm::vec2 hi = f.center + f.size * 0.5f - glm::vec2(forest.treeMargin);
        // Odd rows are also shifted by half a spacing, so neighbours are equally far apart before
        // the wobble: with spacing 4, rows are 3.46 apart and shifted by 2.
        const float rowStep = s * 0.866f;  // rows of a triangular lattice
        int row = 0;
        for (float z = lo.y; z <= hi.y; z += rowStep, ++row) {
            int col = 0;
            for (float x = lo.x + (row % 2 ? s * 0.5f : 0.f); x <= hi.x; x += s, ++col) {
                // A fixed wobble, so the rows do not look planted.
                const glm::vec2 at{x + static_cast<float>((row * 7 + col * 3) % 5 - 2) * 0.12f * s,
                                   z + static_cast<float>((row * 3 + col * 5) % 5 - 2) * 0.1f * s};
                // The wobble moves a tree by up to 0.24 of the spacing in x and 0.2 in z, which
                // can carry an edge tree into the margin; such a tree is dropped, not clamped.
                if (at.x < lo.x || at.x > hi.x || at.y < lo.y || at.y > hi.y) continue;
                // Tests the final position of the trunk's centre, so a crown may still lean into a
                // clearing.
                const bool cleared = std::any_of(forest.clearings.begin(), forest.clearings.end(),
                                                 [&](const ClearingData& c) { return glm::distance(at, c.center) < c.radius; });
                if (cleared) continue;
                // Row and column choose one of four scales, 0.8, 0.92, 1.04 or 1.16. Nothing here
                // is random, so the same layout gives the same forest.
                Tree(at, 0.8f + 0.12f * static_cast<float>((row * 5 + col * 7) % 4), &t);
            }
        }
        for (std::size_t i = 0; i < forest.spawnPoints.size(); ++i)
            level.forestSpawnPoints.emplace_back(Point("ForestSpawnPoint" + std::to_string(i), forest.spawnPoints[i], &t));
        level.forestEntranceZone = Zone("ForestEntranceZone", forest.entranceZone, &t);
        level.forestRewardPoint = Point("ForestRewardPoint", forest.rewardPoint, &t);
        level.forestBackBorder = Barrier("ForestBackBorder", forest.backBorder, &t);
        level.forestFrontBorder = Barrier("ForestFrontBorder", forest.frontBorder, &t);
    }
};

}  // namespace

FarmLevel* FarmLevel::Build(hf::Scene& scene, const FarmLayout& data) {
    auto* root = scene.CreateGameObject("Level");
    auto* level = root->AddComponent<FarmLevel>();
    // Copied to the component because BuildNavMesh runs later and reads only what is stored there.
    level->navSettings = data.navMesh;
    Builder b{scene, *level};
    auto* t = &root->transform();
    for (const auto& g : data.grounds) b.Ground(g, t);
    b.Fence(data.fence, "Fence", t);
    for (const auto& building : data.buildings) b.Building(building, t);
    for (const auto& tree : data.trees) b.Tree(tree.position, tree.scale, t);
    for (const auto& site : data.gardenBeds) b.GardenBed(site, t);
    level->shopZone = b.Zone("ShopZone", data.shopZone, t);
    b.TeammateDoor(data.teammateDoor, t);
    b.ChickenYard(data.chickenYard, t);
    for (std::size_t i = 0; i < data.zombieSpawnPoints.size(); ++i) {
        auto* p = b.Point("ZombieSpawnPoint" + std::to_string(i), data.zombieSpawnPoints[i].position, t);
        auto* marker = p->AddComponent<SpawnPoint>();
        // The index matches the point's place in zombieSpawnPoints, so a marker can be traced back
        // to its list entry.
        marker->index = static_cast<int>(i);
        marker->openFromNight = data.zombieSpawnPoints[i].openFromNight;
        level->zombieSpawnPoints.emplace_back(p);
    }
    for (std::size_t i = 0; i < data.bossPoints.size(); ++i)
        level->bossPoints.emplace_back(b.Point("BossPoint" + std::to_string(i), data.bossPoints[i], t));
    level->playerStart = b.Point("PlayerStart", data.playerStart, t);
    level->houseDoor = b.Point("HouseDoor", data.houseDoor, t);
    b.Forest(data.forest, t);
    return level;
}

// The geometry is only read and stays on the component, so the mesh can be built again from it.
bool FarmLevel::BuildNavMesh() const {
    auto* nav = hf::NavigationSystem::Current();
    return nav && nav->mesh().Build(navGeometry, navSettings);
}

void FarmLevel::Awake() {
    Take(this);
    // The result is ignored, so a level without a navigation system still goes live, just without
    // a mesh.
    BuildNavMesh();
}

void FarmLevel::OnDestroy() {
    Release(this);
}
