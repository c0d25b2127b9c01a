#include "engine/core/Random.h"

namespace hf {

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    return RangeOf(Next(), minInclusive, maxExclusive);
}

int Random::RangeOf(std::uint32_t draw, int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    // Multiply-shift keeps the bias below 2^-32 without a rejection loop.
    const std::uint64_t r = (static_cast<std::uint64_t>(draw) * span) >> 32;
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(r));
}

float Random::Value() { return ValueOf(Next()); }

float Random::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * Value();
}

}  // namespace hf
