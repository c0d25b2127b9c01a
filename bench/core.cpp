// Costs of the engine core the whole game leans on, and of one headless frame of the farm with
// the heap allocations it makes (every allocation of the process is counted).
#include "bench/AllocationCounter.h"
#include "engine/app/Application.h"
#include "engine/app/Simulator.h"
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
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Times the engine from small to large: raising an event, resuming coroutines, one frame of the
// farm, and ten days of play. The first two use bare engine pieces, while the last two bring the
// whole game up through FarmRun. Content, frame count and day counter are static, so they belong
// to the process and not to one benchmark.
void EventRaiseTenSubscribers(benchmark::State& state) {
    hf::Event<int> e;
    std::vector<hf::Subscription> subs;
    long sum = 0;
    for (int i = 0; i < 10; ++i) subs.push_back(e.Subscribe([&sum](int v) { sum += v; }));
    for (auto _ : state) e.Raise(1);
    benchmark::DoNotOptimize(sum);
}
BENCHMARK(EventRaiseTenSubscribers);

// Has no behaviour; it is there to own the routines.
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
    // Declared last so that it is destroyed before the game and store it was built from.
    std::unique_ptr<hf::Application> app;
    FarmRun() {
        hf::Resources::SetContentRoot(HF_SOURCE_DIR "/content");
        GameContent::Set(GameContent::Load());
        store.SetInt("PrivacyPolicyAccept", 1);
        store.SetInt("educationshop", 1);  // or the clock waits on day 2 for a shop visit
        app = std::make_unique<hf::Application>(game, store, 1u);
        // Keeps the first frames out of HeadlessFarmFrame's timing.
        for (int i = 0; i < 10; ++i) app->Frame(1.f / 60.f);
    }
};

void HeadlessFarmFrame(benchmark::State& state) {
    FarmRun run;
    const long before = bench::Allocations();
    for (auto _ : state) run.app->Frame(1.f / 60.f);
    state.counters["allocs_per_frame"] = static_cast<double>(bench::Allocations() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(HeadlessFarmFrame)->Unit(benchmark::kMicrosecond);

// The simulator playing ten game days with their nights and waves, as a multiple of real time.
// The run must reach the eleventh day with the player alive and every wave fought, or it is not
// the run this measures.
void TenGameDaysSpeed(benchmark::State& state) {
    std::ifstream file(HF_SOURCE_DIR "/bench/ten_game_days.sim");
    std::stringstream script;
    script << file.rdbuf();
    hf::Resources::SetContentRoot(HF_SOURCE_DIR "/content");
    GameContent::Set(GameContent::Load());
    for (auto _ : state) {
        hf::MemoryPreferenceStore store;
        HarrowfieldGame game;
        std::ostringstream out, err;
        std::istringstream in(script.str());
        hf::Simulator sim(game, store, 3u, out);
        const auto start = std::chrono::steady_clock::now();
        const int status = sim.RunScript(in, err);
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const double gameSeconds = static_cast<double>(hf::Time::Current().frameCount) / 60.0;
        state.counters["game_seconds"] = gameSeconds;
        state.counters["game_day"] = DayNightManager::fullday;
        state.counters["x_real_time"] = gameSeconds / wall;
        const std::string lines = out.str();
        if (status != 0) state.SkipWithError(("the script did not run: " + err.str()).c_str());
        else if (DayNightManager::fullday < 11) state.SkipWithError("the run ended before the eleventh day");
        else if (lines.find("\"name\":\"waveFinish_10\"") == std::string::npos) state.SkipWithError("a night's wave was not fought to its end");
        else if (lines.find("\"name\":\"die_day_") != std::string::npos) state.SkipWithError("the player died");
    }
}
BENCHMARK(TenGameDaysSpeed)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
