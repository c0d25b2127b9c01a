#include "app/DesktopMain.h"

#include "engine/app/Application.h"
#include "engine/app/Simulator.h"
#include "engine/core/Log.h"
#include "engine/services/AnalyticsLog.h"
#include "engine/render/DesktopWindow.h"
#include "engine/services/OperatingSystem.h"
#include "engine/storage/SqlitePreferenceStore.h"

#include <SDL_events.h>
#include <SDL_timer.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iostream>

namespace {
constexpr double kMinFrameSeconds = 1.0 / 144.0;

bool Save(const hf::DesktopWindow& window, const std::string& path) {
    const bool ok = window.SaveScreenshot(path);
    if (!ok) std::fprintf(stderr, "harrowfield: could not write %s\n", path.c_str());
    return ok;
}
}  // namespace

int RunDesktop(hf::Game& game, const std::string& prefsPath, unsigned seed, const std::string& screenshotPath,
               double afterSeconds) {
    auto opened = hf::SqlitePreferenceStore::Open(prefsPath.empty() ? hf::SqlitePreferenceStore::DefaultPath() : prefsPath);
    if (!opened.notice.empty()) hf::Log::Warning(opened.notice);

    hf::DesktopWindow window;
    if (!window.Open("Harrowfield", 1280, 720)) {
        std::fprintf(stderr, "harrowfield: cannot open a window (is a display available?)\n");
        return 1;
    }
    hf::OperatingSystem::SetHeadless(!screenshotPath.empty());
    hf::Application::Options options;
    options.analyticsPath = hf::AnalyticsLog::DefaultPath();
    // A screenshot run is a test: silent and repeatable.
    options.headless = !screenshotPath.empty();
    hf::Application app(game, *opened.store, seed, options);

    if (!screenshotPath.empty()) {
        // Fixed frames, like the simulator, so a screenshot shows the same moment every time.
        const long frames = std::max(1L, std::lround(afterSeconds * 60.0));
        for (long i = 0; i < frames; ++i) {
            if (!window.PumpEvents()) break;
            app.Frame(1.f / 60.f);
        }
        window.Render();
        return Save(window, screenshotPath) ? 0 : 1;
    }

    Uint64 last = SDL_GetPerformanceCounter();
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    while (window.PumpEvents() && !hf::OperatingSystem::QuitRequested()) {
        const Uint64 now = SDL_GetPerformanceCounter();
        // A long stall (a dragged window) counts as one tenth of a second, not a leap in time.
        const double dt = std::min(0.1, static_cast<double>(now - last) / frequency);
        last = now;
        app.Frame(static_cast<float>(dt));
        window.Render();
        // Without vsync (software GL, some drivers) the loop would spin a core for nothing.
        const double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / frequency;
        if (spent < kMinFrameSeconds) SDL_Delay(static_cast<Uint32>((kMinFrameSeconds - spent) * 1000.0));
    }
    return 0;
}

int RunScriptedScreenshot(hf::Game& game, hf::PreferenceStore& store, const std::string& startupNotice, unsigned seed,
                          std::istream& script, const std::string& screenshotPath, double afterSeconds) {
    hf::DesktopWindow window;
    if (!window.Open("Harrowfield", 1280, 720)) {
        std::fprintf(stderr, "harrowfield: cannot open a window (is a display available?)\n");
        return 1;
    }
    hf::Simulator sim(game, store, seed, std::cout, startupNotice);
    // The script is the only input. The window's events are drained unread rather than pumped
    // into Input: the pump starts a new input frame, which would drop the script's drags and taps,
    // and the resting pointer or a key pressed by someone watching would change the picture.
    // Closing the window waits for the script to end.
    sim.SetFrameHook([] {
        SDL_PumpEvents();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    });
    if (const int status = sim.RunScript(script, std::cerr); status != 0) return status;
    sim.Frames(std::max(0L, std::lround(afterSeconds * 60.0)));
    window.Render();
    return Save(window, screenshotPath) ? 0 : 1;
}
