// One frame of a busy scene drawn by our rasterizer, by SDL2's software renderer and by
// pixman from the same draw list; a memcpy of a frame as the floor; and a photo (draw,
// PNG encode, write). Ends with summary lines and our speed relative to each peer.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <pixman.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "backends/sdl/SdlImageCodec.h"
#include "engine/render/DrawList.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/Image.h"
#include "engine/render/Rasterizer.h"

namespace {

using namespace fw;

constexpr int kW = 1024, kH = 768;

std::shared_ptr<Image> makePicture(int w, int h, uint32_t seed, bool opaque) {
    auto img = std::make_shared<Image>(w, h);
    std::mt19937 rng(seed);
    int r0 = rng() % 256, g0 = rng() % 256, b0 = rng() % 256;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t* p = img->pixel(x, y);
            int a = 255;
            if (!opaque) {
                // A soft disc: transparent corners, solid middle, a blended rim.
                double dx = (x + 0.5) / w - 0.5, dy = (y + 0.5) / h - 0.5;
                double d = std::sqrt(dx * dx + dy * dy) * 2;
                a = d >= 1 ? 0 : d < 0.8 ? 255 : static_cast<int>((1 - d) / 0.2 * 255);
            }
            int r = (r0 + x) & 255, g = (g0 + y) & 255, b = (b0 + x + y) & 255;
            p[0] = uint8_t(r * a / 255), p[1] = uint8_t(g * a / 255), p[2] = uint8_t(b * a / 255), p[3] = uint8_t(a);
        }
    return img;
}

// A full-screen overlay: snow flakes and a frame band, transparent elsewhere.
std::shared_ptr<Image> makeOverlay(uint32_t seed) {
    auto img = std::make_shared<Image>(kW, kH);
    std::mt19937 rng(seed);
    for (int i = 0; i < 300; ++i) {
        int cx = rng() % kW, cy = rng() % kH, r = 3 + rng() % 10;
        for (int y = std::max(0, cy - r); y < std::min(kH, cy + r); ++y)
            for (int x = std::max(0, cx - r); x < std::min(kW, cx + r); ++x)
                if ((x - cx) * (x - cx) + (y - cy) * (y - cy) < r * r) {
                    uint8_t* p = img->pixel(x, y);
                    p[0] = p[1] = p[2] = p[3] = 220;
                }
    }
    for (int y = kH - 120; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            uint8_t* p = img->pixel(x, y);
            p[0] = 30, p[1] = 60, p[2] = 90, p[3] = 160;
        }
    return img;
}

std::unique_ptr<Texture> asTexture(std::shared_ptr<Image> img) {
    auto t = std::make_unique<Texture>();
    t->width = img->width;
    t->height = img->height;
    t->image = std::move(img);
    t->decodeTried = true;
    return t;
}

DrawQuad placed(const Texture* t, float cx, float cy, float sx, float sy, float degrees, Color4B color) {
    DrawQuad q;
    float w = t->width * sx, h = t->height * sy;
    float r = degrees * 3.14159265f / 180.f, c = std::cos(r), s = std::sin(r);
    Vec2 local[4] = {{-w / 2, -h / 2}, {w / 2, -h / 2}, {-w / 2, h / 2}, {w / 2, h / 2}};
    for (int i = 0; i < 4; ++i)
        q.corners[i] = {cx + local[i].x * c + local[i].y * s, cy - local[i].x * s + local[i].y * c};
    q.texture = t;
    q.color = color;
    return q;
}

struct SampleScene {
    std::vector<std::unique_ptr<Texture>> textures;
    DrawList list;
    // How each quad was placed, for the SDL renderer (which wants a rectangle and an angle).
    struct Placement {
        float cx, cy, w, h, degrees;
    };
    std::vector<Placement> placements;

    void add(const Texture* t, float cx, float cy, float sx, float sy, float deg, Color4B c,
             BlendMode blend = BlendMode::Alpha) {
        DrawQuad q = placed(t, cx, cy, sx, sy, deg, c);
        q.blend = blend;
        list.add(q);
        placements.push_back({cx, cy, t->width * sx, t->height * sy, deg});
    }

