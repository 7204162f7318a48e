#pragma once
// Drawing a band while leaving out what opaque pixels drawn later cover. The rasterizer's
// own part.
#include <cstdint>
#include <span>

#include "engine/render/PreparedQuad.h"

namespace fw::raster {

// The quads given are those over the rows, in drawing order (a frame's, or a band's share).
//
// Draws rows [rowBegin, rowEnd) one at a time: a row's spans are looked at from the last
// back, each keeping only the columns that no opaque pixel drawn after it covers, and what is
// kept is drawn in order. The bytes are those of drawing every quad whole.
void drawBandLeavingOutHidden(Image& target, std::span<const PreparedQuad* const> quads, int rowBegin, int rowEnd);

// Fills rows [rowBegin, rowEnd) with `color` (premultiplied) where no opaque pixel of the
// list's wide opaque pictures and solid fills will be: what drawing the list then gives is
// that of a whole clear first. Other quads are not looked at: they spare less of a row than
// asking costs.
void clearWhereShown(Image& target, std::span<const PreparedQuad* const> quads, uint32_t color, int rowBegin,
                     int rowEnd);

}  // namespace fw::raster
