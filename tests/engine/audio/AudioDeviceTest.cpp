/*
 * Plays clips through SDL's real output path without needing sound hardware, by choosing the
 * driver in environment variables before anything plays. Playback on a device moves on without
 * frames being stepped, so those tests poll the source in real time. The headless test is the
 * counterpart: there the stepped frames alone bring the clip to its end.
 */
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "tests/engine/audio/AudioTestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// Sets environment variables for one test and puts the old values back.
class ScopedEnv {
public:
    // The old value is copied before setenv runs, since setenv may invalidate the pointer getenv
    // returned. An empty optional records that the variable was not set at all, which differs from
    // being set to an empty string.
    void Set(const char* name, const std::string& value) {
        const char* old = std::getenv(name);
        saved_.push_back({name, old ? std::optional<std::string>(old) : std::nullopt});
        setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv() {
        // Undone in reverse, so if a name was set twice, the value saved first is the one put back
        // last.
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
            if (it->second) setenv(it->first, it->second->c_str(), 1);
            else unsetenv(it->first);
        }
    }

private:
    // Names are kept as bare pointers and must outlive this object; string literals do.
    std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

// Polls every 2 ms and gives up after 10 s, so a stalled device fails the test instead of hanging
// it.
bool WaitUntilQuiet(const hf::AudioSource& source) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (source.isPlaying()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

TEST(AudioDevice, DiskDriverCapturesTheMix) {
    // The process id keeps test processes running side by side from writing to the same file.
    const auto file = std::filesystem::temp_directory_path() / ("hf_audio_" + std::to_string(getpid()) + ".raw");
    {
        ScopedEnv env;
        env.Set("SDL_AUDIODRIVER", "disk");
        env.Set("SDL_DISKAUDIOFILE", file.string());
        env.Set("SDL_DISKAUDIODELAY", "0");
        // Declared after env, so it is torn down first, while the variables are still set. The
        // enclosing block ends before the file is read back.
        hf::test::AudioWorld w(hf::AudioOutput::Device);
        auto* source = w.Source(hf::test::ConstantClip(0.5f, 0.1f, 48000));
        source->volume = 0.5f;
        source->Play();
        ASSERT_TRUE(w.audio.deviceOpen());
        EXPECT_EQ(w.audio.driver(), "disk");
        ASSERT_TRUE(WaitUntilQuiet(*source));
    }
    std::ifstream in(file, std::ios::binary);
    std::vector<float> samples;
    for (float s; in.read(reinterpret_cast<char*>(&s), sizeof s);) samples.push_back(s);
    std::filesystem::remove(file);
    int loud = 0;
    for (float s : samples) {
        // A clip level of 0.5 at volume 0.5 gives 0.25, which a float holds exactly, so plain
        // equality works. Zeros are the silence around the clip.
        ASSERT_TRUE(s == 0.f || s == 0.25f) << s;
        loud += s == 0.25f;
    }
    // 0.1 s of both channels at the device's rate, which SDL's disk driver keeps as asked.
    EXPECT_EQ(loud, 2 * 4800);
}

TEST(AudioDevice, FallsBackToTheDummyDriverWhenTheChosenOneFails) {
    ScopedEnv env;
    env.Set("SDL_AUDIODRIVER", "no_such_driver");
    // Must exist before the world, so that the message about the fallback is caught.
    hf::CaptureLogSink log;
    hf::test::AudioWorld w(hf::AudioOutput::Device);
    EXPECT_FALSE(w.audio.deviceOpen());  // opened only when something plays
    auto* source = w.Source(hf::test::ConstantClip(0.5f, 0.05f, 48000));
    source->Play();
    ASSERT_TRUE(w.audio.deviceOpen());
    EXPECT_EQ(w.audio.driver(), "dummy");
    EXPECT_TRUE(log.Contains("dummy driver"));
    EXPECT_TRUE(WaitUntilQuiet(*source));
}

TEST(AudioDevice, HeadlessNeverOpensADevice) {
    hf::test::AudioWorld w;
    auto* source = w.Source(hf::test::ConstantClip(0.5f, 0.05f, 48000));
    source->Play();
    // Ten frames of 1/60 s are about 0.17 s, well past the 0.05 s clip.
    w.Frames(10);
    EXPECT_FALSE(w.audio.deviceOpen());
    EXPECT_TRUE(w.audio.driver().empty());
    EXPECT_FALSE(source->isPlaying());
}

}  // namespace
