#include "engine/render/Rasterizer.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <vector>

#include "engine/base/WorkerPool.h"
#include "engine/core/Director.h"
#include "engine/render/HiddenSpans.h"
#include "engine/render/PreparedQuad.h"

namespace fw {

namespace {

using namespace raster;
using pixel::pack;

std::atomic<bool>& skipEmptyMargins() {
    static std::atomic<bool> on{true};
    return on;
}

std::atomic<HiddenPixels>& hiddenPixels() {
    static std::atomic<HiddenPixels> mode{HiddenPixels::SkippedWhereDeep};
    return mode;
}

// Weighted pixels worth a thread: about 20 us of drawing, well above what handing a helper
// its share costs (a few microseconds, helpers look for work a while before they park);
// below this a frame is drawn on the calling thread alone.
constexpr double kWorkPerThread = 60000;
// Rows of a band drawn on one thread: 32 rows of a 1024-pixel frame are 128 KB.
constexpr int kRowsPerBand = 32;
// Frames with more quads than this work out their quads on several threads too.
constexpr int kQuadsPerSetupTask = 128;

// Every quad worked out, before those that draw nothing are left out. Kept from frame to
// frame on each drawing thread: a fresh one each frame cost more than working out the quads
// in it (5 to 10% of the shop and kitchen frames on 15 threads).
struct SetupScratch {
    std::vector<PreparedQuad> all;
    std::vector<char> kept;
};

SetupScratch& setupScratch() {
    thread_local SetupScratch s;
    return s;
}

void prepareList(const DrawList& list, size_t first, int w, int h, int threads, PreparedList& out) {
    const auto& quads = list.quads();
    size_t n = quads.size() > first ? quads.size() - first : 0;
    SetupScratch& scratch = setupScratch();
    if (scratch.all.size() < n) scratch.all.resize(n);
    scratch.kept.assign(n, 0);
    std::vector<PreparedQuad>& all = scratch.all;
    std::vector<char>& kept = scratch.kept;
    const SpanPath path = spanPath();
    const bool margins = skipEmptyMargins().load(std::memory_order_relaxed);
    int tasks = static_cast<int>((n + kQuadsPerSetupTask - 1) / kQuadsPerSetupTask);
    WorkerPool::shared().parallelFor(tasks, threads, [&](int task) {
        size_t end = std::min(n, static_cast<size_t>(task + 1) * kQuadsPerSetupTask);
        for (size_t i = static_cast<size_t>(task) * kQuadsPerSetupTask; i < end; ++i)
            kept[i] = prepareQuad(quads[first + i], w, h, path, margins, all[i]);
    });
    out.quads.clear();
    out.quads.reserve(n);
    out.work = 0;
    for (size_t i = 0; i < n; ++i)
        if (kept[i]) {
            out.work += all[i].work;
            out.quads.push_back(all[i]);
        }
}

// Looking for what is hidden costs some time each row and span; it pays where scaled and
// turned pictures pile up many deep (a crowded tree), not where a background and a few
// sprites are drawn (filtered pixels weigh 10 in the work).
constexpr double kHiddenWorkPerPixel = 20;

// The pixel work of the quads over rows [rowBegin, rowEnd), each share by its rows.
double bandWork(const PreparedList& prepared, int rowBegin, int rowEnd) {
    double work = 0;
    for (const PreparedQuad& q : prepared.quads) {
        int rows = std::min(q.r1, rowEnd) - std::max(q.r0, rowBegin);
        if (rows > 0) work += q.work * rows / (q.r1 - q.r0);
    }
    return work;
}

bool skipsHidden(const PreparedList& prepared, int width, int rowBegin, int rowEnd) {
    switch (hiddenPixels().load(std::memory_order_relaxed)) {
        case HiddenPixels::Drawn: return false;
        case HiddenPixels::Skipped: return true;
        case HiddenPixels::SkippedWhereDeep: break;
    }
    return bandWork(prepared, rowBegin, rowEnd) > kHiddenWorkPerPixel * width * (rowEnd - rowBegin);
}

void drawBand(Image& target, const PreparedList& prepared, int rowBegin, int rowEnd) {
    if (skipsHidden(prepared, target.width, rowBegin, rowEnd)) {
        drawBandLeavingOutHidden(target, prepared, rowBegin, rowEnd);
        return;
    }
    for (const PreparedQuad& q : prepared.quads) drawPrepared(target, q, rowBegin, rowEnd);
}

void drawBandsOf(Image& target, const PreparedList& prepared, int threads) {
    threads = std::clamp(threads, 1, std::max(1, target.height / 16));
    if (threads == 1) {
        // Band by band on one thread too: a band's rows stay in the cache while every quad
        // over them is drawn, instead of the whole frame passing through it once a quad.
        for (int r0 = 0; r0 < target.height; r0 += kRowsPerBand)
            drawBand(target, prepared, r0, std::min(target.height, r0 + kRowsPerBand));
        return;
    }
    // Thin bands handed out one at a time keep every thread busy even when the picture is
    // busier in some rows than in others. Bands never share a row, so the bytes are the
    // same whichever thread draws which band.
    // Never taller than a one-thread band, so every band stays in its core's cache.
    const int bands = std::max(threads, std::min(target.height / 16, std::max(threads * 4, target.height / kRowsPerBand)));
    // Each thread starts on rows of its own, the same frame after frame: handed out at
    // random, a band's rows moved between cores each frame, which cost two threads a fifth
    // of a light frame where the cores share no cache.
    WorkerPool::shared().parallelForInShares(bands, threads, [&](int b) {
        int r0 = target.height * b / bands, r1 = target.height * (b + 1) / bands;
        drawBand(target, prepared, r0, r1);
    });
}

int plannedThreads(double work, int maxThreads) {
    int byWork = static_cast<int>(work / kWorkPerThread);
    return std::clamp(byWork, 1, std::max(1, maxThreads));
}

// An opaque picture drawn over the whole target: nothing under it shows.
bool coversTarget(const DrawQuad& q, int w, int h) {
    if (!q.texture || q.color.a != 255 || q.blend != BlendMode::Alpha || !q.texture->opaque) return false;
    const Vec2* c = q.corners;
    bool upright = c[0].x == c[2].x && c[1].x == c[3].x && c[0].y == c[1].y && c[2].y == c[3].y;
    if (!upright) return false;
    float x0 = std::min(c[0].x, c[1].x), x1 = std::max(c[0].x, c[1].x);
    float y0 = std::min(c[0].y, c[2].y), y1 = std::max(c[0].y, c[2].y);
    return x0 <= 0 && y0 <= 0 && x1 >= static_cast<float>(w) && y1 >= static_cast<float>(h);
}

}  // namespace


void setSkipEmptyMargins(bool on) { skipEmptyMargins().store(on, std::memory_order_relaxed); }
void setHiddenPixels(HiddenPixels mode) { hiddenPixels().store(mode, std::memory_order_relaxed); }

void Rasterizer::clear(Color4B c) {
    uint32_t v = pack(c.r, c.g, c.b, c.a);
    uint8_t* d = target_.rgba.data();
    size_t n = static_cast<size_t>(target_.width) * target_.height;
    for (size_t i = 0; i < n; ++i) std::memcpy(d + 4 * i, &v, 4);
}

void Rasterizer::prepare(const DrawList& list) {
    std::vector<const Texture*> textures;
    const Texture* last = nullptr;
    for (const DrawQuad& q : list.quads())
        if (q.texture && q.texture != last) textures.push_back(last = q.texture);
    Director::getInstance()->textureCache().decode(textures);
}

void Rasterizer::draw(const DrawList& list) {
    prepare(list);
    draw(list, 0, target_.height);
}

void Rasterizer::draw(const DrawQuad& quad) { drawQuad(quad, 0, target_.height); }

void Rasterizer::draw(const DrawList& list, int rowBegin, int rowEnd) {
    rowBegin = std::max(rowBegin, 0);
    rowEnd = std::min(rowEnd, target_.height);
    if (rowBegin >= rowEnd) return;
    for (const DrawQuad& q : list.quads()) drawQuad(q, rowBegin, rowEnd);
}

void Rasterizer::drawQuad(const DrawQuad& q, int rowBegin, int rowEnd) {
    PreparedQuad prepared;
    if (prepareQuad(q, target_.width, target_.height, spanPath(), skipEmptyMargins().load(std::memory_order_relaxed), prepared)) drawPrepared(target_, prepared, rowBegin, rowEnd);
}

void drawParallel(Image& target, const DrawList& list, int threads) {
    Rasterizer::prepare(list);
    PreparedList prepared;
    prepareList(list, 0, target.width, target.height, threads, prepared);
    drawBandsOf(target, prepared, plannedThreads(prepared.work, threads));
}

void drawInBands(Image& target, const DrawList& list, int threads) {
    Rasterizer::prepare(list);
    PreparedList prepared;
    prepareList(list, 0, target.width, target.height, threads, prepared);
    drawBandsOf(target, prepared, threads);
}

int coveringQuad(const DrawList& list, int w, int h) {
    const auto& quads = list.quads();
    for (size_t i = quads.size(); i > 0; --i)
        if (coversTarget(quads[i - 1], w, h)) return static_cast<int>(i - 1);
    return -1;
}

void drawFrame(Image& target, const DrawList& list, Color4B background, int threads) {
    Rasterizer::prepare(list);
    // Everything before the last opaque picture over the whole frame is hidden by it,
    // the background included.
    int cover = coveringQuad(list, target.width, target.height);
    if (cover < 0) Rasterizer(target).clear(background);
    PreparedList prepared;
    prepareList(list, cover < 0 ? 0 : static_cast<size_t>(cover), target.width, target.height, threads, prepared);
    drawBandsOf(target, prepared, plannedThreads(prepared.work, threads));
}

}  // namespace fw
