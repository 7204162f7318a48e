// The design frame in a window: stretched by default, letterboxed with --keep-aspect, the
// bars taking the colour of the frame's edge beside them.
#include <gtest/gtest.h>

#include "backends/sdl/FramePlacement.h"

namespace {

TEST(FramePlacementTest, KeptAspectIsCentredAndAsLargeAsFits) {
    struct Case {
        float w, h;
        bool keep;
        fw::FrameRect expected;
    };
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

TEST(FramePlacementTest, BarsTakeTheMeanColourOfTheEdgeBesideThem) {
    // Left column red above blue, right column green; top row all red, bottom row all blue.
    fw::Image frame(4, 2);
    auto set = [&](int x, int y, uint8_t r, uint8_t g, uint8_t b) {
        uint8_t* p = frame.pixel(x, y);
        p[0] = r, p[1] = g, p[2] = b, p[3] = 255;
    };
    for (int x = 0; x < 4; ++x) set(x, 0, 200, 0, 0), set(x, 1, 0, 0, 100);
    set(3, 0, 0, 80, 0);
    set(3, 1, 0, 160, 0);

    fw::EdgeColours sides = fw::edgeColours(frame, true);
    EXPECT_EQ(sides.first.r, 100);
    EXPECT_EQ(sides.first.b, 50);
    EXPECT_EQ(sides.second.g, 120);
    EXPECT_EQ(sides.second.r, 0);

    fw::EdgeColours ends = fw::edgeColours(frame, false);
    EXPECT_EQ(ends.first.r, 150) << "top row: three reds and a green";
    EXPECT_EQ(ends.second.b, 75) << "bottom row: three blues and a green";
    EXPECT_EQ(ends.first.a, 255);
}

}  // namespace
