#include "engine/render/Rasterizer.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <cstring>
#include <vector>

#include "engine/base/WorkerPool.h"
#include "engine/core/Director.h"
#include "engine/render/CoveredColumns.h"
#include "engine/render/PictureShape.h"
#include "engine/render/PixelOps.h"
#include "engine/render/Spans.h"

namespace fw {

namespace {

using namespace pixel;

// Texture positions are 32.32 fixed point per quad and row, 16.16 per pixel.
constexpr double kFix32 = 4294967296.0;

struct Pt {
    double x, y;
};

// The quad's mapping from target pixels to texels: u = ux * X + uy * Y + u0.
struct TexMap {
    double ux, uy, u0, vx, vy, v0;
};

// The picture, the colour factors and the blend of one quad.
struct Paint {
    const Image* image = nullptr;  // null: a solid colour
    uint32_t solid = 0;            // premultiplied, for solid quads
    Modulate mod;
    BlendMode blend = BlendMode::Alpha;
    RowKernels rows;                       // for pictures
    const PictureShape* shape = nullptr;   // the picture's
    bool skipsMargins = false;             // rows leave out the picture's empty margins
    bool replaces = false;                 // every texel opaque, drawn as it is: a plain copy
    // Opaque texels (or the solid colour) stay opaque: what is under them does not show.
    bool hides = false;
};

std::atomic<bool>& skipEmptyMargins() {
    static std::atomic<bool> on{true};
    return on;
}

std::atomic<HiddenPixels>& hiddenPixels() {
    static std::atomic<HiddenPixels> mode{HiddenPixels::SkippedWhereDeep};
    return mode;
}

// Clips a convex polygon against one half plane (keeps points where side(p) >= 0).
template <typename Side>
int clipAgainst(const Pt* in, int n, Pt* out, Side side) {
    int m = 0;
    for (int i = 0; i < n; ++i) {
        const Pt& a = in[i];
        const Pt& b = in[(i + 1) % n];
        double sa = side(a), sb = side(b);
        if (sa >= 0) out[m++] = a;
        if ((sa >= 0) != (sb >= 0)) {
            double t = sa / (sa - sb);
            out[m++] = {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
        }
    }
    return m;
}

// Clips a convex polygon to the rectangle [0, w] × [y0, y1]; returns the vertex count.
int clipToTarget(Pt* poly, int n, double w, double y0, double y1) {
    Pt tmp[16];
    n = clipAgainst(poly, n, tmp, [](const Pt& p) { return p.x; });
    n = clipAgainst(tmp, n, poly, [w](const Pt& p) { return w - p.x; });
    n = clipAgainst(poly, n, tmp, [y0](const Pt& p) { return p.y - y0; });
    n = clipAgainst(tmp, n, poly, [y1](const Pt& p) { return y1 - p.y; });
    return n;
}

// First pixel whose centre is at or right of `x` (pixel i covers centre i + 0.5), for x
// inside the target: ceil(x - ½), without a call to ceil on CPUs that lack rounding.
inline int firstCentre(double x) {
    double t = x - 0.5;
    int i = static_cast<int>(t);
    return i + (static_cast<double>(i) < t);
}

bool solveTexMap(const Pt p[3], const Pt t[3], TexMap& m) {
    double e1x = p[1].x - p[0].x, e1y = p[1].y - p[0].y;
    double e2x = p[2].x - p[0].x, e2y = p[2].y - p[0].y;
    double det = e1x * e2y - e1y * e2x;
    if (std::fabs(det) < 1e-9) return false;
    double du1 = t[1].x - t[0].x, du2 = t[2].x - t[0].x;
    double dv1 = t[1].y - t[0].y, dv2 = t[2].y - t[0].y;
    m.ux = (e2y * du1 - e1y * du2) / det;
    m.uy = (e1x * du2 - e2x * du1) / det;
    m.vx = (e2y * dv1 - e1y * dv2) / det;
    m.vy = (e1x * dv2 - e2x * dv1) / det;
    m.u0 = t[0].x - m.ux * p[0].x - m.uy * p[0].y;
    m.v0 = t[0].y - m.vx * p[0].x - m.vy * p[0].y;
    return true;
}

// The texture mapping rounded to fixed point, evaluated at pixel centres.
struct FixedMap {
    int64_t ux, uy, u0, vx, vy, v0;  // 32.32
    bool ok = true;
    FixedMap() : ux(0), uy(0), u0(0), vx(0), vy(0), v0(0) {}
    explicit FixedMap(const TexMap& m) {
        auto fix = [this](double v) -> int64_t {
            double s = v * kFix32;
            if (!(std::fabs(s) < 4.0e18)) {
                ok = false;
                return 0;
            }
            return std::llround(s);
        };
        ux = fix(m.ux);
        uy = fix(m.uy);
        vx = fix(m.vx);
        vy = fix(m.vy);
        // At the centre of pixel (0, 0).
        u0 = fix(m.u0 + 0.5 * m.ux + 0.5 * m.uy);
        v0 = fix(m.v0 + 0.5 * m.vx + 0.5 * m.vy);
    }
    int32_t u16(int x, int y) const { return static_cast<int32_t>((u0 + ux * x + uy * y) >> 16); }
    int32_t v16(int x, int y) const { return static_cast<int32_t>((v0 + vx * x + vy * y) >> 16); }
};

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

// Where a row span's samples start (at its first pixel) and how they step.
struct SpanSamples {
    int32_t u, v, du, dv;
};
SpanSamples samplesOf(const FixedMap& f, int x0, int y) {
    return {f.u16(x0, y), f.v16(x0, y), static_cast<int32_t>(f.ux >> 16), static_cast<int32_t>(f.vx >> 16)};
}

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
        int32_t uu = u - 0x8000, vv = v - 0x8000;
        int tx = uu >> 16, ty = vv >> 16;
        if ((uu & 0xFF00) == 0 && (vv & 0xFF00) == 0 && ty >= 0 && ty < img.height && tx >= 0 &&
            tx + n <= img.width) {
            const size_t stride = static_cast<size_t>(img.width) * 4;
            const uint8_t* src = img.rgba.data() + stride * ty + 4 * static_cast<size_t>(tx);
            if (p.replaces)
                std::memcpy(dst, src, 4 * static_cast<size_t>(n));
            else
                p.rows.copied(dst, src, n, p.mod);
            return;
        }
    }
    p.rows.filtered(dst, n, img, u, v, du, dv, p.mod);
}

using SpanFn = void (*)(uint8_t*, int, int, int, int, const Paint&, const FixedMap&);

// One convex piece of a quad, clipped to the target: its edges, the rows it touches and
// its texture mapping. Worked out once per frame and shared by every band.
struct Edge {
    double ya, yb, x, dxdy;
};
struct Piece {
    Edge edges[8];  // a triangle or parallelogram clipped by four sides has at most 8
    int ne = 0;
    int r0 = 0, r1 = 0;
    // Only upright edges (an upright rectangle): every row spans the same columns.
    bool upright = false;
    double xl = 0, xr = 0;
    int colMin = 0, colMax = 0;  // no row of it has pixels outside [colMin, colMax)
    FixedMap map;
};

// A quad ready to draw: paint, span routine and up to two pieces.
struct PreparedQuad {
    Paint paint;
    SpanFn span = nullptr;  // null: a solid colour
    Piece pieces[2];
    int count = 0;
    int r0 = 0, r1 = 0;  // rows of all pieces
    double work = 0;     // pixels touched, weighted by what each costs
};

// The frame's quads, worked out once and drawn band by band.
struct PreparedList {
    std::vector<PreparedQuad> quads;
    double work = 0;
};

// Builds a piece from a polygon in target pixels (already clipped); false when it covers no row.
bool makePiece(const Pt* poly, int n, Piece& piece) {
    if (n < 3) return false;
    double ymin = poly[0].y, ymax = poly[0].y, xmin = poly[0].x, xmax = poly[0].x;
    for (int i = 1; i < n; ++i) {
        ymin = std::min(ymin, poly[i].y);
        ymax = std::max(ymax, poly[i].y);
        xmin = std::min(xmin, poly[i].x);
        xmax = std::max(xmax, poly[i].x);
    }
    // A pixel wider each side: a row's edge crossings are worked out apart from the corners
    // and may round past them.
    piece.colMin = std::max(firstCentre(xmin) - 1, 0);
    piece.colMax = firstCentre(xmax) + 1;
    piece.r0 = firstCentre(ymin);
    piece.r1 = firstCentre(ymax);
    if (piece.r0 >= piece.r1) return false;
    piece.ne = 0;
    for (int i = 0; i < n && piece.ne < 8; ++i) {
        Pt a = poly[i], b = poly[(i + 1) % n];
        if (a.y == b.y) continue;
        if (a.y > b.y) std::swap(a, b);
        double dxdy = (b.x - a.x) / (b.y - a.y);
        piece.edges[piece.ne++] = {a.y, b.y, a.x - a.y * dxdy, dxdy};
    }
    // Upright edges run from the piece's top to its bottom, so each row meets them all.
    piece.upright = piece.ne > 0;
    piece.xl = 1e300, piece.xr = -1e300;
    for (int e = 0; e < piece.ne; ++e) {
        piece.upright = piece.upright && piece.edges[e].dxdy == 0;
        piece.xl = std::min(piece.xl, piece.edges[e].x);
        piece.xr = std::max(piece.xr, piece.edges[e].x);
    }
    return true;
}

// The pixels [from, to) of the span of row r that starts at pixel x0.
void drawRowPart(Image& target, int r, int x0, int from, int to, const Piece& piece, const PreparedQuad& q) {
    uint8_t* dst = target.pixel(x0 + from, r);
    if (q.span)
        q.span(dst, x0, from, to - from, r, q.paint, piece.map);
    else
        spanSolid(dst, to - from, q.paint);
}

// The columns [x0, x1) of a piece's row r (of a target w pixels wide); false when none.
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

// Walks a piece row by row over the rows [rowBegin, rowEnd).
// Where row r's pixels [x0, x1) of an opaque picture at its own size on whole pixels come
// from, or null when the row is not a plain copy of texels inside the picture.
const uint8_t* copiedTexels(const Piece& piece, const Image& img, int r, int x0, int x1) {
    int32_t uu = piece.map.u16(x0, r) - 0x8000, vv = piece.map.v16(x0, r) - 0x8000;
    int tx = uu >> 16, ty = vv >> 16;
    if ((uu & 0xFF00) != 0 || (vv & 0xFF00) != 0 || ty < 0 || ty >= img.height || tx < 0 || tx + (x1 - x0) > img.width)
        return nullptr;
    return img.pixel(tx, ty);
}

// An upright opaque picture at its own size (a background, mostly): its rows are copied
// without the row routines, and rows that follow on in both the picture and the target
// (a picture as wide as the target) in one go. False when the piece is not such a copy.
bool copyPiece(Image& target, const Piece& piece, int r0, int r1, const PreparedQuad& q) {
    const FixedMap& f = piece.map;
    if (!q.paint.replaces || !piece.upright || f.ux != (int64_t(1) << 32) || f.vx != 0 || f.uy != 0) return false;
    int x0, x1;
    if (!rowSpan(piece, r0, target.width, x0, x1)) return true;
    const Image& img = *q.paint.image;
    const size_t rowBytes = 4 * static_cast<size_t>(x1 - x0), stride = 4 * static_cast<size_t>(target.width);
    const bool wholeRows = rowBytes == stride && rowBytes == 4 * static_cast<size_t>(img.width);
    for (int r = r0; r < r1;) {
        const uint8_t* src = copiedTexels(piece, img, r, x0, x1);
        if (!src) {
            drawRowPart(target, r, x0, 0, x1 - x0, piece, q);
            ++r;
            continue;
        }
        int end = r + 1;
        while (wholeRows && end < r1 && copiedTexels(piece, img, end, x0, x1) == src + (end - r) * stride) ++end;
        std::memcpy(target.pixel(x0, r), src, rowBytes * static_cast<size_t>(end - r));
        r = end;
    }
    return true;
}

void fillPiece(Image& target, const Piece& piece, int rowBegin, int rowEnd, const PreparedQuad& q) {
    int r0 = std::max(piece.r0, rowBegin);
    int r1 = std::min(piece.r1, rowEnd);
    if (r0 >= r1 || copyPiece(target, piece, r0, r1, q)) return;
    for (int r = r0, x0, x1; r < r1; ++r)
        if (rowSpan(piece, r, target.width, x0, x1)) drawRowPart(target, r, x0, 0, x1 - x0, piece, q);
}

Paint makePaint(const DrawQuad& q) {
    Paint p;
    p.blend = q.blend;
    uint32_t a = q.color.a;
    if (q.texture) {
        p.image = &q.texture->pixels();
        p.shape = &q.texture->shape();
        p.skipsMargins = skipEmptyMargins().load(std::memory_order_relaxed);
        p.mod = Modulate::of(q.color);
        p.replaces = q.texture->opaque && p.mod.kind == ModKind::None && q.blend == BlendMode::Alpha;
    } else {
        p.solid = pack(div255(q.color.r * a), div255(q.color.g * a), div255(q.color.b * a), a);
    }
    // Alpha 255 over anything is itself; a tint leaves alpha as it is unless it fades.
    p.hides = q.blend == BlendMode::Alpha && a == 255;
    return p;
}

// Works out a quad's pieces; false when it draws nothing.
bool prepareQuad(const DrawQuad& q, int targetW, int targetH, SpanPath path, PreparedQuad& out) {
    out.count = 0;
    if (q.color.a == 0) return false;
    const double h = targetH, w = targetW;
    // Target pixels: x as in the world, y down from the top row.
    Pt p[4];
    double xmin = 1e300, xmax = -1e300, ymin = 1e300, ymax = -1e300;
    for (int i = 0; i < 4; ++i) {
        p[i] = {q.corners[i].x, h - q.corners[i].y};
        if (!std::isfinite(p[i].x) || !std::isfinite(p[i].y)) return false;
        xmin = std::min(xmin, p[i].x);
        xmax = std::max(xmax, p[i].x);
        ymin = std::min(ymin, p[i].y);
        ymax = std::max(ymax, p[i].y);
    }
    if (xmax <= 0 || xmin >= w || ymax <= 0 || ymin >= h) return false;

    out.paint = makePaint(q);
    const Image* img = out.paint.image;
    if (img && (img->width <= 0 || img->height <= 0)) return false;
    out.span = nullptr;
    if (img) {
        out.paint.rows = rowKernels(path, q.blend, out.paint.mod.kind);
        out.span = texturedSpan;
    }

    // The quad as two triangles (bl, br, tl) and (tr, tl, br); a parallelogram maps both
    // the same way and is drawn as one polygon.
    Pt t[4];
    for (int i = 0; i < 4; ++i)
        t[i] = {img ? q.uv[i].x * img->width : 0.0, img ? q.uv[i].y * img->height : 0.0};
    auto nearlyEqual = [](double a, double b) { return std::fabs(a - b) <= 1e-3; };
    bool parallelogram = nearlyEqual(p[0].x + p[3].x, p[1].x + p[2].x) &&
                         nearlyEqual(p[0].y + p[3].y, p[1].y + p[2].y) &&
                         nearlyEqual(t[0].x + t[3].x, t[1].x + t[2].x) &&
                         nearlyEqual(t[0].y + t[3].y, t[1].y + t[2].y);

    auto addPiece = [&](const Pt* corners, int n, const Pt tri[3], const Pt tex[3]) {
        Piece& piece = out.pieces[out.count];
        if (img) {
            TexMap m;
            if (!solveTexMap(tri, tex, m)) return;
            piece.map = FixedMap(m);
            if (!piece.map.ok) return;
        }
        Pt poly[16];
        for (int i = 0; i < n; ++i) poly[i] = corners[i];
        // Clipped to the whole target, never to a band, so that every band sees the same
        // edges and a band's rows come out as when drawing the whole target.
        int m = clipToTarget(poly, n, w, 0, h);
        if (makePiece(poly, m, piece)) ++out.count;
    };
    if (parallelogram) {
        Pt outline[4] = {p[0], p[1], p[3], p[2]};
        addPiece(outline, 4, p, t);
    } else {
        Pt a[3] = {p[0], p[1], p[2]}, ta[3] = {t[0], t[1], t[2]};
        Pt b[3] = {p[3], p[2], p[1]}, tb[3] = {t[3], t[2], t[1]};
        addPiece(a, 3, a, ta);
        addPiece(b, 3, b, tb);
    }
    if (out.count == 0) return false;
    out.r0 = out.pieces[0].r0;
    out.r1 = out.pieces[0].r1;
    for (int i = 1; i < out.count; ++i) {
        out.r0 = std::min(out.r0, out.pieces[i].r0);
        out.r1 = std::max(out.r1, out.pieces[i].r1);
    }
    // A scaled or turned picture costs about ten times one at its own size or a solid fill
    // (measured with the AVX2 rows). Its own size is as the rows see it: one texel a pixel
    // along the row to 16 bits of fraction.
    double cols = std::min(xmax, w) - std::max(xmin, 0.0);
    const FixedMap& f = out.pieces[0].map;
    bool filtered = img && !((f.vx >> 16) == 0 && (f.ux >> 16) == 0x10000);
    out.work = cols * (out.r1 - out.r0) * (filtered ? 10.0 : 1.0);
    return true;
}

void drawPrepared(Image& target, const PreparedQuad& q, int rowBegin, int rowEnd) {
    if (q.r1 <= rowBegin || q.r0 >= rowEnd) return;
    for (int i = 0; i < q.count; ++i) fillPiece(target, q.pieces[i], rowBegin, rowEnd, q);
}

// ---- Leaving out what opaque pixels drawn later hide

// Narrows the steps [lo, hi] to those k where p + k·dp lies in [a, b]. Estimated in floating
// point: the caller checks the ends it gets exactly.
void keepSamplesIn(int64_t p, int64_t dp, int64_t a, int64_t b, int64_t& lo, int64_t& hi) {
    if (dp == 0) {
        if (p < a || p > b) hi = lo - 1;
        return;
    }
    double ka = static_cast<double>(a - p) / static_cast<double>(dp);
    double kb = static_cast<double>(b - p) / static_cast<double>(dp);
    if (dp < 0) std::swap(ka, kb);
    // Held to the steps first, so that converting them cannot overflow; truncating then
    // rounds towards the steps' inside, as ceil and floor would (without their calls).
    ka = std::clamp(ka, static_cast<double>(lo - 1), static_cast<double>(hi + 1));
    kb = std::clamp(kb, static_cast<double>(lo - 1), static_cast<double>(hi + 1));
    int64_t a0 = static_cast<int64_t>(ka), b0 = static_cast<int64_t>(kb);
    lo = std::max(lo, a0 + (static_cast<double>(a0) < ka));
    hi = std::min(hi, b0 - (static_cast<double>(b0) > kb));
}

// The pixels [lo, hi) of a span of n pixels whose four texels all lie in `box`: each sample
// blends texels x and x + 1 with x = (u - ½) >> 16 (and so down), so they do when that x is
// in [box.x0, box.x1 - 2]. Exact: the ends found are checked, and the pixels between two
// pixels that pass pass too.
struct Columns {
    int lo = 0, hi = 0;
};
Columns samplesInside(const SpanSamples& s, int n, const TexelBox& box) {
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
    keepSamplesIn(s.u, s.du, ua, ub, lo, hi);
    keepSamplesIn(s.v, s.dv, va, vb, lo, hi);
    // Rounding may have let in a pixel at either end, never more.
    for (int i = 0; i < 2 && lo <= hi && !inside(lo); ++i) ++lo;
    for (int i = 0; i < 2 && lo <= hi && !inside(hi); ++i) --hi;
    if (lo > hi || !inside(lo) || !inside(hi)) return {};
    return {static_cast<int>(lo), static_cast<int>(hi + 1)};
}

// The pixels [lo, hi) of a piece's row span x0 .. x0 + n (as offsets from x0) that come out
// opaque whatever is under them.
Columns opaquePart(const PreparedQuad& q, const Piece& piece, int r, int x0, int n) {
    const Paint& p = q.paint;
    if (!p.hides) return {};
    if (!p.image) return {0, n};
    const SpanSamples s = samplesOf(piece.map, x0, r);
    const PictureShape& shape = *p.shape;
    if (s.dv != 0) return samplesInside(s, n, shape.opaqueBox);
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
    return samplesInside(s, n, {first, y, end, y + 2});
}

// What a band's rows need while they are drawn; one set a thread, kept between frames.
struct BandScratch {
    // The pieces over the band in drawing order, with what each row asks first at hand.
    struct BandPiece {
        int r0, r1, colMin, colMax;
        const PreparedQuad* quad;
        const Piece* piece;
    };
    std::vector<BandPiece> pieces;
    // What is left to draw of a row: the pixels [from, to) of a span starting at x0.
    struct Part {
        const BandPiece* piece;
        int x0, from, to;
    };
    std::vector<Part> parts;  // last first
    CoveredColumns covered;
};

BandScratch& bandScratch() {
    thread_local BandScratch s;
    return s;
}

// Draws rows [rowBegin, rowEnd) one at a time: a row's spans are looked at from the last
// back, each keeping only the columns that no opaque pixel drawn after it covers, and what is
// kept is drawn in order. The bytes are those of drawing every quad whole.
void drawBandLeavingOutHidden(Image& target, const PreparedList& prepared, int rowBegin, int rowEnd) {
    BandScratch& s = bandScratch();
    s.pieces.clear();
    for (const PreparedQuad& q : prepared.quads) {
        if (q.r1 <= rowBegin || q.r0 >= rowEnd) continue;
        for (int i = 0; i < q.count; ++i) {
            const Piece& p = q.pieces[i];
            if (p.r1 > rowBegin && p.r0 < rowEnd)
                s.pieces.push_back({p.r0, p.r1, p.colMin, std::min(p.colMax, target.width), &q, &p});
        }
    }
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
            Columns o = opaquePart(*bp.quad, *bp.piece, r, x0, x1 - x0);
            s.covered.add(x0 + o.lo, x0 + o.hi);
        }
        for (auto it = s.parts.rbegin(); it != s.parts.rend(); ++it)
            drawRowPart(target, r, it->x0, it->from, it->to, *it->piece->piece, *it->piece->quad);
    }
}

