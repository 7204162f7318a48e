#include "engine/render/PictureShape.h"

#include <algorithm>
#include <cstring>

#include "engine/render/Image.h"

namespace fw {

namespace {

constexpr uint64_t kAlphas = 0xFF000000FF000000ull;  // the alpha bytes of two texels

bool zeroTexel(const uint8_t* row, int x) {
    uint32_t v;
    std::memcpy(&v, row + 4 * static_cast<size_t>(x), 4);
    return v == 0;
}

// The longest run of texels of alpha 255 in [first, end) of a row. Runs of eight opaque or
// eight clear texels are passed over at once: pictures are mostly one or the other.
void longestOpaqueRun(const uint8_t* row, int first, int end, RowExtent& out) {
    int best = 0, start = -1;
    auto close = [&](int x) {
        if (start >= 0 && x - start > best) {
            best = x - start;
            out.opaqueFirst = start;
            out.opaqueEnd = x;
        }
        start = -1;
    };
    int x = first;
    while (x < end) {
        if (x + 8 <= end) {
            uint64_t v[4];
            std::memcpy(v, row + 4 * static_cast<size_t>(x), sizeof v);
            if (((v[0] & v[1] & v[2] & v[3]) & kAlphas) == kAlphas) {
                if (start < 0) start = x;
                x += 8;
                continue;
            }
            if (((v[0] | v[1] | v[2] | v[3]) & kAlphas) == 0) {
                close(x);
                x += 8;
                continue;
            }
        }
        if (row[4 * static_cast<size_t>(x) + 3] == 255) {
            if (start < 0) start = x;
        } else {
            close(x);
        }
        ++x;
    }
    close(end);
}

// A large box inside the rows' opaque runs: for each top row (every few rows in tall
// pictures), the tallest boxes under it, kept while they can still beat the best so far.
TexelBox boxInRuns(const std::vector<RowExtent>& rows) {
    const int h = static_cast<int>(rows.size());
    const int step = std::max(1, h / 128);
    TexelBox best;
    long bestArea = 0;
    for (int top = 0; top < h; top += step) {
        int lo = rows[static_cast<size_t>(top)].opaqueFirst, hi = rows[static_cast<size_t>(top)].opaqueEnd;
        for (int bottom = top; bottom < h && lo < hi; ++bottom) {
            lo = std::max(lo, rows[static_cast<size_t>(bottom)].opaqueFirst);
            hi = std::min(hi, rows[static_cast<size_t>(bottom)].opaqueEnd);
            if (lo >= hi) break;
            long area = static_cast<long>(hi - lo) * (bottom - top + 1);
            if (area > bestArea) {
                bestArea = area;
                best = {lo, top, hi, bottom + 1};
            }
            if (static_cast<long>(hi - lo) * (h - top) <= bestArea) break;
        }
    }
    return best;
}

}  // namespace

PictureShape shapeOf(const Image& img, bool allOpaque) {
    PictureShape shape;
    shape.rows.resize(static_cast<size_t>(std::max(img.height, 0)));
    if (allOpaque) {
        for (RowExtent& r : shape.rows) r = {0, img.width, 0, img.width};
        shape.opaqueBox = {0, 0, img.width, img.height};
        return shape;
    }
    for (int y = 0; y < img.height; ++y) {
        const uint8_t* row = img.pixel(0, y);
        RowExtent& r = shape.rows[static_cast<size_t>(y)];
        int first = 0, end = img.width;
        while (first < end && zeroTexel(row, first)) ++first;
        while (end > first && zeroTexel(row, end - 1)) --end;
        r.first = first;
        r.end = end;
        longestOpaqueRun(row, first, end, r);
    }
    shape.opaqueBox = boxInRuns(shape.rows);
    return shape;
}

}  // namespace fw
