// The software rasterizer: blending arithmetic, orientation, clipping, and the promise that
// drawing in bands gives the same bytes as drawing whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/base/WorkerPool.h"
#include "engine/render/DrawList.h"
#include "engine/render/Image.h"
#include "engine/render/PreparedQuad.h"
#include "engine/render/Rasterizer.h"
#include "engine/render/Spans.h"

namespace fwtest {
namespace {

using namespace fw;
using Px = std::array<int, 4>;

Px at(const Image& img, int x, int y) {
    const uint8_t* p = img.pixel(x, y);
    return {p[0], p[1], p[2], p[3]};
}

void fill(Image& img, Px c) { Rasterizer(img).clear({uint8_t(c[0]), uint8_t(c[1]), uint8_t(c[2]), uint8_t(c[3])}); }

// A texture held in memory, every texel the same premultiplied colour unless painted.
std::unique_ptr<Texture> texture(int w, int h, Px c) {
    auto img = std::make_shared<Image>(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int i = 0; i < 4; ++i) img->pixel(x, y)[i] = uint8_t(c[i]);
    auto t = std::make_unique<Texture>();
    t->width = w;
    t->height = h;
    t->image = img;
    t->decodeTried = true;
    return t;
}

DrawQuad rect(float x, float y, float w, float h, const Texture* t, Color4B color = {}) {
    DrawQuad q;
    q.corners[0] = {x, y};
    q.corners[1] = {x + w, y};
    q.corners[2] = {x, y + h};
    q.corners[3] = {x + w, y + h};
    q.texture = t;
    q.color = color;
    return q;
}

// The rectangle turned by `degrees` about its centre.
DrawQuad rotated(float cx, float cy, float w, float h, float degrees, const Texture* t, Color4B color = {}) {
    DrawQuad q = rect(cx - w / 2, cy - h / 2, w, h, t, color);
    float r = degrees * 3.14159265f / 180.f, c = std::cos(r), s = std::sin(r);
    for (auto& p : q.corners) {
        float dx = p.x - cx, dy = p.y - cy;
        p = {cx + dx * c + dy * s, cy - dx * s + dy * c};
    }
    return q;
}

int paintedCount(const Image& img) {
    int n = 0;
    for (size_t i = 3; i < img.rgba.size(); i += 4) n += img.rgba[i] != 0;
    return n;
}

struct BlendCase {
    const char* name;
    Px texel;      // premultiplied; {-1,...}: a solid quad
    Color4B color;  // tint and opacity of the quad
    BlendMode blend;
    Px dst;
    Px expected;
};

const BlendCase kBlendCases[] = {
    {"opaqueReplaces", {255, 0, 0, 255}, {255, 255, 255, 255}, BlendMode::Alpha, {0, 0, 255, 255}, {255, 0, 0, 255}},
    {"halfAlphaOver", {128, 0, 0, 128}, {255, 255, 255, 255}, BlendMode::Alpha, {0, 0, 255, 255}, {128, 0, 127, 255}},
    {"opacityHalves", {255, 255, 255, 255}, {255, 255, 255, 128}, BlendMode::Alpha, {0, 0, 0, 255}, {128, 128, 128, 255}},
    {"tintMultiplies", {255, 255, 255, 255}, {255, 0, 0, 255}, BlendMode::Alpha, {0, 0, 0, 255}, {255, 0, 0, 255}},
    {"tintAndOpacityOnClear", {255, 255, 255, 255}, {0, 255, 0, 128}, BlendMode::Alpha, {0, 0, 0, 0}, {0, 128, 0, 128}},
    {"tintOfGreyTexel", {100, 100, 100, 255}, {128, 255, 0, 255}, BlendMode::Alpha, {0, 0, 0, 255}, {50, 100, 0, 255}},
    {"transparentLeavesDst", {0, 0, 0, 0}, {255, 255, 255, 255}, BlendMode::Alpha, {10, 20, 30, 40}, {10, 20, 30, 40}},
    {"additiveSaturates", {200, 100, 0, 200}, {255, 255, 255, 255}, BlendMode::Additive, {100, 100, 100, 255}, {255, 200, 100, 255}},
    {"additiveWithOpacity", {200, 100, 0, 200}, {255, 255, 255, 128}, BlendMode::Additive, {0, 0, 0, 0}, {100, 50, 0, 100}},
    {"solidCover", {-1, 0, 0, 0}, {0, 0, 0, 128}, BlendMode::Alpha, {255, 255, 255, 255}, {127, 127, 127, 255}},
    {"solidColourPremultiplied", {-1, 0, 0, 0}, {255, 0, 0, 128}, BlendMode::Alpha, {0, 0, 0, 0}, {128, 0, 0, 128}},
};

class Blending : public ::testing::TestWithParam<BlendCase> {};

TEST_P(Blending, GivesExactBytes) {
    const BlendCase& c = GetParam();
    Image target(6, 6);
    fill(target, c.dst);
    auto tex = texture(6, 6, c.texel[0] < 0 ? Px{0, 0, 0, 0} : c.texel);
    const Texture* t = c.texel[0] < 0 ? nullptr : tex.get();
    // Texel for texel, scaled, and turned: every sampling path must give the same bytes
    // for a uniform picture.
    DrawQuad quads[] = {rect(0, 0, 6, 6, t, c.color), rect(-3, -3, 12, 12, t, c.color),
                        rotated(3, 3, 20, 20, 33.f, t, c.color)};
    for (const DrawQuad& q : quads) {
        fill(target, c.dst);
        DrawQuad qq = q;
        qq.blend = c.blend;
        Rasterizer(target).draw(qq);
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < 6; ++x) ASSERT_EQ(at(target, x, y), c.expected) << c.name << " at " << x << "," << y;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, Blending, ::testing::ValuesIn(kBlendCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Rasterizer, WorldBottomLeftIsTheLastRowAndPicturesKeepTheirRows) {
    Image target(4, 4);
    auto tex = texture(2, 2, {0, 0, 255, 255});
    auto img = std::const_pointer_cast<Image>(tex->image);
    for (int x = 0; x < 2; ++x) {
        uint8_t* top = img->pixel(x, 0);
        top[0] = 255, top[1] = 0, top[2] = 0, top[3] = 255;  // top row red, bottom row blue
    }
    DrawQuad q = rect(0, 0, 2, 2, tex.get());
    Rasterizer(target).draw(q);
    EXPECT_EQ(at(target, 0, 2), (Px{255, 0, 0, 255}));
    EXPECT_EQ(at(target, 1, 3), (Px{0, 0, 255, 255}));
    EXPECT_EQ(at(target, 2, 3), (Px{0, 0, 0, 0}));
    EXPECT_EQ(at(target, 0, 1), (Px{0, 0, 0, 0}));

    // Flipped vertically through the texture coordinates.
    Image flipped(4, 4);
    std::swap(q.uv[0], q.uv[2]);
    std::swap(q.uv[1], q.uv[3]);
    Rasterizer(flipped).draw(q);
    EXPECT_EQ(at(flipped, 0, 2), (Px{0, 0, 255, 255}));
    EXPECT_EQ(at(flipped, 0, 3), (Px{255, 0, 0, 255}));
}

// An opaque picture at its own size on whole pixels is copied: every pixel shows the texel
// that falls on it, whether whole rows follow on in picture and target (a background), the
// picture is cut by the target's edges, or shown upside down; half a texel off, rows blend.
TEST(Rasterizer, AnOpaquePictureAtItsOwnSizeShowsTheTexelUnderEachPixel) {
    const int W = 40, H = 30;
    std::mt19937 rng(5);
    auto makeOpaque = [&](int w, int h) {
        auto t = texture(w, h, {0, 0, 0, 255});
        auto img = std::const_pointer_cast<Image>(t->image);
        for (size_t k = 0; k < img->rgba.size(); k += 4)
            for (int c = 0; c < 3; ++c) img->rgba[k + c] = uint8_t(rng());
        t->opaque = true;
        return t;
    };
    auto wide = makeOpaque(W, H), big = makeOpaque(70, 50), small = makeOpaque(13, 9);
    struct Case {
        const char* name;
        const Texture* t;
        float x, y;  // bottom left, world
        bool upsideDown;
        bool halfTexelDown;
    };
    const Case cases[] = {
        {"wholeTarget", wide.get(), 0, 0, false, false},
        {"cutByEveryEdge", big.get(), -17, -11, false, false},
        {"inside", small.get(), 6, 4, false, false},
        {"upsideDown", wide.get(), 0, 0, true, false},
        {"cutAndUpsideDown", big.get(), -5, -9, true, false},
        {"halfATexelDown", wide.get(), 0, -0.5f, false, true},
    };
    for (const Case& c : cases) {
        const Image& tex = *c.t->image;
        DrawQuad q = rect(c.x, c.y, float(tex.width), float(tex.height), c.t);
        if (c.upsideDown) std::swap(q.uv[0], q.uv[2]), std::swap(q.uv[1], q.uv[3]);
        Image frame(W, H);
        fill(frame, {1, 2, 3, 4});
        drawFrame(frame, [&] { DrawList l; l.add(q); return l; }(), {9, 9, 9, 255}, 1);
        const int top = H - int(std::ceil(c.y + float(tex.height)));  // target row of the picture's top row
        for (int py = 0; py < H; ++py)
            for (int px = 0; px < W; ++px) {
                int tx = px - int(c.x), ty = py - top;
                if (c.upsideDown) ty = tex.height - 1 - ty;
                Px expected{9, 9, 9, 255};
                if (tx >= 0 && tx < tex.width && ty >= 0 && ty < tex.height) {
                    const uint8_t* a = tex.pixel(tx, ty);
                    if (c.halfTexelDown) {
                        // Half of this row and half of the one above (the first row's edge is held).
                        const uint8_t* b = tex.pixel(tx, std::max(ty - 1, 0));
                        expected = {(a[0] * 128 + b[0] * 128) >> 8, (a[1] * 128 + b[1] * 128) >> 8,
                                    (a[2] * 128 + b[2] * 128) >> 8, 255};
                    } else {
                        expected = {a[0], a[1], a[2], a[3]};
                    }
                }
                ASSERT_EQ(at(frame, px, py), expected) << c.name << " at " << px << ", " << py;
            }
    }
}

// Texture positions are rounded to fixed point as the maths library rounds: halves away
// from zero, on both sides of zero, near the precision's limits and far beyond a picture.
TEST(Rasterizer, TexturePositionsRoundAsTheMathsLibraryDoes) {
    const double twoTo52 = 4503599627370496.0;
    const double values[] = {0.0, -0.0, 0.49999999999999994, 0.5, -0.5, 1.5, -1.5, 2.5, -2.5, 1e-300,
                             123456.5, -123456.5, 4294967295.4999, twoTo52 - 0.5, twoTo52 - 1.5,
                             -(twoTo52 - 0.5), twoTo52 + 1, 3.9e18, -3.9e18, 7.0000000000000009};
    for (double v : values) EXPECT_EQ(raster::roundHalfAway(v), std::llround(v)) << v;
    std::mt19937_64 rng(3);
    std::uniform_real_distribution<double> spread(-1e12, 1e12);
    for (int i = 0; i < 100000; ++i) {
        double v = std::ldexp(spread(rng), -(i % 40));
        ASSERT_EQ(raster::roundHalfAway(v), std::llround(v)) << v;
    }
}

TEST(Rasterizer, CoversPixelsWhoseCentresAreInside) {
    auto tex = texture(4, 4, {255, 255, 255, 255});
    struct Case {
        DrawQuad q;
        int painted;
    };
    const Case cases[] = {
        {rect(10, 10, 40, 20, tex.get()), 800},
        {rect(10.5f, 10.5f, 40, 20, tex.get()), 800},
        {rotated(50, 50, 40, 20, 90.f, tex.get()), 800},
        {rotated(50, 50, 40, 20, -90.f, nullptr, {1, 2, 3, 255}), 800},
        // Half on, half off the left edge; a quarter at the bottom-right corner.
        {rect(-20, 30, 40, 10, tex.get()), 200},
        {rect(80, -20, 40, 40, tex.get()), 400},
    };
    for (const Case& c : cases) {
        Image target(100, 100);
        Rasterizer(target).draw(c.q);
        EXPECT_EQ(paintedCount(target), c.painted);
    }
    // A turned square keeps its area within the rim's pixels.
    Image target(100, 100);
    Rasterizer(target).draw(rotated(50, 50, 40, 40, 45.f, tex.get()));
    EXPECT_NEAR(paintedCount(target), 1600, 60);
}

TEST(Rasterizer, QuadsLeavingTheTargetOrDegenerateDrawWhatIsInsideAndNoMore) {
    auto tex = texture(16, 16, {0, 255, 0, 255});
    const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
    Image target(64, 48);
    Rasterizer r(target);
    DrawQuad far = rect(1.2345679e10f, 1.2345679e10f, 100, 100, tex.get());
    DrawQuad huge = rect(-1e9f, -1e9f, 2e9f, 2e9f, tex.get());
    DrawQuad bad = rect(nan, 0, 10, 10, tex.get());
    DrawQuad infinite = rect(0, 0, inf, 10, tex.get());
    DrawQuad flat = rect(5, 5, 30, 0, tex.get());
    for (const DrawQuad& q : {far, bad, infinite, flat}) r.draw(q);
    EXPECT_EQ(paintedCount(target), 0);
    r.draw(huge);
    EXPECT_EQ(paintedCount(target), 64 * 48);
    r.clear({0, 0, 0, 0});
    // Turned and mostly off every edge: what lies inside is drawn.
    r.draw(rotated(0, 0, 300, 40, 30.f, tex.get()));
    r.draw(rotated(64, 48, 30, 30, 10.f, tex.get(), {255, 0, 0, 200}));
    EXPECT_EQ(at(target, 0, 47), (Px{0, 255, 0, 255}));
    EXPECT_GT(at(target, 63, 0)[3], 0);
    EXPECT_GT(paintedCount(target), 0);
    EXPECT_LT(paintedCount(target), 64 * 48);
}

TEST(Rasterizer, BandsAndThreadsGiveTheSameBytesAsOnePass) {
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> pos(-100, 400), size(1, 150), angle(-180, 180);
    std::uniform_int_distribution<int> byte(0, 255);
    std::vector<std::unique_ptr<Texture>> textures;
    for (int i = 0; i < 4; ++i) {
        auto t = texture(7 + 9 * i, 5 + 11 * i, {0, 0, 0, 0});
        auto img = std::const_pointer_cast<Image>(t->image);
        for (size_t k = 0; k < img->rgba.size(); k += 4) {
            int a = byte(rng);
            for (int c = 0; c < 3; ++c) img->rgba[k + c] = uint8_t(byte(rng) * a / 255);
            img->rgba[k + 3] = uint8_t(a);
        }
        textures.push_back(std::move(t));
    }
    DrawList list;
    for (int i = 0; i < 80; ++i) {
        Color4B c{uint8_t(byte(rng)), uint8_t(byte(rng)), uint8_t(byte(rng)), uint8_t(byte(rng))};
        const Texture* t = i % 9 == 0 ? nullptr : textures[i % 4].get();
        DrawQuad q = i % 3 ? rotated(pos(rng), pos(rng), size(rng), size(rng), angle(rng), t, c)
                           : rect(std::round(pos(rng)), std::round(pos(rng)), size(rng), size(rng), t, c);
        if (i % 5 == 0) q.blend = BlendMode::Additive;
        list.add(q);
    }
    Image whole(300, 200);
    Rasterizer(whole).draw(list);
    ASSERT_GT(paintedCount(whole), 1000);
    for (int threads : {2, 5, 13}) {
        Image banded(300, 200);
        drawInBands(banded, list, threads);
        EXPECT_EQ(banded.rgba, whole.rgba) << threads << " threads";
        // As many threads as the work calls for, up to `threads`.
        Image planned(300, 200);
        drawParallel(planned, list, threads);
        EXPECT_EQ(planned.rgba, whole.rgba) << "up to " << threads << " threads";
    }
    // Enough quads to be worked out on several threads too, frame after frame on the
    // same pool.
    DrawList many;
    for (int i = 0; i < 6; ++i)
        for (const DrawQuad& q : list.quads()) many.add(q);
    Image manyWhole(300, 200);
    Rasterizer(manyWhole).draw(many);
    for (int frame = 0; frame < 3; ++frame) {
        Image banded(300, 200);
        drawInBands(banded, many, 7);
        ASSERT_EQ(banded.rgba, manyWhole.rgba) << "frame " << frame;
    }
}

// Random premultiplied pictures, and quads of every kind over them: scaled, turned, at
// their own size on whole pixels and between pixels, tinted, faded, additive, solid.
struct BusyList {
    std::vector<std::unique_ptr<Texture>> textures;
    DrawList list;
    explicit BusyList(uint32_t seed) {
        std::mt19937 rng(seed);
        std::uniform_int_distribution<int> byte(0, 255);
        for (int i = 0; i < 5; ++i) {
            auto t = texture(3 + 37 * i, 2 + 29 * i, {0, 0, 0, 0});
            auto img = std::const_pointer_cast<Image>(t->image);
            for (size_t k = 0; k < img->rgba.size(); k += 4) {
                // Runs of clear and opaque texels as well as soft ones.
                int a = k % 64 < 16 ? 0 : k % 64 < 32 ? 255 : byte(rng);
                for (int c = 0; c < 3; ++c) img->rgba[k + c] = uint8_t(byte(rng) * a / 255);
                img->rgba[k + 3] = uint8_t(a);
            }
            textures.push_back(std::move(t));
        }
        std::uniform_real_distribution<float> pos(-60, 360), size(1, 260), angle(-180, 180);
        const Color4B colours[] = {{255, 255, 255, 255}, {255, 255, 255, 140}, {90, 200, 255, 255}, {30, 250, 120, 77}};
        for (int i = 0; i < 160; ++i) {
            const Texture* t = i % 11 == 0 ? nullptr : textures[i % 5].get();
            Color4B c = i % 7 == 0 ? Color4B{uint8_t(byte(rng)), uint8_t(byte(rng)), uint8_t(byte(rng)), uint8_t(byte(rng))}
                                   : colours[i % 4];
            float x = std::round(pos(rng)), y = std::round(pos(rng));
            DrawQuad q;
            float w = t ? float(t->width) : 40.f, h = t ? float(t->height) : 30.f;
            switch (i % 6) {
                case 0: q = rotated(pos(rng), pos(rng), size(rng), size(rng), angle(rng), t, c); break;
                case 1: q = rect(x, y, w, h, t, c); break;
                case 2: q = rect(x + 0.37f, y + 0.61f, w, h, t, c); break;  // own size, between pixels
                case 3: q = rect(x + 0.37f, y, w, h, t, c); break;          // between pixels across only
                case 4: q = rect(x, y + 0.61f, w, h, t, c); break;          // between pixels down only
                default: q = rect(x + 0.37f, y, size(rng), size(rng), t, c);
            }
            if (i % 5 == 0) q.blend = BlendMode::Additive;
            list.add(q);
        }
        addSmallAndMirrored(rng, colours);
    }

    // Pictures one and two texels wide or high, and pictures shown mirrored, scaled down
    // and up, turned, with samples running off every edge.
    void addSmallAndMirrored(std::mt19937& rng, const Color4B (&colours)[4]) {
        const std::pair<int, int> sizes[] = {{1, 1}, {1, 6}, {6, 1}, {2, 2}, {2, 9}, {9, 2}};
        std::uniform_int_distribution<int> byte(0, 255);
        for (auto [w, h] : sizes) {
            auto t = texture(w, h, {0, 0, 0, 0});
            auto img = std::const_pointer_cast<Image>(t->image);
            for (size_t k = 0; k < img->rgba.size(); k += 4) {
                int a = byte(rng) < 60 ? 0 : byte(rng);
                for (int c = 0; c < 3; ++c) img->rgba[k + c] = uint8_t(byte(rng) * a / 255);
                img->rgba[k + 3] = uint8_t(a);
            }
            textures.push_back(std::move(t));
        }
        std::uniform_real_distribution<float> pos(-40, 340), size(3, 200), angle(-180, 180);
        for (int i = 0; i < 60; ++i) {
            const Texture* t = textures[i % textures.size()].get();
            DrawQuad q = i % 2 ? rotated(pos(rng), pos(rng), size(rng), size(rng), angle(rng), t, colours[i % 4])
                               : rect(pos(rng), pos(rng), size(rng), size(rng), t, colours[(i / 2) % 4]);
            if (i % 3 == 0) std::swap(q.uv[0], q.uv[1]), std::swap(q.uv[2], q.uv[3]);  // mirrored
            if (i % 4 == 1) std::swap(q.uv[0], q.uv[2]), std::swap(q.uv[1], q.uv[3]);  // upside down
            if (i % 5 == 2) q.blend = BlendMode::Additive;
            list.add(q);
        }
    }
};

TEST(Rasterizer, EverySpanPathGivesTheSameBytes) {
    const SpanPath best = spanPath();
    BusyList busy(11);
    setSpanPath(SpanPath::Plain);
    ASSERT_EQ(spanPath(), SpanPath::Plain);
    Image plain(320, 240);
    fill(plain, {20, 40, 60, 255});
    Rasterizer(plain).draw(busy.list);
    ASSERT_GT(paintedCount(plain), 1000);
    for (SpanPath path : {SpanPath::Sse2, SpanPath::Avx2}) {
        if (!spanPathAvailable(path)) {
            std::printf("the %s path cannot run here: not compared\n", spanPathName(path));
            continue;
        }
        setSpanPath(path);
        Image other(320, 240);
        fill(other, {20, 40, 60, 255});
        drawInBands(other, busy.list, 3);
        EXPECT_EQ(other.rgba, plain.rgba) << spanPathName(path) << " against plain";
    }
    setSpanPath(best);
}

// A picture of random premultiplied texels with runs of clear and of opaque ones.
std::shared_ptr<Image> randomPicture(int w, int h, std::mt19937& rng) {
    auto img = std::make_shared<Image>(w, h);
    std::uniform_int_distribution<int> byte(0, 255), run(0, 3);
    int kind = 0;
    for (size_t k = 0; k < img->rgba.size(); k += 4) {
        if (k % 28 == 0) kind = run(rng);
        int a = kind == 0 ? 0 : kind == 1 ? 255 : byte(rng);
        for (int c = 0; c < 3; ++c) img->rgba[k + c] = uint8_t(byte(rng) * a / 255);
        img->rgba[k + 3] = uint8_t(a);
    }
    return img;
}

// One row of a picture: where the first pixel's centre falls on it in texels (texel centres
// at .5) and how far each next pixel steps.
struct RowCase {
    const char* name;
    int w, h;
    double u, v, du, dv;
    int n;
    Color4B color;
    BlendMode blend;
};

constexpr Color4B kWhite{255, 255, 255, 255}, kFaded{255, 255, 255, 140}, kTinted{90, 200, 255, 255},
    kTintedFaded{30, 250, 120, 77};
constexpr BlendMode kAlpha = BlendMode::Alpha, kAdd = BlendMode::Additive;

const RowCase kRowCases[] = {
    {"turned", 40, 31, 3.3, 2.1, 0.71, 0.52, 53, kWhite, kAlpha},
    {"turnedSteeply", 40, 31, 20.5, 0.3, -0.2, 0.97, 33, kTinted, kAlpha},
    {"scaledUp", 40, 31, 0.2, 5.5, 0.37, 0, 100, kWhite, kAlpha},
    {"scaledDown", 77, 60, 0.1, 7.7, 2.6, 0, 29, kWhite, kAlpha},
    {"scaledDownAndTurned", 77, 60, 1.5, 58.0, 1.9, -2.1, 27, kTintedFaded, kAlpha},
    {"mirrored", 40, 31, 39.9, 4.4, -0.8, 0, 50, kWhite, kAlpha},
    {"mirroredAndUpsideDown", 40, 31, 39.5, 30.5, -0.6, -0.3, 60, kTinted, kAlpha},
    {"fadedEvenly", 40, 31, 3.3, 2.1, 0.71, 0.52, 53, kFaded, kAlpha},
    {"tintedPerChannel", 40, 31, 3.3, 2.1, 0.71, 0.52, 53, kTinted, kAlpha},
    {"tintedAndFaded", 40, 31, 3.3, 2.1, 0.71, 0.52, 53, kTintedFaded, kAlpha},
    {"additive", 40, 31, 3.3, 2.1, 0.71, 0.52, 53, kWhite, kAdd},
    {"additiveFaded", 40, 31, 3.3, 2.1, 0.71, 0.52, 53, kFaded, kAdd},
    {"additiveTinted", 40, 31, 3.3, 2.1, 0.71, 0.52, 53, kTintedFaded, kAdd},
    {"oneTexel", 1, 1, -2.0, -1.0, 0.3, 0.2, 21, kTinted, kAlpha},
    {"oneWide", 1, 9, 0.4, -1.0, 0.05, 0.4, 30, kWhite, kAlpha},
    {"oneHigh", 9, 1, -1.0, 0.7, 0.4, 0.05, 30, kFaded, kAdd},
    {"twoByTwo", 2, 2, -0.5, -0.5, 0.1, 0.12, 35, kWhite, kAlpha},
    {"twoWide", 2, 7, 0.0, 0.0, 0.07, 0.25, 33, kTinted, kAlpha},
    {"twoHigh", 7, 2, 0.0, 2.5, 0.25, -0.07, 33, kWhite, kAdd},
    {"inFromTheLeft", 40, 31, -20.0, 10.2, 0.9, 0, 70, kWhite, kAlpha},
    {"outOnTheRight", 40, 31, 30.0, 10.2, 0.9, 0, 70, kWhite, kAlpha},
    {"inFromTheTop", 40, 31, 10.0, -15.0, 0.1, 0.8, 70, kTinted, kAlpha},
    {"outAtTheBottom", 40, 31, 10.0, 25.0, 0.1, 0.8, 70, kTinted, kAlpha},
    {"acrossEveryCorner", 40, 31, -10.0, -10.0, 0.6, 0.5, 110, kTintedFaded, kAlpha},
    {"backAcrossEveryCorner", 40, 31, 50.0, 41.0, -0.6, -0.5, 110, kWhite, kAdd},
    {"farBeforeThePicture", 40, 31, -30000.0, -20000.0, 3.1, 2.2, 40, kWhite, kAlpha},
    {"farPastThePicture", 40, 31, 30000.0, 20000.0, -3.1, 2.2, 40, kTinted, kAlpha},
    {"ownSizeOnTexelCentres", 40, 31, 0.5, 3.5, 1, 0, 40, kTinted, kAlpha},
    {"ownSizeBetweenTexels", 40, 31, -3.3, 3.8, 1, 0, 50, kWhite, kAlpha},
    {"ownSizePastTheBottom", 40, 31, 2.3, 30.8, 1, 0, 30, kWhite, kAdd},
    {"wide", 33000, 2, 32980.3, 0.7, 0.9, 0.01, 30, kTinted, kAlpha},
    {"onePixel", 40, 31, 3.3, 2.1, 0.71, 0.52, 1, kWhite, kAlpha},
    {"sevenPixels", 40, 31, 3.3, 2.1, 0.71, 0.52, 7, kWhite, kAlpha},
    {"ninePixels", 40, 31, 3.3, 2.1, 0.71, 0.52, 9, kTinted, kAdd},
};

int32_t fixed16(double texels) { return static_cast<int32_t>(std::lround(texels * 65536)); }

// The row drawn by `path` over `under`.
std::vector<uint8_t> drawnRow(SpanPath path, const RowCase& c, const Image& picture,
                              const std::vector<uint8_t>& under) {
    const pixel::Modulate m = pixel::Modulate::of(c.color);
    std::vector<uint8_t> row = under;
    pixel::rowKernels(path, c.blend, m.kind)
        .filtered(row.data(), c.n, picture, fixed16(c.u), fixed16(c.v), fixed16(c.du), fixed16(c.dv), m);
    return row;
}

// Every row case and as many random ones against the plain row; the destination row has a
// guard pixel past its end, which no path may touch.
TEST(Rasterizer, EverySpanPathGivesTheSameBytesRowByRow) {
    std::mt19937 rng(23);
    std::vector<RowCase> cases(std::begin(kRowCases), std::end(kRowCases));
    std::uniform_int_distribution<int> size(0, 5), count(1, 90), byte(0, 255), blend(0, 3);
    std::uniform_real_distribution<double> step(-3, 3);
    const int sizes[] = {1, 2, 3, 8, 37, 64};
    const Color4B colours[] = {kWhite, kFaded, kTinted, kTintedFaded};
    for (int i = 0; i < 1500; ++i) {
        RowCase c{"random", sizes[size(rng)], sizes[size(rng)], 0, 0, 0, 0, count(rng), colours[i % 4],
                  blend(rng) == 0 ? kAdd : kAlpha};
        std::uniform_real_distribution<double> across(-c.w, 2.0 * c.w), down(-c.h, 2.0 * c.h);
        c.u = across(rng), c.v = down(rng);
        c.du = i % 7 == 0 ? 1.0 : step(rng);  // now and then at the picture's own size
        c.dv = i % 5 == 0 ? 0.0 : step(rng);
        cases.push_back(c);
    }
    for (size_t i = 0; i < cases.size(); ++i) {
        const RowCase& c = cases[i];
        SCOPED_TRACE(std::string(c.name) + " #" + std::to_string(i));
        std::shared_ptr<Image> picture = randomPicture(c.w, c.h, rng);
        std::vector<uint8_t> under(4 * static_cast<size_t>(c.n + 1));
        for (size_t k = 0; k < under.size(); ++k) under[k] = uint8_t(k % 4 == 3 ? 255 : byte(rng));
        const std::vector<uint8_t> plain = drawnRow(SpanPath::Plain, c, *picture, under);
        ASSERT_TRUE(std::equal(plain.end() - 4, plain.end(), under.end() - 4));
        for (SpanPath path : {SpanPath::Sse2, SpanPath::Avx2}) {
            if (!spanPathAvailable(path)) continue;
            ASSERT_EQ(drawnRow(path, c, *picture, under), plain) << spanPathName(path) << " against plain";
        }
    }
    // A picture drawn at all: the cases are not all off the picture or clear.
    const RowCase& turned = kRowCases[0];
    std::vector<uint8_t> under(4 * static_cast<size_t>(turned.n + 1), 0);
    EXPECT_NE(drawnRow(SpanPath::Plain, turned, *randomPicture(turned.w, turned.h, rng), under), under);
}

// What a frame shows over its background, drawn the plain way: clear, then every quad.
Image plainFrame(const DrawList& list, int w, int h, Color4B background) {
    Image img(w, h);
    Rasterizer r(img);
    r.clear(background);
    r.draw(list);
    return img;
}

TEST(Rasterizer, FrameUnderAnOpaqueFullPictureIsNotClearedYetComesOutTheSame) {
    auto opaque = texture(8, 6, {10, 200, 30, 255});
    opaque->opaque = true;
    auto seeThrough = texture(8, 6, {10, 100, 30, 128});
    auto sprite = texture(5, 5, {200, 0, 0, 200});
    const Color4B background{0, 0, 0, 255};
    struct Case {
        const char* name;
        DrawQuad cover;
        bool skipsClear;
    };
    const Case cases[] = {
        {"stretchedOverAll", rect(0, 0, 64, 48, opaque.get()), true},
        {"largerThanTheFrame", rect(-5, -3, 80, 60, opaque.get()), true},
        {"flipped", [&] {
             DrawQuad q = rect(0, 0, 64, 48, opaque.get());
             std::swap(q.uv[0], q.uv[2]);
             std::swap(q.uv[1], q.uv[3]);
             return q;
         }(), true},
        {"tintedStaysOpaque", rect(0, 0, 64, 48, opaque.get(), {100, 255, 0, 255}), true},
        {"oneColumnShort", rect(1, 0, 63, 48, opaque.get()), false},
        {"halfOpacity", rect(0, 0, 64, 48, opaque.get(), {255, 255, 255, 128}), false},
        {"additive", [&] {
             DrawQuad q = rect(0, 0, 64, 48, opaque.get());
             q.blend = BlendMode::Additive;
             return q;
         }(), false},
        {"seeThroughPicture", rect(0, 0, 64, 48, seeThrough.get()), false},
        {"turned", rotated(32, 24, 90, 90, 10.f, opaque.get()), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DrawList list;
        list.add(rect(3, 3, 20, 20, sprite.get()));  // under the cover
        list.add(c.cover);
        list.add(rotated(30, 20, 12, 9, 25.f, sprite.get()));
        Image expected = plainFrame(list, 64, 48, background);
        // The last frame's pixels are still there: only a frame that hides them all may
        // leave them uncleared.
        Image frame(64, 48);
        fill(frame, {1, 2, 3, 4});
        drawFrame(frame, list, background, 4);
        EXPECT_EQ(frame.rgba, expected.rgba);
        EXPECT_EQ(coveringQuad(list, 64, 48), c.skipsClear ? 1 : -1);
    }
}

// A frame that no picture hides whole is cleared band by band, only where its wide opaque
// pictures leave the background showing: the bytes are those of a whole clear first, with
// the last frame's pixels still in the target, on one thread and on several.
TEST(Rasterizer, FrameClearedOnlyWhereNoOpaquePictureCoversComesOutTheSame) {
    constexpr int W = 640, H = 480;
    auto opaque = texture(W, H, {10, 200, 30, 255});
    opaque->opaque = true;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) std::const_pointer_cast<Image>(opaque->image)->pixel(x, y)[0] = uint8_t(x + y);
    // Opaque inside, see-through at its border: only its inside spares the clear.
    auto framed = texture(90, 60, {0, 0, 0, 0});
    for (int y = 6; y < 54; ++y)
        for (int x = 9; x < 81; ++x) {
            uint8_t* p = std::const_pointer_cast<Image>(framed->image)->pixel(x, y);
            p[0] = 40, p[1] = 50, p[2] = 60, p[3] = 255;
        }
    auto halfSeen = texture(W, H, {20, 40, 60, 128});
    auto sprite = texture(5, 5, {200, 0, 0, 200});
    const Color4B background{9, 19, 29, 255};
    auto solid = [](float x, float y, float w, float h, Color4B c) { return rect(x, y, w, h, nullptr, c); };
    struct Case {
        const char* name;
        std::vector<DrawQuad> quads;
    };
    const Case cases[] = {
        // The snowman's background: a column and eight rows short of the frame.
        {"shiftedBackground", {rect(-1, 8, W, H, opaque.get())}},
        {"halfATexelDownAndTinted", {rect(0, 7.5f, W, H, opaque.get(), {120, 255, 90, 255})}},
        {"turnedAndNarrow", {rotated(320, 240, 560, 400, 17.f, opaque.get()), rect(500, 20, 40, 300, opaque.get())}},
        {"solidsSideBySide", {solid(0, 0, 290, H, {1, 2, 3, 255}), solid(350, 0, 290, H, {5, 6, 7, 255})}},
        {"seeThroughBorder", {rect(30, 20, 90, 60, framed.get()), rect(100, 50, 360, 240, framed.get())}},
        {"translucentOrAdditiveOnly",
         {rect(0, 0, W, H, halfSeen.get()),
          [&] {
              DrawQuad q = rect(0, 0, W, H, opaque.get());
              q.blend = BlendMode::Additive;
              return q;
          }()}},
        {"nothing", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DrawList list;
        for (const DrawQuad& q : c.quads) list.add(q);
        list.add(rotated(30, 20, 12, 9, 25.f, sprite.get()));
        list.add(rect(630, 470, 20, 20, sprite.get()));
        ASSERT_EQ(coveringQuad(list, W, H), -1);
        Image expected = plainFrame(list, W, H, background);
        for (int threads : {1, 3}) {
            Image frame(W, H);
            fill(frame, {1, 2, 3, 4});
            drawFrame(frame, list, background, threads);
            EXPECT_EQ(frame.rgba, expected.rgba) << threads << " threads";
        }
    }
}

// A frame light enough that the calling thread is done sooner than a parked helper could
// come draws without waking one; a heavy frame calls helpers in. The same bytes either way.
TEST(Rasterizer, ALightFrameWakesNoHelperAndAHeavyOneDoes) {
    WorkerPool& pool = WorkerPool::shared();
    if (pool.helpers() == 0) GTEST_SKIP() << "one core: no helpers";
    auto parkAll = [&] {
        pool.parkNow();
        for (int i = 0; i < 2000 && pool.parkedHelpers() < pool.helpers(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return pool.parkedHelpers() == pool.helpers();
    };
    auto picture = texture(64, 48, {90, 60, 30, 200});
    struct Case {
        bool light;
        int w, h;
        DrawList list;
    };
    Case cases[2] = {{true, 128, 96, {}}, {false, 1024, 768, {}}};
    cases[0].list.add(rect(10, 10, 64, 48, picture.get()));
    for (int i = 0; i < 6; ++i) cases[1].list.add(rotated(512, 384, 700, 500, float(i * 29), picture.get()));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.light ? "light" : "heavy");
        const Image expected = plainFrame(c.list, c.w, c.h, {0, 0, 0, 255});
        // A caller held up between its bands may judge a light frame worth a wake once.
        bool asExpected = false;
        for (int round = 0; round < 5 && !asExpected; ++round) {
            ASSERT_TRUE(parkAll());
            const uint64_t before = pool.wakes();
            Image frame(c.w, c.h);
            drawFrame(frame, c.list, {0, 0, 0, 255}, pool.helpers() + 1);
            ASSERT_EQ(frame.rgba, expected.rgba);
            asExpected = (pool.wakes() == before) == c.light;
        }
        EXPECT_TRUE(asExpected);
    }
}

// Pictures with empty margins and empty rows inside: rows skip what would draw nothing, and
// every pixel left comes out as it would from the whole row, on every sampling path, at
// every position, scale and turn, up to the picture's clamped edges.
TEST(Rasterizer, SkippingEmptyMarginsChangesNoByte) {
    std::mt19937 rng(23);
    std::uniform_int_distribution<int> byte(1, 255);
    struct Margins {
        int w, h, left, right, top, bottom;
    };
    const Margins shapes[] = {{40, 30, 7, 5, 4, 6}, {25, 19, 0, 9, 0, 3}, {33, 21, 11, 0, 5, 0}, {9, 7, 3, 3, 2, 2}};
    std::vector<std::unique_ptr<Texture>> textures;
    for (const Margins& m : shapes) {
        auto t = texture(m.w, m.h, {0, 0, 0, 0});
        auto img = std::const_pointer_cast<Image>(t->image);
        for (int y = m.top; y < m.h - m.bottom; ++y) {
            if (y == m.h / 2) continue;  // an empty row inside
            // Each row's own margins too: a shape, not a box.
            int inset = (y * 7) % 4;
            for (int x = m.left + inset; x < m.w - m.right - inset % 2; ++x) {
                int a = x % 5 == 0 ? 255 : byte(rng);
                uint8_t* p = img->pixel(x, y);
                for (int c = 0; c < 3; ++c) p[c] = uint8_t(byte(rng) * a / 255);
                p[3] = uint8_t(a);
            }
        }
        textures.push_back(std::move(t));
    }
    DrawList list;
    std::uniform_real_distribution<float> pos(-30, 200), scale(0.3f, 3.f), angle(-180, 180);
    const Color4B colours[] = {{255, 255, 255, 255}, {90, 200, 255, 255}, {255, 255, 255, 120}};
    for (int i = 0; i < 120; ++i) {
        const Texture* t = textures[i % textures.size()].get();
        Color4B c = colours[i % 3];
        float x = std::round(pos(rng)), y = std::round(pos(rng));
        float w = float(t->width), h = float(t->height);
        DrawQuad q;
        switch (i % 6) {
            case 0: q = rect(x, y, w, h, t, c); break;                        // own size, whole pixels
            case 1: q = rect(x + 0.37f, y + 0.61f, w, h, t, c); break;        // own size, between pixels
            case 2: q = rect(x + 0.2f, y, w * scale(rng), h * scale(rng), t, c); break;  // scaled
            case 3: q = rotated(x, y, w * 1.5f, h * 1.5f, angle(rng), t, c); break;
            case 4:  // mirrored
                q = rect(x, y + 0.5f, w * 1.2f, h, t, c);
                std::swap(q.uv[0], q.uv[1]);
                std::swap(q.uv[2], q.uv[3]);
                break;
            default:  // a part of the picture, stretched, its samples clamped at the edges
                q = rect(x, y, w * 2.5f, h * 2.f, t, c);
                q.uv[0] = {-0.1f, 1.1f}, q.uv[1] = {1.1f, 1.1f}, q.uv[2] = {-0.1f, -0.1f}, q.uv[3] = {1.1f, -0.1f};
        }
        if (i % 7 == 0) q.blend = BlendMode::Additive;
        list.add(q);
    }
    const SpanPath best = spanPath();
    for (SpanPath path : {SpanPath::Plain, SpanPath::Sse2, SpanPath::Avx2}) {
        if (!spanPathAvailable(path)) continue;
        setSpanPath(path);
        Image skipped(240, 200), whole(240, 200);
        fill(skipped, {20, 40, 60, 255});
        fill(whole, {20, 40, 60, 255});
        Rasterizer(skipped).draw(list);
        setSkipEmptyMargins(false);
        Rasterizer(whole).draw(list);
        setSkipEmptyMargins(true);
        Image untouched(240, 200);
        fill(untouched, {20, 40, 60, 255});
        int changed = 0;
        for (size_t k = 0; k < whole.rgba.size(); k += 4) changed += std::memcmp(&whole.rgba[k], &untouched.rgba[k], 4) != 0;
        ASSERT_GT(changed, 5000);
        EXPECT_EQ(skipped.rgba, whole.rgba) << spanPathName(path);
    }
    setSpanPath(best);
}

// Quads are worked out in places that the frame before used: a frame comes out the same
// whatever was drawn before it, here after a busy frame whose quads were pictures where
// this frame's are solid, turned where this frame's are upright, and more of them.
TEST(Rasterizer, AFrameIsTheSameWhateverWasDrawnBeforeIt) {
    BusyList busy(41);
    DrawList next;
    const auto& quads = busy.list.quads();
    for (size_t i = quads.size() / 2; i-- > 0;) {
        DrawQuad q = quads[i];
        if (i % 3 == 0) q.texture = nullptr;
        next.add(q);
    }
    Image expected(320, 240);
    fill(expected, {10, 20, 30, 255});
    Rasterizer(expected).draw(next);
    for (int threads : {1, 3}) {
        Image before(320, 240), after(320, 240);
        drawInBands(before, busy.list, threads);
        fill(after, {10, 20, 30, 255});
        drawInBands(after, next, threads);
        EXPECT_EQ(after.rgba, expected.rgba) << threads << " threads";
    }
}

// Pictures with opaque insides, as decorations have (a disc with a soft rim, a box in a soft
// margin), piled many deep in every kind of quad: turned, scaled, mirrored, at their own size
// on whole pixels and between them, tinted, faded, additive, solid opaque and see-through.
struct DeepPile {
    std::vector<std::unique_ptr<Texture>> textures;
    DrawList list;
    explicit DeepPile(uint32_t seed) {
        std::mt19937 rng(seed);
        std::uniform_int_distribution<int> byte(1, 255);
        auto disc = texture(31, 27, {0, 0, 0, 0}), boxed = texture(24, 40, {0, 0, 0, 0});
        auto paint = [&](Texture& t, auto alphaAt) {
            auto img = std::const_pointer_cast<Image>(t.image);
            for (int y = 0; y < t.height; ++y)
                for (int x = 0; x < t.width; ++x) {
                    int a = alphaAt(x, y);
                    uint8_t* p = img->pixel(x, y);
                    for (int c = 0; c < 3; ++c) p[c] = uint8_t(byte(rng) * a / 255);
                    p[3] = uint8_t(a);
                }
        };
        paint(*disc, [&](int x, int y) {
            double d = std::hypot(x - 15.0, y - 13.0);
            return d < 10 ? 255 : d < 13 ? byte(rng) : 0;
        });
        paint(*boxed, [&](int x, int y) { return x > 3 && x < 19 && y > 5 && y < 33 ? 255 : x % 3 ? 120 : 0; });
        textures.push_back(std::move(disc));
        textures.push_back(std::move(boxed));
        std::uniform_real_distribution<float> pos(-20, 180), scale(0.4f, 3.f), angle(-180, 180);
        const Color4B colours[] = {{255, 255, 255, 255}, {200, 90, 255, 255}, {255, 255, 255, 180}, {60, 255, 90, 255}};
        for (int i = 0; i < 600; ++i) {
            const Texture* t = i % 13 == 0 ? nullptr : textures[i % 2].get();
            Color4B c = colours[i % 4];
            float w = t ? float(t->width) : 25.f, h = t ? float(t->height) : 18.f;
            float x = std::round(pos(rng)), y = std::round(pos(rng));
            DrawQuad q;
            switch (i % 5) {
                case 0: q = rect(x, y, w, h, t, c); break;
                case 1: q = rect(x + 0.37f, y + 0.61f, w, h, t, c); break;
                case 2: q = rect(x + 0.2f, y, w * scale(rng), h * scale(rng), t, c); break;
                default: q = rotated(x, y, w * scale(rng), h * scale(rng), angle(rng), t, c);
            }
            if (i % 6 == 0) std::swap(q.uv[0], q.uv[1]), std::swap(q.uv[2], q.uv[3]);  // mirrored
            if (i % 17 == 0) q.blend = BlendMode::Additive;
            list.add(q);
        }
    }
};

// Leaving out what later opaque pixels cover gives the bytes of drawing every quad whole, on
// every sampling path and thread count, for a deep pile and for the busy list.
TEST(Rasterizer, LeavingOutHiddenPixelsChangesNoByte) {
    DeepPile pile(29);
    for (const auto& t : pile.textures) ASSERT_FALSE(t->shape().opaqueBox.empty());
    BusyList busy(31);
    const SpanPath best = spanPath();
    for (const DrawList* list : {&pile.list, &busy.list}) {
        for (SpanPath path : {SpanPath::Plain, SpanPath::Sse2, SpanPath::Avx2}) {
            if (!spanPathAvailable(path)) continue;
            setSpanPath(path);
            Image whole(220, 190);
            fill(whole, {20, 40, 60, 255});
            Rasterizer(whole).draw(*list);  // quad after quad
            for (HiddenPixels mode : {HiddenPixels::Skipped, HiddenPixels::SkippedWhereDeep})
                for (int threads : {1, 3}) {
                    setHiddenPixels(mode);
                    Image frame(220, 190);
                    fill(frame, {20, 40, 60, 255});
                    drawInBands(frame, *list, threads);
                    EXPECT_EQ(frame.rgba, whole.rgba) << spanPathName(path) << " mode " << int(mode) << ", "
                                                      << threads << " threads";
                }
            setHiddenPixels(HiddenPixels::SkippedWhereDeep);
        }
    }
    setSpanPath(best);
}

}  // namespace
}  // namespace fwtest
