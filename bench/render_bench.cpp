// Frames of real scenes, recorded from the game into bench/data (the launch and every stage
// of the ten levels), replayed by our rasterizer and by two peers (pixman, SDL2's software
// renderer) at 1, 2 and all threads on the same list, with the same band plan as ours on the
// same worker pool. Each frame is timed back to back (the same frame over and over, pictures
// in cache, helpers awake) and paced as the game draws it (once every 1/60 s, the pool idle
// in between). Also a one-thread copy out of cache and each scene's floor at that speed, the
// decode of each scene's pictures as at scene entry, and a photo (draw, PNG, atomic write).
// Ends with a summary, one figure a line, and the goals on the paced figures.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <pixman.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <regex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "backends/sdl/SdlImageCodec.h"
#include "bench/DrawListFile.h"
#include "engine/base/WorkerPool.h"
#include "engine/core/Director.h"
#include "engine/render/DrawList.h"
#include "engine/render/Image.h"
#include "engine/render/Rasterizer.h"
#include "bench/SummaryReporter.h"

namespace {

using namespace fw;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kW = 1024, kH = 768;
const Color4B kBlack{0, 0, 0, 255};
const fs::path kAssets = fs::path(FROSTWICK_SOURCE_DIR) / "assets";
const fs::path kData = fs::path(FROSTWICK_SOURCE_DIR) / "bench" / "data";
// The game's frame: 1/60 s.
constexpr std::chrono::microseconds kFrame{16667};

// Built on first use and kept to the end of the program, so the texture cache can be given its
// address in main.
SdlImageCodec& codec() {
    static SdlImageCodec c;
    return c;
}

// A scene to replay: its pictures (decoded once), its list, and the files a scene entry decodes.
struct BenchScene {
    std::string name;
    bool recorded = true;  // from the game (the trees are made here)
    std::vector<TexturePtr> textures;
    std::vector<std::string> files;
    DrawList list;
    size_t first = 0;    // the first quad shown: the last opaque one over the whole frame
    bool clears = true;  // no picture hides the whole frame: the background shows somewhere
};

// A picture decoded once for every scene that shows it, as the game's cache keeps it.
TexturePtr loadPicture(const std::string& key, const std::string& file) {
    static std::map<std::string, TexturePtr> loaded;
    if (auto it = loaded.find(key); it != loaded.end()) return it->second;
    auto img = codec().decode(file);
    if (!img) {
        std::fprintf(stderr, "cannot decode %s\n", file.c_str());
        std::exit(1);
    }
    return loaded[key] = Director::getInstance()->textureCache().addImage(key, img);
}

bool loadRecorded(const std::string& name, BenchScene& s) {
    bench::RecordedFrame frame;
    if (!bench::readRecordedFrame((kData / (name + ".drawlist")).string(), frame)) return false;
    s.name = name;
    for (const bench::RecordedPicture& p : frame.pictures) {
        std::string file = ((p.fromAssets ? kAssets : kData) / p.path).string();
        s.files.push_back(file);
        s.textures.push_back(loadPicture(p.fromAssets ? "bench:" + p.path : "bench:" + name + ":" + p.path, file));
    }
    for (const bench::RecordedQuad& r : frame.quads) {
        DrawQuad q = r.quad;
        q.texture = r.picture >= 0 ? s.textures[r.picture].get() : nullptr;
        s.list.add(q);
    }
    return true;
}

// Builds a quad centred on (cx, cy), with y pointing up and corners in the order bottom-left,
// bottom-right, top-left, top-right. Positive degrees turn it clockwise: at 90 a point 10 to the
// right of the centre lands 10 below it. Texture coordinates keep the defaults of DrawQuad.
DrawQuad placed(const Texture* t, float cx, float cy, float scale, float degrees, Color4B color) {
    DrawQuad q;
    float w = t->width * scale, h = t->height * scale;
    float r = degrees * 3.14159265f / 180.f, c = std::cos(r), s = std::sin(r);
    Vec2 local[4] = {{-w / 2, -h / 2}, {w / 2, -h / 2}, {-w / 2, h / 2}, {w / 2, h / 2}};
    for (int i = 0; i < 4; ++i)
        q.corners[i] = {cx + local[i].x * c + local[i].y * s, cy - local[i].x * s + local[i].y * c};
    q.texture = t;
    q.color = color;
    return q;
}

// Tree decorating with many decorations: its background and tree, then decorations of about
// 120 px from the game's own pictures, turned and tinted.
void makeTree(int decorations, BenchScene& s) {
    s.name = "tree" + std::to_string(decorations);
    s.recorded = false;
    auto add = [&](const std::string& file) {
        std::string path = (kAssets / "pictures" / file).string();
        s.files.push_back(path);
        s.textures.push_back(loadPicture("bench:" + ("pictures/" + file), path));
        return s.textures.back().get();
    };
    const Texture* bg = add("DecorView_Bg.png");
    const Texture* tree = add("DV_Tree.png");
    std::vector<const Texture*> decor;
    for (int n = 1; n <= 115; ++n)
        if (n < 81 || n > 87) decor.push_back(add("DV_AllDecorUse" + std::to_string(n) + ".png"));
    DrawQuad back = placed(bg, kW / 2.f, kH / 2.f, 1, 0, {255, 255, 255, 255});
    back.corners[0] = {0, 0}, back.corners[1] = {kW, 0}, back.corners[2] = {0, kH}, back.corners[3] = {kW, kH};
    s.list.add(back);
    s.list.add(placed(tree, 487, 413, 1, 0, {255, 255, 255, 255}));
    std::mt19937 rng(5);
    for (int i = 0; i < decorations; ++i) {
        const Texture* t = decor[rng() % decor.size()];
        float scale = 120.f / std::max(t->width, t->height);
        Color4B tint{uint8_t(128 + rng() % 128), uint8_t(128 + rng() % 128), uint8_t(128 + rng() % 128), 255};
        s.list.add(placed(t, 300 + float(rng() % 380), 120 + float(rng() % 560), scale, float(int(rng() % 360) - 180),
                          tint));
    }
}

// The recorded scenes in the order a player meets them: the launch's, then level by level.
std::vector<std::string> recordedNames() {
    std::vector<std::pair<std::pair<int, int>, std::string>> keyed;
    const std::vector<std::string> launch = {"loading", "title", "map"};
    for (const auto& entry : fs::directory_iterator(kData)) {
        if (entry.path().extension() != ".drawlist") continue;
        std::string name = entry.path().stem().string();
        auto at = std::find(launch.begin(), launch.end(), name);
        int level = 0, order = static_cast<int>(at - launch.begin());
        if (at == launch.end() && std::sscanf(name.c_str(), "level%d", &level) != 1) level = 99;
        keyed.push_back({{level, level ? 0 : order}, name});
    }
    std::sort(keyed.begin(), keyed.end());
    std::vector<std::string> names;
    for (auto& k : keyed) names.push_back(k.second);
    return names;
}

std::vector<BenchScene>& scenes() {
    static std::vector<BenchScene> all = [] {
        std::vector<BenchScene> v;
        for (const std::string& name : recordedNames()) {
            BenchScene s;
            if (!loadRecorded(name, s)) {
                std::fprintf(stderr, "cannot read %s\n", (kData / (name + ".drawlist")).c_str());
                std::exit(1);
            }
            v.push_back(std::move(s));
        }
        if (v.empty()) {
            std::fprintf(stderr, "no recorded frames in %s (bench/record-scenes records them)\n", kData.c_str());
            std::exit(1);
        }
        for (int n : {100, 1000}) {
            BenchScene s;
            makeTree(n, s);
            v.push_back(std::move(s));
        }
        for (BenchScene& s : v) {
            // Everything before the last opaque picture over the whole frame is hidden by it,
            // for the peers as for us.
            int cover = coveringQuad(s.list, kW, kH);
            s.first = static_cast<size_t>(std::max(0, cover));
            s.clears = cover < 0;
        }
        return v;
    }();
    return all;
}

// The thread counts of every comparison: 1, 2 and the default.
int allThreads() { return WorkerPool::defaultThreads(); }
// The default count is called "all" even when it equals 1 or 2. These labels are part of the
// benchmark names, so registration and summary must both get them from here.
std::string threadLabel(int threads) { return threads == allThreads() ? "all" : std::to_string(threads) + "t"; }

// A peer draws the bands of our plan for the same frame on the same pool, each band clipped
// to its rows. A drawer a thread, taken by whichever band a thread draws.
template <typename Drawer>
struct Banded {
    BandPlan plan;
    std::vector<std::unique_ptr<Drawer>> drawers;
    std::unique_ptr<std::atomic<bool>[]> busy;

