// A label's text kept within its room: scaled down only as far as a wider text needs.
#include <gtest/gtest.h>

#include "engine/text/LabelFit.h"

namespace {

TEST(LabelFit, AWiderTextIsScaledDownToItsRoomAndANarrowerOneKeepsItsScale) {
    struct Case {
        float width, room, scale, fitted;
    } const cases[] = {
        {200, 330, 1, 1}, {330, 330, 1, 1}, {660, 330, 1, 0.5f}, {300, 330, 2, 1.1f}, {0, 330, 1, 1}, {100, 0, 1, 1},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(fw::scaleToFitWidth(c.width, c.room, c.scale), c.fitted) << c.width << " in " << c.room;
}

}  // namespace
