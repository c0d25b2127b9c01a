/*
 * Builds libraries from recipes, each a name paired with a function from sample rate to samples,
 * and checks the clips that come out. The recipes here note the rates they were called with, which
 * shows how often and with what the library ran them. A second test goes through a whole
 * Application, to see that the game's recipes end up in the library found among the runtime's
 * services.
 */
#include "engine/audio/AudioLibrary.h"

#include "engine/app/Application.h"
#include "engine/app/Game.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/storage/MemoryPreferenceStore.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// A clip as long as a tenth of the rate, its samples telling the recipes apart.
hf::AudioRecipe Steady(std::string name, float level, std::vector<int>* asked = nullptr) {
    // The pointer is captured by value, so the vector it points to must outlive every call of the
    // recipe. At 22050 the clip has 2205 samples and at 48000 it has 4800, 0.1 s either way.
    return {std::move(name), [level, asked](int rate) {
                if (asked) asked->push_back(rate);
                return std::vector<float>(static_cast<std::size_t>(rate / 10), level);
            }};
}

TEST(AudioLibrary, SynthesisesEachRecipeOnceAtItsRateInOrderAndFindsItByName) {
    for (int rate : {22050, 48000}) {
        std::vector<int> askedLow, askedHigh;
        const hf::AudioLibrary library({Steady("low", 0.25f, &askedLow), Steady("high", -0.5f, &askedHigh)}, rate);
        EXPECT_EQ(library.sampleRate(), rate);
        // One comparison covers two rules: a second call would add another entry, and a wrong rate
        // would change this one.
        EXPECT_EQ(askedLow, std::vector<int>{rate});
        EXPECT_EQ(askedHigh, std::vector<int>{rate});

        ASSERT_EQ(library.clips().size(), 2u);
        struct { const char* name; float level; } want[] = {{"low", 0.25f}, {"high", -0.5f}};
        for (std::size_t i = 0; i < 2; ++i) {
            const auto& clip = library.clips()[i];
            EXPECT_EQ(clip->name, want[i].name);
            EXPECT_EQ(clip->frequency, rate);
            ASSERT_EQ(clip->samples.size(), static_cast<std::size_t>(rate / 10)) << want[i].name;
            EXPECT_EQ(clip->samples.front(), want[i].level) << want[i].name;
            EXPECT_FLOAT_EQ(clip->length(), 0.1f) << want[i].name;
            // Compares pointers, so the lookup must hand out the listed clip itself and not an
            // equal copy.
            EXPECT_EQ(library.Get(want[i].name), clip);
        }
        // "lo" is a prefix of "low" and must still miss: names match whole, and a miss gives null.
        EXPECT_EQ(library.Get("lo"), nullptr);
        EXPECT_EQ(library.Get(""), nullptr);
    }
    const hf::AudioLibrary empty({});
    EXPECT_TRUE(empty.clips().empty());
    EXPECT_EQ(empty.Get("low"), nullptr);
}

// A minimal game for the Application: one empty scene to enter, and whatever recipes the test
// hands in.
class SoundingGame final : public hf::Game {
public:
    explicit SoundingGame(std::vector<hf::AudioRecipe> sounds) : sounds_(std::move(sounds)) {}
    void Boot(hf::Runtime& runtime, hf::PreferenceStore&) override {
        runtime.scenes().Register("Quiet", {[](hf::Scene&) {}});
    }
    std::string EntryScene() const override { return "Quiet"; }
    std::vector<hf::AudioRecipe> SoundRecipes() const override { return sounds_; }

private:
    std::vector<hf::AudioRecipe> sounds_;
};

TEST(AudioLibrary, AnApplicationRunBindsTheGamesSoundsAndNoOthers) {
    // The second case is a game without sounds, which must still get a library, just an empty one.
    struct { std::vector<hf::AudioRecipe> sounds; std::vector<std::string> want; } cases[] = {
        {{Steady("coin", 0.5f), Steady("bell", 0.25f)}, {"coin", "bell"}},
        {{}, {}},
    };
    for (const auto& c : cases) {
        SoundingGame game(c.sounds);
        hf::MemoryPreferenceStore store;
        // Constructing the application is enough to bind the library; no frame is run before the
        // lookup. The game and the store are declared earlier and so outlive it.
        hf::Application app(game, store, 1u);
        const auto* library = app.runtime().services().Resolve<hf::AudioLibrary>();
        ASSERT_NE(library, nullptr);
        std::vector<std::string> names;
        for (const auto& clip : library->clips()) names.push_back(clip->name);
        EXPECT_EQ(names, c.want);
    }
}

}  // namespace
