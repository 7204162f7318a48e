// The game's random numbers: repeatable by seed, inclusive ranges.
#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

#include "engine/base/Random.h"

namespace fwtest {
namespace {

using fw::Random;

// Draws whole numbers from a seeded generator and checks that a seed repeats its sequence and that
// ranges include both ends. Each call makes its own generator, so no state passes between draws
// and equal arguments must give equal lists.
std::vector<int> draws(uint64_t seed, int a, int b, int n = 50) {
    Random r;
    r.seed(seed);
    std::vector<int> out;
    for (int i = 0; i < n; ++i) out.push_back(r.uniformInt(a, b));
    return out;
}

TEST(RandomTest, SameSeedGivesTheSameSequence) {
    EXPECT_EQ(draws(42, 0, 1000), draws(42, 0, 1000));
    EXPECT_NE(draws(42, 0, 1000), draws(43, 0, 1000));
}

struct RangeCase {
    int a, b;
    // Differs from a and b when they come in reverse: 9 and 2 mean the range from 2 to 9.
    int low, high;  // the range as it is meant
};

class RandomRangeTest : public ::testing::TestWithParam<RangeCase> {};

TEST_P(RandomRangeTest, StaysInsideAndReachesBothEnds) {
    const RangeCase& c = GetParam();
    std::set<int> seen;
    for (int v : draws(7, c.a, c.b, 2000)) {
        EXPECT_GE(v, c.low);
        EXPECT_LE(v, c.high);
        seen.insert(v);
    }
    EXPECT_TRUE(seen.count(c.low));
    EXPECT_TRUE(seen.count(c.high));
}

INSTANTIATE_TEST_SUITE_P(Random, RandomRangeTest,
                         ::testing::Values(RangeCase{1, 6, 1, 6}, RangeCase{-3, 3, -3, 3}, RangeCase{5, 5, 5, 5},
                                           RangeCase{9, 2, 2, 9}, RangeCase{0, 1, 0, 1}));

// The range holds 2^32 values, one more than a 32-bit unsigned count can express. Both signs must
// turn up.
TEST(RandomTest, WholeIntRangeDoesNotOverflow) {
    Random r;
    std::set<bool> signs;
    for (int i = 0; i < 200; ++i) signs.insert(r.uniformInt(INT_MIN, INT_MAX) < 0);
    EXPECT_EQ(signs.size(), 2u);
}

}  // namespace
}  // namespace fwtest
