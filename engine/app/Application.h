#pragma once
// One application run: the runtime with its engine systems, the game booted into it and the
// entry scene loaded. Front ends poll input, call Frame, and render.
#include "engine/core/Runtime.h"

#include <cstdint>
#include <memory>
#include <string>

namespace hf {

class Game;
class PreferenceStore;

// A message for the player from before the run began (the saved game was damaged and moved
// aside, say), bound application-wide for the game to put on screen. Empty when there is none.
struct StartupNotice {
    std::string text;
};

// The folder of the saved game, where the game may keep files of its own beside it. Empty for a
// run that keeps nothing on disk (the simulator, screenshot runs).
struct SaveFolder {
    std::string path;
};

struct ApplicationOptions {
    // Where analytics facts are written; empty keeps them off the disk (they are still reported
    // to listeners, as the simulator prints them).
    std::string analyticsPath;
    // Headless runs never open a sound device; playback still advances frame by frame.
    bool headless = true;
    std::string startupNotice;
    std::string saveFolder;
};

class Application {
public:
    using Options = ApplicationOptions;
    Application(Game& game, PreferenceStore& store, std::uint32_t seed, Options options = {});
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    void Frame(float realDeltaSeconds);
    Runtime& runtime() { return *runtime_; }
    PreferenceStore& store() { return store_; }

private:
    struct Systems;
    PreferenceStore& store_;
    StartupNotice notice_;
    SaveFolder saveFolder_;
    std::unique_ptr<Runtime> runtime_;
    std::unique_ptr<Systems> systems_;
};

}  // namespace hf
