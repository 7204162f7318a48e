// Frames of real scenes, recorded from the game into bench/data, replayed by our rasterizer
// and by two peers (SDL2's software renderer, pixman) at 1, 2 and all threads on the same
// list; the peers draw bands of the frame on the same worker pool as ours. Also the memcpy
// of a frame (the floor), the decode of each scene's pictures as at scene entry, and a photo
// (draw, PNG, atomic write). Ends with a summary, one figure a line.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <pixman.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <thread>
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

constexpr int kW = 1024, kH = 768;
const Color4B kBlack{0, 0, 0, 255};
const fs::path kAssets = fs::path(FROSTWICK_SOURCE_DIR) / "assets";
const fs::path kData = fs::path(FROSTWICK_SOURCE_DIR) / "bench" / "data";

// Built on first use and kept to the end of the program, so the texture cache can be given its
// address in main.
SdlImageCodec& codec() {
    static SdlImageCodec c;
    return c;
}

// A scene to replay: its pictures (decoded once), its list, and the files a scene entry decodes.
struct BenchScene {
    std::string name;
    // Keeps alive the textures that the quads of list point to. For a recorded scene the order is
    // that of the recorded pictures, as the quads are matched to them by index.
    std::vector<TexturePtr> textures;
    std::vector<std::string> files;
    DrawList list;
    // Filled by scenes() with one thread, once the list is complete.
    Image ours;  // our frame, for the peers' PSNR
};

// Decodes a file now and puts it in the texture cache under key. A file that cannot be decoded
// ends the program with code 1, so no scene is timed with a picture missing.
TexturePtr loadPicture(const std::string& key, const std::string& file) {
    auto img = codec().decode(file);
    if (!img) {
        std::fprintf(stderr, "cannot decode %s\n", file.c_str());
        std::exit(1);
    }
    return Director::getInstance()->textureCache().addImage(key, img);
}

