/*
 * Tests the audio source as a component in a live scene: what its fields, its enabled state and
 * the global listener do to the voices in the mixer. Frames of 1/60 s move playback on in a
 * headless world, and Mix then shows the samples that would be heard. Because Mix also moves the
 * voices on, the timing tests count in frames and use it sparingly.
 */
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "tests/engine/audio/AudioTestSupport.h"

#include <gtest/gtest.h>

namespace {

using hf::test::AudioWorld;
using hf::test::ConstantClip;

TEST(AudioSource, ClipEndsAfterItsLengthOverFrames) {
    struct Case {
        float seconds;
        float pitch;
        // Half a second is 30 frames, so frame 29 is the last one sure to be playing. Pitch 2
        // halves that to 15, and pitch 0.5 stretches one second to 120.
        int lastPlayingFrame;  // of 60 per second
    } cases[] = {{0.5f, 1.f, 29}, {0.5f, 2.f, 14}, {1.f, 0.5f, 119}};
    for (auto [seconds, pitch, lastPlayingFrame] : cases) {
        AudioWorld w;
        auto* source = w.Source(ConstantClip(0.5f, seconds, 44100));
        source->pitch = pitch;
        source->Play();
        w.Frames(lastPlayingFrame);
        EXPECT_TRUE(source->isPlaying()) << seconds << " s x" << pitch;
        // Two frames go one past the exact end, so rounding in the sum of 1/60 s steps cannot
        // decide the result.
        w.Frames(2);
        EXPECT_FALSE(source->isPlaying()) << seconds << " s x" << pitch;
        EXPECT_EQ(source->time(), 0.f);
    }
}

TEST(AudioSource, LoopPlaysOnAndPlayRestarts) {
    AudioWorld w;
    auto* source = w.Source(ConstantClip(0.5f, 0.5f, 48000));
    source->loop = true;
    source->Play();
    w.Frames(75);  // 1.25 s
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.25f, 1e-3f);
    source->Play();
    EXPECT_EQ(source->time(), 0.f);
    // Playing again replaces the source's own voice instead of adding a second one, unlike
    // PlayOneShot.
    EXPECT_EQ(w.audio.mixer().voiceCount(), 1u);
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
}

TEST(AudioSource, PauseHoldsThePlaybackPosition) {
    AudioWorld w;
    auto* source = w.Source(ConstantClip(0.5f, 1.f, 48000));
    source->Play();
    w.Frames(15);
    const float before = source->time();
    EXPECT_NEAR(before, 0.25f, 1e-3f);
    hf::AudioListener::SetPause(true);
    w.Frames(120);
    EXPECT_EQ(source->time(), before);
    EXPECT_TRUE(source->isPlaying());
    for (float s : w.Mix(256)) ASSERT_EQ(s, 0.f);
    hf::AudioListener::SetPause(false);
    // 15 frames before the pause and 44 now make 59 of the clip's 60. If the 120 paused frames had
    // counted, the clip would be long over.
    w.Frames(44);
    EXPECT_TRUE(source->isPlaying());
    w.Frames(2);
    EXPECT_FALSE(source->isPlaying());
}

TEST(AudioSource, ListenerVolumeZeroSilencesTheMix) {
    AudioWorld w;
    auto* source = w.Source(ConstantClip(0.5f, 2.f, 48000));
    source->volume = 0.8f;
    source->PlayOneShot(ConstantClip(0.25f, 2.f, 48000), 0.5f);
    source->Play();
    w.Frames(1);
    // The source's own clip gives 0.8 * 0.5 = 0.4. The one-shot is scaled by both the source's
    // volume and its own gain, 0.8 * 0.5 * 0.25 = 0.1, for a sum of 0.5.
    for (float s : w.Mix(64)) ASSERT_FLOAT_EQ(s, 0.8f * 0.5f + 0.8f * 0.5f * 0.25f);
    hf::AudioListener::SetVolume(0.f);
    w.Frames(1);
    for (float s : w.Mix(64)) ASSERT_EQ(s, 0.f);
    EXPECT_TRUE(source->isPlaying());  // silenced, still playing
}

