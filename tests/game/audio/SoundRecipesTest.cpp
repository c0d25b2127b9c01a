/*
 * Builds the game's sound clips through hf::AudioLibrary and checks them as raw samples: length,
 * loudness, repeatability and the loop seam of the ambience. GameSoundRecipes() supplies what the
 * library builds and GameSoundNames() is the list the clips are held against, so a name added to
 * one without the other shows up here. The last test builds no library itself but resolves the one
 * registered in a running game.
 */
#include "game/audio/SoundRecipes.h"

#include "engine/audio/AudioLibrary.h"
#include "tests/game/GameHarness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <set>

namespace {

TEST(SoundRecipes, EveryNamedClipIsThereAudibleAndWithinFullScale) {
    for (int rate : {22050, 44100}) {
        hf::AudioLibrary library(GameSoundRecipes(), rate);
        ASSERT_EQ(library.clips().size(), GameSoundNames().size());
        std::set<std::string> seen;
        for (const auto& name : GameSoundNames()) {
            const auto clip = library.Get(name);
            ASSERT_NE(clip, nullptr) << name;
            // insert().second is false for a repeated name, so a duplicate in GameSoundNames()
            // fails here even when the two sizes agree.
            EXPECT_TRUE(seen.insert(name).second) << name;
            EXPECT_EQ(clip->name, name);
            EXPECT_EQ(clip->frequency, rate);
            EXPECT_GE(clip->length(), 0.05f) << name;
            EXPECT_LE(clip->length(), 10.f) << name;
            float peak = 0.f;
            for (float s : clip->samples) {
                // Checked before the peak is updated because std::max(peak, NaN) keeps the old
                // peak, which would hide a broken sample from the limits below.
                ASSERT_TRUE(std::isfinite(s)) << name;
                peak = std::max(peak, std::abs(s));
            }
            EXPECT_GT(peak, 0.2f) << name;
            EXPECT_LE(peak, 1.f) << name;
        }
        EXPECT_EQ(library.Get("no_such_sound"), nullptr);
    }
}

TEST(SoundRecipes, ShotsGetShorterAsTheWeaponFiresFaster) {
    hf::AudioLibrary library(GameSoundRecipes());
    EXPECT_GT(library.Get("shot_shotgun")->length(), library.Get("shot_pistol")->length());
    EXPECT_GT(library.Get("shot_pistol")->length(), library.Get("shot_uzi")->length());
}

TEST(SoundRecipes, SynthesisIsTheSameBytesEveryTime) {
    hf::AudioLibrary a(GameSoundRecipes()), b(GameSoundRecipes());
    for (std::size_t i = 0; i < a.clips().size(); ++i) {
        const auto& x = a.clips()[i]->samples;
        const auto& y = b.clips()[i]->samples;
        // Must hold before the memcmp, whose byte count comes from x alone.
        ASSERT_EQ(x.size(), y.size()) << a.clips()[i]->name;
        EXPECT_EQ(std::memcmp(x.data(), y.data(), x.size() * sizeof(float)), 0) << a.clips()[i]->name;
    }
}

TEST(SoundRecipes, AmbienceLoopsWithoutAClickAtTheSeam) {
    hf::AudioLibrary library(GameSoundRecipes());
    for (const char* name : {"ambience_day", "ambience_night"}) {
        const auto& s = library.Get(name)->samples;
        // The step from the last sample to the first is no bigger than steps inside the clip.
        float biggest = 0.f;
        for (std::size_t i = 1; i < s.size(); ++i) biggest = std::max(biggest, std::abs(s[i] - s[i - 1]));
        // The limit is a quarter of the steepest inner step: if that is 0.08, the seam may jump by
        // 0.02 at most.
        EXPECT_LE(std::abs(s.front() - s.back()), 0.25f * biggest) << name;
    }
}

// Without them every sound lookup in play finds nothing, and the game runs silent without an error.
TEST(SoundRecipes, TheGamesRunHasEveryOneOfThem) {
    GameHarness game;
    const auto* library = game.app().runtime().services().Resolve<hf::AudioLibrary>();
    ASSERT_NE(library, nullptr);
    EXPECT_EQ(library->clips().size(), GameSoundNames().size());
    for (const auto& name : GameSoundNames()) EXPECT_NE(library->Get(name), nullptr) << name;
}

}  // namespace
