#include "engine/render/Rasterizer.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <span>
#include <vector>

#include "engine/base/WorkerPool.h"
#include "engine/render/HiddenSpans.h"
#include "engine/render/PreparedQuad.h"
#include "engine/render/TextureCache.h"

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
// Weighted pixels of a frame that surely outlast a parked helper's wake (some 200 us on
// one thread here): its bands wake one at once. Lighter frames wake one only when the
// caller's first bands show the rest is worth it, and a light one none.
constexpr double kWorkToWakeAtOnce = 1.5e6;
// Rows of a band drawn on one thread: 32 rows of a 1024-pixel frame are 128 KB.
constexpr int kRowsPerBand = 32;
// Frames with more quads than this work out their quads on several threads too.
constexpr int kQuadsPerSetupTask = 128;

// Every quad of a frame worked out, once a frame, where its bands read it. Kept from frame
// to frame on each drawing thread: fresh storage each frame cost more than working out the
// quads in it (5 to 10% of the shop and kitchen frames on 15 threads), and the quads that
// draw nothing are left out by pointing past them, not by copying the others.
struct SetupScratch {
    std::vector<PreparedQuad> all;
    std::vector<char> kept;
    PreparedList list;
    std::vector<uint32_t> bandNext;
};

SetupScratch& setupScratch() {
    thread_local SetupScratch s;
    return s;
}

const PreparedList& prepareList(const DrawList& list, size_t first, int w, int h, int threads) {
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
    // Woken at once: a frame with this many quads is one that its bands will want helpers
    // for, and those woken for its set-up are there when the bands are handed out.
    WorkerPool::shared().parallelFor(tasks, threads, [&](int task) {
        size_t end = std::min(n, static_cast<size_t>(task + 1) * kQuadsPerSetupTask);
        for (size_t i = static_cast<size_t>(task) * kQuadsPerSetupTask; i < end; ++i)
            kept[i] = prepareQuad(quads[first + i], w, h, path, margins, all[i]);
    });
    PreparedList& out = scratch.list;
    out.quads.clear();
    out.work = 0;
    for (size_t i = 0; i < n; ++i)
        if (kept[i]) {
            out.work += all[i].work;
            out.quads.push_back(&all[i]);
        }
    return out;
}

// Looking for what is hidden costs some time each row and span; it pays where scaled and
// turned pictures pile up many deep (a crowded tree), not where a background and a few
// sprites are drawn (filtered pixels weigh 10 in the work).
constexpr double kHiddenWorkPerPixel = 20;

// Which quads each band of a plan draws and whether it leaves out hidden pixels, worked out
// once a frame: a band then looks only at its own quads, and each quad's work is shared
// among the bands it crosses, by their rows.
struct FrameBands {
    std::vector<uint32_t> start;  // band b's quads: quads[start[b] .. start[b + 1])
    std::vector<const PreparedQuad*> quads;
    std::vector<char> deep;
    std::vector<double> work;

    std::span<const PreparedQuad* const> of(int b) const {
        return {quads.data() + start[static_cast<size_t>(b)], quads.data() + start[static_cast<size_t>(b) + 1]};
    }
};

const FrameBands& sortIntoBands(const PreparedList& prepared, int width, int height, const BandPlan& plan) {
    thread_local FrameBands bands;
    const size_t n = static_cast<size_t>(plan.bands);
    auto firstRow = [&](int b) { return static_cast<int>(static_cast<int64_t>(height) * b / plan.bands); };
    // Calls f(band, rows of the quad in it) for each band the quad crosses.
    auto forEachBand = [&](const PreparedQuad& q, auto f) {
        int b = std::clamp(static_cast<int>(static_cast<int64_t>(q.r0) * plan.bands / height), 0, plan.bands - 1);
        while (b > 0 && firstRow(b) > q.r0) --b;
        while (b + 1 < plan.bands && firstRow(b + 1) <= q.r0) ++b;
        for (; b < plan.bands && firstRow(b) < q.r1; ++b) {
            int rows = std::min(q.r1, firstRow(b + 1)) - std::max(q.r0, firstRow(b));
            if (rows > 0) f(static_cast<size_t>(b), rows);
        }
    };
    bands.start.assign(n + 1, 0);
    bands.work.assign(n, 0.0);
    for (const PreparedQuad* q : prepared.quads)
        forEachBand(*q, [&](size_t b, int rows) {
            ++bands.start[b + 1];
            bands.work[b] += q->work * rows / (q->r1 - q->r0);
        });
    for (size_t b = 0; b < n; ++b) bands.start[b + 1] += bands.start[b];
    bands.quads.resize(bands.start[n]);
    std::vector<uint32_t>& next = setupScratch().bandNext;
    next.assign(bands.start.begin(), bands.start.end() - 1);
    for (const PreparedQuad* q : prepared.quads) forEachBand(*q, [&](size_t b, int) { bands.quads[next[b]++] = q; });

    const HiddenPixels mode = hiddenPixels().load(std::memory_order_relaxed);
    bands.deep.assign(n, mode == HiddenPixels::Skipped);
    if (mode == HiddenPixels::SkippedWhereDeep)
        for (int b = 0; b < plan.bands; ++b)
            bands.deep[static_cast<size_t>(b)] =
                bands.work[static_cast<size_t>(b)] > kHiddenWorkPerPixel * width * (firstRow(b + 1) - firstRow(b));
    return bands;
}

void drawBand(Image& target, std::span<const PreparedQuad* const> quads, int rowBegin, int rowEnd, bool leavesOutHidden,
              const uint32_t* background) {
    if (background) clearWhereShown(target, quads, *background, rowBegin, rowEnd);
    if (leavesOutHidden) {
        drawBandLeavingOutHidden(target, quads, rowBegin, rowEnd);
        return;
    }
    for (const PreparedQuad* q : quads) drawPrepared(target, *q, rowBegin, rowEnd);
}

