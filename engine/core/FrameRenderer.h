#pragma once
// Draws what the director shows now (running scene, fade cover) into a frame the size of
// the design resolution, over opaque black. Screenshots, the window and the benchmark use
// it, so they all show the same pixels.
#include "engine/render/DrawList.h"
#include "engine/render/Image.h"

namespace fw {

class FrameRenderer {
public:
    // Threads that draw bands of the frame (1: the calling thread only).
    explicit FrameRenderer(int threads = defaultThreads()) : threads_(threads) {}
    // The director's current frame.
    const Image& render();
    // A given list, into a frame of the design resolution.
    const Image& render(const DrawList& list);
    const Image& frame() const { return frame_; }
    static int defaultThreads();

private:
    Image frame_;
    int threads_;
};

}  // namespace fw
