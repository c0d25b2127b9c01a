// The farm level's costs at scene load: making its objects, and building its nav mesh without
// the disk cache (what a first start pays); and one frame of the built farm with physics.
#include "engine/core/Scene.h"
#include "engine/navigation/NavMesh.h"
#include "game/level/FarmLevel.h"
#include "tests/game/ShippedContent.h"
#include "tests/game/level/LiveFarm.h"

#include <benchmark/benchmark.h>

namespace {

using gametest::Content;

void FarmLevelObjects(benchmark::State& state) {
    for (auto _ : state) {
        hf::Scene scene("Farm", nullptr);
        benchmark::DoNotOptimize(FarmLevel::Build(scene, Content().farm));
    }
}
BENCHMARK(FarmLevelObjects)->Unit(benchmark::kMillisecond);

void FarmNavMeshBuild(benchmark::State& state) {
    hf::Scene scene("Farm", nullptr);
    const FarmLevel* level = FarmLevel::Build(scene, Content().farm);
    hf::NavMesh mesh;
    mesh.SetCacheDirectory({});
    for (auto _ : state) benchmark::DoNotOptimize(mesh.Build(level->navGeometry, level->navSettings));
    state.counters["tiles"] = mesh.lastBuild().tiles;
}
BENCHMARK(FarmNavMeshBuild)->Unit(benchmark::kMillisecond);

void FarmWorldFrame(benchmark::State& state) {
    leveltest::LiveFarm farm;
    for (auto _ : state) farm.rt.Frame(1.f / 60.f);
}
BENCHMARK(FarmWorldFrame)->Unit(benchmark::kMillisecond);

}  // namespace
