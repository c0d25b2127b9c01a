#pragma once
// The current run's listener: a master volume and a pause that every playing source obeys.
#include "engine/core/RunState.h"

namespace hf {

class AudioListener {
public:
    static float volume() { return State().volume; }
    static void SetVolume(float v) { State().volume = v < 0.f ? 0.f : v; }
    static bool pause() { return State().pause; }
    static void SetPause(bool p) { State().pause = p; }

private:
    struct Data {
        float volume = 1.f;
        bool pause = false;
    };
    static Data& State() { return RunState::Current().Get<Data>(); }
};

}  // namespace hf
