/*
 * Drives mixer voices from a component by holding their ids: one for the main clip and a list for
 * one-shots. Play and PlayOneShot start voices at the gain of that moment, and LateUpdate then
 * drops ended ids and sends fresh settings to the rest, so movement and field changes are heard
 * while a sound plays. Without a current AudioSystem nothing starts and the queries report
 * silence.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

#include <algorithm>

namespace hf {
namespace {

glm::vec3 ListenerPosition() {
    const Camera* camera = Camera::main();
    return camera ? camera->transform().position() : glm::vec3(0.f);
}

}  // namespace

float AudioSource::EffectiveVolume() const {
    const float d = glm::distance(transform().position(), ListenerPosition());
    // The floor avoids dividing by zero when both distances are equal; the fade then becomes a
    // near-instant cut.
    const float span = std::max(maxDistance - minDistance, 1e-4f);
    const float fade = 1.f - std::clamp((d - minDistance) / span, 0.f, 1.f);
    const float blend = std::clamp(spatialBlend, 0.f, 1.f);
    // With distances 1 and 40, a listener 20.5 away gives a fade of 0.5; full blend then halves
    // the volume, while a blend of 0.5 leaves 0.75 of it.
    return std::max(volume, 0.f) * (1.f - blend + blend * fade);
}

void AudioSource::Play() {
    auto* system = AudioSystem::Current();
    if (!system || !isActiveAndEnabled()) return;
    // Harmless when main_ is 0, since no voice has that id.
    system->mixer().Stop(main_);
    main_ = system->Play(clip, {EffectiveVolume(), pitch, loop});
}

void AudioSource::Stop() {
    if (auto* system = AudioSystem::Current()) {
        system->mixer().Stop(main_);
        for (const Shot& s : shots_) system->mixer().Stop(s.id);
    }
    main_ = 0;
    shots_.clear();
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale) {
    auto* system = AudioSystem::Current();
    if (!system || !isActiveAndEnabled()) return;
    Prune();
    // A zero id means nothing started, for instance with a null clip, so there is nothing to
    // track.
    if (VoiceId id = system->Play(std::move(oneShot), {EffectiveVolume() * volumeScale, pitch, false}))
        shots_.push_back({id, volumeScale});
}

bool AudioSource::isPlaying() const {
    auto* system = AudioSystem::Current();
    if (!system) return false;
    if (main_ && system->mixer().IsPlaying(main_)) return true;
    return std::any_of(shots_.begin(), shots_.end(), [&](const Shot& s) { return system->mixer().IsPlaying(s.id); });
}

float AudioSource::time() const {
    auto* system = AudioSystem::Current();
    return system && main_ ? system->mixer().Time(main_) : 0.f;
}

void AudioSource::Prune() {
    auto* system = AudioSystem::Current();
    if (!system) return;
    // Ended one-shots are forgotten here, otherwise the list would grow with each shot played.
    std::erase_if(shots_, [&](const Shot& s) { return !system->mixer().IsPlaying(s.id); });
    if (main_ && !system->mixer().IsPlaying(main_)) main_ = 0;
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::LateUpdate() {
    auto* system = AudioSystem::Current();
    if (!system) return;
    Prune();
    const float gain = EffectiveVolume();
    if (main_) system->mixer().Update(main_, {gain, pitch, loop});
    // The shot's own scale is applied again because Update replaces the whole settings, gain
    // included.
    for (const Shot& s : shots_) system->mixer().Update(s.id, {gain * s.scale, pitch, false});
}

}  // namespace hf
