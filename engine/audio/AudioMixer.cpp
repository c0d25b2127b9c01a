/*
 * Keeps a list of voices, each a clip with settings and a fractional read position, and turns them
 * into sound by resampling and summing. Public methods take the non-recursive mutex themselves,
 * while Find and Step do not and must run with it held. Between calls each position lies inside
 * its clip: Mix and Advance wrap looping voices and erase finished ones before letting the lock
 * go, so an id that is no longer found means the sound has ended.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace hf {

int AudioMixer::outputRate() const {
    std::lock_guard lock(mutex_);
    return outputRate_;
}

void AudioMixer::SetOutputRate(int samplesPerSecond) {
    std::lock_guard lock(mutex_);
    outputRate_ = samplesPerSecond;
}

VoiceId AudioMixer::Play(std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings) {
    // Empty clips are refused because Mix reads s[0] and takes positions modulo the clip length.
    if (!clip || clip->samples.empty()) return 0;
    std::lock_guard lock(mutex_);
    // The increment comes first, so ids start at 1 and 0 stays free to mean no voice.
    voices_.push_back({++nextId_, std::move(clip), settings, 0.0});
    return nextId_;
}

AudioMixer::Voice* AudioMixer::Find(VoiceId id) {
    for (auto& v : voices_)
        if (v.id == id) return &v;
    return nullptr;
}

const AudioMixer::Voice* AudioMixer::Find(VoiceId id) const {
    for (auto& v : voices_)
        if (v.id == id) return &v;
    return nullptr;
}

void AudioMixer::Update(VoiceId id, const VoiceSettings& settings) {
    std::lock_guard lock(mutex_);
    if (Voice* v = Find(id)) v->settings = settings;
}

void AudioMixer::Stop(VoiceId id) {
    std::lock_guard lock(mutex_);
    std::erase_if(voices_, [id](const Voice& v) { return v.id == id; });
}

void AudioMixer::StopAll() {
    std::lock_guard lock(mutex_);
    voices_.clear();
}

bool AudioMixer::IsPlaying(VoiceId id) const {
    std::lock_guard lock(mutex_);
    return Find(id) != nullptr;
}

float AudioMixer::Time(VoiceId id) const {
    std::lock_guard lock(mutex_);
    const Voice* v = Find(id);
    // Dividing by the clip's own rate gives seconds of clip, not of playback: at pitch 2, one
    // second of output moves this by two.
    return v ? static_cast<float>(v->position / v->clip->frequency) : 0.f;
}

std::size_t AudioMixer::voiceCount() const {
    std::lock_guard lock(mutex_);
    return voices_.size();
}

void AudioMixer::SetMaster(float volume, bool paused) {
    std::lock_guard lock(mutex_);
    master_ = std::max(volume, 0.f);
    paused_ = paused;
}

double AudioMixer::Step(const Voice& v) const {
    // Clip samples per output frame: a 44100 Hz clip at pitch 1 into 48000 Hz output moves 0.91875
    // a frame. Negative pitch counts as 0, which holds the position.
    return std::max(v.settings.pitch, 0.f) * v.clip->frequency / static_cast<double>(outputRate_);
}

void AudioMixer::Mix(float* out, int frames) {
    std::lock_guard lock(mutex_);
    std::fill(out, out + 2 * frames, 0.f);
    if (paused_) return;
    for (auto& v : voices_) {
        const auto& s = v.clip->samples;
        const double n = static_cast<double>(s.size());
        const double step = Step(v);
        for (int i = 0; i < frames; ++i) {
            const auto at = static_cast<std::size_t>(v.position);
            const float frac = static_cast<float>(v.position - static_cast<double>(at));
            // The last sample blends towards the first when looping and towards silence otherwise,
            // which also keeps the read inside the clip.
            const float next = at + 1 < s.size() ? s[at + 1] : (v.settings.loop ? s[0] : 0.f);
            const float sample = v.settings.gain * (s[at] + (next - s[at]) * frac);
            out[2 * i] += sample;
            out[2 * i + 1] += sample;
            v.position += step;
            if (v.position >= n) {
                if (!v.settings.loop) break;
                // The remainder keeps the fraction, so the loop stays in time: 100.5 in a clip of
                // 100 becomes 0.5. It also copes with a step longer than the clip.
                v.position = std::fmod(v.position, n);
            }
        }
    }
    // Finished voices left the inner loop with their position at or past the end; erasing them
    // there would have invalidated the iteration.
    std::erase_if(voices_, [](const Voice& v) { return v.position >= static_cast<double>(v.clip->samples.size()); });
    // Master volume comes before the clamp, so two voices summing to 1.6 at master 0.5 give 0.8
    // undistorted.
    for (int i = 0; i < 2 * frames; ++i) out[i] = std::clamp(out[i] * master_, -1.f, 1.f);
}

void AudioMixer::Advance(int frames) {
    std::lock_guard lock(mutex_);
    if (paused_) return;
    for (auto& v : voices_) {
        const double n = static_cast<double>(v.clip->samples.size());
        v.position += Step(v) * frames;
        if (v.settings.loop && v.position >= n) v.position = std::fmod(v.position, n);
    }
    std::erase_if(voices_, [](const Voice& v) { return v.position >= static_cast<double>(v.clip->samples.size()); });
}

}  // namespace hf
