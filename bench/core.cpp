// Costs of the engine core the whole game leans on, and of one headless frame of the farm.
#include "engine/app/Application.h"
#include "engine/core/Event.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/storage/MemoryPreferenceStore.h"
#include "game/HarrowfieldGame.h"
#include "game/clock/DayNightManager.h"
#include "game/scenes/GameContent.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

namespace {

void EventRaiseTenSubscribers(benchmark::State& state) {
    hf::Event<int> e;
    std::vector<hf::Subscription> subs;
    long sum = 0;
    for (int i = 0; i < 10; ++i) subs.push_back(e.Subscribe([&sum](int v) { sum += v; }));
    for (auto _ : state) e.Raise(1);
    benchmark::DoNotOptimize(sum);
}
BENCHMARK(EventRaiseTenSubscribers);

struct Ticker final : hf::Component {};

void RoutineResume(benchmark::State& state) {
    hf::Runtime rt;
    rt.scenes().Register("T", {[](hf::Scene& s) { s.CreateGameObject("t")->AddComponent<Ticker>(); }});
    rt.scenes().LoadScene("T");
    rt.scenes().EndOfFrame();
    auto* owner = rt.scenes().ActiveScene()->FindObjectOfType<Ticker>();
    long resumes = 0;
    const int routines = static_cast<int>(state.range(0));
    for (int i = 0; i < routines; ++i) owner->StartRoutine([](long& n) -> hf::Routine {
        for (;;) {
            ++n;
            co_await hf::NextFrame();
        }
    }(resumes));
    for (auto _ : state) {
        ++hf::Time::Current().frameCount;
        rt.routines().Tick();
    }
    state.SetItemsProcessed(resumes);
}
BENCHMARK(RoutineResume)->Arg(1)->Arg(100);

struct FarmRun {
    hf::MemoryPreferenceStore store;
    HarrowfieldGame game;
    std::unique_ptr<hf::Application> app;
    FarmRun() {
        hf::Resources::SetContentRoot(HF_SOURCE_DIR "/content");
        GameContent::Set(GameContent::Load());
        store.SetInt("PrivacyPolicyAccept", 1);
        store.SetInt("educationshop", 1);  // or the clock waits on day 2 for a shop visit
        app = std::make_unique<hf::Application>(game, store, 1u);
        for (int i = 0; i < 10; ++i) app->Frame(1.f / 60.f);
    }
};

void HeadlessFarmFrame(benchmark::State& state) {
    FarmRun run;
    for (auto _ : state) run.app->Frame(1.f / 60.f);
}
BENCHMARK(HeadlessFarmFrame)->Unit(benchmark::kMicrosecond);

// Ten game days of the farm at the clock's own rates, as a multiple of real time.
void TenGameDaysSpeed(benchmark::State& state) {
    for (auto _ : state) {
        FarmRun run;
        long frames = 0;
        const auto start = std::chrono::steady_clock::now();
        while (DayNightManager::fullday < 11) {
            run.app->Frame(1.f / 60.f);
            ++frames;
        }
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.counters["game_seconds"] = frames / 60.0;
        state.counters["x_real_time"] = (frames / 60.0) / wall;
    }
}
BENCHMARK(TenGameDaysSpeed)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
