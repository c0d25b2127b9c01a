// The farm level's costs at scene load: making its objects, and building its nav mesh without
// the disk cache (what a first start pays); and one frame of the built farm with physics.
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/storage/MemoryPreferenceStore.h"
#include "engine/tween/TweenSystem.h"
#include "game/content/GameContent.h"
#include "game/core/SaveData.h"
#include "game/level/FarmLevel.h"
#include "game/level/FarmWorld.h"

#include <benchmark/benchmark.h>

namespace {

const GameContent& Content() {
    static const GameContent content = [] {
        hf::Resources::SetContentRoot(HF_SOURCE_DIR "/content");
        return GameContent::Load();
    }();
    return content;
}

void FarmLevelObjects(benchmark::State& state) {
    for (auto _ : state) {
        hf::Scene scene("Farm", nullptr);
        benchmark::DoNotOptimize(FarmLevel::Build(scene, Content().level));
    }
}
BENCHMARK(FarmLevelObjects)->Unit(benchmark::kMillisecond);

void FarmNavMeshBuild(benchmark::State& state) {
    hf::Scene scene("Farm", nullptr);
    const FarmLevel* level = FarmLevel::Build(scene, Content().level);
    hf::NavMesh mesh;
    mesh.SetCacheDirectory({});
    for (auto _ : state) benchmark::DoNotOptimize(mesh.Build(level->navGeometry, level->navSettings));
    state.counters["tiles"] = mesh.lastBuild().tiles;
}
BENCHMARK(FarmNavMeshBuild)->Unit(benchmark::kMillisecond);

void FarmWorldFrame(benchmark::State& state) {
    hf::CaptureLogSink quiet;
    hf::MemoryPreferenceStore store;
    SaveData::Use(store);
    GameContent::Set(Content());
    hf::Runtime rt;
    hf::PhysicsWorld physics;
    hf::NavigationSystem nav;
    hf::TweenSystem tweens;
    nav.mesh().SetCacheDirectory({});
    rt.AddSystem(&physics);
    rt.AddSystem(&nav);
    rt.AddSystem(&tweens);
    rt.scenes().Register("Farm", {FarmWorld::Build});
    rt.scenes().LoadScene("Farm");
    rt.Frame(0.f);
    for (auto _ : state) rt.Frame(1.f / 60.f);
}
BENCHMARK(FarmWorldFrame)->Unit(benchmark::kMillisecond);

}  // namespace
