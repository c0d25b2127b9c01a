// `harrowfield` plays the game in a window; `harrowfield sim` runs it headless from a script.
#include "engine/app/Simulator.h"
#include "engine/core/Resources.h"
#include "engine/storage/MemoryPreferenceStore.h"
#include "engine/storage/SqlitePreferenceStore.h"
#include "game/HarrowfieldGame.h"
#include "game/content/ContentFile.h"
#include "game/content/GameContent.h"

#include "app/DesktopMain.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>

namespace {

void Usage() {
    std::fprintf(stderr,
                 "usage: harrowfield [--prefs FILE] [--content DIR] [--screenshot FILE [--after SECONDS]]\n"
                 "       harrowfield sim [--prefs FILE] [--seed N] [--content DIR] [SCRIPT|-]\n");
}

struct Options {
    bool sim = false;
    std::string prefs;
    std::string content = HF_CONTENT_DIR;
    unsigned seed = 0;
    std::string script;
    std::string screenshot;
    double after = 3.0;
};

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
            try {
                o.seed = static_cast<unsigned>(std::stoul(v));
            } catch (...) {
                return false;
            }
        } else if (a == "--screenshot" && !o.sim) {
            if (!value(o.screenshot)) return false;
        } else if (a == "--after" && !o.sim) {
            if (!value(v)) return false;
            try {
                o.after = std::stod(v);
            } catch (...) {
                return false;
            }
        } else if (o.sim && o.script.empty() && (a == "-" || a[0] != '-')) {
            o.script = a;
        } else {
            return false;
        }
    }
    return true;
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
        // Without --prefs a run starts from a fresh store of its own.
        std::unique_ptr<hf::PreferenceStore> store;
        std::string notice;
        if (o.prefs.empty()) {
            store = std::make_unique<hf::MemoryPreferenceStore>();
        } else {
            auto opened = hf::SqlitePreferenceStore::Open(o.prefs);
            store = std::move(opened.store);
            notice = opened.notice;
        }
        std::ifstream file;
        std::istream* in = &std::cin;
        if (!o.script.empty() && o.script != "-") {
            file.open(o.script);
            if (!file) {
                std::fprintf(stderr, "harrowfield sim: cannot read %s\n", o.script.c_str());
                return 2;
            }
            in = &file;
        }
        hf::Simulator sim(game, *store, o.seed, std::cout, notice);
        return o.script.empty() || o.script == "-" ? sim.RunInteractive(*in, std::cerr) : sim.RunScript(*in, std::cerr);
    }
    return RunDesktop(game, o.prefs, o.seed, o.screenshot, o.after);
}
