/*
 * Turns raw 32-bit draws into ranges and fractions with the same arithmetic for the shared
 * generator and for separate streams, so both convert a given draw alike.
 */
#include "engine/core/Random.h"

namespace hf {
namespace {

int RangeOf(std::uint32_t next, int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widened first, as the full int range would overflow an int. For 10 to 20 the span is 10: a
    // draw of 2147483648 gives 15 and the largest draw gives 19.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    // Multiply-shift keeps the bias below 2^-32 without a rejection loop.
    const std::uint64_t r = (static_cast<std::uint64_t>(next) * span) >> 32;
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(r));
}

float ValueOf(std::uint32_t next) { return static_cast<float>(next / 4294967295.0); }

// Spreads neighbouring salts far apart in the seed space.
constexpr std::uint32_t kSaltStep = 0x9E3779B9u;

}  // namespace

int Random::Range(int minInclusive, int maxExclusive) {
    // Tested before Next() so that an empty range uses up no draw.
    if (maxExclusive <= minInclusive) return minInclusive;
    return RangeOf(Next(), minInclusive, maxExclusive);
}

float Random::Value() { return ValueOf(Next()); }

float Random::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * Value();
}

// The seed is read once, here, so a later InitState does not reach this stream. Adding 1 keeps
// salt 0 from repeating Random's own sequence.
RandomStream::RandomStream(std::uint32_t salt) : engine_(Random::seed() ^ ((salt + 1u) * kSaltStep)) {}

int RandomStream::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    return RangeOf(static_cast<std::uint32_t>(engine_()), minInclusive, maxExclusive);
}

float RandomStream::Value() { return ValueOf(static_cast<std::uint32_t>(engine_())); }

float RandomStream::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * Value();
}

}  // namespace hf
