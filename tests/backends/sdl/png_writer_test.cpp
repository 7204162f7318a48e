// Photos written as PNG: whatever the size, libpng and our reader both read back exactly the
// premultiplied pixels written, from any thread, a pool helper's included.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "backends/sdl/PngFile.h"
#include "backends/sdl/PngRows.h"
#include "backends/sdl/PngWriter.h"
#include "backends/sdl/SdlImageCodec.h"
#include "engine/base/WorkerPool.h"
#include "engine/render/TextureCache.h"
#include "tests/support/EngineTest.h"

namespace fwtest {
namespace {

using namespace fw;

// Premultiplied pixels as a photo has them: opaque stretches, clear ones, soft edges.
Image photoLike(int w, int h, uint32_t seed) {
    std::mt19937 rng(seed);
    Image img(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t* p = img.pixel(x, y);
            int region = (x / 5 + y / 3 + static_cast<int>(seed)) % 4;
            uint8_t a = region == 0 ? 0 : region == 1 ? 255 : static_cast<uint8_t>(rng() % 256);
            for (int c = 0; c < 3; ++c) p[c] = static_cast<uint8_t>(a ? rng() % (a + 1) : 0);
            p[3] = a;
        }
    return img;
}

int idatCount(const std::string& file) {
    int n = 0;
    for (size_t at = file.find("IDAT"); at != std::string::npos; at = file.find("IDAT", at + 4)) ++n;
    return n;
}

TEST(PngWriter, LibpngAndOurReaderReadBackThePixelsAtAnySize) {
    TempDir dir;
    for (auto [w, h] :
         std::vector<std::pair<int, int>>{{1, 1}, {1, 7}, {3, 1}, {17, 33}, {5, 100}, {257, 300}, {1024, 768}}) {
        SCOPED_TRACE(::testing::Message() << w << "x" << h);
        Image img = photoLike(w, h, static_cast<uint32_t>(w * 7 + h));
        std::string path = dir.file("photo.png");
        ASSERT_TRUE(writePng(img, path));
        auto libpng = decodePngWithLibpng(path);
        ASSERT_TRUE(libpng);
        EXPECT_EQ(libpng->width, w);
        EXPECT_EQ(libpng->height, h);
        EXPECT_TRUE(libpng->rgba == img.rgba);
        std::string file = readTextFile(path);
        std::vector<uint8_t> bytes(file.begin(), file.end());
        PngRead ours = readPng(bytes.data(), bytes.size(), TextureCache::kMaxPictureSide);
        ASSERT_EQ(ours.outcome, PngRead::Outcome::Decoded) << "CRCs, sizes and the stream's checksum all hold";
        EXPECT_TRUE(ours.image->rgba == img.rgba);
        // Tall pictures go out in several strips, each in a chunk of its own.
        if (h >= 100) {
            EXPECT_GT(idatCount(file), 1);
        }
    }
}

TEST(PngWriter, StraightAlphaPremultipliesBackToEveryPremultipliedPixel) {
    // Every colour value that can go with every alpha, in a row each.
    for (int a = 0; a < 256; ++a) {
        std::vector<uint8_t> row, straight, back;
        for (int c = 0; c <= a; ++c) row.insert(row.end(), {uint8_t(c), uint8_t(a - c), uint8_t(c / 2), uint8_t(a)});
        straight.resize(row.size());
        back.resize(row.size());
        int width = static_cast<int>(row.size() / 4);
        png::unpremultiplyRow(row.data(), straight.data(), width);
        png::premultiplyRow(straight.data(), back.data(), width);
        ASSERT_EQ(back, row) << "alpha " << a;
    }
    // A clear pixel's colour bytes are dropped, whatever they held.
    const uint8_t clear[16] = {9, 9, 9, 0, 9, 9, 9, 0, 9, 9, 9, 0, 9, 9, 9, 0};
    uint8_t out[16];
    png::unpremultiplyRow(clear, out, 4);
    EXPECT_EQ(std::vector<uint8_t>(out, out + 16), std::vector<uint8_t>(16, 0));
}

// Photos are saved on threads of their own, and may be saved from a pool helper: the
// strips' parallel work must finish even when every helper is itself writing.
TEST(PngWriter, WritingFromEveryPoolHelperAtOnceFinishesWhole) {
    TempDir dir;
    WorkerPool& pool = WorkerPool::shared();
    const int writers = pool.helpers() + 1;
    const Image img = photoLike(300, 200, 3);
    std::vector<char> ok(writers, 0);
    pool.parallelFor(writers, writers,
                     [&](int i) { ok[i] = writePng(img, dir.file(std::to_string(i) + ".png")); });
    for (int i = 0; i < writers; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(ok[i]);
        auto back = decodePngWithLibpng(dir.file(std::to_string(i) + ".png"));
        ASSERT_TRUE(back);
        EXPECT_TRUE(back->rgba == img.rgba);
    }
}

TEST(PngWriter, APictureThatCannotBeWrittenIsAFailure) {
    TempDir dir;
    EXPECT_FALSE(writePng(photoLike(4, 4, 1), dir.file("no-such-folder/photo.png")));
    EXPECT_FALSE(writePng(Image(), dir.file("empty.png")));
    // A full disk: writing fails part way.
    EXPECT_FALSE(writePng(photoLike(64, 64, 2), "/dev/full"));
}

}  // namespace
}  // namespace fwtest
