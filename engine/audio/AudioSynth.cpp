/*
 * Generates and shapes samples for clips: noise and oscillators make the signal, filters and
 * envelopes shape it, Track layers it, and Normalize and MakeLoop work on the finished buffer.
 * Generators, filters and oscillators carry state from call to call, so results depend on calling
 * them once per sample, in order.
 */
#include "engine/audio/AudioSynth.h"

#include <algorithm>
#include <cmath>

namespace hf::synth {

float Noise::Next() {
    state_ = state_ * 1664525u + 1013904223u;
    // The top 24 bits: the low bits of an LCG repeat with short periods.
    return static_cast<float>(state_ >> 8) * (2.f / 16777216.f) - 1.f;
}

LowPass::LowPass(float cutoffHz, int sampleRate) : sampleRate_(sampleRate) { SetCutoff(cutoffHz); }

void LowPass::SetCutoff(float cutoffHz) {
    // The share of the gap to the input closed per sample, about 0.133 for 1000 Hz at 44100. z_ is
    // left alone, so a moving cutoff causes no jump.
    a_ = 1.f - std::exp(-kTwoPi * cutoffHz / static_cast<float>(sampleRate_));
}

float LowPass::Process(float x) {
    z_ += a_ * (x - z_);
    return z_;
}

float Oscillator::Step(float hz) {
    const float p = phase_;
    phase_ += hz / static_cast<float>(sampleRate_);
    // Subtracting the floor wraps the phase into one cycle and keeps the fraction, so pitch stays
    // exact over long sounds.
    phase_ -= std::floor(phase_);
    return p;
}

float Oscillator::Sine(float hz) { return std::sin(kTwoPi * Step(hz)); }
float Oscillator::Saw(float hz) { return 2.f * Step(hz) - 1.f; }

float Decay(float t, float tau) { return t < 0.f ? 0.f : std::exp(-t / tau); }
float Attack(float t, float seconds) { return std::clamp(t / seconds, 0.f, 1.f); }

float SmoothPulse(float t, float length) {
    if (t < 0.f || t > length) return 0.f;
    // Half a sine cycle spans the length, so the squared bump peaks at 1 halfway through.
    const float s = std::sin(kTwoPi * 0.5f * t / length);
    return s * s;
}

Track::Track(int sampleRate, float seconds)
    : rate(sampleRate), out(static_cast<std::size_t>(seconds * static_cast<float>(sampleRate)), 0.f) {}

void Track::Add(float start, float seconds, const std::function<float(float)>& f) {
    const std::size_t first = At(start);
    const std::size_t last = std::min(out.size(), first + At(seconds));
    for (std::size_t i = first; i < last; ++i) out[i] += f(Time(i - first));
}

void Normalize(std::vector<float>& samples, float peak) {
    float top = 0.f;
    for (float s : samples) top = std::max(top, std::abs(s));
    // Silence has no peak to scale by and is left as it is.
    if (top <= 0.f) return;
    const float k = peak / top;
    for (float& s : samples) s *= k;
}

void MakeLoop(std::vector<float>& samples, std::size_t overlap) {
    // The faded head and the tail must not share samples, as the head is overwritten while the
    // tail is still being read.
    if (overlap == 0 || overlap * 2 > samples.size()) return;
    const std::size_t length = samples.size() - overlap;
    for (std::size_t i = 0; i < overlap; ++i) {
        const float w = static_cast<float>(i) / static_cast<float>(overlap);
        // With 10 samples and an overlap of 2, the new first sample is old sample 8, which
        // followed old sample 7, now the last; the seam therefore continues the original sound.
        samples[i] = samples[i] * w + samples[length + i] * (1.f - w);
    }
    samples.resize(length);
}

}  // namespace hf::synth