    Banded(const BenchScene& s, Image& frame, int threads) : plan(frameBandPlan(s.list, kW, kH, threads)) {
        auto shared = Drawer::sharedFor(s);
        for (int t = 0; t < plan.threads; ++t) drawers.push_back(std::make_unique<Drawer>(s, frame, shared));
        busy = std::make_unique<std::atomic<bool>[]>(drawers.size());
        for (size_t i = 0; i < drawers.size(); ++i) busy[i] = false;
    }
    void draw() {
        auto band = [&](int b) {
            size_t d = 0;
            while (busy[d].exchange(true, std::memory_order_acquire)) d = (d + 1) % drawers.size();
            drawers[d]->draw(kH * b / plan.bands, kH * (b + 1) / plan.bands);
            busy[d].store(false, std::memory_order_release);
        };
        if (plan.threads == 1) {
            for (int b = 0; b < plan.bands; ++b) band(b);
            return;
        }
        WorkerPool::shared().parallelForInShares(plan.bands, plan.threads, band);
    }
};

// ---- SDL2's software renderer, on a surface over the whole frame, clipped to the band

struct SdlBand {
    // The scene's pictures with straight alpha, as SDL blends: made once for every drawer.
    using Shared = std::shared_ptr<std::vector<std::vector<uint8_t>>>;
    static Shared sharedFor(const BenchScene& s) {
        auto straight = std::make_shared<std::vector<std::vector<uint8_t>>>();
        for (const auto& t : s.textures) {
            std::vector<uint8_t> px(t->image->rgba);
            for (size_t i = 0; i < px.size(); i += 4) {
                int a = px[i + 3];
                for (int c = 0; c < 3; ++c) px[i + c] = uint8_t(a ? std::min(255, (px[i + c] * 255 + a / 2) / a) : 0);
            }
            straight->push_back(std::move(px));
        }
        return straight;
    }

