// The frame stretch against its rule (FrameStretch.h), byte for byte, by every routine the
// processor has: hand-worked pixels of a small pattern, every size class the vector routines
// meet (up, down, narrow frames, widths no multiple of their groups), both byte orders,
// clipping, the bars, and any thread count.
#include "backends/sdl/FrameStretch.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "engine/render/Image.h"

namespace {

using fw::FrameStretch;
using fw::Image;
using fw::PixelBox;
using fw::PixelTarget;

struct Buffer {
    Buffer(int w, int h, uint8_t fill = 7) : width(w), height(h), bytes(static_cast<size_t>(w) * h * 4, fill) {}
    PixelTarget target(bool blueFirst = false) {
        return {bytes.data(), width, height, static_cast<size_t>(width) * 4, blueFirst};
    }
    const uint8_t* at(int x, int y) const { return &bytes[(static_cast<size_t>(y) * width + x) * 4]; }
    int width, height;
    std::vector<uint8_t> bytes;
};

Image randomImage(int w, int h, unsigned seed) {
    Image img(w, h);
    std::mt19937 random(seed);
    for (auto& b : img.rgba) b = static_cast<uint8_t>(random());
    return img;
}

// Where the rule samples: ((i + ½)·source/target − ½) in 1/256 of a pixel, rounded to nearest,
// clamped; worked in exact fractions (twice the position × 256 over twice the target).
struct Tap {
    int first, second, weight;
};
Tap tapOf(int i, int source, int target) {
    const int64_t numerator = (static_cast<int64_t>(2 * i + 1) * source - target) * 256;  // over 2·target
    int64_t at = numerator <= 0 ? 0 : (numerator + target) / (2 * static_cast<int64_t>(target));
    at = std::min<int64_t>(at, static_cast<int64_t>(source - 1) * 256);
    const int first = static_cast<int>(at / 256);
    return {first, std::min(first + 1, source - 1), static_cast<int>(at % 256)};
}
int blend(int a, int b, int f) { return (a * (256 - f) + b * f + 128) >> 8; }

// Runs `check` with each routine there is, ending on the best (the one the game uses).
template <class Check>
void forEachPath(const Check& check) {
    for (FrameStretch::Path path : {FrameStretch::Path::Plain, FrameStretch::Path::Avx2, FrameStretch::Path::Avx512}) {
        if (!FrameStretch::pathAvailable(path)) continue;
        FrameStretch::usePath(path);
        SCOPED_TRACE(testing::Message() << "routine " << static_cast<int>(path));
        check();
    }
}

// The rule, one channel at a time.
void expectRule(const Image& frame, const PixelBox& box, const Buffer& out, bool blueFirst) {
    std::vector<Tap> cols;
    for (int u = 0; u < box.width; ++u) cols.push_back(tapOf(u, frame.width, box.width));
    for (int v = 0; v < box.height; ++v) {
        const Tap row = tapOf(v, frame.height, box.height);
        for (int u = 0; u < box.width; ++u) {
            const int x = box.x + u, y = box.y + v;
            if (x < 0 || y < 0 || x >= out.width || y >= out.height) continue;
            const Tap& col = cols[u];
            for (int c = 0; c < 4; ++c) {
                auto across = [&](int sy) {
                    return blend(frame.pixel(col.first, sy)[c], frame.pixel(col.second, sy)[c], col.weight);
                };
                const int want = blend(across(row.first), across(row.second), row.weight);
                const int channel = blueFirst && c != 1 && c != 3 ? 2 - c : c;
                if (out.at(x, y)[channel] != want)
                    FAIL() << "pixel " << u << "," << v << " channel " << c << " of a " << frame.width << "x"
                           << frame.height << " frame on " << box.width << "x" << box.height << ": "
                           << int(out.at(x, y)[channel]) << " instead of " << want;
            }
        }
    }
}

TEST(FrameStretch, APatternComesOutAsWorkedByHand) {
    // Black, white; red, blue: doubled to 4 × 4, the columns sample at −¼ (clamped), ¼, ¾ and
    // 1¼ (clamped), weights 0, 64, 192, 0 of 256; the rows the same.
    Image frame(2, 2);
    const uint8_t pixels[] = {0, 0, 0, 255, 255, 255, 255, 255, 255, 0, 0, 255, 0, 0, 255, 255};
    std::copy(std::begin(pixels), std::end(pixels), frame.rgba.begin());
    Buffer out(4, 4);
    forEachPath([&] { FrameStretch().draw(frame, {0, 0, 4, 4}, out.target(), false, 1); });
    // Top row: black to white; second row a quarter of the way to red-to-blue.
    const int topRed[] = {0, 64, 191, 255};
    for (int x = 0; x < 4; ++x) EXPECT_EQ(out.at(x, 0)[0], topRed[x]) << x;
    // (0, 1): black and red, a quarter down: 255·64/256 rounded = 64.
    EXPECT_EQ(out.at(0, 1)[0], 64);
    EXPECT_EQ(out.at(0, 1)[2], 0);
    // (3, 3): blue alone.
    EXPECT_EQ(out.at(3, 3)[0], 0);
    EXPECT_EQ(out.at(3, 3)[2], 255);
    // (1, 2): across, black/white at 64 → 64 and red/blue at 64 → (191, 0, 64); down at 192:
    // red (64·64 + 191·192 + 128) >> 8 = 159, blue (64·64 + 64·192 + 128) >> 8 = 64.
    EXPECT_EQ(out.at(1, 2)[0], 159);
    EXPECT_EQ(out.at(1, 2)[1], 16);
    EXPECT_EQ(out.at(1, 2)[2], 64);
    EXPECT_EQ(out.at(1, 2)[3], 255);
}

TEST(FrameStretch, EverySizeFollowsTheRule) {
    struct Case {
        int frameW, frameH, boxW, boxH;
    };
    const Case cases[] = {
        {1024, 768, 1440, 1080},  // a letterboxed phone
        {1024, 768, 1920, 1080},  // stretched over it
        {1024, 768, 869, 652},    // a window smaller than the frame
        {100, 60, 37, 211},       // down across, up down
        {7, 5, 61, 43},           // a frame narrower than the vector routine reads
        {33, 17, 257, 9},         // widths that are no multiple of eight
        {1, 32, 97, 652},         // a bar's strip
        {40, 30, 40, 30},         // its own size
        {300, 20, 100, 20},       // three source pixels a box pixel: past the vector's reach
    };
    forEachPath([&] {
        unsigned seed = 1;
        for (const Case& c : cases) {
            const Image frame = randomImage(c.frameW, c.frameH, seed++);
            for (bool blueFirst : {false, true}) {
                Buffer out(c.boxW, c.boxH);
                FrameStretch().draw(frame, {0, 0, c.boxW, c.boxH}, out.target(blueFirst), false, 1);
                expectRule(frame, {0, 0, c.boxW, c.boxH}, out, blueFirst);
            }
        }
    });
}

TEST(FrameStretch, AFrameOfTheBoxsSizeComesOutUnchanged) {
    const Image frame = randomImage(64, 48, 9);
    forEachPath([&] {
        Buffer out(64, 48);
        FrameStretch().draw(frame, {0, 0, 64, 48}, out.target(), false, 1);
        EXPECT_EQ(out.bytes, frame.rgba);
    });
}

// Pixels outside the box: opaque black when asked for, else as they were.
void barsAndClipping() {
    const Image frame = randomImage(64, 48, 3);
    const PixelBox box{10, 5, 40, 30};
    Buffer black(70, 50), kept(70, 50);
    FrameStretch stretch;
    stretch.draw(frame, box, black.target(), true, 1);
    stretch.draw(frame, box, kept.target(), false, 1);
    expectRule(frame, box, black, false);
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 70; ++x) {
            if (x >= box.x && x < box.x + box.width && y >= box.y && y < box.y + box.height) continue;
            const uint8_t* b = black.at(x, y);
            ASSERT_TRUE(b[0] == 0 && b[1] == 0 && b[2] == 0 && b[3] == 255) << x << "," << y;
            ASSERT_EQ(kept.at(x, y)[0], 7) << "outside the box, untouched: " << x << "," << y;
        }
    // A box reaching past the target's edges: only the part inside is drawn, as placed.
    const PixelBox past{-13, -7, 90, 70};
    Buffer clipped(70, 50);
    stretch.draw(frame, past, clipped.target(), true, 1);
    expectRule(frame, past, clipped, false);
}

TEST(FrameStretch, BarsAreOpaqueBlackOrLeftAloneAndTheBoxIsClipped) {
    forEachPath([] { barsAndClipping(); });
}

TEST(FrameStretch, AnyThreadCountGivesTheSameBytes) {
    const Image frame = randomImage(1024, 768, 5);
    Buffer one(1920, 1080), many(1920, 1080);
    forEachPath([&] {
        FrameStretch().draw(frame, {240, 0, 1440, 1080}, one.target(), true, 1);
        FrameStretch().draw(frame, {240, 0, 1440, 1080}, many.target(), true, 4);
        EXPECT_EQ(one.bytes, many.bytes);
    });
}

}  // namespace
