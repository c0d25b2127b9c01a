#include "app/DesktopMain.h"

#include "engine/app/Application.h"
#include "engine/app/Simulator.h"
#include "engine/core/Log.h"
#include "engine/services/AnalyticsLog.h"
#include "engine/render/DesktopWindow.h"
#include "engine/services/OperatingSystem.h"
#include "engine/storage/SqlitePreferenceStore.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <cstdio>
#include <iostream>
#include <thread>

namespace {
using Clock = std::chrono::steady_clock;
constexpr std::chrono::duration<double> kMinFrame{1.0 / 144.0};

bool Open(hf::DesktopWindow& window, const WindowShape& shape) {
    if (window.Open("Harrowfield", shape.width, shape.height, shape.dpi)) return true;
    std::fprintf(stderr, "harrowfield: cannot open a window (is a display available?)\n");
    return false;
}

// Draws the last frame and writes it as a PNG.
bool Save(hf::DesktopWindow& window, const std::string& path) {
    const bool ok = window.RenderScreenshot(path);
    if (!ok) std::fprintf(stderr, "harrowfield: could not write %s\n", path.c_str());
    return ok;
}
}  // namespace

int RunDesktop(hf::Game& game, const std::string& prefsPath, unsigned seed, const std::string& screenshotPath,
               double afterSeconds, const WindowShape& shape) {
    const std::string path = prefsPath.empty() ? hf::SqlitePreferenceStore::DefaultPath() : prefsPath;
    auto opened = hf::SqlitePreferenceStore::Open(path);
    if (!opened.notice.empty()) hf::Log::Warning(opened.notice);

    hf::DesktopWindow window;
    if (!Open(window, shape)) return 1;
    hf::OperatingSystem::SetHeadless(!screenshotPath.empty());
    hf::Application::Options options;
    options.analyticsPath = hf::AnalyticsLog::DefaultPath();
    // A screenshot run is a test: silent and repeatable.
    options.headless = !screenshotPath.empty();
    options.startupNotice = opened.notice;
    // A screenshot run is a test and keeps nothing beside the saves.
    std::error_code ec;
    if (screenshotPath.empty()) options.saveFolder = std::filesystem::absolute(path, ec).parent_path().string();
    hf::Application app(game, *opened.store, seed, options);

    if (!screenshotPath.empty()) {
        // Fixed frames, like the simulator, so a screenshot shows the same moment every time.
        const long frames = std::max(1L, std::lround(afterSeconds * 60.0));
        for (long i = 0; i < frames; ++i) {
            if (!window.PumpEvents()) break;
            app.Frame(1.f / 60.f);
        }
        return Save(window, screenshotPath) ? 0 : 1;
    }

    Clock::time_point last = Clock::now();
    while (window.PumpEvents() && !hf::OperatingSystem::QuitRequested()) {
        const Clock::time_point now = Clock::now();
        // A long stall (a dragged window) counts as one tenth of a second, not a leap in time.
        const double dt = std::min(0.1, std::chrono::duration<double>(now - last).count());
        last = now;
        app.Frame(static_cast<float>(dt));
        window.Render();
        // Without vsync (software GL, some drivers) the loop would spin a core for nothing.
        std::this_thread::sleep_until(now + std::chrono::duration_cast<Clock::duration>(kMinFrame));
    }
    return 0;
}

int RunScriptedScreenshot(hf::Game& game, hf::PreferenceStore& store, const std::string& startupNotice, unsigned seed,
                          std::istream& script, const std::string& screenshotPath, double afterSeconds, const WindowShape& shape) {
    hf::DesktopWindow window;
    if (!Open(window, shape)) return 1;
    hf::Simulator sim(game, store, seed, std::cout, startupNotice);
    // The script is the only input. The window's events are drained unread rather than pumped
    // into Input: the pump starts a new input frame, which would drop the script's drags and taps,
    // and the resting pointer or a key pressed by someone watching would change the picture.
    // Closing the window waits for the script to end.
    sim.SetFrameHook([&window] { window.DiscardEvents(); });
    if (const int status = sim.RunScript(script, std::cerr); status != 0) return status;
    sim.Frames(std::max(0L, std::lround(afterSeconds * 60.0)));
    return Save(window, screenshotPath) ? 0 : 1;
}