    const BenchScene& scene;
    SDL_Surface* target = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::map<const Texture*, SDL_Texture*> textures;

    SdlBand(const BenchScene& s, Image& frame, const Shared& straight) : scene(s) {
        target = SDL_CreateRGBSurfaceWithFormatFrom(frame.pixel(0, 0), kW, kH, 32, kW * 4, SDL_PIXELFORMAT_RGBA32);
        renderer = SDL_CreateSoftwareRenderer(target);
        for (size_t i = 0; i < s.textures.size(); ++i) {
            const Image& img = *s.textures[i]->image;
            SDL_Surface* surf = SDL_CreateRGBSurfaceWithFormatFrom((*straight)[i].data(), img.width, img.height, 32,
                                                                   img.width * 4, SDL_PIXELFORMAT_RGBA32);
            textures[s.textures[i].get()] = SDL_CreateTextureFromSurface(renderer, surf);
            SDL_FreeSurface(surf);
        }
    }
    ~SdlBand() {
        for (auto& [k, t] : textures) SDL_DestroyTexture(t);
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(target);
    }
    void draw(int r0, int r1) {
        SDL_Rect band{0, r0, kW, r1 - r0};
        SDL_RenderSetClipRect(renderer, &band);
        if (scene.clears) {
            // SDL_RenderClear would ignore the clip.
            SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
            SDL_RenderFillRect(renderer, &band);
        }
        const auto& quads = scene.list.quads();
        for (size_t i = scene.first; i < quads.size(); ++i) drawQuad(quads[i]);
        SDL_RenderFlush(renderer);
    }
    void drawQuad(const DrawQuad& q) {
        // Screen coordinates (y down) of bottom-left, bottom-right and top-left.
        float x0 = q.corners[0].x, y0 = kH - q.corners[0].y;
        float x1 = q.corners[1].x, y1 = kH - q.corners[1].y;
        float x2 = q.corners[2].x, y2 = kH - q.corners[2].y;
        float w = std::hypot(x1 - x0, y1 - y0), h = std::hypot(x0 - x2, y0 - y2);
        float cx = (x1 + x2) / 2, cy = (y1 + y2) / 2;
        SDL_FRect dst{cx - w / 2, cy - h / 2, w, h};
        if (!q.texture) {
            SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(renderer, q.color.r, q.color.g, q.color.b, q.color.a);
            SDL_RenderFillRectF(renderer, &dst);
            return;
        }
        SDL_Texture* t = textures[q.texture];
        SDL_SetTextureColorMod(t, q.color.r, q.color.g, q.color.b);
        SDL_SetTextureAlphaMod(t, q.color.a);
        SDL_SetTextureBlendMode(t, q.blend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
        double degrees = std::atan2(y1 - y0, x1 - x0) * 180.0 / M_PI;
        int flip = SDL_FLIP_NONE;
        if (q.uv[0].x > q.uv[1].x) flip |= SDL_FLIP_HORIZONTAL;
        if (q.uv[2].y > q.uv[0].y) flip |= SDL_FLIP_VERTICAL;
        // A mirrored quad: top-left on the other side of the bottom edge.
        if ((x1 - x0) * (y2 - y0) - (y1 - y0) * (x2 - x0) > 0) flip ^= SDL_FLIP_VERTICAL;
        float umin = std::min(q.uv[0].x, q.uv[1].x), umax = std::max(q.uv[0].x, q.uv[1].x);
        float vmin = std::min(q.uv[0].y, q.uv[2].y), vmax = std::max(q.uv[0].y, q.uv[2].y);
        SDL_Rect src{int(std::lround(umin * q.texture->width)), int(std::lround(vmin * q.texture->height)),
                     int(std::lround((umax - umin) * q.texture->width)),
                     int(std::lround((vmax - vmin) * q.texture->height))};
        if (std::fabs(degrees) > 1e-3 || flip != SDL_FLIP_NONE)
            SDL_RenderCopyExF(renderer, t, &src, &dst, degrees, nullptr, SDL_RendererFlip(flip));
        else
            SDL_RenderCopyF(renderer, t, &src, &dst);
    }
};

// ---- pixman, with the target clipped to the band

struct PixmanBand {
    struct Shared {};  // pixman reads our premultiplied pictures as they are
    static Shared sharedFor(const BenchScene&) { return {}; }

    const BenchScene& scene;
    pixman_image_t* target = nullptr;
    Image scratch{kW, kH};
    pixman_image_t* tinted = nullptr;  // where a tinted picture is made before it is laid over
    std::map<const Texture*, pixman_image_t*> images;
    int r0 = 0, r1 = 0;

