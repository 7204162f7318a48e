#pragma once
// The director's current frame as the host reads it back: drawn at the design size and,
// when the host asks, stretched over its window as the exact-fit view does.
#include <cstdint>
#include <vector>

#include "engine/render/FrameRenderer.h"

namespace fw::embed {

class FrameReadback {
public:
    // The frame at the design size.
    const Image& draw();
    // `frame` stretched to width × height (nearest pixel) into `out`.
    static void stretch(const Image& frame, int width, int height, std::vector<uint8_t>& out);

private:
    FrameRenderer renderer_;
};

}  // namespace fw::embed
