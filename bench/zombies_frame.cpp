// A headless frame of the farm with 200 zombies pursuing the player from the spawn points, against
// the bare crowd update of 200 agents making the same run and against the farm with nobody in it.
// The zombie frame reports its own crowd share, and the heap allocations per frame once everything
// is warm, in all and beyond what the empty farm's frame makes (every allocation of the process is
// counted). Hordes of 50 to 400 show how a zombie's cost grows with the horde, ours and the crowd's.
#include "bench/AllocationCounter.h"
#include "bench/ZombieFarm.h"
#include "engine/core/Resources.h"
#include "game/zombies/Enemy.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <string_view>
#include <vector>

namespace {

using namespace zombiebench;

double g_rawCrowdSeconds = 0.0;  // per frame, from the bare crowd run
double g_emptyAllocations = -1.0;  // per frame, of the farm with nobody in it; negative until measured
double g_emptyFrameSeconds = 0.0;  // per frame, of the same

// The same farm without zombies: what the rest of the frame costs and allocates on its own.
void BM_EmptyFarmFrame(benchmark::State& state) {
    Farm farm(true);
    for (int i = 0; i < kWarmFrames; ++i) farm.rt.Frame(kFrame);
    const long before = bench::Allocations();
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) farm.rt.Frame(kFrame);
    g_emptyFrameSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / kMeasuredFrames;
    g_emptyAllocations = static_cast<double>(bench::Allocations() - before) / kMeasuredFrames;
    state.counters["allocs_per_frame"] = g_emptyAllocations;
}
BENCHMARK(BM_EmptyFarmFrame)->Iterations(kMeasuredFrames)->Unit(benchmark::kMillisecond);

void BM_RawCrowd(benchmark::State& state) { g_rawCrowdSeconds = RunRawCrowd(state); }
BENCHMARK(BM_RawCrowd)->Iterations(kMeasuredFrames)->Unit(benchmark::kMillisecond);

// A horde of `count` from the pool, pursuing the player, warmed up.
std::vector<Enemy*> Horde(Farm& farm, int count) {
    const auto& data = gametest::Content().zombies;
    std::vector<Enemy*> horde;
    for (int i = 0; i < count; ++i) {
        const ZombieKind& kind = *data.Kind(data.enemyTemplates[static_cast<std::size_t>(i) % data.enemyTemplates.size()]);
        Enemy* e = farm.pool->Get<Enemy>(*hf::Resources::FindTemplate(ZombieTemplates::PathOf(kind)), nullptr, true);
        e->transform().SetPosition(farm.Start(i, count));
        e->Setup(1.f, 1.f, 1000.f);
        horde.push_back(e);
    }
    for (int i = 0; i < kWarmFrames; ++i) farm.rt.Frame(kFrame);
    return horde;
}

int Pursuing(const std::vector<Enemy*>& horde) {
    int pursuing = 0;
    for (Enemy* e : horde) pursuing += std::string_view(e->BehaviourName()) == "pursuit";
    return pursuing;
}

void BM_ZombieFrame(benchmark::State& state) {
    Farm farm(true);
    const std::vector<Enemy*> horde = Horde(farm, kZombies);
    farm.timedNav.seconds = 0.0;
    const long allocationsBefore = bench::Allocations();
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) farm.rt.Frame(kFrame);
    const double frame = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / kMeasuredFrames;
    const long allocations = bench::Allocations() - allocationsBefore;

    const int pursuing = Pursuing(horde);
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

// Hordes of 50 to 400, each frame against the bare crowd of the same horde run just before it:
// what a zombie costs beyond the empty farm, and what it costs the bare crowd.
void BM_HordeSize(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const double raw = RunRawCrowd(count, [](auto& step) {
        for (int i = 0; i < kMeasuredFrames; ++i) step();
    });
    Farm farm(true);
    const std::vector<Enemy*> horde = Horde(farm, count);
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) farm.rt.Frame(kFrame);
    const double frame = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / kMeasuredFrames;
    state.counters["frame_ms"] = frame * 1e3;
    state.counters["raw_crowd_ms"] = raw * 1e3;
    state.counters["frame_per_raw_crowd"] = frame / raw;
    state.counters["us_per_zombie"] = (frame - g_emptyFrameSeconds) * 1e6 / count;
    state.counters["raw_us_per_zombie"] = raw * 1e6 / count;
    if (Pursuing(horde) != count) state.SkipWithError("some zombies stopped pursuing during the run");
}
BENCHMARK(BM_HordeSize)->Arg(50)->Arg(100)->Arg(200)->Arg(400)->Iterations(kMeasuredFrames)->Unit(benchmark::kMillisecond);

}  // namespace