    PixmanBand(const BenchScene& s, Image& frame, Shared) : scene(s) {
        target = pixman_image_create_bits(PIXMAN_a8b8g8r8, kW, kH, reinterpret_cast<uint32_t*>(frame.rgba.data()), kW * 4);
        tinted =
            pixman_image_create_bits(PIXMAN_a8b8g8r8, kW, kH, reinterpret_cast<uint32_t*>(scratch.rgba.data()), kW * 4);
        for (const auto& t : s.textures) {
            auto* bits = const_cast<uint8_t*>(t->image->rgba.data());
            images[t.get()] = pixman_image_create_bits(PIXMAN_a8b8g8r8, t->width, t->height,
                                                       reinterpret_cast<uint32_t*>(bits), t->width * 4);
        }
    }
    ~PixmanBand() {
        for (auto& [k, i] : images) pixman_image_unref(i);
        pixman_image_unref(tinted);
        pixman_image_unref(target);
    }
    void draw(int rowBegin, int rowEnd) {
        r0 = rowBegin, r1 = rowEnd;
        pixman_region32_t band;
        pixman_region32_init_rect(&band, 0, r0, kW, r1 - r0);
        pixman_image_set_clip_region32(target, &band);
        pixman_region32_fini(&band);
        if (scene.clears) {
            pixman_color_t black{0, 0, 0, 0xFFFF};
            pixman_box32_t all{0, r0, kW, r1};
            pixman_image_fill_boxes(PIXMAN_OP_SRC, target, &black, 1, &all);
        }
        const auto& quads = scene.list.quads();
        for (size_t i = scene.first; i < quads.size(); ++i) drawQuad(quads[i]);
    }
    void drawQuad(const DrawQuad& q) {
        float minx = 1e9f, maxx = -1e9f, miny = 1e9f, maxy = -1e9f;
        for (const Vec2& p : q.corners) {
            minx = std::min(minx, p.x), maxx = std::max(maxx, p.x);
            miny = std::min(miny, kH - p.y), maxy = std::max(maxy, kH - p.y);
        }
        int bx = std::max(0, int(std::floor(minx))), by = std::max(r0, int(std::floor(miny)));
        int ex = std::min(kW, int(std::ceil(maxx))), ey = std::min(r1, int(std::ceil(maxy)));
        if (ex <= bx || ey <= by || q.color.a == 0) return;
        pixman_op_t op = q.blend == BlendMode::Additive ? PIXMAN_OP_ADD : PIXMAN_OP_OVER;
        if (!q.texture) {
            uint16_t a = uint16_t(q.color.a * 257);
            auto c16 = [&](int v) { return uint16_t(v * q.color.a / 255 * 257); };
            pixman_color_t c{c16(q.color.r), c16(q.color.g), c16(q.color.b), a};
            pixman_image_t* solid = pixman_image_create_solid_fill(&c);
            pixman_image_composite32(op, solid, nullptr, target, 0, 0, 0, 0, bx, by, ex - bx, ey - by);
            pixman_image_unref(solid);
            return;
        }
        pixman_image_t* src = images[q.texture];
        // Target pixel → texel, from three corners and their texture coordinates.
        double px[3], py[3], tu[3], tv[3];
        for (int i = 0; i < 3; ++i) {
            px[i] = q.corners[i].x, py[i] = kH - q.corners[i].y;
            tu[i] = q.uv[i].x * q.texture->width, tv[i] = q.uv[i].y * q.texture->height;
        }
        double e1x = px[1] - px[0], e1y = py[1] - py[0], e2x = px[2] - px[0], e2y = py[2] - py[0];
        double det = e1x * e2y - e1y * e2x;
        if (std::fabs(det) < 1e-9) return;
        double du1 = tu[1] - tu[0], du2 = tu[2] - tu[0], dv1 = tv[1] - tv[0], dv2 = tv[2] - tv[0];
        double ux = (e2y * du1 - e1y * du2) / det, uy = (e1x * du2 - e2x * du1) / det;
        double vx = (e2y * dv1 - e1y * dv2) / det, vy = (e1x * dv2 - e2x * dv1) / det;
        double u0 = tu[0] - ux * px[0] - uy * py[0], v0 = tv[0] - vx * px[0] - vy * py[0];
        pixman_transform_t m{{{pixman_double_to_fixed(ux), pixman_double_to_fixed(uy), pixman_double_to_fixed(u0)},
                              {pixman_double_to_fixed(vx), pixman_double_to_fixed(vy), pixman_double_to_fixed(v0)},
                              {0, 0, pixman_fixed_1}}};
        pixman_image_set_transform(src, &m);
        bool identity = ux == 1 && uy == 0 && vx == 0 && vy == 1 && u0 == std::floor(u0) && v0 == std::floor(v0);
        pixman_image_set_filter(src, identity ? PIXMAN_FILTER_NEAREST : PIXMAN_FILTER_BILINEAR, nullptr, 0);
        bool tint = q.color.r != 255 || q.color.g != 255 || q.color.b != 255;
        if (!tint && q.color.a == 255) {
            pixman_image_composite32(op, src, nullptr, target, bx, by, 0, 0, bx, by, ex - bx, ey - by);
            return;
        }
        auto c16 = [&](int v) { return uint16_t(v * q.color.a / 255 * 257); };
        pixman_color_t c{c16(q.color.r), c16(q.color.g), c16(q.color.b), uint16_t(q.color.a * 257)};
        pixman_image_t* mask = pixman_image_create_solid_fill(&c);
        if (!tint) {
            pixman_image_composite32(op, src, mask, target, bx, by, 0, 0, bx, by, ex - bx, ey - by);
        } else {
            // pixman's component alpha would take each channel's own alpha for the blend: make
            // the tinted picture first, then lay it over with its one alpha, as we do.
            pixman_image_set_component_alpha(mask, 1);
            pixman_image_composite32(PIXMAN_OP_SRC, src, mask, tinted, bx, by, 0, 0, bx, by, ex - bx, ey - by);
            pixman_image_composite32(op, tinted, nullptr, target, bx, by, 0, 0, bx, by, ex - bx, ey - by);
        }
        pixman_image_unref(mask);
    }
};

// ---- the benchmarks

// Draws a scene's frame: ours, or a peer with our band plan.
class FrameDrawer {
public:
    enum Kind { Ours, Pixman, Sdl };
    static constexpr const char* kNames[] = {"ours", "pixman", "sdl"};

