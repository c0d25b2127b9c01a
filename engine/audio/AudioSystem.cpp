/*
 * Plays voices through an SDL device whose callback thread pulls frames from the mixer, or moves
 * the mixer on by hand while no device is open. Play queues the voice in the mixer in both cases.
 * Living systems form a chain through g_current: a new one goes in front, and destroying the front
 * one brings back the one before it.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <SDL.h>

#include <cmath>

namespace hf {
namespace {
AudioSystem* g_current = nullptr;
}

AudioSystem::AudioSystem(AudioOutput output, int sampleRate)
    : mixer_(sampleRate), output_(output), requestedRate_(sampleRate), previous_(g_current) {
    g_current = this;
}

AudioSystem::~AudioSystem() {
    // The device thread reads the mixer, so it goes first.
    if (device_) SDL_CloseAudioDevice(device_);
    // Set only by a successful OpenWith; a failed one has already undone its own init, so SDL's
    // count stays balanced.
    if (audioInitialised_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    if (g_current == this) g_current = previous_;
}

AudioSystem* AudioSystem::Current() { return g_current; }

VoiceId AudioSystem::Play(std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings) {
    if (output_ == AudioOutput::Device && !triedDevice_) OpenDevice();
    return mixer_.Play(std::move(clip), settings);
}

void AudioSystem::Callback(void* self, unsigned char* stream, int bytes) {
    auto* system = static_cast<AudioSystem*>(self);
    system->mixer_.Mix(reinterpret_cast<float*>(stream), bytes / static_cast<int>(2 * sizeof(float)));
}

bool AudioSystem::TryOpen() {
    SDL_AudioSpec want{};
    want.freq = requestedRate_;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = &AudioSystem::Callback;
    want.userdata = this;
    SDL_AudioSpec got{};
    // SDL converts format and channels for us; a different rate is fine, the mixer resamples.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &got, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (!device_) return false;
    // Has to come before the unpause below: SDL opens devices paused, so the first Mix already
    // steps at the device's real rate.
    mixer_.SetOutputRate(got.freq);
    const char* name = SDL_GetCurrentAudioDriver();
    driver_ = name ? name : "";
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

bool AudioSystem::OpenWith(const char* driver) {
    // An override, as the hint would otherwise lose to an SDL_AUDIODRIVER naming the failed driver.
    if (driver) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
    const bool initialised = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (driver) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (!initialised) return false;
    if (TryOpen()) {
        audioInitialised_ = true;
        return true;
    }
    // SDL picks a driver only when the subsystem starts, so it must shut down before the dummy
    // driver can be tried.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

void AudioSystem::OpenDevice() {
    triedDevice_ = true;
    if (OpenWith(nullptr)) return;
    // Copied now because the dummy attempt may overwrite SDL's error text.
    const std::string why = SDL_GetError();
    if (OpenWith("dummy")) {
        Log::Info(Format("Audio: no output device ({0}); sounds go to the dummy driver", why));
        return;
    }
    Log::Warning(Format("Audio: no output device ({0}); sounds stay silent", why));
}

void AudioSystem::EndOfFrame() {
    mixer_.SetMaster(AudioListener::volume(), AudioListener::pause());
    if (device_) return;
    pendingSeconds_ += Time::Current().unscaledDeltaTime;
    // Only whole frames can be advanced, and the rest is carried over: 0.0101 s at 48000 Hz is
    // 484.8 frames, so 484 are played and 0.8 of a frame waits for the next call.
    const double frames = std::floor(pendingSeconds_ * mixer_.outputRate());
    pendingSeconds_ -= frames / mixer_.outputRate();
    mixer_.Advance(static_cast<int>(frames));
}

}  // namespace hf
