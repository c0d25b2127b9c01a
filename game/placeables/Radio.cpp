/*
 * Plays the tracks through an audio source and keeps its own count of the position in the tune.
 * Activate leads through StartPlaying to PlayFrom, Update adds the passing time and moves on at
 * the end of a tune, and Deactivate stores the position for the next start. Position is startedAt_
 * plus played_, so PlayFrom sets both whenever it starts a clip.
 */
#include "game/placeables/Radio.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>

void Radio::Awake() {
    InteractibleObjects::Awake();
    if (!audioSource) audioSource = gameObject().GetComponent<hf::AudioSource>();
}

void Radio::Activate() {
    InteractibleObjects::Activate();
    StartPlaying();
}

void Radio::Deactivate() {
    InteractibleObjects::Deactivate();
    StopPlaying();
}

void Radio::StartPlaying() {
    if (tracks.empty()) {
        hf::Log::Warning("No tracks assigned to the radio.");
        return;
    }
    auto* source = audioSource.Get();
    if (!source) return;
    source->SetEnabled(true);
    // The random draw happens once; later starts keep the current track, which lastPlaybackTime
    // belongs to.
    if (firstOn) {
        currentTrackIndex = pick_.Range(0, static_cast<int>(tracks.size()));
        firstOn = false;
    }
    PlayFrom(lastPlaybackTime);
}

void Radio::PlayFrom(float from) {
    auto* source = audioSource.Get();
    // Indexed without a check, so callers make sure that tracks is not empty.
    const auto& track = tracks[static_cast<std::size_t>(currentTrackIndex)];
    if (!source || !track) return;
    from = std::clamp(from, 0.f, track->length());
    if (from <= 0.f) {
        source->clip = track;
    } else {
        auto rest = std::make_shared<hf::AudioClip>();
        rest->name = track->name;
        rest->frequency = track->frequency;
        // To start midway, the samples before that point are left out of a new clip. At 44100
        // samples a second, 2.5 s skips 110250 of them; the min keeps rounding from passing the
        // end.
        const auto skip = std::min(track->samples.size(), static_cast<std::size_t>(from * static_cast<float>(track->frequency)));
        rest->samples.assign(track->samples.begin() + static_cast<std::ptrdiff_t>(skip), track->samples.end());
        source->clip = std::move(rest);
    }
    startedAt_ = from;
    played_ = 0.f;
    source->loop = isLooping;
    source->Play();
}

void Radio::StopPlaying() {
    auto* source = audioSource.Get();
    if (!source) return;
    // Without a source the function has already returned, and the earlier resume point is kept.
    lastPlaybackTime = Position();
    source->Stop();
    source->SetEnabled(false);
}

float Radio::Position() const { return startedAt_ + played_; }

// The radio keeps its own clock of the tune, so it moves on the same with or without a sound card.
void Radio::Update() {
    if (!isActive || tracks.empty() || !audioSource) return;
    // Unscaled time keeps the count at real speed when game time is slowed or stopped.
    played_ += hf::Time::Current().unscaledDeltaTime;
    const auto& track = tracks[static_cast<std::size_t>(currentTrackIndex)];
    // An empty track slot counts as length zero, so Update passes over it to the next one.
    const float length = track ? track->length() : 0.f;
    if (Position() < length) return;
    if (isLooping && length > 0.f) {
        played_ = std::fmod(Position(), length);
        startedAt_ = 0.f;
    } else {
        PlayNextTrack();
    }
}

void Radio::PlayNextTrack() {
    if (tracks.empty()) return;
    // Wraps round: with 3 tracks, index 2 is followed by 0.
    currentTrackIndex = (currentTrackIndex + 1) % static_cast<int>(tracks.size());
    lastPlaybackTime = 0.f;
    PlayFrom(0.f);
}

void Radio::ToggleTrackLooping() {
    isLooping = !isLooping;
    if (auto* source = audioSource.Get()) source->loop = isLooping;
}

void Radio::SetPlaybackTime(float time) {
    const auto& track = tracks.empty() ? nullptr : tracks[static_cast<std::size_t>(currentTrackIndex)];
    // Sets the resume point of a switched-off radio, held within the current tune; without a track
    // it is 0.
    lastPlaybackTime = track ? std::clamp(time, 0.f, track->length()) : 0.f;
}