    FrameDrawer(Kind kind, BenchScene& s, int threads) : kind_(kind), scene_(s), threads_(threads), frame_(kW, kH) {
        if (kind == Pixman) pixman_ = std::make_unique<Banded<PixmanBand>>(s, frame_, threads);
        if (kind == Sdl) sdl_ = std::make_unique<Banded<SdlBand>>(s, frame_, threads);
    }
    void draw() {
        if (pixman_) pixman_->draw();
        else if (sdl_) sdl_->draw();
        else drawFrame(frame_, scene_.list, kBlack, threads_);
        benchmark::DoNotOptimize(frame_.rgba.data());
    }
    const Image& frame() const { return frame_; }

private:
    Kind kind_;
    BenchScene& scene_;
    int threads_;
    Image frame_;
    std::unique_ptr<Banded<PixmanBand>> pixman_;
    std::unique_ptr<Banded<SdlBand>> sdl_;
};

void backToBack(benchmark::State& state, FrameDrawer::Kind kind, BenchScene* s, int threads) {
    FrameDrawer drawer(kind, *s, threads);
    for (auto _ : state) drawer.draw();
}

// Frames drawn as the game draws them: once every 1/60 s, nothing else running in between,
// so the pool's helpers have parked and only what the machine kept of the last frame is in
// its caches. Each visit of a figure draws a frame unmeasured, then a few measured, and the
// visits of all figures come in random order, several rounds, so that a busy spell of the
// machine spoils a few frames of many figures rather than one figure. Milliseconds, median.
struct PacedFigure {
    FrameDrawer::Kind kind;
    BenchScene* scene;
    int threads;
    std::vector<double> ms;
    double median() {
        if (ms.empty()) return 0;
        std::nth_element(ms.begin(), ms.begin() + ms.size() / 2, ms.end());
        return ms[ms.size() / 2];
    }
};

void runPaced(std::vector<PacedFigure>& figures, int rounds, int framesPerVisit) {
    std::mt19937 rng(1);
    std::vector<size_t> order(figures.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    for (int round = 0; round < rounds; ++round) {
        std::shuffle(order.begin(), order.end(), rng);
        for (size_t i : order) {
            PacedFigure& f = figures[i];
            FrameDrawer drawer(f.kind, *f.scene, f.threads);
            Clock::time_point start = Clock::now() + kFrame;
            for (int frame = 0; frame <= framesPerVisit; ++frame, start += kFrame) {
                std::this_thread::sleep_until(start);
                Clock::time_point t0 = Clock::now();
                drawer.draw();
                double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
                if (frame > 0) f.ms.push_back(ms);
            }
        }
    }
}

// The last-level cache, from the kernel's view of the first core (0 when unknown).
size_t lastLevelCache() {
    size_t best = 0;
    for (int index = 0; index < 8; ++index) {
        std::FILE* f =
            std::fopen(("/sys/devices/system/cpu/cpu0/cache/index" + std::to_string(index) + "/size").c_str(), "r");
        if (!f) break;
        unsigned long kb = 0;
        char unit = 'K';
        if (std::fscanf(f, "%lu%c", &kb, &unit) >= 1)
            best = std::max(best, size_t(kb) * (unit == 'M' ? 1024 * 1024 : 1024));
        std::fclose(f);
    }
    return best;
}

// A buffer four times the last-level cache (64 MB to 512 MB): copied once through, almost
// every byte comes from memory and goes back to it.
size_t copyBytes() { return std::clamp(4 * lastLevelCache(), size_t(64) << 20, size_t(512) << 20); }

void copyOutOfCache(benchmark::State& state) {
    std::vector<uint8_t> a(copyBytes(), 1), b(copyBytes(), 2);
    for (auto _ : state) {
        std::memcpy(b.data(), a.data(), a.size());
        benchmark::DoNotOptimize(b.data());
        benchmark::ClobberMemory();
    }
}

// The bytes a frame must move at least: every pixel of the frame written once, and the
// texels its pictures show read once (a picture shown twice is read once, a picture shown
// smaller than its texels costs its pixels' worth at most: four texels a pixel).
struct FrameBytes {
    double read = 0, written = 0;
};

double polygonArea(const std::vector<Vec2>& p) {
    double a = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        const Vec2 &u = p[i], &v = p[(i + 1) % p.size()];
        a += double(u.x) * v.y - double(v.x) * u.y;
    }
    return std::fabs(a) / 2;
}

// The part of a quad (as an outline) inside the frame.
std::vector<Vec2> clippedToFrame(const DrawQuad& q) {
    std::vector<Vec2> poly = {q.corners[0], q.corners[1], q.corners[3], q.corners[2]};
    auto clip = [&](auto inside, auto cross) {
        std::vector<Vec2> out;
        for (size_t i = 0; i < poly.size(); ++i) {
            Vec2 a = poly[i], b = poly[(i + 1) % poly.size()];
            if (inside(a)) out.push_back(a);
            if (inside(a) != inside(b)) out.push_back(cross(a, b));
        }
        poly = out;
    };
    auto along = [](Vec2 a, Vec2 b, float t) { return Vec2{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; };
    clip([](Vec2 p) { return p.x >= 0; }, [&](Vec2 a, Vec2 b) { return along(a, b, (0 - a.x) / (b.x - a.x)); });
    clip([](Vec2 p) { return p.x <= kW; }, [&](Vec2 a, Vec2 b) { return along(a, b, (kW - a.x) / (b.x - a.x)); });
    clip([](Vec2 p) { return p.y >= 0; }, [&](Vec2 a, Vec2 b) { return along(a, b, (0 - a.y) / (b.y - a.y)); });
    clip([](Vec2 p) { return p.y <= kH; }, [&](Vec2 a, Vec2 b) { return along(a, b, (kH - a.y) / (b.y - a.y)); });
    return poly;
}

FrameBytes bytesOf(const BenchScene& s) {
    FrameBytes b;
    b.written = 4.0 * kW * kH;
    std::map<const Texture*, double> texels;
    const auto& quads = s.list.quads();
    for (size_t i = s.first; i < quads.size(); ++i) {
        const DrawQuad& q = quads[i];
        if (!q.texture || q.color.a == 0) continue;
        std::vector<Vec2> outline = {q.corners[0], q.corners[1], q.corners[3], q.corners[2]};
        double whole = polygonArea(outline);
        std::vector<Vec2> inside = clippedToFrame(q);
        if (whole <= 0 || inside.size() < 3) continue;
        double pixels = polygonArea(inside);
        std::vector<Vec2> uv = {q.uv[0], q.uv[1], q.uv[3], q.uv[2]};
        double shown = polygonArea(uv) * q.texture->width * q.texture->height * pixels / whole;
        texels[q.texture] += std::min(shown, 4 * pixels);
    }
    for (auto& [t, n] : texels) b.read += 4.0 * std::min(n, double(t->width) * t->height);
    return b;
}

// A scene's pictures from their files, as a scene entry decodes them (on the pool).
void sceneDecode(benchmark::State& state, BenchScene* s) {
    TextureCache& cache = Director::getInstance()->textureCache();
    for (auto _ : state) {
        // New textures in each turn, so that no picture decoded in an earlier turn is reused.
        // Reading the sizes is part of the time. The scene must have at least one file, as the
        // last texture is read below.
        std::vector<std::shared_ptr<Texture>> fresh;
        std::vector<const Texture*> ptrs;
        for (const std::string& f : s->files) {
            auto t = std::make_shared<Texture>();
            t->name = t->path = f;
            TextureCache::readPngSize(f, t->width, t->height);
            fresh.push_back(t);
            ptrs.push_back(t.get());
        }
        cache.decode(ptrs);
        benchmark::DoNotOptimize(fresh.back()->image.get());
    }
}

// The photo of a scene: drawn into a transparent target, PNG, written under a temporary
// name and renamed.
void photoCapture(benchmark::State& state, BenchScene* s) {
    Image photo(kW, kH);
    std::string dir = fs::temp_directory_path().string();
    // The temporary name is in the same directory as the final one, so the rename replaces the
    // photo in one step. The process id keeps two runs at once from writing the same temporary
    // file.
    std::string path = dir + "/frostwick-bench-photo.png", tmp = path + ".tmp-" + std::to_string(::getpid());
    for (auto _ : state) {
        // The target is reused, so without the clear the last photo would show through wherever
        // the scene is not opaque.
        Rasterizer(photo).clear({0, 0, 0, 0});
        drawParallel(photo, s->list, allThreads());
        if (!codec().encodePng(photo, tmp) || std::rename(tmp.c_str(), path.c_str()) != 0) state.SkipWithError("write");
    }
    std::remove(path.c_str());
}

// Peak signal to noise of a peer's frame against ours, over the colour channels.
double psnrAgainstOurs(FrameDrawer::Kind kind, BenchScene& s) {
    FrameDrawer peer(kind, s, 1), ours(FrameDrawer::Ours, s, 1);
    peer.draw();
    ours.draw();
    const Image& frame = peer.frame();
    double sum = 0;
    size_t n = 0;
    for (size_t i = 0; i < frame.rgba.size(); i += 4)
        for (int c = 0; c < 3; ++c, ++n) {
            double d = double(frame.rgba[i + c]) - double(ours.frame().rgba[i + c]);
            sum += d * d;
        }
    double mse = sum / double(n);
    return mse == 0 ? 99.0 : 10 * std::log10(255.0 * 255.0 / mse);
}

std::string figureName(const BenchScene& s, FrameDrawer::Kind kind, int threads) {
    return "frame/" + s.name + "/" + FrameDrawer::kNames[kind] + "/" + threadLabel(threads);
}

}  // namespace

int main(int argc, char** argv) {
    // The runs of every frame benchmark are spread through the whole run in random order, so
    // a few seconds of a busy machine (this VM has them) spoil one run of many benchmarks
    // rather than all runs of one.
    std::vector<char*> args(argv, argv + argc);
    std::string interleave = "--benchmark_enable_random_interleaving=true";
    args.insert(args.begin() + 1, interleave.data());
    // The paced frames follow --benchmark_filter too (while looking into a few scenes).
    std::regex filter(".");
    for (char* a : args)
        if (std::string arg = a; arg.rfind("--benchmark_filter=", 0) == 0) filter = std::regex(arg.substr(19));
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    Director::getInstance()->textureCache().setCodec(&codec());
    const std::vector<int> counts = {1, 2, allThreads()};
    const FrameDrawer::Kind kinds[] = {FrameDrawer::Ours, FrameDrawer::Pixman, FrameDrawer::Sdl};
    auto reg = [](const std::string& name, auto fn) {
        return benchmark::RegisterBenchmark(name.c_str(), fn)->Unit(benchmark::kMillisecond)->UseRealTime();
    };
    // Five short runs each, counted by their median.
    auto repeated = [](benchmark::internal::Benchmark* b) {
        b->MinTime(0.04)->Repetitions(5)->ReportAggregatesOnly(true);
    };
    for (BenchScene& s : scenes())
        for (int t : counts)
            for (FrameDrawer::Kind k : kinds)
                repeated(reg(figureName(s, k, t), [&s, t, k](benchmark::State& st) { backToBack(st, k, &s, t); }));
    for (BenchScene& s : scenes())
        if (s.recorded) repeated(reg("decode/" + s.name, [&s](benchmark::State& st) { sceneDecode(st, &s); }));
    reg("copy", copyOutOfCache)
        ->Unit(benchmark::kMillisecond)
        ->MinTime(0.1)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);
    BenchScene* photoScene = &scenes().front();
    for (BenchScene& s : scenes())
        if (s.name == "level1-04-kitchen") photoScene = &s;
    reg("photo", [photoScene](benchmark::State& st) { photoCapture(st, photoScene); })->MinTime(1.0);

    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    auto get = [&](const std::string& n) { return reporter.usOf(n) / 1000.0; };

