#include "engine/render/HiddenSpans.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/render/CoveredColumns.h"

namespace fw::raster {

namespace {

// 1 / a row's 16.16 step (0 for none), worked out once a piece: the ends of a span's opaque
// part are estimated with it, and then checked exactly.
struct StepInverses {
    double u = 0, v = 0;
};

StepInverses inversesOf(const Piece& piece) {
    const SpanSamples s = samplesOf(piece.map, 0, 0);
    return {s.du ? 1.0 / s.du : 0.0, s.dv ? 1.0 / s.dv : 0.0};
}

// Narrows the steps [lo, hi] to those k where p + k·dp lies in [a, b] (`inverse`: 1 / dp).
// Estimated in floating point: the caller checks the ends it gets exactly.
void keepSamplesIn(int64_t p, int64_t dp, double inverse, int64_t a, int64_t b, int64_t& lo, int64_t& hi) {
    if (dp == 0) {
        if (p < a || p > b) hi = lo - 1;
        return;
    }
    double ka = static_cast<double>(a - p) * inverse;
    double kb = static_cast<double>(b - p) * inverse;
    if (dp < 0) std::swap(ka, kb);
    // Held to the steps first, so that converting them cannot overflow; truncating then
    // rounds towards the steps' inside, as ceil and floor would (without their calls).
    ka = std::clamp(ka, static_cast<double>(lo - 1), static_cast<double>(hi + 1));
    kb = std::clamp(kb, static_cast<double>(lo - 1), static_cast<double>(hi + 1));
    int64_t a0 = static_cast<int64_t>(ka), b0 = static_cast<int64_t>(kb);
    lo = std::max(lo, a0 + (static_cast<double>(a0) < ka));
    hi = std::min(hi, b0 - (static_cast<double>(b0) > kb));
}

// Pixels [lo, hi) of a row span, as offsets from its start.
struct Columns {
    int lo = 0, hi = 0;
};

// The pixels of a span of n pixels whose four texels all lie in `box`: each sample blends
// texels x and x + 1 with x = (u - ½) >> 16 (and so down), so they do when that x is in
// [box.x0, box.x1 - 2]. Exact: the ends found are checked, and the pixels between two pixels
// that pass pass too.
Columns samplesInside(const SpanSamples& s, const StepInverses& inverse, int n, const TexelBox& box) {
    if (box.x1 - box.x0 < 2 || box.y1 - box.y0 < 2 || n <= 0) return {};
    const int64_t ua = int64_t{box.x0} * 65536 + 0x8000, ub = int64_t{box.x1 - 1} * 65536 + 0x7FFF;
    const int64_t va = int64_t{box.y0} * 65536 + 0x8000, vb = int64_t{box.y1 - 1} * 65536 + 0x7FFF;
    // The rows step their samples in 32 bits: past its range they would wrap.
    const int64_t uLast = s.u + int64_t{s.du} * (n - 1), vLast = s.v + int64_t{s.dv} * (n - 1);
    if (uLast < INT32_MIN || uLast > INT32_MAX || vLast < INT32_MIN || vLast > INT32_MAX) return {};
    auto inside = [&](int64_t k) {
        int64_t u = s.u + s.du * k, v = s.v + s.dv * k;
        return u >= ua && u <= ub && v >= va && v <= vb;
    };
    int64_t lo = 0, hi = n - 1;
    keepSamplesIn(s.u, s.du, inverse.u, ua, ub, lo, hi);
    keepSamplesIn(s.v, s.dv, inverse.v, va, vb, lo, hi);
    // Rounding may have let in a pixel at either end, never more.
    for (int i = 0; i < 2 && lo <= hi && !inside(lo); ++i) ++lo;
    for (int i = 0; i < 2 && lo <= hi && !inside(hi); ++i) --hi;
    if (lo > hi || !inside(lo) || !inside(hi)) return {};
    return {static_cast<int>(lo), static_cast<int>(hi + 1)};
}

// The pixels of a piece's row span x0 .. x0 + n that come out opaque whatever is under them.
Columns opaquePart(const PreparedQuad& q, const Piece& piece, const StepInverses& inverse, int r, int x0, int n) {
    const Paint& p = q.paint;
    if (!p.hides) return {};
    if (!p.image) return {0, n};
    const SpanSamples s = samplesOf(piece.map, x0, r);
    const PictureShape& shape = *p.shape;
    if (s.dv != 0) return samplesInside(s, inverse, n, shape.opaqueBox);
    // Along one pair of texel rows: their opaque runs.
    const int y = static_cast<int>((int64_t{s.v} - 0x8000) >> 16);
    if (y < 0 || y + 1 >= p.image->height) return {};
    const RowExtent& a = shape.rows[static_cast<size_t>(y)];
    const RowExtent& b = shape.rows[static_cast<size_t>(y) + 1];
    const int first = std::max(a.opaqueFirst, b.opaqueFirst), end = std::min(a.opaqueEnd, b.opaqueEnd);
    if (s.du == 0x10000 && int64_t{s.u} + int64_t{0x10000} * n < INT32_MAX) {
        // At its own size pixel k blends texels x + k and x + k + 1: no division needed.
        const int x = static_cast<int>((int64_t{s.u} - 0x8000) >> 16);
        Columns c{std::max(0, first - x), std::min(n, end - 1 - x)};
        return c.lo < c.hi ? c : Columns{};
    }
    return samplesInside(s, inverse, n, {first, y, end, y + 2});
}

// What a band's rows need while they are drawn; one set a thread, kept between frames.
struct BandScratch {
    // The pieces over the band in drawing order, with what each row asks first at hand.
    struct BandPiece {
        int r0, r1, colMin, colMax;
        const PreparedQuad* quad;
        const Piece* piece;
        StepInverses inverse;
    };
    std::vector<BandPiece> pieces;
    // What is left to draw of a row: the pixels [from, to) of a span starting at x0.
    struct Part {
        const BandPiece* piece;
        int x0, from, to;
    };
    std::vector<Part> parts;  // last first
    CoveredColumns covered;