// Weighted pixels worth a thread: about 20 us of drawing, well above what handing a helper
// its share costs (a few microseconds, helpers look for work a while before they park);
// below this a frame is drawn on the calling thread alone.
constexpr double kWorkPerThread = 60000;
// Rows of a band drawn on one thread: 32 rows of a 1024-pixel frame are 128 KB.
constexpr int kRowsPerBand = 32;
// Frames with more quads than this work out their quads on several threads too.
constexpr int kQuadsPerSetupTask = 128;

void prepareList(const DrawList& list, size_t first, int w, int h, int threads, PreparedList& out) {
    const auto& quads = list.quads();
    size_t n = quads.size() > first ? quads.size() - first : 0;
    std::vector<PreparedQuad> all(n);
    std::vector<char> kept(n, 0);
    const SpanPath path = spanPath();
    int tasks = static_cast<int>((n + kQuadsPerSetupTask - 1) / kQuadsPerSetupTask);
    WorkerPool::shared().parallelFor(tasks, threads, [&](int task) {
        size_t end = std::min(n, static_cast<size_t>(task + 1) * kQuadsPerSetupTask);
        for (size_t i = static_cast<size_t>(task) * kQuadsPerSetupTask; i < end; ++i)
            kept[i] = prepareQuad(quads[first + i], w, h, path, all[i]);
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
    WorkerPool::shared().parallelFor(bands, threads, [&](int b) {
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
    if (prepareQuad(q, target_.width, target_.height, spanPath(), prepared)) drawPrepared(target_, prepared, rowBegin, rowEnd);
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
