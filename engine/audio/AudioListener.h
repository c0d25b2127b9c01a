#pragma once
// The global listener: a master volume and a pause that every playing source obeys.
namespace hf {

class AudioListener {
public:
    static float volume() { return volume_; }
    static void SetVolume(float v) { volume_ = v < 0.f ? 0.f : v; }
    static bool pause() { return pause_; }
    static void SetPause(bool p) { pause_ = p; }
    static void Reset() {
        volume_ = 1.f;
        pause_ = false;
    }

private:
    static inline float volume_ = 1.f;
    static inline bool pause_ = false;
};

}  // namespace hf
