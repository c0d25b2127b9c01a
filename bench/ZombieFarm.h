#pragma once
// The farm of the zombie benchmarks: the level with its nav mesh, a stand-in player at the start
// point, the pool, and the horde's starting places round the spawn points; a navigation update
// that times itself; and the bare Detour crowd run of the same horde, the baseline every zombie
// frame is held to.
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/navigation/NativeNavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/core/pool/ObjectPool.h"
#include "game/level/FarmLevel.h"
#include "game/scenes/GameContent.h"
#include "game/zombies/ZombieTemplates.h"
#include "tests/game/ShippedContent.h"
#include "tests/game/zombies/StandInPlayer.h"

#include <benchmark/benchmark.h>
#include <recastnavigation/DetourCrowd.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <vector>

namespace zombiebench {

constexpr int kZombies = 200;
constexpr float kFrame = 1.f / 60.f;
constexpr int kWarmFrames = 120;       // 2 s: the crowd has grown and every first path is planned
constexpr int kMeasuredFrames = 480;   // 8 s more: nobody reaches the player before the end
constexpr float kLookInterval = 0.5f;  // s, how often a pursuer asks for a new path
constexpr float kHorde = 6.f;          // m round each spawn point the horde starts in

// Times the navigation update it forwards to, and nothing else.
struct TimedNavigation final : hf::EngineSystem {
    hf::NavigationSystem& nav;
    double seconds = 0.0;
    explicit TimedNavigation(hf::NavigationSystem& n) : nav(n) {}
    void PostUpdate() override {
        const auto start = std::chrono::steady_clock::now();
        nav.PostUpdate();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
};

struct Farm {
    hf::Runtime rt;
    hf::PhysicsWorld physics;
    hf::NavigationSystem nav;
    TimedNavigation timedNav{nav};
    hf::Scene* scene = nullptr;
    Develop::Utils::Pool::ObjectPool* pool = nullptr;
    glm::vec3 playerAt{0.f};

    // `extra` builds more of the farm after the level, the player and the pool.
    explicit Farm(bool withPhysics, std::function<void(hf::Scene&)> extra = {}) {
        hf::Random::InitState(5u);
        GameContent::Set(gametest::Content());
        ZombieTemplates::Register(gametest::Content().zombies);
        if (withPhysics) rt.AddSystem(&physics);
        rt.AddSystem(&timedNav);
        nav.mesh().SetCacheDirectory({});
        rt.scenes().Register("Farm", {[this, extra](hf::Scene& s) {
            FarmLevel::Build(s, gametest::Content().farm);
            playerAt = gametest::Content().farm.playerStart;
            zombietest::BuildStandInPlayer(s, playerAt);
            pool = s.CreateGameObject("Pool")->AddComponent<Develop::Utils::Pool::ObjectPool>();
            s.services().BindInstance(pool);
            if (extra) extra(s);
        }});
        rt.scenes().LoadScene("Farm");
        rt.Frame(0.f);
        scene = rt.scenes().ActiveScene();
    }

    // Where the i-th of a horde of `count` starts: round one of the spawn points, on the mesh.
    glm::vec3 Start(int i, int count = kZombies) const {
        const auto& points = gametest::Content().farm.zombieSpawnPoints;
        const glm::vec3 base = points[static_cast<std::size_t>(i) % points.size()].position;
        const float angle = 2.39996f * static_cast<float>(i);  // golden angle: an even spread
        const float r = kHorde * std::sqrt(static_cast<float>(i) / static_cast<float>(count));
        glm::vec3 p = base + glm::vec3(r * std::cos(angle), 0.f, r * std::sin(angle));
        hf::NavMeshHit hit;
        if (nav.mesh().SamplePosition(p, 3.f, hit)) p = hit.position;
        return p;
    }
};

// What each of the horde's agents asks of the crowd, read from a horde built by the zombie
// templates, so the bare crowd below moves the same bodies at the same speeds.
struct HordeAgent {
    glm::vec3 start{0.f};
    float radius = 0.f, height = 0.f, speed = 0.f, acceleration = 0.f;
};

inline std::vector<HordeAgent> HordeAgents(int count) {
    Farm farm(false);
    const auto& data = gametest::Content().zombies;
    std::vector<HordeAgent> agents;
    for (int i = 0; i < count; ++i) {
        const ZombieKind& kind = *data.Kind(data.enemyTemplates[static_cast<std::size_t>(i) % data.enemyTemplates.size()]);
        hf::GameObject* o = hf::Resources::Instantiate(*hf::Resources::FindTemplate(ZombieTemplates::PathOf(kind)), *farm.scene);
        const auto* a = o->GetComponent<hf::NavMeshAgent>();
        agents.push_back({farm.Start(i, count), a->radius, a->height, a->speed, a->acceleration});
        hf::Destroy(o);
    }
    return agents;
}

// The bare Detour crowd update of the same horde of `count` heading for the player, on the same
// mesh, with the agent and avoidance settings the engine gives the crowd: seconds per frame over
// the frames `measure` runs (it calls the step it is given once a frame).
template <typename Measure>
double RunRawCrowd(int count, Measure measure) {
    const std::vector<HordeAgent> horde = HordeAgents(count);
    Farm farm(false);
    dtNavMesh* mesh = hf::NativeNavMesh(farm.nav.mesh());
    dtCrowd* crowd = dtAllocCrowd();
    int capacity = 256;
    while (capacity < count) capacity *= 2;
    crowd->init(capacity, std::max(1.f, 2.f * farm.nav.mesh().settings().agentRadius), mesh);
    crowd->getEditableFilter(0)->setIncludeFlags(1);
    dtObstacleAvoidanceParams avoid = *crowd->getObstacleAvoidanceParams(0);
    avoid.velBias = 0.5f;
    avoid.adaptiveDivs = 5;
    avoid.adaptiveRings = 2;
    avoid.adaptiveDepth = 2;
    crowd->setObstacleAvoidanceParams(0, &avoid);
    const dtNavMeshQuery* query = crowd->getNavMeshQuery();
    const float* extents = crowd->getQueryHalfExtents();
    std::vector<int> ids;
    for (const HordeAgent& h : horde) {
        dtCrowdAgentParams p{};
        p.radius = h.radius;
        p.height = h.height;
        p.maxAcceleration = h.acceleration;
        p.maxSpeed = h.speed;
        p.collisionQueryRange = h.radius * 12.f;
        p.pathOptimizationRange = h.radius * 30.f;
        p.separationWeight = 2.f;
        p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION |
                        DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
        ids.push_back(crowd->addAgent(&h.start.x, &p));
    }
    dtPolyRef goal = 0;
    float goalAt[3];
    query->findNearestPoly(&farm.playerAt.x, extents, crowd->getFilter(0), &goal, goalAt);
    const int lookEvery = static_cast<int>(kLookInterval / kFrame);
    int frame = 0;
    auto step = [&] {
        for (int i = frame % lookEvery; i < count; i += lookEvery) crowd->requestMoveTarget(ids[static_cast<std::size_t>(i)], goal, goalAt);
        crowd->update(kFrame, nullptr);
        ++frame;
    };
    for (int i = 0; i < kWarmFrames; ++i) step();
    const auto start = std::chrono::steady_clock::now();
    measure(step);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / kMeasuredFrames;
    dtFreeCrowd(crowd);
    return seconds;
}

inline double RunRawCrowd(benchmark::State& state) {
    return RunRawCrowd(kZombies, [&](auto& step) {
        for (auto _ : state) step();
    });
}

}  // namespace zombiebench
