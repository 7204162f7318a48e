/*
 * Collects the director's current frame into a draw list, renders it, and scales the result to
 * another size by nearest pixel.
 */
#include "app/embed/FrameReadback.h"

#include <algorithm>
#include <cstring>

#include "engine/core/Director.h"
#include "engine/render/DrawList.h"

namespace fw::embed {

const Image& FrameReadback::draw() {
    DrawList list;
    Director::getInstance()->collectFrame(list);
    // Drawn over opaque black, so premultiplied and straight alpha are the same bytes.
    return renderer_.render(list);
}

void FrameReadback::stretch(const Image& frame, int width, int height, std::vector<uint8_t>& out) {
    out.resize(static_cast<size_t>(width) * height * 4);
    if (frame.width <= 0 || frame.height <= 0) {
        std::fill(out.begin(), out.end(), 0);
        return;
    }
    std::vector<int> columns(width);
    // Worked out once for all rows. From 1024 to 2048 wide, x = 3 reads column 1 and the last x,
    // 2047, reads 1023, so no read passes the edge.
    for (int x = 0; x < width; ++x) columns[x] = static_cast<int>(static_cast<int64_t>(x) * frame.width / width);
    for (int y = 0; y < height; ++y) {
        const int row = static_cast<int>(static_cast<int64_t>(y) * frame.height / height);
        uint8_t* dst = &out[static_cast<size_t>(y) * width * 4];
        for (int x = 0; x < width; ++x) std::memcpy(dst + x * 4, frame.pixel(columns[x], row), 4);
    }
}

}  // namespace fw::embed
