/*
 * Runs a headless harness for three steps and expects frame 3.
 */
#include <gtest/gtest.h>
#include "backends/headless/Harness.h"
TEST(Smoke, HarnessSteps) {
    fw::Harness h;
    h.step(3);
    EXPECT_EQ(h.director().frame(), 3u);
}
