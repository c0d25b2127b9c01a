// `harrowfield` plays the game in a window; `harrowfield sim` runs it headless from a script.
#include "engine/app/Simulator.h"
#include "engine/core/Resources.h"
#include "engine/render/Screen.h"
#include "engine/storage/MemoryPreferenceStore.h"
#include "engine/storage/SqlitePreferenceStore.h"
#include "game/HarrowfieldGame.h"
#include "game/content/ContentFile.h"
#include "game/scenes/GameContent.h"

#include "app/DesktopMain.h"

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace {

void Usage() {
    std::fprintf(stderr,
                 "usage: harrowfield [--prefs FILE] [--content DIR] [--seed N] [--size WxH] [--dpi N]\n"
                 "                   [--screenshot FILE [--script SCRIPT|-] [--after SECONDS]]\n"
                 "       harrowfield sim [--prefs FILE] [--seed N] [--content DIR] [--size WxH] [--dpi N] [SCRIPT|-]\n");
}

// The content beside an installed program (bin/../share/harrowfield/content, wherever the package
// was unpacked), else the checkout's the program was built from.
std::string DefaultContent() {
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        const auto installed = exe.parent_path().parent_path() / "share" / "harrowfield" / "content";
        if (std::filesystem::is_directory(installed, ec)) return installed.string();
    }
    return HF_CONTENT_DIR;
}

struct Options {
    bool sim = false;
    std::string prefs;
    std::string content = DefaultContent();
    unsigned seed = 0;
    std::string script;
    std::string screenshot;
    std::string screenshotScript;
    std::optional<double> after;
    WindowShape shape;
};

// Whole digits only, within [min, max].
bool ParseInt(std::string_view v, int min, int max, int& out) {
    int n = 0;
    auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
    if (v.empty() || ec != std::errc() || end != v.data() + v.size() || n < min || n > max) return false;
    out = n;
    return true;
}

// "2340x1080": a window no smaller than a phone's and no larger than a big monitor's.
bool ParseSize(const std::string& v, WindowShape& shape) {
    const std::size_t x = v.find('x');
    if (x == std::string::npos) return false;
    const std::string_view all(v);
    return ParseInt(all.substr(0, x), 320, 7680, shape.width) && ParseInt(all.substr(x + 1), 240, 4320, shape.height);
}

bool Parse(int argc, char** argv, Options& o) {
    int i = 1;
    if (i < argc && std::strcmp(argv[i], "sim") == 0) {
        o.sim = true;
        ++i;
    }
    for (; i < argc; ++i) {
        const std::string a = argv[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) return false;
            out = argv[++i];
            return true;
        };
        std::string v;
        if (a == "--prefs") {
            if (!value(o.prefs)) return false;
        } else if (a == "--content") {
            if (!value(o.content)) return false;
        } else if (a == "--seed") {
            if (!value(v)) return false;
            // Digits only: "12abc" or "-1" is a typo, not seed 12 or 4294967295.
            std::uint32_t seed = 0;
            auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), seed);
            if (v.empty() || ec != std::errc() || end != v.data() + v.size()) return false;
            o.seed = seed;
        } else if (a == "--size") {
            if (!value(v) || !ParseSize(v, o.shape)) return false;
        } else if (a == "--dpi") {
            int dpi = 0;
            if (!value(v) || !ParseInt(v, static_cast<int>(hf::Screen::kMinDpi), static_cast<int>(hf::Screen::kMaxDpi), dpi)) return false;
            o.shape.dpi = static_cast<float>(dpi);
        } else if (a == "--screenshot" && !o.sim) {
            if (!value(o.screenshot)) return false;
        } else if (a == "--script" && !o.sim) {
            if (!value(o.screenshotScript)) return false;
        } else if (a == "--after" && !o.sim) {
            if (!value(v)) return false;
            double after = 0;
            auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), after);
            if (v.empty() || ec != std::errc() || end != v.data() + v.size() || !(after >= 0.0 && after <= 3600.0))
                return false;
            o.after = after;
        } else if (o.sim && o.script.empty() && (a == "-" || a[0] != '-')) {
            o.script = a;
        } else {
            return false;
        }
    }
    // A script drives a screenshot run; it has no meaning while playing.
    return o.screenshotScript.empty() || !o.screenshot.empty();
}

// The simulator's store: without --prefs a fresh one of the run's own, so a scripted run never
// touches the player's saved game.
struct RunStore {
    std::unique_ptr<hf::PreferenceStore> store;
    std::string notice;
};

RunStore OpenRunStore(const std::string& prefs) {
    if (prefs.empty()) return {std::make_unique<hf::MemoryPreferenceStore>(), {}};
    auto opened = hf::SqlitePreferenceStore::Open(prefs);
    return {std::move(opened.store), opened.notice};
}

// Standard input for "-", else the file; null when the file cannot be read.
std::istream* OpenScript(const std::string& path, std::ifstream& file) {
    if (path.empty() || path == "-") return &std::cin;
    // A folder opens as a stream that reads nothing, which would pass for an empty script.
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) return nullptr;
    file.open(path);
    return file ? &file : nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (!Parse(argc, argv, o)) {
        Usage();
        return 2;
    }
    hf::Resources::SetContentRoot(o.content);
    try {
        GameContent::Set(GameContent::Load());
    } catch (const ContentError& e) {
        std::fprintf(stderr, "harrowfield: %s\n", e.what());
        return 1;
    }

    HarrowfieldGame game;
    if (o.sim) {
        std::ifstream file;
        std::istream* in = OpenScript(o.script, file);
        if (!in) {
            std::fprintf(stderr, "harrowfield sim: cannot read %s\n", o.script.c_str());
            return 2;
        }
        RunStore run = OpenRunStore(o.prefs);
        // No window: the simulator lays the widgets out for the one it is told of.
        hf::Screen::SetSize(o.shape.width, o.shape.height);
        if (o.shape.dpi > 0.f) hf::Screen::SetDpi(o.shape.dpi);
        hf::Simulator sim(game, *run.store, o.seed, std::cout, run.notice);
        return o.script.empty() || o.script == "-" ? sim.RunInteractive(*in, std::cerr) : sim.RunScript(*in, std::cerr);
    }
    if (!o.screenshotScript.empty()) {
        std::ifstream file;
        std::istream* in = OpenScript(o.screenshotScript, file);
        if (!in) {
            std::fprintf(stderr, "harrowfield: cannot read %s\n", o.screenshotScript.c_str());
            return 2;
        }
        RunStore run = OpenRunStore(o.prefs);
        // With a script the picture is taken when it ends, or SECONDS after that.
        return RunScriptedScreenshot(game, *run.store, run.notice, o.seed, *in, o.screenshot, o.after.value_or(0.0), o.shape);
    }
    return RunDesktop(game, o.prefs, o.seed, o.screenshot, o.after.value_or(3.0), o.shape);
}
