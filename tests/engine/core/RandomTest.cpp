/*
 * Checks that Random and RandomStream repeat for a given seed, that integer ranges leave out their
 * upper end, and that a stream draws without moving the shared sequence.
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
    // An empty integer range gives its lower end.
    EXPECT_EQ(Random::Range(5, 5), 5);
    for (int i = 0; i < 100; ++i) {
        const float f = Random::Range(-1.f, 1.f);
        EXPECT_GE(f, -1.f);
        EXPECT_LE(f, 1.f);
    }
}

TEST(RandomStream, RepeatsForASeedAndSaltAndLeavesTheMainSequenceAlone) {
    auto draws = [](RandomStream& s) {
        std::vector<int> v;
        for (int i = 0; i < 50; ++i) v.push_back(s.Range(0, 1000));
        return v;
    };
    Random::InitState(11);
    // The reference draw; after reseeding, the same value must still come first although the
    // streams have drawn in between.
    const int mainFirst = Random::Range(0, 1000);
    Random::InitState(11);
    RandomStream a(3), b(3), other(4);
    const auto fromA = draws(a);
    EXPECT_EQ(fromA, draws(b));
    EXPECT_NE(fromA, draws(other));
    EXPECT_EQ(Random::Range(0, 1000), mainFirst);

    // The salt is 3 again, so only the main seed can make this stream differ.
    Random::InitState(12);
    RandomStream reseeded(3);
    EXPECT_NE(draws(reseeded), fromA);
}
