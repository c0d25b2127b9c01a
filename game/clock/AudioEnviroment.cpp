/*
 * Keeps two looping ambiences playing together and sets their volumes each frame from the sky's
 * curves, so the mix changes without starting or stopping a clip. Separately, the event for
 * nightfall plays a one-shot sting.
 */
#include "game/clock/AudioEnviroment.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/audio/GameSounds.h"
#include "game/clock/DayNightManager.h"
#include "game/clock/DayNightSky.h"

void AudioEnviroment::Awake() {
    // The callback holds this, so OnDestroyed drops the subscription before the event can reach a
    // dead component.
    nightSub_ = DayNightManager::onNightIsComing.Subscribe([this](int night) { NightComming(night); });
    state_ = hf::DebugState("AudioEnviroment", [this] {
        return nlohmann::json{{"dayVolume", dayVolume()}, {"nightVolume", nightVolume()}, {"stingsPlayed", stingsPlayed},
                              {"aftersave", aftersave}};
    });
}

void AudioEnviroment::Start() {
    hf::Services* services = &gameObject().scene().services();
    for (auto [source, name] : {std::pair{dayAudio.Get(), DayClip}, std::pair{nightAudio.Get(), NightClip}}) {
        if (!source) continue;
        source->loop = true;
        source->clip = FindSound(services, name);
        if (source->clip) source->Play();
    }
    // Sets the volumes at once, so the loops just started don't wait for the next frame's mix.
    Update();
}

void AudioEnviroment::OnDestroyed() { nightSub_.Reset(); }

// Without a sky the volume is 0, so the loop runs on silently.
float AudioEnviroment::dayVolume() const {
    const DayNightSky* sky = dayNight.Get();
    return sky ? sky->look().suncurve.Number(sky->hour()) * sky->look().dayAmbienceVolume : 0.f;
}

float AudioEnviroment::nightVolume() const {
    const DayNightSky* sky = dayNight.Get();
    return sky ? sky->look().mooncurve.Number(sky->hour()) * sky->look().nightAmbienceVolume : 0.f;
}

void AudioEnviroment::Update() {
    if (auto* day = dayAudio.Get()) day->volume = dayVolume();
    if (auto* night = nightAudio.Get()) night->volume = nightVolume();
}

void AudioEnviroment::NightComming(int) {
    // Counted before the source and clip are looked up, so it rises even when nothing is heard.
    ++stingsPlayed;
    auto* source = nightStartAudio.Get();
    if (!source) return;
    if (auto clip = FindSound(&gameObject().scene().services(), nightstartClip)) source->PlayOneShot(std::move(clip));
}
