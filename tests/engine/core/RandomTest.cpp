/*
 * Checks that a seed fixes the sequence and that values stay inside their ranges: ints exclude the
 * upper bound, floats may reach it.
 */
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <vector>

using namespace hf;

TEST(Random, SameSeedSameSequenceAndRangesHold) {
    auto draw = [] {
        std::vector<int> v;
        for (int i = 0; i < 200; ++i) v.push_back(Random::Range(0, 100));
        return v;
    };
    Random::InitState(11);
    const auto a = draw();
    Random::InitState(11);
    EXPECT_EQ(a, draw());
    for (int v : a) {
        EXPECT_GE(v, 0);
        EXPECT_LT(v, 100);
    }
    // An empty int range yields its lower bound.
    EXPECT_EQ(Random::Range(5, 5), 5);
    for (int i = 0; i < 100; ++i) {
        const float f = Random::Range(-1.f, 1.f);
        EXPECT_GE(f, -1.f);
        EXPECT_LE(f, 1.f);
    }
}