    std::vector<PacedFigure> paced;
    for (BenchScene& s : scenes())
        for (int t : counts)
            for (FrameDrawer::Kind k : kinds)
                if (std::regex_search(figureName(s, k, t), filter)) paced.push_back({k, &s, t, {}});
    std::fprintf(stderr, "paced frames: %zu figures, about %.0f s\n", paced.size(), paced.size() * 3 * 4 * 0.0167);
    runPaced(paced, 3, 3);
    std::map<std::string, double> pacedMs;
    for (PacedFigure& f : paced) pacedMs[figureName(*f.scene, f.kind, f.threads)] = f.median();
    auto pacedOf = [&](const BenchScene& s, FrameDrawer::Kind k, int t) { return pacedMs[figureName(s, k, t)]; };

    // A run filtered to a few figures (--benchmark_filter) prints only the scenes it measured.
    std::vector<std::reference_wrapper<BenchScene>> shown;
    for (BenchScene& s : scenes()) {
        bool measured = get("decode/" + s.name) > 0;
        for (int t : counts)
            for (FrameDrawer::Kind k : kinds)
                measured = measured || get(figureName(s, k, t)) > 0 || pacedOf(s, k, t) > 0;
        if (measured) shown.push_back(s);
    }
    std::printf("\nthreads: 1, 2 and all = %d (the machine has %u)\n", allThreads(),
                std::thread::hardware_concurrency());
    for (BenchScene& s : shown) {
        std::printf("scene %s: %zu quads; PSNR against ours: pixman %.1f dB, sdl %.1f dB; bands", s.name.c_str(),
                    s.list.quads().size(), psnrAgainstOurs(FrameDrawer::Pixman, s),
                    psnrAgainstOurs(FrameDrawer::Sdl, s));
        for (int t : counts) {
            BandPlan plan = frameBandPlan(s.list, kW, kH, t);
            std::printf(" %s %d on %d", threadLabel(t).c_str(), plan.bands, plan.threads);
        }
        std::printf("\n");
    }
    std::printf("\n");
    for (BenchScene& s : shown)
        for (int t : counts)
            if (double ms = get(figureName(s, FrameDrawer::Ours, t)); ms > 0)
                std::printf("frame %s %s: %.3f ms\n", s.name.c_str(), threadLabel(t).c_str(), ms);
    for (BenchScene& s : shown)
        for (int t : counts)
            if (double ms = pacedOf(s, FrameDrawer::Ours, t); ms > 0)
                std::printf("paced %s %s: %.3f ms\n", s.name.c_str(), threadLabel(t).c_str(), ms);
    for (BenchScene& s : shown)
        for (int t : counts)
            for (FrameDrawer::Kind k : {FrameDrawer::Pixman, FrameDrawer::Sdl}) {
                if (get(figureName(s, k, t)) == 0 && pacedOf(s, k, t) == 0) continue;
                std::printf("peer %s %s %s: %.3f ms, paced %.3f ms\n", s.name.c_str(), threadLabel(t).c_str(),
                            FrameDrawer::kNames[k], get(figureName(s, k, t)), pacedOf(s, k, t));
            }
    for (BenchScene& s : shown)
        for (int t : counts)
            for (FrameDrawer::Kind k : {FrameDrawer::Pixman, FrameDrawer::Sdl}) {
                double ours = get(figureName(s, FrameDrawer::Ours, t)), oursPaced = pacedOf(s, FrameDrawer::Ours, t);
                if (ours > 0 && oursPaced > 0)
                    std::printf("ratio %s %s vs %s: %.1f, paced %.1f\n", s.name.c_str(), threadLabel(t).c_str(),
                                FrameDrawer::kNames[k], get(figureName(s, k, t)) / ours, pacedOf(s, k, t) / oursPaced);
            }
    for (BenchScene& s : shown)
        if (s.recorded && get("decode/" + s.name) > 0)
            std::printf("decode %s: %.1f ms\n", s.name.c_str(), get("decode/" + s.name));
    std::printf("photo: %.1f ms\n", get("photo"));

