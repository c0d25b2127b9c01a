#pragma once
// The one seeded generator of the game. Conversions are written out (not std distributions) so a
// seed gives the same numbers with any standard library.
#include <cstdint>
#include <random>

namespace hf {

class Random {
public:
    static void InitState(std::uint32_t seed) { Engine().seed(seed); }
    // Integer in [minInclusive, maxExclusive); returns min when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // Float in [minInclusive, maxInclusive].
    static float Range(float minInclusive, float maxInclusive);
    static float Value();  // [0, 1]
    static std::uint32_t Next() { return static_cast<std::uint32_t>(Engine()()); }

    // The same conversions from any 32-bit draw.
    static int RangeOf(std::uint32_t draw, int minInclusive, int maxExclusive);
    static float ValueOf(std::uint32_t draw) { return static_cast<float>(draw / 4294967295.0); }

private:
    static std::mt19937& Engine() {
        static std::mt19937 engine(0u);
        return engine;
    }
};

// A generator of its own, seeded by a salt, for randomness added beside the game's draws: what it
// draws never moves the numbers the one generator hands out.
class RandomStream {
public:
    explicit RandomStream(std::uint32_t salt) : engine_(salt) {}
    int Range(int minInclusive, int maxExclusive) { return Random::RangeOf(Next(), minInclusive, maxExclusive); }
    float Range(float minInclusive, float maxInclusive) { return minInclusive + (maxInclusive - minInclusive) * Value(); }
    float Value() { return Random::ValueOf(Next()); }
    std::uint32_t Next() { return static_cast<std::uint32_t>(engine_()); }

private:
    std::mt19937 engine_;
};

}  // namespace hf
