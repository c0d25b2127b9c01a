#pragma once
// Plays clips from its object through the current AudioSystem. `volume`, `pitch`, `loop` and the
// distance fade may change while it plays; they are applied every LateUpdate. Disabling the
// source, or deactivating or destroying its object, stops everything it plays.
//
// 3D sound fades linearly from full volume at `minDistance` to silence at `maxDistance` from the
// listener, which is the main camera (the world origin while there is none); `spatialBlend`
// mixes between that (1) and plain 2D sound (0).
#include "engine/audio/AudioMixer.h"
#include "engine/core/Component.h"

#include <memory>
#include <vector>

namespace hf {

class AudioSource final : public Component {
public:
    std::shared_ptr<const AudioClip> clip;
    float volume = 1.f;  // linear, >= 0
    float pitch = 1.f;   // playback rate, > 0
    bool loop = false;
    bool playOnAwake = false;  // plays `clip` each time the source is enabled
    float spatialBlend = 0.f;  // 0 is 2D, 1 fully 3D
    float minDistance = 1.f;   // m
    float maxDistance = 40.f;  // m

    // Starts `clip` from its beginning, ending what the previous Play started.
    void Play();
    // Stops `clip` and every one-shot.
    void Stop();
    // Plays alongside anything else, at `volume` times `volumeScale`; never loops.
    void PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale = 1.f);

    // Whether `clip` or any one-shot is still sounding.
    bool isPlaying() const;
    // s into `clip` since the last Play; 0 once it ended.
    float time() const;
    // The gain a sound of this source has now, before the listener's master volume.
    float EffectiveVolume() const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void Prune();

    struct Shot {
        VoiceId id;
        float scale;
    };
    VoiceId main_ = 0;
    std::vector<Shot> shots_;
};

}  // namespace hf