TEST(AudioSource, OneShotsOverlapAndAllEndWithTheSource) {
    AudioWorld w;
    auto clip = ConstantClip(0.1f, 1.f, 48000);
    auto* source = w.Source(clip);
    source->PlayOneShot(clip);
    source->PlayOneShot(clip);
    source->Play();
    // Two one-shots plus the voice of the source itself.
    EXPECT_EQ(w.audio.mixer().voiceCount(), 3u);
    EXPECT_TRUE(source->isPlaying());
    source->SetEnabled(false);
    EXPECT_EQ(w.audio.mixer().voiceCount(), 0u);
    source->PlayOneShot(clip);  // a disabled source plays nothing
    EXPECT_EQ(w.audio.mixer().voiceCount(), 0u);

    source->SetEnabled(true);
    source->PlayOneShot(clip);
    hf::Destroy(&source->gameObject());
    // The count is read after a frame has run, by which time destroying the object must have ended
    // its sound.
    w.Frames(1);
    EXPECT_EQ(w.audio.mixer().voiceCount(), 0u);
}

TEST(AudioSource, DistanceFromTheMainCameraFadesSpatialSound) {
    AudioWorld w;
    auto* cameraObject = w.scene->CreateGameObject("Camera");
    cameraObject->tag = "MainCamera";
    // Away from the origin, so a distance measured from the origin instead of the camera would
    // fail.
    cameraObject->transform().localPosition = {100.f, 0.f, 0.f};
    cameraObject->AddComponent<hf::Camera>();
    struct Case {
        // Full volume up to 2 m, then a straight line down to nothing at 20 m: 11 m is half way,
        // so 0.5. The blend mixes that with the unfaded 1, so at 11 m and blend 0.5 it is 0.75,
        // and beyond 20 m it is still 0.5.
        float distance, blend, want;
    } cases[] = {{0.5f, 1.f, 1.f}, {2.f, 1.f, 1.f}, {11.f, 1.f, 0.5f}, {20.f, 1.f, 0.f}, {50.f, 1.f, 0.f},
                 {11.f, 0.f, 1.f}, {11.f, 0.5f, 0.75f}, {50.f, 0.5f, 0.5f}};
    for (auto [distance, blend, want] : cases) {
        auto* source = w.Source(ConstantClip(0.5f, 1.f, 48000), {100.f, 0.f, distance});
        source->spatialBlend = blend;
        source->minDistance = 2.f;
        source->maxDistance = 20.f;
        EXPECT_NEAR(source->EffectiveVolume(), want, 1e-5f) << distance << " m, blend " << blend;
        hf::Destroy(&source->gameObject());
    }

    // A sound in flight follows its source as it moves away.
    auto* source = w.Source(ConstantClip(0.5f, 1.f, 48000), {100.f, 0.f, 0.f});
    source->spatialBlend = 1.f;
    source->maxDistance = 10.f;
    source->Play();
    // With minDistance left at its default of 1, the gain is (10 - 5.5) / (10 - 1) = 0.5, which
    // halves the clip's 0.5 to 0.25.
    source->transform().localPosition.z = 5.5f;
    w.Frames(1);
    EXPECT_NEAR(w.Mix(1)[0], 0.25f, 1e-5f);
}

TEST(AudioSource, PlayOnAwakeStartsWhenEnabled) {
    AudioWorld w;
    auto* o = w.scene->CreateGameObject("Ambience");
    // Made inactive before the source is added, so that it cannot awake before its clip and flags
    // are set. Activating the object then starts the sound at once, with no frame run in between.
    o->SetActive(false);
    auto* source = o->AddComponent<hf::AudioSource>();
    source->clip = ConstantClip(0.2f, 1.f, 48000);
    source->loop = true;
    source->playOnAwake = true;
    EXPECT_FALSE(source->isPlaying());
    o->SetActive(true);
    EXPECT_TRUE(source->isPlaying());
}

}  // namespace
