#pragma once
// Sums the playing voices into interleaved stereo float frames. The audio device's thread calls
// Mix while the game starts and steers voices, so every call takes the mixer's lock. Without a
// device the system calls Advance instead, which moves playback on exactly as Mix would.
#include "engine/audio/AudioClip.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace hf {

using VoiceId = std::uint64_t;  // 0 is no voice

struct VoiceSettings {
    float gain = 1.f;   // linear, before the master volume
    float pitch = 1.f;  // playback rate; 2 is an octave up and half the length
    bool loop = false;
};

class AudioMixer {
public:
    explicit AudioMixer(int outputRate) : outputRate_(outputRate) {}

    int outputRate() const;
    void SetOutputRate(int samplesPerSecond);

    VoiceId Play(std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings);
    void Update(VoiceId id, const VoiceSettings& settings);
    void Stop(VoiceId id);
    void StopAll();
    bool IsPlaying(VoiceId id) const;
    float Time(VoiceId id) const;  // s into the clip; 0 once it has stopped
    std::size_t voiceCount() const;

    // Pausing holds every voice where it is and outputs silence.
    void SetMaster(float volume, bool paused);

    // Writes `frames` stereo frames (2 floats each), clamped to [-1, 1].
    void Mix(float* out, int frames);
    void Advance(int frames);

private:
    struct Voice {
        VoiceId id;
        std::shared_ptr<const AudioClip> clip;
        VoiceSettings settings;
        double position;  // in clip samples
    };
    double Step(const Voice& v) const;
    Voice* Find(VoiceId id);
    const Voice* Find(VoiceId id) const;

    mutable std::mutex mutex_;
    std::vector<Voice> voices_;
    VoiceId nextId_ = 0;
    int outputRate_;
    float master_ = 1.f;
    bool paused_ = false;
};

}  // namespace hf
