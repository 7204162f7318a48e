#include "app/embed/FrameReadback.h"

#include <algorithm>
#include <cstring>

#include "engine/base/WorkerPool.h"
#include "engine/core/Director.h"
#include "engine/render/DrawList.h"

namespace fw::embed {

const Image& FrameReadback::draw() {
    DrawList list;
    Director::getInstance()->collectFrame(list);
    // Drawn over opaque black, so premultiplied and straight alpha are the same bytes.
    return renderer_.render(list);
}

Box FrameReadback::placement(int frameWidth, int frameHeight, int width, int height, bool letterbox) {
    if (!letterbox || frameWidth <= 0 || frameHeight <= 0) return {0, 0, width, height};
    // The largest box of the frame's shape that fits, centred.
    const int64_t byWidth = static_cast<int64_t>(width) * frameHeight,
                  byHeight = static_cast<int64_t>(height) * frameWidth;
    Box box;
    if (byWidth <= byHeight) {
        box.width = width;
        box.height = static_cast<int>(std::max<int64_t>(1, (byWidth + frameWidth / 2) / frameWidth));
    } else {
        box.height = height;
        box.width = static_cast<int>(std::max<int64_t>(1, (byHeight + frameHeight / 2) / frameHeight));
    }
    box.x = (width - box.width) / 2;
    box.y = (height - box.height) / 2;
    return box;
}

void FrameReadback::place(const Image& frame, const Box& box, int width, int height, uint8_t* out) {
    if (box.width == frame.width && box.height == frame.height && width == frame.width && height == frame.height &&
        box.x == 0 && box.y == 0) {
        // The design-size frame: one copy, too quick to share out.
        std::memcpy(out, frame.rgba.data(), frame.rgba.size());
        return;
    }
    const PixelTarget target{out, width, height, static_cast<size_t>(width) * 4, false};
    stretch_.draw(frame, {box.x, box.y, box.width, box.height}, target, true, WorkerPool::defaultThreads());
}

}  // namespace fw::embed
