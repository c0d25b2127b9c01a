// A headless frame of the farm with 200 zombies pursuing the player from the spawn points, against
// the bare crowd update of 200 agents making the same run and against the farm with nobody in it.
// The zombie frame reports its own crowd share, and the heap allocations per frame once everything
// is warm, in all and beyond what the empty farm's frame makes. Global operator new is counted in
// this program.
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/scenes/GameContent.h"
#include "game/core/pool/ObjectPool.h"
#include "game/level/FarmLevel.h"
#include "game/zombies/Enemy.h"
#include "game/zombies/ZombieTemplates.h"
#include "bench/AllocationCounter.h"
#include "tests/game/ShippedContent.h"
#include "tests/game/zombies/StandInPlayer.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <vector>

namespace {

constexpr int kZombies = 200;
constexpr float kFrame = 1.f / 60.f;
constexpr int kWarmFrames = 120;     // 2 s: the crowd has grown and every first path is planned
constexpr int kMeasuredFrames = 480;  // 8 s more: nobody reaches the player before the end
constexpr float kLookInterval = 0.5f;  // s, how often a pursuer asks for a new path
constexpr float kHorde = 6.f;           // m round each spawn point the horde starts in

using gametest::Content;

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

// The farm level with its nav mesh, the player at its start point and the pool.
struct Farm {
    hf::Runtime rt;
    hf::PhysicsWorld physics;
    hf::NavigationSystem nav;
    TimedNavigation timedNav{nav};
    hf::Scene* scene = nullptr;
    Develop::Utils::Pool::ObjectPool* pool = nullptr;
    glm::vec3 playerAt{0.f};

    explicit Farm(bool withPhysics) {
        hf::Random::InitState(5u);
        GameContent::Set(Content());
        ZombieTemplates::Register(Content().zombies);
        if (withPhysics) rt.AddSystem(&physics);
        rt.AddSystem(&timedNav);
        nav.mesh().SetCacheDirectory({});
        rt.scenes().Register("Farm", {[this](hf::Scene& s) {
            FarmLevel::Build(s, Content().farm);
            playerAt = Content().farm.playerStart;
            zombietest::BuildStandInPlayer(s, playerAt);
            pool = s.CreateGameObject("Pool")->AddComponent<Develop::Utils::Pool::ObjectPool>();
            s.services().BindInstance(pool);
        }});
        rt.scenes().LoadScene("Farm");
        rt.Frame(0.f);
        scene = rt.scenes().ActiveScene();
    }

    // Where the i-th of the horde starts: round one of the spawn points, on the mesh.
    glm::vec3 Start(int i) const {
        const auto& points = Content().farm.zombieSpawnPoints;
        const glm::vec3 base = points[static_cast<std::size_t>(i) % points.size()].position;
        const float angle = 2.39996f * static_cast<float>(i);  // golden angle: an even spread
        const float r = kHorde * std::sqrt(static_cast<float>(i) / kZombies);
        glm::vec3 p = base + glm::vec3(r * std::cos(angle), 0.f, r * std::sin(angle));
        hf::NavMeshHit hit;
        if (nav.mesh().SamplePosition(p, 3.f, hit)) p = hit.position;
        return p;
    }
};

double g_rawCrowdSeconds = 0.0;  // per frame, from the bare crowd run
double g_emptyAllocations = -1.0;  // per frame, of the farm with nobody in it; negative until measured

// The same farm without zombies: what the rest of the frame costs and allocates on its own.
void BM_EmptyFarmFrame(benchmark::State& state) {
    Farm farm(true);
    for (int i = 0; i < kWarmFrames; ++i) farm.rt.Frame(kFrame);
    const long before = bench::Allocations();
    for (auto _ : state) farm.rt.Frame(kFrame);
    g_emptyAllocations = static_cast<double>(bench::Allocations() - before) / kMeasuredFrames;
    state.counters["allocs_per_frame"] = g_emptyAllocations;
}
BENCHMARK(BM_EmptyFarmFrame)->Iterations(kMeasuredFrames)->Unit(benchmark::kMillisecond);

void BM_RawCrowd(benchmark::State& state) {
    Farm farm(false);
    const auto& data = Content().zombies;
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
    g_rawCrowdSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / kMeasuredFrames;
}
BENCHMARK(BM_RawCrowd)->Iterations(kMeasuredFrames)->Unit(benchmark::kMillisecond);

void BM_ZombieFrame(benchmark::State& state) {
    Farm farm(true);
    const auto& data = Content().zombies;
    std::vector<Enemy*> horde;
    for (int i = 0; i < kZombies; ++i) {
        const ZombieKind& kind = *data.Kind(data.enemyTemplates[static_cast<std::size_t>(i) % data.enemyTemplates.size()]);
        Enemy* e = farm.pool->Get<Enemy>(*hf::Resources::FindTemplate(ZombieTemplates::PathOf(kind)), nullptr, true);
        e->transform().SetPosition(farm.Start(i));
        e->Setup(1.f, 1.f, 1000.f);
        horde.push_back(e);
    }
    for (int i = 0; i < kWarmFrames; ++i) farm.rt.Frame(kFrame);
    farm.timedNav.seconds = 0.0;
    const long allocationsBefore = bench::Allocations();
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) farm.rt.Frame(kFrame);
    const double frame = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / kMeasuredFrames;
    const long allocations = bench::Allocations() - allocationsBefore;

    int pursuing = 0;
    for (Enemy* e : horde) pursuing += std::string_view(e->BehaviourName()) == "pursuit";
    const double crowd = farm.timedNav.seconds / kMeasuredFrames;
    state.counters["frame_ms"] = frame * 1e3;
    state.counters["crowd_ms"] = crowd * 1e3;
    state.counters["frame_per_own_crowd"] = frame / crowd;
    if (g_rawCrowdSeconds > 0.0) {
        state.counters["raw_crowd_ms"] = g_rawCrowdSeconds * 1e3;
        state.counters["frame_per_raw_crowd"] = frame / g_rawCrowdSeconds;
    }
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / kMeasuredFrames;
    if (g_emptyAllocations >= 0.0)
        state.counters["allocs_over_empty_farm"] = static_cast<double>(allocations) / kMeasuredFrames - g_emptyAllocations;
    state.counters["pursuing"] = pursuing;
    if (pursuing != kZombies) state.SkipWithError("some zombies stopped pursuing during the run");
}
BENCHMARK(BM_ZombieFrame)->Iterations(kMeasuredFrames)->Unit(benchmark::kMillisecond);

}  // namespace