    SampleScene() {
        std::mt19937 rng(2024);
        textures.push_back(asTexture(makePicture(kW, kH, 1, true)));
        textures.push_back(asTexture(makeOverlay(2)));
        textures.push_back(asTexture(makeOverlay(3)));
        for (int i = 0; i < 8; ++i) {
            int size = 40 + static_cast<int>(rng() % 261);
            textures.push_back(asTexture(makePicture(size, size * (70 + rng() % 60) / 100, 10 + i, false)));
        }
        textures.push_back(asTexture(makePicture(16, 16, 99, false)));  // the particle
        const Color4B white{255, 255, 255, 255};
        add(textures[0].get(), kW / 2.f, kH / 2.f, 1, 1, 0, white);
        add(textures[1].get(), kW / 2.f, kH / 2.f, 1, 1, 0, white);
        for (int i = 0; i < 120; ++i) {
            const Texture* t = textures[3 + i % 8].get();
            float cx = float(rng() % kW), cy = float(rng() % kH);
            switch (i % 3) {
                case 0: add(t, cx, cy, 1, 1, float(rng() % 360), white); break;
                case 1: {
                    float s = 0.6f + float(rng() % 100) / 100.f;
                    add(t, cx, cy, s, s, 0, white);
                    break;
                }
                default:
                    add(t, cx, cy, 1, 1, 0,
                        {uint8_t(rng() % 256), uint8_t(rng() % 256), uint8_t(rng() % 256), uint8_t(128 + rng() % 128)});
            }
        }
        add(textures[2].get(), kW / 2.f, kH / 2.f, 1, 1, 0, white);
        // A burst of 200 small additive particles, turned and shrinking.
        for (int i = 0; i < 200; ++i) {
            float a = float(rng() % 360) * 3.14159265f / 180.f, d = float(rng() % 250);
            float s = 0.5f + float(rng() % 100) / 100.f;
            add(textures.back().get(), 512 + d * std::cos(a), 384 + d * std::sin(a), s, s, float(rng() % 360),
                {255, uint8_t(150 + rng() % 100), 80, uint8_t(100 + rng() % 155)}, BlendMode::Additive);
        }
    }
};

SampleScene& scene() {
    static SampleScene s;
    return s;
}

// ---- ours

void renderOurs(benchmark::State& state) {
    int threads = static_cast<int>(state.range(0));
    Image frame(kW, kH);
    for (auto _ : state) {
        Rasterizer(frame).clear({0, 0, 0, 255});
        drawParallel(frame, scene().list, threads);
        benchmark::DoNotOptimize(frame.rgba.data());
    }
}

// ---- SDL2's software renderer

struct SdlPeer {
    SDL_Surface* target = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::map<const Texture*, SDL_Texture*> textures;
    SdlPeer() {
        target = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGBA32);
        renderer = SDL_CreateSoftwareRenderer(target);
        for (const auto& t : scene().textures) {
            // SDL blends straight alpha: undo the premultiplication.
            Image straight = *t->image;
            for (size_t i = 0; i < straight.rgba.size(); i += 4) {
                int a = straight.rgba[i + 3];
                for (int c = 0; c < 3; ++c) straight.rgba[i + c] = uint8_t(a ? std::min(255, straight.rgba[i + c] * 255 / a) : 0);
            }
            SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(straight.rgba.data(), t->width, t->height, 32,
                                                                t->width * 4, SDL_PIXELFORMAT_RGBA32);
            textures[t.get()] = SDL_CreateTextureFromSurface(renderer, s);
            SDL_FreeSurface(s);
        }
    }
    ~SdlPeer() {
        for (auto& [k, t] : textures) SDL_DestroyTexture(t);
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(target);
    }
    void draw() {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        const auto& quads = scene().list.quads();
        for (size_t i = 0; i < quads.size(); ++i) {
            const DrawQuad& q = quads[i];
            const auto& p = scene().placements[i];
            SDL_Texture* t = textures[q.texture];
            SDL_SetTextureColorMod(t, q.color.r, q.color.g, q.color.b);
            SDL_SetTextureAlphaMod(t, q.color.a);
            SDL_SetTextureBlendMode(t, q.blend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
            SDL_FRect dst{p.cx - p.w / 2, kH - p.cy - p.h / 2, p.w, p.h};
            if (p.degrees != 0)
                SDL_RenderCopyExF(renderer, t, nullptr, &dst, p.degrees, nullptr, SDL_FLIP_NONE);
            else
                SDL_RenderCopyF(renderer, t, nullptr, &dst);
        }
        SDL_RenderFlush(renderer);
    }
};

