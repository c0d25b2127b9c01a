// What the living farm costs a frame: the whole game run headless by day, in alternating blocks of
// frames with the sky, its lights, the flare, the ambience, the dog and the chickens, and with
// them taken out of the same scene. Before each block with them they are built anew (a taken-out
// object's routines are gone for good) and warmed, so the dog has a path and the hens are about
// their business. Reports the frame with and without, the difference, and that difference as a
// share of a 60 Hz frame.
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/clock/DayNightManager.h"
#include "game/scenes/AnimalsBuilder.h"
#include "game/scenes/FarmWorld.h"
#include "tests/game/GameHarness.h"

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <string_view>
#include <vector>

namespace {

constexpr int kBlockFrames = 60;
constexpr int kWarmFrames = 30;
constexpr double kBudgetMs = 1000.0 / 60.0;
constexpr std::array<std::string_view, 9> kLiving{"Sun", "Moon", "DayNightSky", "LensFlare", "FarmAnimals", "Dog", "Chicken", "Nest", "Egg"};

struct LivingFarm {
    hf::MemoryPreferenceStore store;
    std::unique_ptr<GameHarness> game;

    LivingFarm() {
        store.SetInt("PrivacyPolicyAccept", 1);
        game = std::make_unique<GameHarness>(&store);
        // By day at the day's own rate: the sun up, so the flare looks for walls every frame.
        game->Run("frames 10\ncommand DayNightManager.ForceSpeedTime false\ncommand DayNightManager.SetTime 9\nframes 1");
    }
    hf::Scene& Scene() { return *game->app().runtime().scenes().ActiveScene(); }

    void TakeOut() {
        std::vector<hf::GameObject*> living;
        Scene().ForEachObject([&](hf::GameObject& o) {
            if (o.transform().parent()) return;
            for (std::string_view name : kLiving)
                if (o.name == name) living.push_back(&o);
        });
        for (auto* o : living) Scene().Destroy(o);
        Frames(1);
    }
    void Bring() {
        hf::Scene& scene = Scene();
        FarmWorld::BuildSky(scene, *scene.FindObjectOfType<DayNightManager>());
        AnimalsBuilder::Build(scene, GameContent::Get().animals, *scene.Find("Player"));
        Frames(kWarmFrames);
    }
    void Frames(int n) { game->Run("frames " + std::to_string(n)); }
    // Seconds a frame, over one block.
    double Block() {
        const auto start = std::chrono::steady_clock::now();
        Frames(kBlockFrames);
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / kBlockFrames;
    }
};

void FarmAliveFrame(benchmark::State& state) {
    LivingFarm farm;
    farm.Frames(kWarmFrames);
    double with = 0.0, without = 0.0;
    for (auto _ : state) {
        farm.TakeOut();
        without += farm.Block();
        farm.Bring();
        const double frame = farm.Block();
        with += frame;
        state.SetIterationTime(frame);
    }
    const double n = static_cast<double>(state.iterations());
    const double costMs = (with - without) / n * 1000.0;
    state.counters["with_ms"] = with / n * 1000.0;
    state.counters["without_ms"] = without / n * 1000.0;
    state.counters["living_ms"] = costMs;
    state.counters["budget_pct"] = costMs / kBudgetMs * 100.0;
}
BENCHMARK(FarmAliveFrame)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
