#pragma once
// A quad worked out once a frame for drawing, shared by every band: its paint (picture,
// colour factors, blend, row routines), its convex pieces clipped to the target with their
// edges and texture mapping, and the routines that draw a piece's rows. The rasterizer's
// own parts.
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Image.h"
#include "engine/render/PictureShape.h"
#include "engine/render/PixelOps.h"
#include "engine/render/Spans.h"

namespace fw::raster {

// Texture positions are 32.32 fixed point per quad and row, 16.16 per pixel.
inline constexpr double kFix32 = 4294967296.0;

// The quad's mapping from target pixels to texels: u = ux * X + uy * Y + u0.
struct TexMap {
    double ux, uy, u0, vx, vy, v0;
};

// First pixel whose centre is at or right of `x` (pixel i covers centre i + 0.5), for x
// inside the target: ceil(x - ½), without a call to ceil on CPUs that lack rounding.
inline int firstCentre(double x) {
    double t = x - 0.5;
    int i = static_cast<int>(t);
    return i + (static_cast<double>(i) < t);
}

// std::llround for |s| < 2^62, without a call into the maths library: below 2^52 the
// fraction s − trunc(s) is exact, above it every double is whole.
inline int64_t roundHalfAway(double s) {
    int64_t whole = static_cast<int64_t>(s);
    double fraction = s - static_cast<double>(whole);
    return whole + (fraction >= 0.5) - (fraction <= -0.5);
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
            return roundHalfAway(s);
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

// The picture, the colour factors and the blend of one quad.
struct Paint {
    const Image* image = nullptr;  // null: a solid colour
    uint32_t solid = 0;            // premultiplied, for solid quads
    pixel::Modulate mod;
    BlendMode blend = BlendMode::Alpha;
    pixel::RowKernels rows;               // for pictures
    const PictureShape* shape = nullptr;  // the picture's
    bool skipsMargins = false;            // rows leave out the picture's empty margins
    bool opaquePicture = false;           // every texel opaque
    bool replaces = false;                // every texel opaque, drawn as it is: a plain copy
    // Opaque texels (or the solid colour) stay opaque: what is under them does not show.
    bool hides = false;
};

// Where a row span's samples start (at its first pixel) and how they step.
struct SpanSamples {
    int32_t u, v, du, dv;
};
inline SpanSamples samplesOf(const FixedMap& f, int x0, int y) {
    return {f.u16(x0, y), f.v16(x0, y), static_cast<int32_t>(f.ux >> 16), static_cast<int32_t>(f.vx >> 16)};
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

// The frame's quads, worked out once and drawn band by band: those that draw something, in
// drawing order, pointing into set-up storage that the drawing thread keeps from frame to
// frame.
struct PreparedList {
    std::vector<const PreparedQuad*> quads;
    double work = 0;
};

// Works out a quad's pieces for a targetW × targetH target; false when it draws nothing.
// Everything drawing reads of `out` is set anew, so `out` may hold an earlier quad.
// `skipsMargins`: its rows leave out the picture's empty margins.
bool prepareQuad(const DrawQuad& q, int targetW, int targetH, SpanPath path, bool skipsMargins, PreparedQuad& out);

// The columns [x0, x1) of a piece's row r (of a target w pixels wide); false when none.
bool rowSpan(const Piece& piece, int r, int w, int& x0, int& x1);
// The pixels [from, to) of the span of row r that starts at pixel x0.
void drawRowPart(Image& target, int r, int x0, int from, int to, const Piece& piece, const PreparedQuad& q);
// The quad's rows among [rowBegin, rowEnd), piece after piece.
void drawPrepared(Image& target, const PreparedQuad& q, int rowBegin, int rowEnd);
// The row routine of pictures (see PreparedQuad::span).
void texturedSpan(uint8_t* dst, int x0, int from, int n, int y, const Paint& p, const FixedMap& f);

}  // namespace fw::raster
