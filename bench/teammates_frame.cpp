// The 200-zombie frame of the farm with four hired hands at work against the same frame without
// them, each held to the bare crowd update of the same horde, run before and after them in the
// same process. Two farmers keep by the player with their radars sweeping and their heads turned
// to him; two bodyguards start by the south gate, where the horde comes in, and turn and fire at
// it through their attack radius. Their rifles do no damage here, so the horde stays whole.
#include "bench/ZombieFarm.h"
#include "engine/core/Resources.h"
#include "game/scenes/TeammatesBuilder.h"
#include "game/teammates/Character.h"
#include "game/teammates/TeamMatesManager.h"
#include "game/teammates/Teammate.h"
#include "game/teammates/WeaponCharacter.h"
#include "game/zombies/Enemy.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <string_view>
#include <vector>

namespace {

using namespace zombiebench;

double g_rawBefore = 0.0, g_bareFrame = 0.0, g_teamFrame = 0.0;  // s per frame

std::vector<Enemy*> Horde(Farm& farm) {
    const auto& data = gametest::Content().zombies;
    std::vector<Enemy*> horde;
    for (int i = 0; i < kZombies; ++i) {
        const ZombieKind& kind = *data.Kind(data.enemyTemplates[static_cast<std::size_t>(i) % data.enemyTemplates.size()]);
        Enemy* e = farm.pool->Get<Enemy>(*hf::Resources::FindTemplate(ZombieTemplates::PathOf(kind)), nullptr, true);
        e->transform().SetPosition(farm.Start(i));
        e->Setup(1.f, 1.f, 1000.f);
        horde.push_back(e);
    }
    return horde;
}

// Seconds per measured frame; the horde must still be whole and pursuing at the end.
double Measure(benchmark::State& state, Farm& farm, const std::vector<Enemy*>& horde) {
    for (int i = 0; i < kWarmFrames; ++i) farm.rt.Frame(kFrame);
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) farm.rt.Frame(kFrame);
    const double frame = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / kMeasuredFrames;
    int pursuing = 0;
    for (Enemy* e : horde) pursuing += std::string_view(e->BehaviourName()) == "pursuit";
    if (pursuing != kZombies) state.SkipWithError("some zombies stopped pursuing during the run");
    state.counters["frame_ms"] = frame * 1e3;
    return frame;
}

void BM_RawCrowdBefore(benchmark::State& state) { g_rawBefore = RunRawCrowd(state); }
BENCHMARK(BM_RawCrowdBefore)->Iterations(kMeasuredFrames)->Unit(benchmark::kMillisecond);

void BM_ZombieFrameAlone(benchmark::State& state) {
    Farm farm(true);
    const auto horde = Horde(farm);
    g_bareFrame = Measure(state, farm, horde);
    if (g_rawBefore > 0.0) state.counters["frame_per_raw_crowd"] = g_bareFrame / g_rawBefore;
}
BENCHMARK(BM_ZombieFrameAlone)->Iterations(kMeasuredFrames)->Unit(benchmark::kMillisecond);

void BM_ZombieFrameWithTeammates(benchmark::State& state) {
    GameContent content = gametest::Content();
    for (auto& mate : content.teammates.cast) mate.damage = 0;
    Farm farm(true, [&content](hf::Scene& s) { TeammatesBuilder::Build(s, content); });
    const auto horde = Horde(farm);
    auto* manager = TeamMatesManager::Instance();
    const glm::vec3 places[] = {farm.playerAt + glm::vec3(2.f, 0.f, 2.f), farm.playerAt + glm::vec3(-2.f, 0.f, 2.f), {-3.f, 0.f, -55.f},
                                {3.f, 0.f, -55.f}};
    int shots = 0;
    std::vector<hf::Subscription> subs;
    for (std::size_t i = 0; i < manager->team.size() && i < std::size(places); ++i) {
        Teammate* t = manager->team[i].Get();
        t->transform().SetPosition(places[i]);
        t->gameObject().SetActive(true);
        manager->Recuit(t);
        if (auto* rifle = t->gameObject().GetComponent<Character>()->weaponCharacter)
            subs.push_back(rifle->onShot.Subscribe([&shots] { ++shots; }));
    }
    g_teamFrame = Measure(state, farm, horde);
    state.counters["shots"] = shots;
    if (g_bareFrame > 0.0) state.counters["over_frame_alone"] = g_teamFrame / g_bareFrame;
    if (g_rawBefore > 0.0) state.counters["frame_per_raw_crowd"] = g_teamFrame / g_rawBefore;
    if (shots == 0) state.SkipWithError("the bodyguards never fired");
}
BENCHMARK(BM_ZombieFrameWithTeammates)->Iterations(kMeasuredFrames)->Unit(benchmark::kMillisecond);

// Both frames against the mean of the baselines run before and after them.
void BM_RawCrowdAfter(benchmark::State& state) {
    const double after = RunRawCrowd(state);
    if (g_rawBefore <= 0.0) return;
    const double raw = 0.5 * (g_rawBefore + after);
    state.counters["after_per_before"] = after / g_rawBefore;
    state.counters["alone_per_raw_crowd"] = g_bareFrame / raw;
    state.counters["with_teammates_per_raw_crowd"] = g_teamFrame / raw;
}
BENCHMARK(BM_RawCrowdAfter)->Iterations(kMeasuredFrames)->Unit(benchmark::kMillisecond);

}  // namespace
