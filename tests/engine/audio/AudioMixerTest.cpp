/*
 * Drives the mixer directly, with no scene or device. Play returns an id for a voice, Mix writes
 * stereo frames and moves the voices on, and Advance moves them on without writing output.
 * Constant clips let the expected samples be worked out by hand, and clip lengths and frame counts
 * are chosen so that positions are easy to compute.
 */
#include "engine/audio/AudioMixer.h"
#include "tests/engine/audio/AudioTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using hf::test::ConstantClip;

TEST(AudioMixer, OneShotsSumPerChannelAndClampAtFullScale) {
    // The second case is 0.3 + 0.5 * 0.4 = 0.5; the third would be 1.4 and is held at 1.
    struct Case {
        float a, b, gainB, want;
    } cases[] = {{0.3f, 0.4f, 1.f, 0.7f}, {0.3f, 0.4f, 0.5f, 0.5f}, {0.8f, 0.6f, 1.f, 1.f}, {-0.8f, -0.6f, 1.f, -1.f}};
    for (auto [a, b, gainB, want] : cases) {
        hf::AudioMixer mixer(48000);
        mixer.Play(ConstantClip(a, 0.1f, 48000), {});
        mixer.Play(ConstantClip(b, 0.1f, 48000), {.gain = gainB});
        // Two samples per frame, one for each channel. The 256 frames stay well inside the clips'
        // 4800, so no silence enters the comparison.
        std::vector<float> out(2 * 256);
        mixer.Mix(out.data(), 256);
        for (float s : out) ASSERT_FLOAT_EQ(s, want) << a << " + " << gainB << " * " << b;
    }
}

TEST(AudioMixer, MasterVolumeScalesAndPauseHoldsPosition) {
    hf::AudioMixer mixer(48000);
    const auto id = mixer.Play(ConstantClip(0.5f, 1.f, 48000), {});
    std::vector<float> out(2 * 4800);
    // The second argument is the pause flag. Mixing 4800 frames at 48 kHz moves the voice on by
    // 0.1 s.
    mixer.SetMaster(0.5f, false);
    mixer.Mix(out.data(), 4800);
    EXPECT_FLOAT_EQ(out.back(), 0.25f);
    EXPECT_NEAR(mixer.Time(id), 0.1f, 1e-6f);

    mixer.SetMaster(1.f, true);
    mixer.Mix(out.data(), 4800);
    // Mix and Advance must both leave a paused voice where it is, so the time read below is still
    // 0.1.
    mixer.Advance(4800);
    for (float s : out) ASSERT_EQ(s, 0.f);
    EXPECT_NEAR(mixer.Time(id), 0.1f, 1e-6f);

    mixer.SetMaster(0.f, false);
    mixer.Mix(out.data(), 4800);
    for (float s : out) ASSERT_EQ(s, 0.f);
    EXPECT_NEAR(mixer.Time(id), 0.2f, 1e-6f);  // silenced, not paused
}

TEST(AudioMixer, ResamplesToTheOutputRateAndPitchShortens) {
    struct Case {
        int clipRate;
        float pitch;
        int framesToEnd;  // at 48 kHz, for one second of clip
    } cases[] = {{48000, 1.f, 48000}, {24000, 1.f, 48000}, {44100, 1.f, 48000}, {48000, 2.f, 24000}};
    for (auto [clipRate, pitch, framesToEnd] : cases) {
        hf::AudioMixer mixer(48000);
        const auto id = mixer.Play(ConstantClip(0.5f, 1.f, clipRate), {.pitch = pitch});
        // Stops two frames short of the end and then mixes four, so the buffer straddles it:
        // out[0] belongs to a sounding frame, out[6] to the fourth, past the end.
        mixer.Advance(framesToEnd - 2);
        EXPECT_TRUE(mixer.IsPlaying(id)) << clipRate << " x" << pitch;
        std::vector<float> out(2 * 4);
        mixer.Mix(out.data(), 4);
        EXPECT_FALSE(mixer.IsPlaying(id)) << clipRate << " x" << pitch;
        EXPECT_GT(out[0], 0.f);
        EXPECT_EQ(out[6], 0.f);  // nothing after the end
    }
}

TEST(AudioMixer, LoopWrapsAndStopEnds) {
    hf::AudioMixer mixer(1000);
    const auto id = mixer.Play(ConstantClip(0.5f, 1.f, 1000), {.loop = true});
    // 2500 frames at 1000 Hz are 2.5 s, so the one-second loop has wrapped twice and stands at 0.5
    // s.
    mixer.Advance(2500);
    EXPECT_TRUE(mixer.IsPlaying(id));
    EXPECT_NEAR(mixer.Time(id), 0.5f, 1e-6f);
    mixer.Stop(id);
    EXPECT_FALSE(mixer.IsPlaying(id));
    EXPECT_EQ(mixer.voiceCount(), 0u);
    // An id of 0 means that no voice was started, here because the clip has no samples.
    EXPECT_EQ(mixer.Play(std::make_shared<hf::AudioClip>(), {}), 0u);  // nothing to play
}

}  // namespace
