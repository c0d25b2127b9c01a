#pragma once
// The farm as built from content/level.json: ground, fences and gates, buildings, trees, the
// forest, and named marker objects for every point and zone, which later systems find here
// (or by name). It builds the nav mesh from the static geometry when the scene goes live.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/navigation/NavMeshSourceGeometry.h"
#include "game/core/pool/Singleton.h"
#include "game/level/FarmLayout.h"

#include <vector>

namespace hf {
class GameObject;
class Scene;
}  // namespace hf

class FarmLevel final : public hf::Component, public SingleInstance<FarmLevel> {
public:
    std::vector<hf::Handle<hf::GameObject>> zombieSpawnPoints;
    std::vector<hf::Handle<hf::GameObject>> bossPoints;
    std::vector<hf::Handle<hf::GameObject>> gardenBedSites;  // in crop order
    std::vector<hf::Handle<hf::GameObject>> forestSpawnPoints;
    hf::Handle<hf::GameObject> playerStart, houseDoor, shopZone, teammateDoor, chickenYard;
    hf::Handle<hf::GameObject> forestEntranceZone, forestRewardPoint, forestBackBorder, forestFrontBorder;

    // What the nav mesh is built from: the grounds, and solid footprints of buildings, fences and trees.
    hf::NavMeshSourceGeometry navGeometry;
    hf::NavMeshSettings navSettings;

    // Makes the level under a root object named "Level" and returns its component.
    static FarmLevel* Build(hf::Scene& scene, const FarmLayout& data);
    // On the current navigation system; false (with nothing built) when the run has none.
    bool BuildNavMesh() const;

    void Awake() override;
    void OnDestroy() override;
};
