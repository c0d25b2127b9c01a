#pragma once
// Building blocks of the clip recipes. Noise comes from a fixed generator of its own, so clips are
// the same bytes on every run and the game's seeded generator is left untouched.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace hf::synth {

inline constexpr float kTwoPi = 6.28318530718f;

class Noise {
public:
    explicit Noise(std::uint32_t seed) : state_(seed) {}
    float Next();  // white, in [-1, 1)

private:
    std::uint32_t state_;
};

// One-pole low-pass; the cutoff may move per sample (sweeps).
class LowPass {
public:
    LowPass(float cutoffHz, int sampleRate);
    void SetCutoff(float cutoffHz);
    float Process(float x);

private:
    int sampleRate_;
    float a_ = 0.f;
    float z_ = 0.f;
};

// What a one-pole low-pass takes out.
class HighPass {
public:
    HighPass(float cutoffHz, int sampleRate) : low_(cutoffHz, sampleRate) {}
    float Process(float x) { return x - low_.Process(x); }

private:
    LowPass low_;
};

// Phase accumulator, so the pitch may glide without clicks.
class Oscillator {
public:
    explicit Oscillator(int sampleRate) : sampleRate_(sampleRate) {}
    float Sine(float hz);
    float Saw(float hz);  // [-1, 1)

private:
    float Step(float hz);
    int sampleRate_;
    float phase_ = 0.f;  // cycles, [0, 1)
};

float Decay(float t, float tau);          // exp(-t / tau), t and tau in s
float Attack(float t, float seconds);     // linear 0 to 1
float SmoothPulse(float t, float length); // sin^2 bump over [0, length], 0 outside

// The samples of one clip as they are laid down, layer over layer.
class Track {
public:
    Track(int sampleRate, float seconds);
    float Time(std::size_t i) const { return static_cast<float>(i) / static_cast<float>(rate); }
    std::size_t At(float seconds) const { return static_cast<std::size_t>(seconds * static_cast<float>(rate)); }
    // Adds f(t) from `start` seconds on, t counted from `start`; cut off at the clip's end.
    void Add(float start, float seconds, const std::function<float(float)>& f);

    int rate;
    std::vector<float> out;
};

void Normalize(std::vector<float>& samples, float peak);
// Cross-fades the last `overlap` samples into the start and drops them, so the clip loops
// without a click at the seam.
void MakeLoop(std::vector<float>& samples, std::size_t overlap);

}  // namespace hf::synth
