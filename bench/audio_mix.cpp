// What the audio thread spends per device buffer, and what start-up spends synthesising the game's clips.
#include "engine/audio/AudioLibrary.h"
#include "engine/audio/AudioMixer.h"
#include "game/audio/SoundRecipes.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// One 1024-frame buffer (21 ms at 48 kHz) with N voices at the library's 44.1 kHz, so every voice
// resamples.
void MixBuffer(benchmark::State& state) {
    static const hf::AudioLibrary library(GameSoundRecipes());
    hf::AudioMixer mixer(48000);
    const int voices = static_cast<int>(state.range(0));
    const auto& clips = library.clips();
    for (int i = 0; i < voices; ++i) mixer.Play(clips[static_cast<std::size_t>(i) % clips.size()], {.gain = 0.2f, .loop = true});
    std::vector<float> out(2 * 1024);
    for (auto _ : state) {
        mixer.Mix(out.data(), 1024);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(state.iterations() * 1024 * voices);
}
BENCHMARK(MixBuffer)->Arg(8)->Arg(32)->Arg(64);

void SynthesiseLibrary(benchmark::State& state) {
    for (auto _ : state) {
        hf::AudioLibrary library(GameSoundRecipes());
        benchmark::DoNotOptimize(library.clips().data());
    }
}
BENCHMARK(SynthesiseLibrary)->Unit(benchmark::kMillisecond);

}  // namespace