// Reverses what the recorder did: picture indices become texture pointers again. Returns false
// only when the draw list cannot be read; a picture that fails to decode ends the program in
// loadPicture.
bool loadRecorded(const std::string& name, BenchScene& s) {
    bench::RecordedFrame frame;
    if (!bench::readRecordedFrame((kData / (name + ".drawlist")).string(), frame)) return false;
    s.name = name;
    for (const bench::RecordedPicture& p : frame.pictures) {
        // Pictures the recorder made itself lie beside the draw list in kData, the others in the
        // game's assets.
        std::string file = ((p.fromAssets ? kAssets : kData) / p.path).string();
        s.files.push_back(file);
        s.textures.push_back(loadPicture("bench:" + name + ":" + p.path, file));
    }
    for (const bench::RecordedQuad& r : frame.quads) {
        DrawQuad q = r.quad;
        // A negative index marks a quad of plain colour, which the drawers know by its null
        // texture.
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
    // The raw pointer returned stays good while s.textures grows, since it points to the texture
    // and not to its slot in the vector.
    auto add = [&](const std::string& file) {
        std::string path = (kAssets / "pictures" / file).string();
        s.files.push_back(path);
        s.textures.push_back(loadPicture("bench:tree:" + file, path));
        return s.textures.back().get();
    };
    const Texture* bg = add("DecorView_Bg.png");
    const Texture* tree = add("DV_Tree.png");
    // Numbers 81 to 87 are left out of 1 to 115, which leaves 108 pictures to choose from.
    std::vector<const Texture*> decor;
    for (int n = 1; n <= 115; ++n)
        if (n < 81 || n > 87) decor.push_back(add("DV_AllDecorUse" + std::to_string(n) + ".png"));
    DrawQuad back = placed(bg, kW / 2.f, kH / 2.f, 1, 0, {255, 255, 255, 255});
    // The corners are set by hand so that the background covers the frame exactly, whatever the
    // size of its picture.
    back.corners[0] = {0, 0}, back.corners[1] = {kW, 0}, back.corners[2] = {0, kH}, back.corners[3] = {kW, kH};
    s.list.add(back);
    s.list.add(placed(tree, 487, 413, 1, 0, {255, 255, 255, 255}));
    // The fixed seed makes each run of the program draw the same tree. The larger tree also begins
    // with the decorations of the smaller one, as both start from the same seed.
    std::mt19937 rng(5);
    for (int i = 0; i < decorations; ++i) {
        const Texture* t = decor[rng() % decor.size()];
        // Brings the longer side to 120 and keeps the proportions: a 240 x 180 picture gets scale
        // 0.5 and is drawn 120 x 90.
        float scale = 120.f / std::max(t->width, t->height);
        // Each channel falls in 128 to 255, so a tint darkens a picture to about half at most, and
        // the alpha stays opaque.
        Color4B tint{uint8_t(128 + rng() % 128), uint8_t(128 + rng() % 128), uint8_t(128 + rng() % 128), 255};
        // Centres fall in x 300 to 679 and y 120 to 679, angles in -180 to 179. The cast to int
        // comes before the subtraction because the generator's numbers are unsigned and would wrap
        // below zero.
        s.list.add(placed(t, 300 + float(rng() % 380), 120 + float(rng() % 560), scale, float(int(rng() % 360) - 180),
                          tint));
    }
}

// Loads all scenes at the first call and returns the same vector afterwards. Its size never
// changes once built, so the benchmarks may hold references and pointers to its elements.
std::vector<BenchScene>& scenes() {
    static std::vector<BenchScene> all = [] {
        std::vector<BenchScene> v;
        // The order matters: main picks the scene for the photo by its index.
        for (const char* name : {"loading", "title", "map", "shop", "kitchen", "house"}) {
            BenchScene s;
            if (!loadRecorded(name, s)) {
                std::fprintf(stderr, "cannot read %s\n", (kData / (std::string(name) + ".drawlist")).c_str());
                std::exit(1);
            }
            v.push_back(std::move(s));
        }
        for (int n : {100, 1000}) {
            BenchScene s;
            makeTree(n, s);
            v.push_back(std::move(s));
        }
        // The reference frames are drawn here, outside any timing.
        for (BenchScene& s : v) {
            s.ours = Image(kW, kH);
            drawFrame(s.ours, s.list, kBlack, 1);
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

// Where a frame's drawing starts: the last opaque picture over the whole frame hides what
// is before it, for the peers as for us.
size_t firstShown(const DrawList& list) { return static_cast<size_t>(std::max(0, coveringQuad(list, kW, kH))); }

// A peer draws bands [r0, r1) of the frame, one drawer a band, on the worker pool.
template <typename Drawer>
struct Banded {
    // Held by pointer so that a drawer never moves: it owns library handles that its destructor
    // releases.
    std::vector<std::unique_ptr<Drawer>> drawers;
    Banded(const BenchScene& s, Image& frame, int threads) {
        // Each band ends where the next begins, so rounding leaves no gap or overlap: 5 threads
        // give the bounds 0, 153, 307, 460, 614 and 768.
        for (int b = 0; b < threads; ++b)
            drawers.push_back(std::make_unique<Drawer>(s, frame, kH * b / threads, kH * (b + 1) / threads));
    }
    void draw() {
        int n = static_cast<int>(drawers.size());
        // Each job uses its own drawer and writes only its own rows of the frame, so the jobs need
        // no lock.
        WorkerPool::shared().parallelFor(n, n, [&](int b) { drawers[b]->draw(); });
    }
};

// ---- SDL2's software renderer, on a surface over the band's rows

struct SdlBand {
    // Borrowed, like the frame's pixels: the scene and the frame must both outlive the drawer.
    const BenchScene& scene;
    int r0, r1;
    SDL_Surface* target = nullptr;
    SDL_Renderer* renderer = nullptr;
    // Keyed by the pointers the quads carry. Each band has its own copies, since an SDL texture
    // belongs to one renderer.
    std::map<const Texture*, SDL_Texture*> textures;
    std::vector<std::vector<uint8_t>> straight;

    SdlBand(const BenchScene& s, Image& frame, int rowBegin, int rowEnd) : scene(s), r0(rowBegin), r1(rowEnd) {
        // The surface wraps the frame's own memory from row r0 without copying. Its row 0 is
        // therefore row r0 of the frame, which is why drawQuad subtracts r0 from each y.
        target = SDL_CreateRGBSurfaceWithFormatFrom(frame.pixel(0, r0), kW, r1 - r0, 32, kW * 4, SDL_PIXELFORMAT_RGBA32);
        renderer = SDL_CreateSoftwareRenderer(target);
        for (const auto& t : s.textures) {
            // SDL blends straight alpha: undo the premultiplication.
            const Image& img = *t->image;
            std::vector<uint8_t> px(img.rgba);
            for (size_t i = 0; i < px.size(); i += 4) {
                int a = px[i + 3];
                // Adding a / 2 rounds to nearest: 64 at alpha 128 becomes (64 * 255 + 64) / 128 =
                // 128. Alpha 0 gives 0, which avoids the division, and the clamp keeps a colour
                // above its alpha from wrapping.
                for (int c = 0; c < 3; ++c) px[i + c] = uint8_t(a ? std::min(255, (px[i + c] * 255 + a / 2) / a) : 0);
            }
            // The surface only borrows px; the texture made from it has its own copy, so both may
            // go at the end of this turn.
            SDL_Surface* surf =
                SDL_CreateRGBSurfaceWithFormatFrom(px.data(), img.width, img.height, 32, img.width * 4, SDL_PIXELFORMAT_RGBA32);
            textures[t.get()] = SDL_CreateTextureFromSurface(renderer, surf);
            SDL_FreeSurface(surf);
        }
    }
    // Textures go before the renderer, because destroying the renderer frees those it still has.
    // The surface goes last, as the renderer draws into it.
    ~SdlBand() {
        for (auto& [k, t] : textures) SDL_DestroyTexture(t);
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(target);
    }
    void draw() {
        const auto& quads = scene.list.quads();
        size_t first = firstShown(scene.list);
        // Without a covering quad the last frame would show through, so the band is cleared to the
        // same black that drawFrame is given.
        if (coveringQuad(scene.list, kW, kH) < 0) {
            SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
            SDL_RenderClear(renderer);
        }
        for (size_t i = first; i < quads.size(); ++i) drawQuad(quads[i]);
        // SDL queues its draw calls. Flushing makes the drawing happen inside the timed loop and
        // before the pixels are compared.
        SDL_RenderFlush(renderer);
    }
    // Reduces the quad to what SDL can draw: an upright rectangle, an angle about its centre and
    // flips. Three corners are enough for this; the fourth is not read.
    void drawQuad(const DrawQuad& q) {
        // Screen coordinates (y down) of bottom-left, bottom-right and top-left.
        float x0 = q.corners[0].x, y0 = kH - q.corners[0].y;
        float x1 = q.corners[1].x, y1 = kH - q.corners[1].y;
        float x2 = q.corners[2].x, y2 = kH - q.corners[2].y;
        // The width is the length of the bottom edge and the height that of the left edge, so both
        // hold for a turned quad. The centre is the middle of the diagonal from bottom-right to
        // top-left.
        float w = std::hypot(x1 - x0, y1 - y0), h = std::hypot(x0 - x2, y0 - y2);
        float cx = (x1 + x2) / 2, cy = (y1 + y2) / 2;
        if (!q.texture) {
            SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(renderer, q.color.r, q.color.g, q.color.b, q.color.a);
            SDL_FRect r{cx - w / 2, cy - h / 2 - r0, w, h};
            SDL_RenderFillRectF(renderer, &r);
            return;
        }
        SDL_Texture* t = textures[q.texture];
        // The tint, alpha and blend mode stay on the texture after a draw, so each quad sets all
        // of them again.
        SDL_SetTextureColorMod(t, q.color.r, q.color.g, q.color.b);
        SDL_SetTextureAlphaMod(t, q.color.a);
        SDL_SetTextureBlendMode(t, q.blend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
        // The angle of the bottom edge with y down is clockwise, as SDL expects: an edge that runs
        // straight down gives 90.
        double degrees = std::atan2(y1 - y0, x1 - x0) * 180.0 / M_PI;
        int flip = SDL_FLIP_NONE;
        // Normally u grows to the right and v grows downwards, so a larger u on the left or a
        // larger v at the top means the picture is reversed that way.
        if (q.uv[0].x > q.uv[1].x) flip |= SDL_FLIP_HORIZONTAL;
        if (q.uv[2].y > q.uv[0].y) flip |= SDL_FLIP_VERTICAL;
        // A mirrored quad: top-left on the other side of the bottom edge.
        if ((x1 - x0) * (y2 - y0) - (y1 - y0) * (x2 - x0) > 0) flip ^= SDL_FLIP_VERTICAL;
        // The source rectangle needs a positive size, so the ends are sorted here; the direction
        // is already kept in flip.
        float umin = std::min(q.uv[0].x, q.uv[1].x), umax = std::max(q.uv[0].x, q.uv[1].x);
        float vmin = std::min(q.uv[0].y, q.uv[2].y), vmax = std::max(q.uv[0].y, q.uv[2].y);
        // SDL takes source rectangles in whole texels: u from 0.25 to 0.75 of a picture 200 wide
        // gives x 50 and width 100.
        SDL_Rect src{int(std::lround(umin * q.texture->width)), int(std::lround(vmin * q.texture->height)),
                     int(std::lround((umax - umin) * q.texture->width)), int(std::lround((vmax - vmin) * q.texture->height))};
        SDL_FRect dst{cx - w / 2, cy - h / 2 - r0, w, h};
        // Upright, unflipped quads take the plain copy, so they do not pay for the rotating one.
        // The null centre makes SDL turn the rectangle about its middle.
        if (std::fabs(degrees) > 1e-3 || flip != SDL_FLIP_NONE)
            SDL_RenderCopyExF(renderer, t, &src, &dst, degrees, nullptr, SDL_RendererFlip(flip));
        else
            SDL_RenderCopyF(renderer, t, &src, &dst);
    }
};

// ---- pixman, with the target clipped to the band

struct PixmanBand {
    const BenchScene& scene;
    int r0, r1;
    pixman_image_t* target = nullptr;
    // As large as the whole frame, so that a tinted picture is made and read at the same
    // coordinates as the target.
    Image scratch{kW, kH};
    pixman_image_t* tinted = nullptr;  // where a tinted picture is made before it is laid over
    // One wrapper a texture in each band, although the pixels are shared: drawQuad sets a
    // transform and a filter on the wrapper, and bands on other threads must not see them change.
    std::map<const Texture*, pixman_image_t*> images;

    PixmanBand(const BenchScene& s, Image& frame, int rowBegin, int rowEnd) : scene(s), r0(rowBegin), r1(rowEnd) {
        // Unlike the SDL surface, this wraps the whole frame, so coordinates need no shift by r0
        // and the clip region below keeps the drawing to the band. The format is bytes R, G, B, A
        // in memory on a little-endian machine.
        target = pixman_image_create_bits(PIXMAN_a8b8g8r8, kW, kH, reinterpret_cast<uint32_t*>(frame.rgba.data()), kW * 4);
        tinted = pixman_image_create_bits(PIXMAN_a8b8g8r8, kW, kH, reinterpret_cast<uint32_t*>(scratch.rgba.data()), kW * 4);
        pixman_region32_t band;
        pixman_region32_init_rect(&band, 0, r0, kW, r1 - r0);
        pixman_image_set_clip_region32(target, &band);
        // The image keeps its own copy of the clip region, so the local one can be released.
        pixman_region32_fini(&band);
        for (const auto& t : s.textures) {
            // pixman takes a pointer to writable bits, but these images are only read as sources.
            // The premultiplied pixels go in as they are, since pixman blends premultiplied
            // colours.
            auto* bits = const_cast<uint8_t*>(t->image->rgba.data());
            images[t.get()] = pixman_image_create_bits(PIXMAN_a8b8g8r8, t->width, t->height,
                                                       reinterpret_cast<uint32_t*>(bits), t->width * 4);
        }
    }
    // Releases only the wrappers; the pixels belong to the frame, scratch and the scene's
    // textures.
    ~PixmanBand() {
        for (auto& [k, i] : images) pixman_image_unref(i);
        pixman_image_unref(tinted);
        pixman_image_unref(target);
    }
    void draw() {
        if (coveringQuad(scene.list, kW, kH) < 0) {
            pixman_color_t black{0, 0, 0, 0xFFFF};
            pixman_box32_t all{0, r0, kW, r1};
            pixman_image_fill_boxes(PIXMAN_OP_SRC, target, &black, 1, &all);
        }
        const auto& quads = scene.list.quads();
        for (size_t i = firstShown(scene.list); i < quads.size(); ++i) drawQuad(quads[i]);
    }
    // Composites the quad's bounding box through a transform from target pixel to texel. Where the
    // transform leads outside the picture, pixman reads transparent, so the corners of the box
    // around a turned picture leave the target as it was.
    void drawQuad(const DrawQuad& q) {
        float minx = 1e9f, maxx = -1e9f, miny = 1e9f, maxy = -1e9f;
        for (const Vec2& p : q.corners) {
            minx = std::min(minx, p.x), maxx = std::max(maxx, p.x);
            miny = std::min(miny, kH - p.y), maxy = std::max(maxy, kH - p.y);
        }
        // Rounds outwards to whole pixels, then cuts to the frame's width and the band's rows: x
        // from 10.3 to 20.2 gives columns 10 to 20, with ex at 21.
        int bx = std::max(0, int(std::floor(minx))), by = std::max(r0, int(std::floor(miny)));
        int ex = std::min(kW, int(std::ceil(maxx))), ey = std::min(r1, int(std::ceil(maxy)));
        // Skips quads that miss this band, which also keeps the sizes passed below positive.
        if (ex <= bx || ey <= by || q.color.a == 0) return;
        pixman_op_t op = q.blend == BlendMode::Additive ? PIXMAN_OP_ADD : PIXMAN_OP_OVER;
        if (!q.texture) {
            // pixman colours have 16 bits a channel, and 257 maps the 8-bit range onto them
            // exactly: 255 * 257 = 65535.
            uint16_t a = uint16_t(q.color.a * 257);
            // Solid colours must be premultiplied too: 200 at alpha 128 gives 200 * 128 / 255 =
            // 100, then 100 * 257 = 25700.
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
        // Solves u = ux * x + uy * y + u0, and the same for v, from the two edges that leave the
        // bottom-left corner. For an upright quad from x 50 to 150 showing a picture 200 wide, ux
        // is 2, uy is 0 and u0 is -100, so x 50 reads texel 0.
        double e1x = px[1] - px[0], e1y = py[1] - py[0], e2x = px[2] - px[0], e2y = py[2] - py[0];
        double det = e1x * e2y - e1y * e2x;
        // A quad with no area has no inverse mapping and covers nothing.
        if (std::fabs(det) < 1e-9) return;
        double du1 = tu[1] - tu[0], du2 = tu[2] - tu[0], dv1 = tv[1] - tv[0], dv2 = tv[2] - tv[0];
        double ux = (e2y * du1 - e1y * du2) / det, uy = (e1x * du2 - e2x * du1) / det;
        double vx = (e2y * dv1 - e1y * dv2) / det, vy = (e1x * dv2 - e2x * dv1) / det;
        double u0 = tu[0] - ux * px[0] - uy * py[0], v0 = tv[0] - vx * px[0] - vy * py[0];
        pixman_transform_t m{{{pixman_double_to_fixed(ux), pixman_double_to_fixed(uy), pixman_double_to_fixed(u0)},
                              {pixman_double_to_fixed(vx), pixman_double_to_fixed(vy), pixman_double_to_fixed(v0)},
                              {0, 0, pixman_fixed_1}}};
        pixman_image_set_transform(src, &m);
        // A pure shift by whole texels needs no blending between neighbours, so the cheaper
        // nearest filter gives the same picture.
        bool identity = ux == 1 && uy == 0 && vx == 0 && vy == 1 && u0 == std::floor(u0) && v0 == std::floor(v0);
        pixman_image_set_filter(src, identity ? PIXMAN_FILTER_NEAREST : PIXMAN_FILTER_BILINEAR, nullptr, 0);
        bool tint = q.color.r != 255 || q.color.g != 255 || q.color.b != 255;
        if (!tint && q.color.a == 255) {
            // The source position is given as bx, by, the same as the target's, because the
            // transform already turns target coordinates into texels.
            pixman_image_composite32(op, src, nullptr, target, bx, by, 0, 0, bx, by, ex - bx, ey - by);
            return;
        }
        auto c16 = [&](int v) { return uint16_t(v * q.color.a / 255 * 257); };
        pixman_color_t c{c16(q.color.r), c16(q.color.g), c16(q.color.b), uint16_t(q.color.a * 257)};
        pixman_image_t* mask = pixman_image_create_solid_fill(&c);
        // With white as the colour only the alpha has to act, and a plain mask scales the picture
        // by its alpha alone.
        if (!tint) {
            pixman_image_composite32(op, src, mask, target, bx, by, 0, 0, bx, by, ex - bx, ey - by);
        } else {
            // pixman's component alpha would take each channel's own alpha for the blend: make
            // the tinted picture first, then lay it over with its one alpha, as we do.
            pixman_image_set_component_alpha(mask, 1);
            // PIXMAN_OP_SRC replaces the whole box, alpha included, so nothing of an earlier
            // tinted quad is left in the scratch image.
            pixman_image_composite32(PIXMAN_OP_SRC, src, mask, tinted, bx, by, 0, 0, bx, by, ex - bx, ey - by);
            pixman_image_composite32(op, tinted, nullptr, target, bx, by, 0, 0, bx, by, ex - bx, ey - by);
        }
        pixman_image_unref(mask);
    }
};

// ---- the benchmarks

void oursFrame(benchmark::State& state, BenchScene* s, int threads) {
    // Allocated once before the loop, so only the drawing is timed.
    Image frame(kW, kH);
    for (auto _ : state) {
        drawFrame(frame, s->list, kBlack, threads);
        benchmark::DoNotOptimize(frame.rgba.data());
    }
}

template <typename Band>
void peerFrame(benchmark::State& state, BenchScene* s, int threads) {
    // Declared before the peer so that it is destroyed after it: the drawers hold pointers into
    // its pixels. Building them, with their copies of the pictures, happens before the timed loop.
    Image frame(kW, kH);
    Banded<Band> peer(*s, frame, threads);
    for (auto _ : state) {
        peer.draw();
        benchmark::DoNotOptimize(frame.rgba.data());
    }
}

void frameMemcpy(benchmark::State& state) {
    // One frame is 1024 * 768 * 4 = 3145728 bytes. Both buffers are written when built, so the
    // first copy does not pay for mapping their pages.
    std::vector<uint8_t> a(kW * kH * 4, 1), b(kW * kH * 4);
    for (auto _ : state) {
        std::memcpy(b.data(), a.data(), a.size());
        benchmark::DoNotOptimize(b.data());
        benchmark::ClobberMemory();
    }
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
template <typename Band>
double psnrAgainstOurs(BenchScene& s) {
    Image frame(kW, kH);
    // A single band over the whole frame, matching the one thread used for s.ours.
    Banded<Band> peer(s, frame, 1);
    peer.draw();
    double sum = 0;
    size_t n = 0;
    for (size_t i = 0; i < frame.rgba.size(); i += 4)
        for (int c = 0; c < 3; ++c, ++n) {
            double d = double(frame.rgba[i + c]) - double(s.ours.rgba[i + c]);
            sum += d * d;
        }
    double mse = sum / double(n);
    // Equal frames would divide by zero, so they are reported as 99. A mean squared error of 1
    // gives about 48.1 dB.
    return mse == 0 ? 99.0 : 10 * std::log10(255.0 * 255.0 / mse);
}


}  // namespace

int main(int argc, char** argv) {
    // The runs of every frame benchmark are spread through the whole run in random order, so
    // a few seconds of a busy machine (this VM has them) spoil one run of many benchmarks
    // rather than all runs of one.
    std::vector<char*> args(argv, argv + argc);
    std::string interleave = "--benchmark_enable_random_interleaving=true";
    // Placed right after the program name, so the same flag given on the command line is read
    // later and wins. The string must stay alive while args points into it.
    args.insert(args.begin() + 1, interleave.data());
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    Director::getInstance()->textureCache().setCodec(&codec());
    const std::vector<int> counts = {1, 2, allThreads()};
    // Wall-clock time is measured because much of the work runs on pool threads, which the CPU
    // time of the calling thread would miss.
    auto reg = [](const std::string& name, auto fn) {
        return benchmark::RegisterBenchmark(name.c_str(), fn)->Unit(benchmark::kMillisecond)->UseRealTime();
    };
    for (BenchScene& s : scenes()) {
        for (int t : counts) {
            std::string l = threadLabel(t);
            // Seven short runs each, counted by their median.
            auto repeated = [](benchmark::internal::Benchmark* b) { b->MinTime(0.06)->Repetitions(7)->ReportAggregatesOnly(true); };
            // The scene is captured by reference, as it lives in the static vector, but t by
            // value, because the benchmarks run long after this loop has ended. The summary looks
            // figures up by these same names, such as frame/map/ours/2t.
            repeated(reg("frame/" + s.name + "/ours/" + l, [&s, t](benchmark::State& st) { oursFrame(st, &s, t); }));
            repeated(reg("frame/" + s.name + "/pixman/" + l,
                         [&s, t](benchmark::State& st) { peerFrame<PixmanBand>(st, &s, t); }));
            repeated(reg("frame/" + s.name + "/sdl/" + l, [&s, t](benchmark::State& st) { peerFrame<SdlBand>(st, &s, t); }));
        }
    }
    // Decoding too: five runs spread through the whole run, counted by their median, rather
    // than one run that a busy second of the machine can make.
    for (BenchScene& s : scenes())
        if (s.name.rfind("tree", 0) != 0)
            reg("decode/" + s.name, [&s](benchmark::State& st) { sceneDecode(st, &s); })
                ->MinTime(0.06)
                ->Repetitions(5)
                ->ReportAggregatesOnly(true);
    reg("memcpy", frameMemcpy);
    // Index 4 is the kitchen in the list of scenes().
    BenchScene* photoScene = &scenes()[4];
    reg("photo", [photoScene](benchmark::State& st) { photoCapture(st, photoScene); })->MinTime(1.0);

    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Turns the reporter's microseconds into the milliseconds printed below.
    auto get = [&](const std::string& n) { return reporter.usOf(n) / 1000.0; };

    std::printf("\nthreads: 1, 2 and all = %d (the machine has %u)\n", allThreads(), std::thread::hardware_concurrency());
    for (BenchScene& s : scenes()) {
        // Each peer draws the scene once more here, after the benchmarks, so the comparison costs
        // them no time.
        std::printf("scene %s: %zu quads; PSNR against ours: pixman %.1f dB, sdl %.1f dB\n", s.name.c_str(),
                    s.list.quads().size(), psnrAgainstOurs<PixmanBand>(s), psnrAgainstOurs<SdlBand>(s));
    }
    std::printf("\n");
    for (BenchScene& s : scenes())
        for (int t : counts) {
            std::string l = threadLabel(t);
            double ours = get("frame/" + s.name + "/ours/" + l);
            std::printf("frame %s %s: %.2f ms\n", s.name.c_str(), l.c_str(), ours);
        }
    for (BenchScene& s : scenes())
        for (int t : counts)
            for (const char* peer : {"pixman", "sdl"}) {
                std::string l = threadLabel(t);
                std::printf("peer %s %s %s: %.2f ms\n", s.name.c_str(), l.c_str(), peer,
                            get("frame/" + s.name + "/" + peer + "/" + l));
            }
    for (BenchScene& s : scenes())
        for (int t : counts)
            for (const char* peer : {"pixman", "sdl"}) {
                std::string l = threadLabel(t);
                double ours = get("frame/" + s.name + "/ours/" + l);
                double theirs = get("frame/" + s.name + "/" + peer + "/" + l);
                // Above 1 the peer is slower: 2.0 means it took twice our time. The check avoids
                // dividing by zero when there is no time for ours.
                if (ours > 0) std::printf("ratio %s %s vs %s: %.1f\n", s.name.c_str(), l.c_str(), peer, theirs / ours);
            }
    std::printf("memcpy frame: %.2f ms\n", get("memcpy"));
    // The tree scenes are passed over because no decode benchmark was registered for them.
    for (BenchScene& s : scenes())
        if (s.name.rfind("tree", 0) != 0) std::printf("decode %s: %.1f ms\n", s.name.c_str(), get("decode/" + s.name));
    std::printf("photo: %.1f ms\n", get("photo"));
    benchmark::Shutdown();
    return 0;
}
