// One desktop frame of the real farm at 1280 x 720: the game's scene after the first battle has
// begun (zombies, the player, the buildings, the HUD), drawn by the software GL the tests use.
// The thread count llvmpipe draws with is fixed when the context is made, so run this program once
// as it is and once with LP_NUM_THREADS=2 to see a small machine.
#include "engine/app/Application.h"
#include "engine/core/Resources.h"
#include "engine/render/DesktopWindow.h"
#include "engine/storage/MemoryPreferenceStore.h"
#include "game/HarrowfieldGame.h"
#include "game/scenes/GameContent.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

constexpr double kFrameBudgetMs = 1000.0 / 60.0;

void RenderFarmFrame(benchmark::State& state) {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    hf::Resources::SetContentRoot(HF_SOURCE_DIR "/content");
    GameContent::Set(GameContent::Load());
    hf::DesktopWindow window;
    if (!window.Open("bench", 1280, 720)) {
        state.SkipWithError("no OpenGL 3.3 window can be opened here");
        return;
    }
    {
        hf::MemoryPreferenceStore store;
        store.SetInt("PrivacyPolicyAccept", 1);
        HarrowfieldGame game;
        auto app = std::make_unique<hf::Application>(game, store, 1u);
        // Four seconds in: the farm is loaded and the first battle's zombies are on their way.
        for (int i = 0; i < 240; ++i) {
            window.PumpEvents();
            app->Frame(1.f / 60.f);
        }
        window.Render();
        const auto start = std::chrono::steady_clock::now();
        for (auto _ : state) {
            window.PumpEvents();
            window.Render();
        }
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        if (state.iterations() > 0) state.counters["of_60Hz_frame"] = ms / static_cast<double>(state.iterations()) / kFrameBudgetMs;
        const char* threads = std::getenv("LP_NUM_THREADS");
        state.SetLabel(threads ? std::string("LP_NUM_THREADS=") + threads : "all cores");
        app.reset();
    }
    window.Close();
}
BENCHMARK(RenderFarmFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
