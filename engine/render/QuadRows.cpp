#include "engine/render/PreparedQuad.h"

#include <algorithm>
#include <cstring>

namespace fw::raster {

namespace {

using namespace pixel;

// One row of a quad: pixels [x0, x1) of row y.
template <BlendMode B>
void fillSpan(uint8_t* dst, int n, uint32_t color) {
    for (int i = 0; i < n; ++i) put<B>(dst + 4 * i, color);
}

void spanSolid(uint8_t* dst, int n, const Paint& p) {
    if (p.blend == BlendMode::Additive)
        fillSpan<BlendMode::Additive>(dst, n, p.solid);
    else if (alphaOf(p.solid) == 255)
        for (int i = 0; i < n; ++i) std::memcpy(dst + 4 * i, &p.solid, 4);
    else
        fillSpan<BlendMode::Alpha>(dst, n, p.solid);
}

// The pixels [lo, hi) of a row span of n pixels, starting at texel position u (16.16,
// stepping du > 0) on a texel row pair, whose samples can touch a texel that is not zero:
// a sample blends columns x and x + 1 with x = (u - ½) >> 16, clamped to the picture, so
// every pixel outside sees only zero texels and would draw nothing.
struct Trim {
    int lo, hi;
};
Trim trimToExtent(const RowExtent& e, int width, int64_t u, int64_t du, int n) {
    if (e.first >= e.end) return {0, 0};
    auto firstReaching = [&](int64_t column) {  // first pixel whose x >= column
        int64_t t = column * 65536 + 0x8000 - u;
        if (t <= 0) return int64_t{0};
        return du == 0x10000 ? (t + 0xFFFF) >> 16 : (t + du - 1) / du;  // at its own size: no division
    };
    // The edge columns are what clamped samples beyond the picture see.
    int64_t lo = e.first == 0 ? 0 : firstReaching(e.first - 1);
    int64_t hi = e.end == width ? n : firstReaching(e.end);
    lo = std::clamp<int64_t>(lo, 0, n);
    hi = std::clamp<int64_t>(hi, lo, n);
    return {static_cast<int>(lo), static_cast<int>(hi)};
}

// The texel rows a row of samples at v blends (clamped), as one extent.
RowExtent rowsExtent(const RowExtent* extents, int height, int32_t v) {
    int y0 = (v - 0x8000) >> 16;
    const RowExtent& a = extents[std::clamp(y0, 0, height - 1)];
    const RowExtent& b = extents[std::clamp(y0 + 1, 0, height - 1)];
    if (a.first >= a.end) return b;
    if (b.first >= b.end) return a;
    return {std::min(a.first, b.first), std::max(a.end, b.end)};
}

// The texel under the first of n pixels from sample (u, v) at the picture's own size, when
// they fall on whole texels inside the picture (a plain copy); false otherwise.
bool wholeTexelsAt(const Image& img, int32_t u, int32_t v, int n, int& tx, int& ty) {
    int32_t uu = u - 0x8000, vv = v - 0x8000;
    tx = uu >> 16, ty = vv >> 16;
    return (uu & 0xFF00) == 0 && (vv & 0xFF00) == 0 && ty >= 0 && ty < img.height && tx >= 0 && tx + n <= img.width;
}

// The texels of n pixels from sample (u, v) at the picture's own size when they fall on whole
// texels inside the picture, or null.
const uint8_t* wholeTexels(const Image& img, int32_t u, int32_t v, int n) {
    int tx, ty;
    return wholeTexelsAt(img, u, v, n, tx, ty) ? img.pixel(tx, ty) : nullptr;
}

// Row r's pixels [x0, x1) of a picture at its own size, texel for texel: false when the row
// is not a plain copy of texels inside the picture. The row's empty margins are left out:
// each pixel shows one texel, and a zero texel changes nothing under it.
bool copyRow(Image& target, const Piece& piece, int r, int x0, int x1, const Paint& p) {
    const Image& img = *p.image;
    int tx, ty, n = x1 - x0;
    if (!wholeTexelsAt(img, piece.map.u16(x0, r), piece.map.v16(x0, r), n, tx, ty)) return false;
    int lo = 0, hi = n;
    if (p.skipsMargins) {
        const RowExtent& e = p.shape->rows[static_cast<size_t>(ty)];
        lo = std::clamp(e.first - tx, 0, n);
        hi = std::clamp(e.end - tx, lo, n);
    }
    if (lo < hi) p.rows.copied(target.pixel(x0 + lo, r), img.pixel(tx + lo, ty), hi - lo, p.mod);
    return true;
}

// An upright picture at its own size (a background, a sprite on whole pixels): its rows are
// copied texel for texel without working out each row's samples again. An opaque one drawn
// as it is becomes a plain copy, and its rows that follow on in both the picture and the
// target (a picture as wide as the target) one copy. False when the piece is not such a copy.
bool copyPiece(Image& target, const Piece& piece, int r0, int r1, const PreparedQuad& q) {
    const FixedMap& f = piece.map;
    if (!q.paint.image || !piece.upright || f.ux != (int64_t(1) << 32) || f.vx != 0 || f.uy != 0) return false;
    int x0, x1;
    if (!rowSpan(piece, r0, target.width, x0, x1)) return true;
    if (!q.paint.replaces) {
        for (int r = r0; r < r1; ++r)
            if (!copyRow(target, piece, r, x0, x1, q.paint)) drawRowPart(target, r, x0, 0, x1 - x0, piece, q);
        return true;
    }
    const Image& img = *q.paint.image;
    const size_t rowBytes = 4 * static_cast<size_t>(x1 - x0), stride = 4 * static_cast<size_t>(target.width);
    const bool wholeRows = rowBytes == stride && rowBytes == 4 * static_cast<size_t>(img.width);
    auto texelsOf = [&](int r) { return wholeTexels(img, f.u16(x0, r), f.v16(x0, r), x1 - x0); };
    for (int r = r0; r < r1;) {
        const uint8_t* src = texelsOf(r);
        if (!src) {
            drawRowPart(target, r, x0, 0, x1 - x0, piece, q);
            ++r;
            continue;
        }
        int end = r + 1;
        while (wholeRows && end < r1 && texelsOf(end) == src + (end - r) * stride) ++end;
        std::memcpy(target.pixel(x0, r), src, rowBytes * static_cast<size_t>(end - r));
        r = end;
    }
    return true;
}

// Walks a piece row by row over the rows [rowBegin, rowEnd).
void fillPiece(Image& target, const Piece& piece, int rowBegin, int rowEnd, const PreparedQuad& q) {
    int r0 = std::max(piece.r0, rowBegin);
    int r1 = std::min(piece.r1, rowEnd);
    if (r0 >= r1 || copyPiece(target, piece, r0, r1, q)) return;
    for (int r = r0, x0, x1; r < r1; ++r)
        if (rowSpan(piece, r, target.width, x0, x1)) drawRowPart(target, r, x0, 0, x1 - x0, piece, q);
}

}  // namespace

// Draws the pixels [from, from + n) of a row span of a textured quad that starts at pixel x0
// (dst points at pixel x0 + from), picking the cheapest exact sampler. Every pixel samples
// where it would in the whole span: stepped from the span's start.
void texturedSpan(uint8_t* dst, int x0, int from, int n, int y, const Paint& p, const FixedMap& f) {
    const Image& img = *p.image;
    auto [u, v, du, dv] = samplesOf(f, x0, y);
    u = static_cast<int32_t>(static_cast<uint32_t>(u) + static_cast<uint32_t>(du) * static_cast<uint32_t>(from));
    v = static_cast<int32_t>(static_cast<uint32_t>(v) + static_cast<uint32_t>(dv) * static_cast<uint32_t>(from));
    // Along a row that keeps to one pair of texel rows, the picture's empty margins are
    // skipped. Pixels keep the positions they have from the span's start, so the bytes are
    // those of the whole span.
    if (p.skipsMargins && dv == 0 && du > 0 && int64_t{u} + int64_t{du} * n < INT32_MAX) {
        Trim t = trimToExtent(rowsExtent(p.shape->rows.data(), img.height, v), img.width, u, du, n);
        if (t.lo >= t.hi) return;
        dst += 4 * static_cast<size_t>(t.lo);
        u = static_cast<int32_t>(static_cast<uint32_t>(u) + static_cast<uint32_t>(du) * static_cast<uint32_t>(t.lo));
        n = t.hi - t.lo;
    }
    if (f.vx == 0 && f.ux == (int64_t(1) << 32)) {
        // Whole texels along the row at the picture's own size: no filtering needed.
        if (const uint8_t* src = wholeTexels(img, u, v, n)) {
            if (p.replaces)
                std::memcpy(dst, src, 4 * static_cast<size_t>(n));
            else
                p.rows.copied(dst, src, n, p.mod);
            return;
        }
    }
    p.rows.filtered(dst, n, img, u, v, du, dv, p.mod);
}

void drawRowPart(Image& target, int r, int x0, int from, int to, const Piece& piece, const PreparedQuad& q) {
    uint8_t* dst = target.pixel(x0 + from, r);
    if (q.span)
        q.span(dst, x0, from, to - from, r, q.paint, piece.map);
    else
        spanSolid(dst, to - from, q.paint);
}

bool rowSpan(const Piece& piece, int r, int w, int& x0, int& x1) {
    double xl = piece.xl, xr = piece.xr;
    if (!piece.upright) {
        double yc = r + 0.5;
        xl = 1e300, xr = -1e300;
        for (int e = 0; e < piece.ne; ++e) {
            const Edge& edge = piece.edges[e];
            if (yc < edge.ya || yc > edge.yb) continue;
            double x = edge.x + yc * edge.dxdy;
            xl = std::min(xl, x);
            xr = std::max(xr, x);
        }
        if (xl > xr) return false;
    }
    x0 = std::max(firstCentre(xl), 0);
    x1 = std::min(firstCentre(xr), w);
    return x0 < x1;
}

void drawPrepared(Image& target, const PreparedQuad& q, int rowBegin, int rowEnd) {
    if (q.r1 <= rowBegin || q.r0 >= rowEnd) return;
    for (int i = 0; i < q.count; ++i) fillPiece(target, q.pieces[i], rowBegin, rowEnd, q);
}

}  // namespace fw::raster
