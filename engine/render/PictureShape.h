#pragma once
// What drawing needs to know of a picture's shape, worked out once when it is decoded: row by
// row, where it has nothing to draw (its empty margins are skipped) and where it is opaque
// (what it covers there is not drawn at all), and one box of opaque texels for pictures that
// are turned.
#include <cstdint>
#include <vector>

namespace fw {

struct Image;

// One row of a picture. Outside the columns [first, end) every texel is zero in all four
// channels (an empty row has first >= end); [opaqueFirst, opaqueEnd) is the row's longest run
// of fully opaque texels (none: opaqueFirst >= opaqueEnd).
struct RowExtent {
    int32_t first = 0;
    int32_t end = 0;
    int32_t opaqueFirst = 0;
    int32_t opaqueEnd = 0;
};

// The texels [x0, x1) × [y0, y1); empty when x0 >= x1 or y0 >= y1.
struct TexelBox {
    int32_t x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x0 >= x1 || y0 >= y1; }
};

struct PictureShape {
    std::vector<RowExtent> rows;  // one a row
    TexelBox opaqueBox;           // a large box of fully opaque texels (not always the largest)
};

// `allOpaque`: every texel is known to be opaque, which spares scanning for it.
PictureShape shapeOf(const Image& img, bool allOpaque);

}  // namespace fw
