#pragma once
// The whole game in a real window for the render benchmarks: opened on the shipped content with
// the given preferences set, played for some frames so that shaders, pools and buffers are warm,
// and closed in the right order (the game before its window).
#include "engine/app/Application.h"
#include "engine/core/Resources.h"
#include "engine/render/DesktopWindow.h"
#include "engine/storage/MemoryPreferenceStore.h"
#include "game/HarrowfieldGame.h"
#include "game/scenes/GameContent.h"

#include <cstdlib>
#include <initializer_list>
#include <memory>
#include <string>

namespace bench {

struct GameWindow {
    hf::DesktopWindow window;
    hf::MemoryPreferenceStore store;
    HarrowfieldGame game;
    std::unique_ptr<hf::Application> app;

    // False when no OpenGL window can be opened here.
    bool Open(std::initializer_list<const char*> flagsSet, int warmFrames) {
        if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        hf::Resources::SetContentRoot(HF_SOURCE_DIR "/content");
        GameContent::Set(GameContent::Load());
        if (!window.Open("bench", 1280, 720)) return false;
        for (const char* key : flagsSet) store.SetInt(key, 1);
        app = std::make_unique<hf::Application>(game, store, 1u);
        for (int i = 0; i < warmFrames; ++i) {
            window.PumpEvents();
            app->Frame(1.f / 60.f);
        }
        return true;
    }
    ~GameWindow() {
        app.reset();
        window.Close();
    }
};

// Software GL's thread count, which the figures depend on.
inline std::string ThreadsLabel() {
    const char* threads = std::getenv("LP_NUM_THREADS");
    return threads ? std::string("LP_NUM_THREADS=") + threads : "all cores";
}

}  // namespace bench
