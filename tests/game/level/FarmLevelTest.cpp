/*
 * Checks the farm level against the layout it is built from. The Farm fixture holds the layout
 * data next to the live scene and its navigation mesh, so tests can compare markers with their
 * entries, probe the ground for walkable places and follow zombie paths through the fence gates.
 * One test moves the player by a developer command. The last needs no scene: it breaks copies of
 * the shipped level file one by one and expects each to be refused.
 */
#include "engine/core/DebugRegistry.h"
#include "engine/core/Resources.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "game/content/ContentFile.h"
#include "game/level/FarmLevel.h"
#include "game/level/LevelMarkers.h"
#include "tests/game/level/LiveFarm.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <functional>
#include <string>

namespace {

struct Farm : leveltest::LiveFarm {
    const FarmLayout& data = gametest::Content().farm;

    FarmLevel& Level() { return *FarmLevel::Instance(); }
    // True when the mesh has a point no farther than within from p. A wider reach makes a "not
    // walkable" check harder to pass: buildings are probed with 1, the thin fence with 0.3 so that
    // the ground beside it is not found.
    bool Walkable(glm::vec3 p, float within = 0.5f) const {
        hf::NavMeshHit hit;
        return nav.mesh().SamplePosition(p, within, hit);
    }
};

// Works on the ground plane, so p.y and center.y hold the world's z. A point exactly on the line
// counts as outside: with size 100 around 0, x = 50 fails 50 < 50.
bool InsideFence(const FenceData& f, glm::vec2 p) {
    return std::abs(p.x - f.center.x) < f.size.x * 0.5f && std::abs(p.y - f.center.y) < f.size.y * 0.5f;
}

TEST(FarmLevel, BuildsEveryPointAndZoneAsANamedMarker) {
    Farm farm;
    FarmLevel& level = farm.Level();
    ASSERT_GE(level.zombieSpawnPoints.size(), 4u);
    for (std::size_t i = 0; i < level.zombieSpawnPoints.size(); ++i) {
        hf::GameObject* p = level.zombieSpawnPoints[i].Get();
        ASSERT_TRUE(p);
        EXPECT_EQ(farm.scene->Find("ZombieSpawnPoint" + std::to_string(i)), p);
        const glm::vec3 at = p->transform().position();
        EXPECT_FALSE(InsideFence(farm.data.fence, {at.x, at.z})) << p->name;
        EXPECT_EQ(p->GetComponent<SpawnPoint>()->openFromNight, farm.data.zombieSpawnPoints[i].openFromNight);
    }
    ASSERT_EQ(level.gardenBedSites.size(), std::size(kAllCrops));
    for (VegetablesType crop : kAllCrops) {
        // The sites are indexed by the crop's enum value, so the order of the beds in the layout
        // file does not matter here.
        hf::GameObject* bed = level.gardenBedSites[static_cast<std::size_t>(crop)].Get();
        EXPECT_EQ(bed->GetComponent<GardenBedSite>()->crop, crop);
        EXPECT_EQ(bed->name, "GardenBed_" + std::string(EnumName(crop)));
    }
    for (hf::GameObject* zone : {level.shopZone.Get(), level.teammateDoor.Get(), level.chickenYard.Get(), level.forestEntranceZone.Get()}) {
        ASSERT_TRUE(zone);
        EXPECT_TRUE(zone->GetComponent<hf::BoxCollider>()->isTrigger) << zone->name;
    }
    EXPECT_FALSE(level.bossPoints.empty());
    EXPECT_FALSE(level.forestSpawnPoints.empty());
    EXPECT_TRUE(level.forestRewardPoint);
    EXPECT_FALSE(level.forestBackBorder->activeSelf()) << "the forest stands open until a run closes it";
    EXPECT_FALSE(level.forestFrontBorder->activeSelf());
    for (const char* name : {"House", "Barn", "Shop", "MainCamera", "Player", "HouseDoor", "PlayerStart"})
        EXPECT_TRUE(farm.scene->Find(name)) << name;
    EXPECT_EQ(farm.scene->Find("Player")->transform().position(), farm.data.playerStart);
    EXPECT_EQ(hf::Camera::main()->gameObject().name, "MainCamera");
}

TEST(FarmLevel, NavMeshCoversTheFarmAndTheForestButNotBuildingsOrFences) {
    Farm farm;
    ASSERT_TRUE(farm.nav.mesh().IsBuilt());
    // Box zones have a 3D centre, so their z is used. The yard, beds and buildings have a flat
    // centre whose y is the world's z. Every probe is put at ground height 0.
    std::vector<std::pair<std::string, glm::vec3>> walkable = {
        {"player start", farm.data.playerStart},
        {"house door", farm.data.houseDoor},
        {"shop zone", {farm.data.shopZone.center.x, 0.f, farm.data.shopZone.center.z}},
        {"chicken yard", {farm.data.chickenYard.center.x, 0.f, farm.data.chickenYard.center.y}},
        {"forest reward", farm.data.forest.rewardPoint},
        {"forest entrance", {farm.data.forest.entranceZone.center.x, 0.f, farm.data.forest.entranceZone.center.z}},
    };
    for (const auto& bed : farm.data.gardenBeds) walkable.push_back({std::string(EnumName(bed.crop)), {bed.center.x, 0.f, bed.center.y}});
    for (const auto& p : farm.data.zombieSpawnPoints) walkable.push_back({"spawn point", p.position});
    for (const auto& p : farm.data.forest.spawnPoints) walkable.push_back({"forest spawn point", p});
    for (const auto& [name, at] : walkable) EXPECT_TRUE(farm.Walkable(at)) << name;

    for (const auto& b : farm.data.buildings) EXPECT_FALSE(farm.Walkable({b.center.x, 0.f, b.center.y}, 1.f)) << b.name;
    const float south = farm.data.fence.SideLine(FenceSide::South);
    EXPECT_FALSE(farm.Walkable({30.f, 0.f, south}, 0.3f)) << "the fence is solid away from its gates";
}

TEST(FarmLevel, ZombiesFromEverySpawnPointReachTheHouseThroughAGate) {
    Farm farm;
    const FenceData& fence = farm.data.fence;
    // Where a path crosses one of the fence's sides, that crossing must lie in a gate of that side.
    auto throughGate = [&](glm::vec3 a, glm::vec3 b) {
        for (FenceSide side : {FenceSide::South, FenceSide::North, FenceSide::West, FenceSide::East}) {
            // South and north sides run along x at a fixed z, west and east along z at a fixed x.
            // The rest of the loop swaps axes by this flag.
            const bool alongX = side == FenceSide::South || side == FenceSide::North;
            const float line = fence.SideLine(side);
            const float from = alongX ? a.z : a.x, to = alongX ? b.z : b.x;
            // A positive product means both ends lie on the same side of the line, so nothing is
            // crossed. Equal ends are skipped too, as the division below would be by zero. With
            // the line at -50, going from -60 to -40 gives -10 x 10 = -100, a crossing at t = 10 /
            // 20 = 0.5.
            if ((from - line) * (to - line) > 0.f || from == to) continue;
            const float t = (line - from) / (to - from);
            // The crossing is measured from the middle of the side, as gate offsets are. A gate at
            // offset 10 with width 6 takes crossings from 7 to 13.
            const float along = alongX ? a.x + (b.x - a.x) * t - fence.center.x : a.z + (b.z - a.z) * t - fence.center.y;
            if (std::abs(along) > (alongX ? fence.size.x : fence.size.y) * 0.5f) continue;  // passes beside the farm
            bool inGate = false;
            for (const auto& g : fence.gates) inGate = inGate || (g.side == side && std::abs(along - g.offset) <= g.width * 0.5f);
            if (!inGate) return false;
        }
        return true;
    };
    for (const auto& spawn : farm.data.zombieSpawnPoints) {
        hf::NavMeshPath path;
        ASSERT_TRUE(farm.nav.mesh().CalculatePath(spawn.position, farm.data.houseDoor, path));
        // A path can be found and still stop short of its goal, so the status and the last corner
        // are both checked.
        EXPECT_EQ(path.status, hf::NavMeshPathStatus::PathComplete);
        ASSERT_GE(path.corners.size(), 2u);
        EXPECT_LT(glm::distance(path.corners.back(), farm.data.houseDoor), 0.5f);
        for (std::size_t i = 0; i + 1 < path.corners.size(); ++i)
            EXPECT_TRUE(throughGate(path.corners[i], path.corners[i + 1])) << "segment " << i;
    }
}

TEST(FarmLevel, ThePlayerStandsOnTheGroundAndTheSimulatorCanMoveIt) {
    Farm farm;
    for (int i = 0; i < 30; ++i) farm.rt.Frame(1.f / 60.f);
    std::string error;
    ASSERT_TRUE(hf::DevCommand::Invoke("sim.teleport", {12.0, 0.0, 20.0, 90.0}, error)) << error;
    const hf::Transform& t = farm.scene->Find("Player")->transform();
    EXPECT_EQ(t.position(), glm::vec3(12.f, 0.f, 20.f));
    EXPECT_NEAR(t.eulerAngles().y, 90.f, 1e-3f);
    // Two numbers are too few, so the command is refused. The state read next still shows the
    // earlier place, so the refused call moved nothing.
    EXPECT_FALSE(hf::DevCommand::Invoke("sim.teleport", {1.0, 2.0}, error));
    const auto state = hf::DebugState::DumpAll()["Player"];
    EXPECT_EQ(state["position"], nlohmann::json::array({12.0, 0.0, 20.0}));
    EXPECT_EQ(state["isAlive"], true);
}

TEST(FarmLayout, AFaultyLayoutStopsStartUpNamingTheField) {
    hf::Resources::SetContentRoot(HF_SOURCE_DIR "/content");
    const auto shipped = nlohmann::json::parse(*hf::Resources::LoadText("level.json"));
    // The edits rely on the shipped file's order and counts: erasing entry 3 must leave three
    // spawn points, building 2 must be the shop, and bed 6 must not already be the tomato bed.
    // Reordering the level file means updating these indexes and the messages.
    struct {
        const char* what;
        std::function<void(nlohmann::json&)> edit;
        const char* message;
    } cases[] = {
        {"spawn point inside", [](auto& j) { j["zombieSpawnPoints"][1]["position"] = {0, 0, 0}; },
         "content/level.json: zombieSpawnPoints[1].position must lie outside the fence"},
        {"too few spawn points", [](auto& j) { j["zombieSpawnPoints"].erase(3); },
         "content/level.json: zombieSpawnPoints must hold at least 4 entries (got 3)"},
        {"a crop twice", [](auto& j) { j["gardenBeds"][6]["crop"] = "Tomato"; }, "content/level.json: gardenBeds[6].crop is given twice"},
        {"an unknown crop", [](auto& j) { j["gardenBeds"][0]["crop"] = "Turnip"; }, "content/level.json: gardenBeds[0].crop must name a crop"},
        {"gate past the corner", [](auto& j) { j["fence"]["gates"][2]["offset"] = 58; },
         "content/level.json: fence.gates[2].offset puts the gate past the corner"},
        {"no shop", [](auto& j) { j["buildings"][2]["name"] = "Mill"; }, "content/level.json: buildings must hold a building named Shop"},
        {"bad vector", [](auto& j) { j["forest"]["rewardPoint"] = {1, 2}; },
         "content/level.json: forest.rewardPoint must be a list of 3 numbers"},
        {"bad colour", [](auto& j) { j["look"]["skyColor"] = {2, 0, 0}; }, "content/level.json: look.skyColor must hold numbers from 0 to 1"},
        {"missing door", [](auto& j) { j.erase("teammateDoor"); }, "content/level.json: teammateDoor is missing"},
    };
    for (const auto& c : cases) {
        // Each case edits a new copy, so it holds one fault and an earlier edit cannot set off the
        // wrong message.
        nlohmann::json j = shipped;
        c.edit(j);
        try {
            // The layout itself is thrown away, as the exception is what counts. ADD_FAILURE
            // records a layout that got through and lets the other cases run.
            FarmLayout::FromContent(ContentFile("level.json", j));
            ADD_FAILURE() << c.what << " was accepted";
        } catch (const ContentError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.what << ": " << e.what();
        }
    }
}

}  // namespace
