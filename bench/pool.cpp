// The shared pool against building and destroying the same template, and the proof that handing
// out a pooled object again allocates nothing. Global operator new is counted in this program.
#include "bench/AllocationCounter.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "game/core/PoolInstaller.h"
#include "game/core/pool/ObjectPool.h"

#include <benchmark/benchmark.h>

namespace {
using Develop::Utils::Pool::ObjectPool;

struct Health final : hf::Component {
    int hp = 100;
};
struct Mover final : hf::Component {
    float speed = 1.f;
};

// A zombie-like template: a body with two components, optionally with a head child.
hf::GameObject* BuildZombie(hf::Scene& scene, hf::Transform* parent, bool head) {
    auto* o = scene.CreateGameObject("built", parent);
    o->AddComponent<Health>();
    o->AddComponent<Mover>();
    if (head) scene.CreateGameObject("Head", &o->transform());
    return o;
}

struct PoolBench {
    hf::Runtime rt;
    hf::Template zombie;
    ObjectPool* pool = nullptr;
    hf::Scene* scene = nullptr;
    hf::Transform* parent = nullptr;
    explicit PoolBench(bool head)
        : zombie{"Zombie", [head](hf::Scene& s, hf::Transform* p) { return BuildZombie(s, p, head); }} {
        rt.scenes().Register("Bench", {[this](hf::Scene& s) {
                                 PoolInstaller(s).InstallBindings(s.services());
                                 parent = &s.CreateGameObject("Wave")->transform();
                             }});
        rt.scenes().LoadScene("Bench");
        rt.Frame(1.f / 60.f);
        scene = rt.scenes().ActiveScene();
        pool = scene->services().Resolve<ObjectPool>();
    }
};

void PooledGetRelease(benchmark::State& state) {
    PoolBench b(state.range(0) != 0);
    // Warm up: the first copy, its stack and the parent's child list are made once.
    b.pool->Release(b.pool->Get<Health>(b.zombie, b.parent));
    const long before = bench::Allocations();
    for (auto _ : state) {
        Health* h = b.pool->Get<Health>(b.zombie, b.parent);
        benchmark::DoNotOptimize(h);
        b.pool->Release(h);
    }
    state.counters["allocs_per_reuse"] =
        benchmark::Counter(static_cast<double>(bench::Allocations() - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(PooledGetRelease)->ArgName("head")->Arg(0)->Arg(1);

void FreshCreateDestroy(benchmark::State& state) {
    PoolBench b(state.range(0) != 0);
    const long before = bench::Allocations();
    for (auto _ : state) {
        hf::GameObject* o = hf::Resources::Instantiate(b.zombie, *b.scene, b.parent);
        benchmark::DoNotOptimize(o);
        b.scene->Destroy(o);
        b.scene->FlushDestroyed();
    }
    state.counters["allocs_per_copy"] =
        benchmark::Counter(static_cast<double>(bench::Allocations() - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(FreshCreateDestroy)->ArgName("head")->Arg(0)->Arg(1);

}  // namespace
