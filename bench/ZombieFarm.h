#pragma once
// The farm of the zombie benchmarks: the level with its nav mesh, a stand-in player at the start
// point, the pool, and the horde's starting places round the spawn points; a navigation update
// that times itself; and the bare crowd run of the same horde, the baseline every zombie frame is
// held to.
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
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

    // Where the i-th of the horde starts: round one of the spawn points, on the mesh.
    glm::vec3 Start(int i) const {
        const auto& points = gametest::Content().farm.zombieSpawnPoints;
        const glm::vec3 base = points[static_cast<std::size_t>(i) % points.size()].position;
        const float angle = 2.39996f * static_cast<float>(i);  // golden angle: an even spread
        const float r = kHorde * std::sqrt(static_cast<float>(i) / kZombies);
        glm::vec3 p = base + glm::vec3(r * std::cos(angle), 0.f, r * std::sin(angle));
        hf::NavMeshHit hit;
        if (nav.mesh().SamplePosition(p, 3.f, hit)) p = hit.position;
        return p;
    }
};

// The bare crowd update of the same horde heading for the player: seconds per frame.
inline double RunRawCrowd(benchmark::State& state) {
    Farm farm(false);
    const auto& data = gametest::Content().zombies;
    std::vector<hf::NavMeshAgent*> agents;
    for (int i = 0; i < kZombies; ++i) {
        auto* o = farm.scene->CreateGameObject("Agent");
        o->transform().localPosition = farm.Start(i);
        auto* a = o->AddComponent<hf::NavMeshAgent>();
        const ZombieKind& kind = *data.Kind(data.enemyTemplates[static_cast<std::size_t>(i) % data.enemyTemplates.size()]);
        a->speed = kind.data.runSpeed;
        a->radius = 0.3f * kind.look.scale * kind.look.bulk;
        a->acceleration = 10.f;
        a->stoppingDistance = 1.f;
        agents.push_back(a);
    }
    const int lookEvery = static_cast<int>(kLookInterval / kFrame);
    int frame = 0;
    auto step = [&] {
        hf::Time::Current().deltaTime = kFrame;
        hf::Time::Current().time += kFrame;
        ++hf::Time::Current().frameCount;
        for (int i = frame % lookEvery; i < kZombies; i += lookEvery) agents[static_cast<std::size_t>(i)]->SetDestination(farm.playerAt);
        farm.nav.PostUpdate();
        ++frame;
    };
    for (int i = 0; i < kWarmFrames; ++i) step();
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) step();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / kMeasuredFrames;
}

}  // namespace zombiebench
