/*
 * Turns a draw list into pixels in one image kept between calls; without a given list, the
 * director's current one is collected first.
 */
#include "engine/core/FrameRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/base/WorkerPool.h"
#include "engine/core/Director.h"
#include "engine/render/Rasterizer.h"

namespace fw {

int FrameRenderer::defaultThreads() { return WorkerPool::defaultThreads(); }

const Image& FrameRenderer::render() {
    DrawList list;
    Director::getInstance()->collectFrame(list);
    return render(list);
}

const Image& FrameRenderer::render(const DrawList& list) {
    Size win = Director::getInstance()->getWinSize();
    int w = std::max(1, static_cast<int>(std::lround(win.width)));
    int h = std::max(1, static_cast<int>(std::lround(win.height)));
    // Reallocated only when the rounded design size changes, so an earlier returned reference
    // shows the newest frame.
    if (frame_.width != w || frame_.height != h) frame_ = Image(w, h);
    drawFrame(frame_, list, {0, 0, 0, 255}, threads_);
    return frame_;
}

}  // namespace fw
