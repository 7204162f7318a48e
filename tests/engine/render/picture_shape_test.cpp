// A picture's shape as drawing uses it: per row, where it is empty and its longest opaque run,
// and a box of opaque texels for turned pictures. Wrong runs or a box over a soft texel would
// let drawing leave out pixels that show.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>

#include "engine/render/Image.h"
#include "engine/render/PictureShape.h"

namespace fwtest {
namespace {

using namespace fw;

void put(Image& img, int x, int y, uint8_t alpha) {
    uint8_t* p = img.pixel(x, y);
    p[0] = p[1] = p[2] = alpha / 2;
    p[3] = alpha;
}

// The longest run of alpha 255 texels of a row, texel by texel.
std::pair<int, int> longestRun(const Image& img, int y) {
    int best = 0, first = 0, start = -1;
    for (int x = 0; x <= img.width; ++x) {
        bool opaque = x < img.width && img.pixel(x, y)[3] == 255;
        if (opaque && start < 0) start = x;
        if (!opaque && start >= 0) {
            if (x - start > best) best = x - start, first = start;
            start = -1;
        }
    }
    return {first, first + best};
}

struct ShapeCase {
    const char* name;
    int w, h;
    std::function<void(Image&)> paint;
    TexelBox box;  // what the box must be
};

TEST(PictureShape, RowsAndOpaqueBoxOfKnownShapes) {
    const ShapeCase cases[] = {
        {"opaqueBoxInASoftMargin", 30, 12,
         [](Image& img) {
             for (int y = 1; y < 11; ++y)
                 for (int x = 2; x < 27; ++x) put(img, x, y, x >= 5 && x < 21 && y >= 3 && y < 9 ? 255 : 90);
         },
         {5, 3, 21, 9}},
        {"twoRunsInARowTheLongerCounts", 40, 3,
         [](Image& img) {
             for (int y = 0; y < 3; ++y) {
                 for (int x = 1; x < 6; ++x) put(img, x, y, 255);
                 put(img, 6, y, 200);
                 for (int x = 7; x < 33; ++x) put(img, x, y, 255);
             }
         },
         {7, 0, 33, 3}},
        {"wideAndTallBoxesTheLargerWins", 24, 24,
         [](Image& img) {
             for (int y = 10; y < 13; ++y)
                 for (int x = 0; x < 24; ++x) put(img, x, y, 255);  // 24 × 3
             for (int y = 0; y < 24; ++y)
                 for (int x = 4; x < 8; ++x) put(img, x, y, 255);  // 4 × 24
         },
         {4, 0, 8, 24}},
        {"nothingOpaque", 16, 4, [](Image& img) { put(img, 3, 2, 254); }, {}},
    };
    for (const ShapeCase& c : cases) {
        Image img(c.w, c.h);
        c.paint(img);
        PictureShape shape = shapeOf(img, false);
        EXPECT_EQ(shape.opaqueBox.x0, c.box.x0) << c.name;
        EXPECT_EQ(shape.opaqueBox.y0, c.box.y0) << c.name;
        EXPECT_EQ(shape.opaqueBox.x1, c.box.x1) << c.name;
        EXPECT_EQ(shape.opaqueBox.y1, c.box.y1) << c.name;
        ASSERT_EQ(shape.rows.size(), size_t(c.h)) << c.name;
        for (int y = 0; y < c.h; ++y) {
            auto [first, end] = longestRun(img, y);
            const RowExtent& r = shape.rows[size_t(y)];
            EXPECT_EQ(r.opaqueEnd - r.opaqueFirst, end - first) << c.name << " row " << y;
            if (end > first) {
                EXPECT_EQ(r.opaqueFirst, first) << c.name << " row " << y;
            }
        }
    }
}

// Random pictures with runs of every length across the scanner's eight-texel steps: each
// row's run is the longest, the box holds only opaque texels and is the largest inside the
// runs, and a picture known to be opaque gets the same shape without a scan.
TEST(PictureShape, RandomPicturesGiveExactRunsAndAnOpaqueBox) {
    std::mt19937 rng(3);
    for (int round = 0; round < 40; ++round) {
        int w = 1 + int(rng() % 70), h = 1 + int(rng() % 50);
        Image img(w, h);
        int runLength = 1 + int(rng() % 20);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                int kind = ((x + int(rng() % 3)) / runLength + y / 7) % 3;
                put(img, x, y, kind == 0 ? 0 : kind == 1 ? 255 : uint8_t(1 + rng() % 254));
            }
        PictureShape shape = shapeOf(img, false);
        long bestArea = 0;
        for (int top = 0; top < h; ++top) {
            int lo = 0, hi = w;
            for (int bottom = top; bottom < h; ++bottom) {
                auto [first, end] = longestRun(img, bottom);
                lo = std::max(lo, first), hi = std::min(hi, end);
                if (lo < hi) bestArea = std::max(bestArea, long(hi - lo) * (bottom - top + 1));
            }
        }
        for (int y = 0; y < h; ++y) {
            auto [first, end] = longestRun(img, y);
            const RowExtent& r = shape.rows[size_t(y)];
            ASSERT_EQ(r.opaqueEnd - r.opaqueFirst, end - first) << "round " << round << " row " << y;
            for (int x = r.opaqueFirst; x < r.opaqueEnd; ++x) ASSERT_EQ(img.pixel(x, y)[3], 255);
        }
        const TexelBox& b = shape.opaqueBox;
        EXPECT_EQ(b.empty() ? 0 : long(b.x1 - b.x0) * (b.y1 - b.y0), bestArea) << "round " << round;
        for (int y = b.y0; y < b.y1; ++y)
            for (int x = b.x0; x < b.x1; ++x) ASSERT_EQ(img.pixel(x, y)[3], 255) << "round " << round;
    }
    Image opaque(13, 9);
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 13; ++x) put(opaque, x, y, 255);
    PictureShape scanned = shapeOf(opaque, false), known = shapeOf(opaque, true);
    EXPECT_EQ(known.opaqueBox.x1 * known.opaqueBox.y1, 13 * 9);
    EXPECT_EQ(scanned.opaqueBox.x1 * scanned.opaqueBox.y1, 13 * 9);
    for (int y = 0; y < 9; ++y) {
        EXPECT_EQ(known.rows[size_t(y)].opaqueEnd, 13);
        EXPECT_EQ(scanned.rows[size_t(y)].opaqueEnd, 13);
        EXPECT_EQ(scanned.rows[size_t(y)].end, 13);
    }
}

}  // namespace
}  // namespace fwtest
