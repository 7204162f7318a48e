#include "engine/render/PreparedQuad.h"

#include <algorithm>
#include <cmath>

#include "engine/render/TextureCache.h"

namespace fw::raster {

namespace {

using namespace pixel;

struct Pt {
    double x, y;
};

// Clips a convex polygon against one half plane (keeps points where side(p) >= 0).
template <typename Side>
int clipAgainst(const Pt* in, int n, Pt* out, Side side) {
    int m = 0;
    for (int i = 0; i < n; ++i) {
        const Pt& a = in[i];
        const Pt& b = in[i + 1 == n ? 0 : i + 1];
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
    // Inside already (most sprites): clipping would keep every corner as it is.
    bool inside = true;
    for (int i = 0; i < n; ++i)
        inside = inside && poly[i].x >= 0 && w - poly[i].x >= 0 && poly[i].y - y0 >= 0 && y1 - poly[i].y >= 0;
    if (inside) return n;
    Pt tmp[16];
    n = clipAgainst(poly, n, tmp, [](const Pt& p) { return p.x; });
    n = clipAgainst(tmp, n, poly, [w](const Pt& p) { return w - p.x; });
    n = clipAgainst(poly, n, tmp, [y0](const Pt& p) { return p.y - y0; });
    n = clipAgainst(tmp, n, poly, [y1](const Pt& p) { return y1 - p.y; });
    return n;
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
        Pt a = poly[i], b = poly[i + 1 == n ? 0 : i + 1];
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

Paint makePaint(const DrawQuad& q, bool skipsMargins) {
    Paint p;
    p.blend = q.blend;
    uint32_t a = q.color.a;
    if (q.texture) {
        p.image = &q.texture->pixels();
        p.shape = &q.texture->shape();
        p.skipsMargins = skipsMargins;
        p.mod = Modulate::of(q.color);
        p.opaquePicture = q.texture->opaque;
        p.replaces = p.opaquePicture && p.mod.kind == ModKind::None && q.blend == BlendMode::Alpha;
    } else {
        p.solid = pack(div255(q.color.r * a), div255(q.color.g * a), div255(q.color.b * a), a);
    }
    // Alpha 255 over anything is itself; a tint leaves alpha as it is unless it fades.
    p.hides = q.blend == BlendMode::Alpha && a == 255;
    return p;
}

}  // namespace

bool prepareQuad(const DrawQuad& q, int targetW, int targetH, SpanPath path, bool skipsMargins, PreparedQuad& out) {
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

    out.paint = makePaint(q, skipsMargins);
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
        piece.map = FixedMap();  // what a solid piece has, whatever the piece held before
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

}  // namespace fw::raster
