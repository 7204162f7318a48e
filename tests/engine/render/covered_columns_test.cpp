// The covered columns of a row: runs merge, and what is left uncovered of a span is exactly
// its columns outside every run (a column wrongly left out is a pixel that never shows).
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/render/CoveredColumns.h"

namespace fwtest {
namespace {

using fw::CoveredColumns;
using Runs = std::vector<std::pair<int, int>>;

Runs uncovered(const CoveredColumns& c, int a, int b) {
    Runs out;
    c.forEachUncovered(a, b, [&](int x, int y) { out.push_back({x, y}); });
    return out;
}

TEST(CoveredColumns, LeavesExactlyTheColumnsNoRunCovers) {
    struct Case {
        const char* name;
        Runs added;
        std::pair<int, int> span;
        Runs left;
    };
    const Case cases[] = {
        {"nothingCovered", {}, {3, 9}, {{3, 9}}},
        {"runInside", {{5, 7}}, {3, 9}, {{3, 5}, {7, 9}}},
        {"runsTouchingMerge", {{5, 7}, {7, 9}, {1, 5}}, {0, 12}, {{0, 1}, {9, 12}}},
        {"overlappingInAnyOrder", {{20, 30}, {2, 4}, {10, 15}, {12, 25}}, {0, 40}, {{0, 2}, {4, 10}, {30, 40}}},
        {"spanWhollyCovered", {{0, 10}, {10, 20}}, {4, 18}, {}},
        {"spanBetweenRuns", {{0, 4}, {9, 12}}, {4, 9}, {{4, 9}}},
        {"emptyRunsAddNothing", {{6, 6}, {8, 5}}, {0, 10}, {{0, 10}}},
        {"oneRunSwallowsMany", {{2, 3}, {5, 6}, {8, 9}, {1, 10}}, {0, 12}, {{0, 1}, {10, 12}}},
    };
    for (const Case& c : cases) {
        CoveredColumns cols;
        for (auto [a, b] : c.added) cols.add(a, b);
        EXPECT_EQ(uncovered(cols, c.span.first, c.span.second), c.left) << c.name;
        EXPECT_EQ(cols.covers(c.span.first, c.span.second), c.left.empty()) << c.name;
    }
}

TEST(CoveredColumns, CoversOnlyWhatOneRunHoldsWhole) {
    CoveredColumns cols;
    cols.add(10, 20);
    cols.add(21, 30);
    EXPECT_TRUE(cols.covers(10, 20));
    EXPECT_TRUE(cols.covers(12, 15));
    EXPECT_FALSE(cols.covers(15, 25));  // across the gap at 20
    EXPECT_FALSE(cols.covers(9, 12));
    EXPECT_TRUE(cols.covers(25, 25));  // nothing to cover
    cols.clear();
    EXPECT_TRUE(cols.empty());
    EXPECT_FALSE(cols.covers(12, 15));
}

}  // namespace
}  // namespace fwtest
