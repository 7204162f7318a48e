#pragma once
// The rasterizer's row routines, in three forms that give the same bytes: plain C++, SSE2
// and AVX2. Drawing uses the fastest one the CPU has (chosen at run time); tests and the
// benchmark can ask for another to compare them.
#include <cstdint>

#include "engine/render/DrawList.h"
#include "engine/render/Image.h"
#include "engine/render/PixelOps.h"

namespace fw {

enum class SpanPath { Plain, Sse2, Avx2 };

// Whether this build and this CPU can run a path.
bool spanPathAvailable(SpanPath path);
// The path drawing uses now (the best available unless set).
SpanPath spanPath();
// Picks the path for drawing from now on (an unavailable one is ignored); main thread,
// between frames.
void setSpanPath(SpanPath path);
const char* spanPathName(SpanPath path);

namespace pixel {

// A row of a scaled, turned or skewed picture: bilinear samples at 16.16 texel positions
// (u, v), stepped by (du, dv) a pixel, modulated and blended onto n pixels at dst.
using FilteredRow = void (*)(uint8_t* dst, int n, const Image& img, int32_t u, int32_t v, int32_t du, int32_t dv,
                             const Modulate& m);
// A row of a picture at its own size on whole pixels: texel for texel.
using CopiedRow = void (*)(uint8_t* dst, const uint8_t* src, int n, const Modulate& m);

struct RowKernels {
    FilteredRow filtered = nullptr;
    CopiedRow copied = nullptr;
};

RowKernels rowKernels(SpanPath path, BlendMode blend, ModKind kind);
// The AVX2 routines (built for AVX2 whatever the compiler's default; call only when the CPU
// has it).
RowKernels avx2RowKernels(BlendMode blend, ModKind kind);

}  // namespace pixel
}  // namespace fw