BandPlan planBands(int height, int threads) {
    threads = std::clamp(threads, 1, std::max(1, height / 16));
    // On one thread too, band by band: a band's rows stay in the cache while every quad over
    // them is drawn, instead of the whole frame passing through it once a quad.
    if (threads == 1) return {1, std::max(1, (height + kRowsPerBand - 1) / kRowsPerBand)};
    // Thin bands handed out one at a time keep every thread busy even when the picture is
    // busier in some rows than in others, never taller than a one-thread band, so every band
    // stays in its core's cache.
    return {threads, std::max(threads, std::min(height / 16, std::max(threads * 4, height / kRowsPerBand)))};
}

// Draws the prepared list band by band; `background`, when set, is cleared first in each
// band where the list's opaque pictures leave it showing. `work`: the frame's, the clear's too.
void drawBands(Image& target, const PreparedList& prepared, const BandPlan& plan, const uint32_t* background,
               double work) {
    const FrameBands& bands = sortIntoBands(prepared, target.width, target.height, plan);
    auto band = [&](int b) {
        int r0 = static_cast<int>(static_cast<int64_t>(target.height) * b / plan.bands);
        int r1 = static_cast<int>(static_cast<int64_t>(target.height) * (b + 1) / plan.bands);
        drawBand(target, bands.of(b), r0, r1, bands.deep[static_cast<size_t>(b)] != 0, background);
    };
    if (plan.threads == 1) {
        for (int b = 0; b < plan.bands; ++b) band(b);
        return;
    }
    // Bands never share a row, so the bytes are the same whichever thread draws which band.
    // Each thread starts on rows of its own, the same frame after frame: handed out at
    // random, a band's rows moved between cores each frame, which cost two threads a fifth
    // of a light frame where the cores share no cache.
    WorkerPool::shared().parallelForInShares(plan.bands, plan.threads, band, work >= kWorkToWakeAtOnce);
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
    if (TextureCache* cache = runTextureCache()) cache->decode(textures);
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
    const PreparedList& prepared = prepareList(list, 0, target.width, target.height, threads);
    drawBands(target, prepared, planBands(target.height, plannedThreads(prepared.work, threads)), nullptr,
              prepared.work);
}

void drawInBands(Image& target, const DrawList& list, int threads) {
    Rasterizer::prepare(list);
    const PreparedList& prepared = prepareList(list, 0, target.width, target.height, threads);
    drawBands(target, prepared, planBands(target.height, threads), nullptr, prepared.work);
}

int coveringQuad(const DrawList& list, int w, int h) {
    const auto& quads = list.quads();
    for (size_t i = quads.size(); i > 0; --i)
        if (coversTarget(quads[i - 1], w, h)) return static_cast<int>(i - 1);
    return -1;
}

namespace {

// What a frame's drawing is: its quads from the last that hides the whole target on (the
// background too when none does), and the work of clearing what no wide opaque picture covers.
struct FrameWork {
    const PreparedList* prepared;
    bool clears;
    double work;
};

FrameWork prepareFrame(const DrawList& list, int w, int h, int threads) {
    Rasterizer::prepare(list);
    int cover = coveringQuad(list, w, h);
    const PreparedList& prepared = prepareList(list, cover < 0 ? 0 : static_cast<size_t>(cover), w, h, threads);
    FrameWork f{&prepared, cover < 0, prepared.work};
    if (f.clears) {
        // A clear weighs a copy a pixel; the largest upright opaque picture spares its pixels.
        double spared = 0;
        for (const PreparedQuad* q : prepared.quads)
            for (int i = 0; i < q->count; ++i) {
                const Piece& p = q->pieces[i];
                if (q->paint.hides && p.upright && (!q->paint.image || q->paint.opaquePicture))
                    spared = std::max(spared, (std::min(p.xr, double(w)) - std::max(p.xl, 0.0)) * (p.r1 - p.r0));
            }
        f.work += std::max(0.0, double(w) * h - spared);
    }
    return f;
}

}  // namespace

BandPlan frameBandPlan(const DrawList& list, int w, int h, int threads) {
    return planBands(h, plannedThreads(prepareFrame(list, w, h, threads).work, threads));
}

namespace {

// Frames far apart (the game's, 1/60 s) rather than back to back (a benchmark's): when the
// last one ended longer ago than helpers look for work, the helpers this one woke park as
// soon as it is done, instead of looking for a next frame that is a whole frame away.
class FramePacing {
public:
    FramePacing() : farApart_(Clock::now() - lastEnd() > WorkerPool::kSpin) {}
    ~FramePacing() {
        if (farApart_ && WorkerPool::sharedRunning()) WorkerPool::shared().parkNow();
        lastEnd() = Clock::now();
    }
    FramePacing(const FramePacing&) = delete;
    FramePacing& operator=(const FramePacing&) = delete;

private:
    using Clock = std::chrono::steady_clock;
    static Clock::time_point& lastEnd() {
        thread_local Clock::time_point end;
        return end;
    }
    bool farApart_;
};

}  // namespace

void drawFrame(Image& target, const DrawList& list, Color4B background, int threads) {
    FramePacing pacing;
    const FrameWork f = prepareFrame(list, target.width, target.height, threads);
    const uint32_t color = pack(background.r, background.g, background.b, background.a);
    // Everything before the last opaque picture over the whole frame is hidden by it, the
    // background included; otherwise each band clears what its pictures leave showing.
    drawBands(target, *f.prepared, planBands(target.height, plannedThreads(f.work, threads)),
              f.clears ? &color : nullptr, f.work);
}

}  // namespace fw
