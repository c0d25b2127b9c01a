#pragma once
// Plays its tunes in order where it stands, from a random first one, looping back to the first
// after the last; switched off it remembers where it was in the tune and resumes there.
#include "engine/core/Handle.h"
#include "engine/core/Random.h"
#include "game/placeables/InteractibleObjects.h"

#include <memory>
#include <vector>

namespace hf {
class AudioSource;
struct AudioClip;
}  // namespace hf

class Radio final : public InteractibleObjects {
public:
    hf::Handle<hf::AudioSource> audioSource;
    std::vector<std::shared_ptr<const hf::AudioClip>> tracks;
    int currentTrackIndex = 0;
    bool isLooping = false;
    float lastPlaybackTime = 0.f;  // s into the tune when last switched off
    bool firstOn = true;

    void Activate() override;
    void Deactivate() override;
    void ToggleTrackLooping();
    void SetPlaybackTime(float time);
    void PlayNextTrack();

    void Awake() override;

private:
    void Update() override;
    void StartPlaying();
    void StopPlaying();
    // The tune from `from` seconds on; the source has no seek of its own.
    void PlayFrom(float from);
    float Position() const;  // s into the current tune
    float startedAt_ = 0.f;  // s into the tune where the current play began
    float played_ = 0.f;     // s since then
    hf::RandomStream pick_{0x7261646fu};  // the first tune, beside the game's draws
};
