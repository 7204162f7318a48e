#pragma once
// The director's current frame as the host reads it back: drawn at the design size and,
// when the host asks, drawn over its window at a placement (the whole window, or a 4:3 box
// inside black bars), filtered, straight into the host's buffer.
#include <cstdint>
#include <vector>

#include "backends/sdl/FrameStretch.h"
#include "engine/core/FrameRenderer.h"

namespace fw::embed {

// A box of window pixels.
struct Box {
    int x = 0, y = 0, width = 0, height = 0;
};

class FrameReadback {
public:
    // The frame at the design size.
    const Image& draw();
    // `frame` scaled (bilinear, FrameStretch.h's rule) onto `box` of a width × height RGBA
    // window at `out`, opaque black around it; the rows are shared out over the worker pool.
    void place(const Image& frame, const Box& box, int width, int height, uint8_t* out);
    // The 4:3 (the frame's own shape) box centred in a width × height window, or all of it.
    static Box placement(int frameWidth, int frameHeight, int width, int height, bool letterbox);

private:
    FrameRenderer renderer_;
    FrameStretch stretch_;  // keeps its tables while the window's size stays
};

}  // namespace fw::embed
