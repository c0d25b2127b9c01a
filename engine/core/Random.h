#pragma once
// The one seeded generator of the game. Conversions are written out (not std distributions) so a
// seed gives the same numbers with any standard library.
#include <cstdint>
#include <random>

namespace hf {

class Random {
public:
    static void InitState(std::uint32_t seed) {
        Seed() = seed;
        Engine().seed(seed);
    }
    // The seed of the last InitState.
    static std::uint32_t seed() { return Seed(); }
    // Integer in [minInclusive, maxExclusive); returns min when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // Float in [minInclusive, maxInclusive].
    static float Range(float minInclusive, float maxInclusive);
    static float Value();  // [0, 1]
    static std::uint32_t Next() { return static_cast<std::uint32_t>(Engine()()); }

private:
    static std::mt19937& Engine() {
        static std::mt19937 engine(0u);
        return engine;
    }
    static std::uint32_t& Seed() {
        static std::uint32_t seed = 0u;
        return seed;
    }
};

// Draws of their own for a part of the game whose dice must not move anyone else's (the farm's
// animals wander without changing how a fight plays): seeded from the run's seed and a salt, so a
// seed still gives the same run. The conversions are Random's.
class RandomStream {
public:
    explicit RandomStream(std::uint32_t salt = 0u);
    int Range(int minInclusive, int maxExclusive);
    float Range(float minInclusive, float maxInclusive);
    float Value();

private:
    std::mt19937 engine_;
};

}  // namespace hf
