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

private:
    static std::mt19937& Engine() {
        static std::mt19937 engine(0u);
        return engine;
    }
};

}  // namespace hf
