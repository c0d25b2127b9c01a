#pragma once
// The farm's layout, read from content/level.json: ground, fences with their gates, buildings,
// the points and zones other systems look up, the forest, and how the scene looks. Distances in
// metres, angles in degrees; y is up and the ground is at y = 0.
#include "engine/navigation/NavMesh.h"
#include "engine/render/Color.h"
#include "game/core/VegetablesType.h"

#include <glm/glm.hpp>

#include <string>
#include <vector>

class ContentFile;
class ContentNode;

enum class FenceSide { South, North, West, East };

struct GateData {
    std::string name;
    FenceSide side = FenceSide::South;
    float offset = 0.f;  // m along the side from its middle, toward +x (south, north) or +z (west, east)
    float width = 4.f;   // m of opening
};

// A rectangular fence on the ground, broken by its gates.
struct FenceData {
    glm::vec2 center{0.f};  // (x, z)
    glm::vec2 size{10.f};   // (x, z) extent
    float height = 1.4f;
    float postSpacing = 3.f;
    hf::Color color{0.55f, 0.4f, 0.25f, 1.f};
    std::vector<GateData> gates;

    float SideLine(FenceSide side) const;  // the side's z (south, north) or x (west, east)
};

struct GroundData {
    std::string name;
    glm::vec2 center{0.f};  // (x, z)
    glm::vec2 size{10.f};
    hf::Color color;
};

struct BuildingData {
    std::string name;
    glm::vec2 center{0.f};  // (x, z) of the footprint
    glm::vec3 size{4.f};    // walls: width (x), height, depth (z) before the yaw
    float yaw = 0.f;
    hf::Color wallColor, roofColor;
};

// A box volume; the level's zones and the zombies' ambush and outline volumes alike.
struct ZoneData {
    glm::vec3 center{0.f};
    glm::vec3 size{1.f};

    static ZoneData FromContent(const ContentNode& node);
};

struct SpawnPointData {
    glm::vec3 position{0.f};
    int openFromNight = 0;  // the first night whose wave may use it
};

struct GardenBedSiteData {
    VegetablesType crop = VegetablesType::Non;
    glm::vec2 center{0.f};  // (x, z)
    glm::vec2 size{3.f};
};

struct TreeData {
    glm::vec2 position{0.f};  // (x, z)
    float scale = 1.f;        // 1 is a 6 m tree
};

struct ClearingData {
    glm::vec2 center{0.f};
    float radius = 3.f;
};

struct ForestData {
    FenceData fence;
    float treeSpacing = 7.f;  // m between trees in a row; every other row is shifted by half
    float treeMargin = 2.f;   // m kept free inside the fence
    std::vector<ClearingData> clearings;
    std::vector<glm::vec3> spawnPoints;
    ZoneData entranceZone;
    glm::vec3 rewardPoint{0.f};
    ZoneData backBorder;   // closes the way back to the farm during a run
    ZoneData frontBorder;  // closes the forest
};

struct FarmLayout {
    hf::Color skyColor, fogColor;
    float fogDensity = 0.006f;
    hf::NavMeshSettings navMesh;

    std::vector<GroundData> grounds;
    FenceData fence;
    std::vector<BuildingData> buildings;  // "House", "Barn" and "Shop" among them
    std::vector<TreeData> trees;

    glm::vec3 playerStart{0.f};
    float playerYaw = 0.f;
    glm::vec3 cameraOffset{0.f, 3.2f, -6.5f};  // from the player, in its frame
    glm::vec3 cameraLookAt{0.f, 1.4f, 2.f};     // in the player's frame
    glm::vec3 houseDoor{0.f};
    ZoneData shopZone;
    std::vector<GardenBedSiteData> gardenBeds;  // one per crop, in crop order
    std::vector<SpawnPointData> zombieSpawnPoints;
    std::vector<glm::vec3> bossPoints;
    ZoneData teammateDoor;
    FenceData chickenYard;
    ForestData forest;

    const BuildingData* Building(const std::string& name) const;

    static FarmLayout FromContent(const ContentFile& file);
};
