#include "backends/sdl/FramePlacement.h"

#include <algorithm>
#include <cmath>

namespace fw {

FrameRect placeFrame(float width, float height, Size design, bool keepAspect) {
    if (!keepAspect || width <= 0 || height <= 0 || design.width <= 0 || design.height <= 0)
        return {0, 0, width, height};
    float scale = std::min(width / design.width, height / design.height);
    // Whole units, so that the bars and the frame meet without a seam.
    float w = std::round(design.width * scale), h = std::round(design.height * scale);
    return {std::floor((width - w) / 2), std::floor((height - h) / 2), w, h};
}

namespace {
Color4B meanOf(const Image& frame, int x0, int y0, int dx, int dy, int count) {
    unsigned long sum[3] = {0, 0, 0};
    for (int i = 0; i < count; ++i) {
        const uint8_t* p = frame.pixel(x0 + dx * i, y0 + dy * i);
        for (int c = 0; c < 3; ++c) sum[c] += p[c];
    }
    auto mean = [&](int c) { return static_cast<uint8_t>(count > 0 ? sum[c] / count : 0); };
    return {mean(0), mean(1), mean(2), 255};
}
}  // namespace

EdgeColours edgeColours(const Image& frame, bool barsLeftAndRight) {
    if (frame.width <= 0 || frame.height <= 0) return {{0, 0, 0, 255}, {0, 0, 0, 255}};
    if (barsLeftAndRight)
        return {meanOf(frame, 0, 0, 0, 1, frame.height), meanOf(frame, frame.width - 1, 0, 0, 1, frame.height)};
    return {meanOf(frame, 0, 0, 1, 0, frame.width), meanOf(frame, 0, frame.height - 1, 1, 0, frame.width)};
}

}  // namespace fw