void renderSdl(benchmark::State& state) {
    SdlPeer peer;
    for (auto _ : state) {
        peer.draw();
        benchmark::DoNotOptimize(peer.target->pixels);
    }
}

// ---- pixman

struct PixmanPeer {
    Image frame{kW, kH};
    pixman_image_t* target = nullptr;
    std::map<const Texture*, pixman_image_t*> images;
    PixmanPeer() {
        target = pixman_image_create_bits(PIXMAN_a8b8g8r8, kW, kH, reinterpret_cast<uint32_t*>(frame.rgba.data()),
                                          kW * 4);
        for (const auto& t : scene().textures) {
            auto* bits = const_cast<uint8_t*>(t->image->rgba.data());
            images[t.get()] = pixman_image_create_bits(PIXMAN_a8b8g8r8, t->width, t->height,
                                                       reinterpret_cast<uint32_t*>(bits), t->width * 4);
        }
    }
    ~PixmanPeer() {
        for (auto& [k, i] : images) pixman_image_unref(i);
        pixman_image_unref(target);
    }
    void draw() {
        pixman_color_t black{0, 0, 0, 0xFFFF};
        pixman_box32_t all{0, 0, kW, kH};
        pixman_image_fill_boxes(PIXMAN_OP_SRC, target, &black, 1, &all);
        for (const DrawQuad& q : scene().list.quads()) {
            pixman_image_t* src = images[q.texture];
            // Target pixel → texel, from three corners (the quad is a parallelogram).
            double x0 = q.corners[0].x, y0 = kH - q.corners[0].y;
            double e1x = q.corners[1].x - x0, e1y = kH - q.corners[1].y - y0;
            double e2x = q.corners[2].x - x0, e2y = kH - q.corners[2].y - y0;
            double det = e1x * e2y - e1y * e2x;
            double tw = q.texture->width, th = q.texture->height;
            // Corner 0 is texel (0, th), corner 1 (tw, th), corner 2 (0, 0).
            double ux = e2y * tw / det, uy = -e2x * tw / det;
            double vx = e1y * th / det, vy = -e1x * th / det;
            double u0 = 0 - ux * x0 - uy * y0, v0 = th - vx * x0 - vy * y0;
            pixman_transform_t m{{{pixman_double_to_fixed(ux), pixman_double_to_fixed(uy), pixman_double_to_fixed(u0)},
                                  {pixman_double_to_fixed(vx), pixman_double_to_fixed(vy), pixman_double_to_fixed(v0)},
                                  {0, 0, pixman_fixed_1}}};
            pixman_image_set_transform(src, &m);
            bool identity = ux == 1 && uy == 0 && vx == 0 && vy == 1;
            pixman_image_set_filter(src, identity ? PIXMAN_FILTER_NEAREST : PIXMAN_FILTER_BILINEAR, nullptr, 0);
            pixman_image_t* mask = nullptr;
            bool tinted = q.color.r != 255 || q.color.g != 255 || q.color.b != 255;
            if (tinted || q.color.a != 255) {
                auto c16 = [&](int v) { return uint16_t(v * q.color.a / 255 * 257); };
                pixman_color_t c{c16(q.color.r), c16(q.color.g), c16(q.color.b), uint16_t(q.color.a * 257)};
                mask = pixman_image_create_solid_fill(&c);
                if (tinted) pixman_image_set_component_alpha(mask, 1);
            }
            float minx = 1e9f, maxx = -1e9f, miny = 1e9f, maxy = -1e9f;
            for (const Vec2& p : q.corners) {
                minx = std::min(minx, p.x), maxx = std::max(maxx, p.x);
                miny = std::min(miny, kH - p.y), maxy = std::max(maxy, kH - p.y);
            }
            int bx = std::max(0, int(std::floor(minx))), by = std::max(0, int(std::floor(miny)));
            int ex = std::min(kW, int(std::ceil(maxx))), ey = std::min(kH, int(std::ceil(maxy)));
            if (ex > bx && ey > by)
                pixman_image_composite32(q.blend == BlendMode::Additive ? PIXMAN_OP_ADD : PIXMAN_OP_OVER, src, mask,
                                         target, bx, by, 0, 0, bx, by, ex - bx, ey - by);
            if (mask) pixman_image_unref(mask);
        }
    }
};