    // The floor: a frame's bytes at the speed of one thread copying out of cache.
    const double copyMs = get("copy"), bytesPerMs = copyMs > 0 ? 2.0 * double(copyBytes()) / copyMs : 0;
    std::printf("copy out of cache: %.1f GB/s on one thread (%zu MB copied; last-level cache %zu MB)\n",
                bytesPerMs / 1e6, copyBytes() >> 20, lastLevelCache() >> 20);
    std::map<std::string, double> floorMs;
    for (BenchScene& s : shown) {
        FrameBytes b = bytesOf(s);
        floorMs[s.name] = bytesPerMs > 0 ? (b.read + b.written) / bytesPerMs : 0;
        std::printf("floor %s: %.3f ms (%.1f MB read, %.1f MB written)\n", s.name.c_str(), floorMs[s.name],
                    b.read / 1e6, b.written / 1e6);
    }

    // The goals, on the paced figures.
    int met = 0, goals = 0;
    std::vector<std::string> missed;
    auto goal = [&](const std::string& what, bool ok, const std::string& figures) {
        ++goals;
        met += ok;
        if (!ok) missed.push_back(what);
        std::printf("goal %s: %s (%s)\n", what.c_str(), ok ? "met" : "MISSED", figures.c_str());
    };
    char buf[256];
    for (BenchScene& s : shown) {
        if (!s.recorded) continue;
        double one = pacedOf(s, FrameDrawer::Ours, 1), all = pacedOf(s, FrameDrawer::Ours, allThreads());
        std::snprintf(buf, sizeof buf, "%.3f ms, 1t %.3f ms", all, one);
        goal(s.name + " all <= 1t and <= 0.5 ms", all > 0 && all <= one && all <= 0.5, buf);
        for (int t : {1, 2}) {
            double ours = pacedOf(s, FrameDrawer::Ours, t), pixman = pacedOf(s, FrameDrawer::Pixman, t);
            // Unmeasured figures (0) never meet a goal.
            double times = ours > 0 ? pixman / ours : 0, overFloor = floorMs[s.name] > 0 ? ours / floorMs[s.name] : 1e9;
            std::snprintf(buf, sizeof buf, "%.3f ms: %.1fx pixman, %.2fx floor", ours, times, overFloor);
            if (floorMs[s.name] <= 0) std::snprintf(buf, sizeof buf, "%.3f ms: %.1fx pixman, no floor", ours, times);
            goal(s.name + " " + std::to_string(t) + "t >= 3x pixman or <= 1.5x floor",
                 ours > 0 && (times >= 3 || overFloor <= 1.5), buf);
        }
    }
    for (auto [name, most] : {std::pair<const char*, double>{"tree100", 1.0}, {"tree1000", 3.0}})
        for (BenchScene& s : shown)
            if (s.name == name) {
                double ms = pacedOf(s, FrameDrawer::Ours, 2);
                std::snprintf(buf, sizeof buf, "%.3f ms", ms);
                std::snprintf(buf + 128, 128, "%s 2t <= %.0f ms", name, most);
                goal(buf + 128, ms > 0 && ms <= most, buf);
            }
    std::printf("goals met: %d of %d%s\n", met, goals, missed.empty() ? "" : "; missed:");
    for (const std::string& m : missed) std::printf("  %s\n", m.c_str());
    benchmark::Shutdown();
    return 0;
}