    // Fills `pieces` with the pieces of `quads` over rows [rowBegin, rowEnd) that `keep` takes.
    template <typename Keep>
    void gatherPieces(std::span<const PreparedQuad* const> quads, int rowBegin, int rowEnd, int width, Keep keep) {
        pieces.clear();
        for (const PreparedQuad* q : quads) {
            if (q->r1 <= rowBegin || q->r0 >= rowEnd) continue;
            for (int i = 0; i < q->count; ++i) {
                const Piece& p = q->pieces[i];
                if (p.r1 > rowBegin && p.r0 < rowEnd && keep(*q, p))
                    pieces.push_back({p.r0, p.r1, p.colMin, std::min(p.colMax, width), q, &p, inversesOf(p)});
            }
        }
    }
};

BandScratch& bandScratch() {
    thread_local BandScratch s;
    return s;
}

}  // namespace

void drawBandLeavingOutHidden(Image& target, std::span<const PreparedQuad* const> quads, int rowBegin, int rowEnd) {
    BandScratch& s = bandScratch();
    s.gatherPieces(quads, rowBegin, rowEnd, target.width, [](const PreparedQuad&, const Piece&) { return true; });
    for (int r = rowBegin; r < rowEnd; ++r) {
        s.covered.clear();
        s.parts.clear();
        for (size_t k = s.pieces.size(); k-- > 0;) {
            const BandScratch::BandPiece& bp = s.pieces[k];
            int x0, x1;
            if (r < bp.r0 || r >= bp.r1 || s.covered.covers(bp.colMin, bp.colMax) ||
                !rowSpan(*bp.piece, r, target.width, x0, x1))
                continue;
            size_t before = s.parts.size();
            s.covered.forEachUncovered(x0, x1, [&](int a, int b) { s.parts.push_back({&bp, x0, a - x0, b - x0}); });
            // Nothing is under the first span; one wholly covered adds no cover.
            if (s.parts.size() == before || k == 0) continue;
            Columns o = opaquePart(*bp.quad, *bp.piece, bp.inverse, r, x0, x1 - x0);
            s.covered.add(x0 + o.lo, x0 + o.hi);
        }
        for (auto it = s.parts.rbegin(); it != s.parts.rend(); ++it)
            drawRowPart(target, r, it->x0, it->from, it->to, *it->piece->piece, *it->piece->quad);
    }
}

namespace {
// Columns a piece must span to be asked for its opaque part by the clear.
constexpr int kWideForClear = 64;

// Whether the clear asks a quad what it covers: wide pictures opaque all over (backgrounds,
// panels) and solid fills. Under a sprite with see-through parts, clearing costs less than
// asking each row where it is opaque.
bool sparesClear(const PreparedQuad& q, const Piece& p) {
    return q.paint.hides && (!q.paint.image || q.paint.opaquePicture) && p.colMax - p.colMin >= kWideForClear;
}
}  // namespace

void clearWhereShown(Image& target, std::span<const PreparedQuad* const> quads, uint32_t color, int rowBegin,
                     int rowEnd) {
    BandScratch& s = bandScratch();
    s.gatherPieces(quads, rowBegin, rowEnd, target.width, sparesClear);
    for (int r = rowBegin; r < rowEnd; ++r) {
        s.covered.clear();
        for (const BandScratch::BandPiece& bp : s.pieces) {
            int x0, x1;
            if (r < bp.r0 || r >= bp.r1 || !rowSpan(*bp.piece, r, target.width, x0, x1)) continue;
            Columns o = opaquePart(*bp.quad, *bp.piece, bp.inverse, r, x0, x1 - x0);
            s.covered.add(x0 + o.lo, x0 + o.hi);
        }
        uint8_t* row = target.pixel(0, r);
        s.covered.forEachUncovered(0, target.width, [&](int a, int b) {
            for (int x = a; x < b; ++x) std::memcpy(row + 4 * x, &color, 4);
        });
    }
}

}  // namespace fw::raster
