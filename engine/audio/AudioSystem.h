#pragma once
// The run's audio output. The app makes one and adds it with Runtime::AddSystem. With Device
// output the SDL device is opened when the first sound plays (falling back to SDL's "dummy"
// driver when the chosen one cannot open, as on a machine without a sound card); Headless never
// opens one and moves playback on by each frame's real time instead, so when a sound ends is a
// function of the frames alone. Each end of frame copies the AudioListener's volume and pause in.
#include "engine/audio/AudioMixer.h"
#include "engine/core/Runtime.h"

#include <memory>
#include <string>

namespace hf {

enum class AudioOutput { Device, Headless };

class AudioSystem final : public EngineSystem {
public:
    explicit AudioSystem(AudioOutput output, int sampleRate = 48000);
    ~AudioSystem() override;
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // The most recently made system still alive; sources play through it.
    static AudioSystem* Current();

    VoiceId Play(std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings);
    AudioMixer& mixer() { return mixer_; }

    AudioOutput output() const { return output_; }
    bool deviceOpen() const { return device_ != 0; }
    // The SDL driver of the open device ("pulseaudio", "alsa", "dummy", ...); empty without one.
    const std::string& driver() const { return driver_; }

    void EndOfFrame() override;

private:
    void OpenDevice();
    bool OpenWith(const char* driver);  // null: SDL's own choice
    bool TryOpen();
    static void Callback(void* self, unsigned char* stream, int bytes);

    AudioMixer mixer_;
    AudioOutput output_;
    int requestedRate_;
    std::uint32_t device_ = 0;
    bool triedDevice_ = false;
    bool audioInitialised_ = false;
    std::string driver_;
    double pendingSeconds_ = 0.0;  // real time not yet turned into whole frames (headless)
    AudioSystem* previous_ = nullptr;
};

}  // namespace hf