void renderPixman(benchmark::State& state) {
    PixmanPeer peer;
    for (auto _ : state) {
        peer.draw();
        benchmark::DoNotOptimize(peer.frame.rgba.data());
    }
}

// ---- the floor and the photo

void frameMemcpy(benchmark::State& state) {
    std::vector<uint8_t> a(kW * kH * 4, 1), b(kW * kH * 4);
    for (auto _ : state) {
        std::memcpy(b.data(), a.data(), a.size());
        benchmark::DoNotOptimize(b.data());
        benchmark::ClobberMemory();
    }
}

void photoCapture(benchmark::State& state) {
    SdlImageCodec codec;
    Image photo(kW, kH);
    std::string dir = std::filesystem::temp_directory_path().string();
    std::string path = dir + "/frostwick-bench-photo.png", tmp = path + ".tmp-" + std::to_string(::getpid());
    for (auto _ : state) {
        Rasterizer(photo).clear({0, 0, 0, 0});
        drawParallel(photo, scene().list, FrameRenderer::defaultThreads());
        if (!codec.encodePng(photo, tmp) || std::rename(tmp.c_str(), path.c_str()) != 0) state.SkipWithError("write");
    }
    std::remove(path.c_str());
}

BENCHMARK(renderOurs)->Name("render/ours")->Arg(FrameRenderer::defaultThreads())->Unit(benchmark::kMillisecond);
BENCHMARK(renderOurs)->Name("render/ours_1thread")->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(renderSdl)->Name("render/sdl_software")->Unit(benchmark::kMillisecond);
BENCHMARK(renderPixman)->Name("render/pixman")->Unit(benchmark::kMillisecond);
BENCHMARK(frameMemcpy)->Name("render/memcpy_frame")->Unit(benchmark::kMillisecond);
BENCHMARK(photoCapture)->Name("photo/capture")->Unit(benchmark::kMillisecond)->MinTime(1.0);

// Keeps each run's time per iteration for the summary.
class SummaryReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> ms;
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Iteration && !r.error_occurred)
                ms[r.run_name.function_name] = r.GetAdjustedRealTime() * 1e3 /
                                               benchmark::GetTimeUnitMultiplier(r.time_unit);
    }
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    scene();
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    auto get = [&](const char* n) { return reporter.ms.count(n) ? reporter.ms[n] : 0.0; };
    double ours = get("render/ours"), one = get("render/ours_1thread"), sdl = get("render/sdl_software"),
           pix = get("render/pixman");
    std::printf("\nscene: %zu quads (background, 2 overlays, 120 sprites, 200 additive particles)\n",
                scene().list.quads().size());
    std::printf("render ours: %.3f ms\n", ours);
    std::printf("render ours 1 thread: %.3f ms\n", one);
    std::printf("render sdl software: %.3f ms\n", sdl);
    std::printf("render pixman: %.3f ms\n", pix);
    std::printf("frame memcpy: %.3f ms\n", get("render/memcpy_frame"));
    std::printf("photo capture: %.3f ms\n", get("photo/capture"));
    if (ours > 0) {
        std::printf("render ratio vs sdl software: %.2f\n", sdl / ours);
        std::printf("render ratio vs pixman: %.2f\n", pix / ours);
    }
    if (one > 0) {
        std::printf("render ratio 1 thread vs sdl software: %.2f\n", sdl / one);
        std::printf("render ratio 1 thread vs pixman: %.2f\n", pix / one);
    }
    benchmark::Shutdown();
    return 0;
}
