// The design frame in a window: stretched by default, letterboxed with --keep-aspect, the
// bars taking the colour of the frame's edge beside them.
#include <gtest/gtest.h>

#include "backends/sdl/FramePlacement.h"

namespace {

// Compares placeFrame, barsBeside and edgeStrip with answers worked out by hand. placeFrame fits a
// 1024 x 768 design into a window, barsBeside takes such a rectangle and lists the strips left
// uncovered, and edgeStrip averages an image's edge into a one-pixel-thick strip. The first two
// tests run tables whose rows overlap: the wide, tall and odd frames given to barsBeside are
// results the first table expects of placeFrame. No state is shared between the tests.
TEST(FramePlacementTest, KeptAspectIsCentredAndAsLargeAsFits) {
    struct Case {
        float w, h;
        bool keep;
        fw::FrameRect expected;
    };
    // The kept size uses the smaller of the two scales, and half the leftover goes on each side.
    // For 1280 x 720 these are 1.25 and 0.9375, so the frame is 960 x 720 and starts at (1280 -
    // 960) / 2 = 160. A window of no size must give an empty frame.
    const Case cases[] = {
        {1280, 720, false, {0, 0, 1280, 720}},
        {1280, 720, true, {160, 0, 960, 720}},
        {1024, 768, true, {0, 0, 1024, 768}},
        {800, 1000, true, {0, 200, 800, 600}},
        {1920, 1080, true, {240, 0, 1440, 1080}},
        {1366, 768, true, {171, 0, 1024, 768}},
        {0, 0, true, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(int(c.w)) + "x" + std::to_string(int(c.h)) + (c.keep ? " kept" : " stretched"));
        fw::FrameRect r = fw::placeFrame(c.w, c.h, {1024, 768}, c.keep);
        EXPECT_FLOAT_EQ(r.x, c.expected.x);
        EXPECT_FLOAT_EQ(r.y, c.expected.y);
        EXPECT_FLOAT_EQ(r.w, c.expected.w);
        EXPECT_FLOAT_EQ(r.h, c.expected.h);
    }
}

TEST(FramePlacementTest, BarsGoWhereTheFrameLeavesRoom) {
    using fw::Edge;
    struct Case {
        const char* name;
        fw::FrameRect frame;
        float w, h;
        std::vector<std::pair<Edge, fw::FrameRect>> expected;
    };
    // The order matters, since bars are compared by index: left before right, top before bottom. A
    // covered window expects no bars at all.
    const Case cases[] = {
        {"covered", {0, 0, 1024, 768}, 1024, 768, {}},
        {"wide", {160, 0, 960, 720}, 1280, 720, {{Edge::Left, {0, 0, 160, 720}}, {Edge::Right, {1120, 0, 160, 720}}}},
        {"tall", {0, 200, 800, 600}, 800, 1000, {{Edge::Top, {0, 0, 800, 200}}, {Edge::Bottom, {0, 800, 800, 200}}}},
        {"odd", {171, 0, 1024, 768}, 1366, 768, {{Edge::Left, {0, 0, 171, 768}}, {Edge::Right, {1195, 0, 171, 768}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<fw::Bar> bars = fw::barsBeside(c.frame, c.w, c.h);
        // Fatal, because the loop below indexes both lists by the same number.
        ASSERT_EQ(bars.size(), c.expected.size());
        for (size_t i = 0; i < bars.size(); ++i) {
            EXPECT_EQ(bars[i].edge, c.expected[i].first);
            const fw::FrameRect& a = bars[i].dest;
            const fw::FrameRect& b = c.expected[i].second;
            EXPECT_TRUE(a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h) << "bar " << i << " is misplaced";
        }
    }
}

TEST(FramePlacementTest, EdgeStripIsTheBandMeansOfItsOwnEdge) {
    // 4 x 4: the left two columns dark sky over snow, the right two green, the bottom row red.
    fw::Image frame(4, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            uint8_t* p = frame.pixel(x, y);
            bool red = y == 3, right = x >= 2;
            p[0] = red ? 200 : right ? 0 : (y < 2 ? 20 : 240);
            p[1] = red ? 0 : right ? 180 : (y < 2 ? 30 : 240);
            p[2] = red ? 0 : right ? 0 : (y < 2 ? 80 : 250);
            p[3] = 255;
        }
    // The third argument is the band length along the edge, the fourth the depth into the picture.
    // Rows 2 and 3 hold 240 and 200 in red, so the lower band is 220.
    fw::Image left = fw::edgeStrip(frame, fw::Edge::Left, 2, 2);
    ASSERT_EQ(left.width, 1);
    ASSERT_EQ(left.height, 2);
    EXPECT_EQ(left.pixel(0, 0)[2], 80) << "the sky band stays sky";
    EXPECT_EQ(left.pixel(0, 1)[0], 220) << "snow and red, averaged";
    EXPECT_EQ(left.pixel(0, 1)[3], 255);

    // One band of four rows, one column deep: (180 * 3 + 0) / 4 = 135.
    fw::Image right = fw::edgeStrip(frame, fw::Edge::Right, 4, 1);
    ASSERT_EQ(right.height, 1);
    EXPECT_EQ(right.pixel(0, 0)[1], 135) << "three green and one red pixel of the right column";

    fw::Image bottom = fw::edgeStrip(frame, fw::Edge::Bottom, 1, 1);
    ASSERT_EQ(bottom.width, 4);
    ASSERT_EQ(bottom.height, 1);
    for (int x = 0; x < 4; ++x) EXPECT_EQ(bottom.pixel(x, 0)[0], 200) << "the bottom row is red";
}

}  // namespace
