/*
 * Works out where a picture of one shape sits in a window of another, which bars are left over and
 * what colours go beside them. barsBeside() takes a rectangle such as placeFrame() returns, in the
 * same units as the window size, and edgeStrip() averages the frame's border pixels along one
 * edge. None of them keeps state between calls.
 */
#include "backends/sdl/FramePlacement.h"

#include <algorithm>
#include <cmath>

namespace fw {

FrameRect placeFrame(float width, float height, Size design, bool keepAspect) {
    // Empty sizes leave here, before the divisions below.
    if (!keepAspect || width <= 0 || height <= 0 || design.width <= 0 || design.height <= 0)
        return {0, 0, width, height};
    // The smaller ratio lets both sides fit: 1024 × 768 in 1920 × 1080 gives min(1.875, 1.40625),
    // so the frame is 1440 × 1080 at x = 240.
    float scale = std::min(width / design.width, height / design.height);
    // Whole units, so that the bars and the frame meet without a seam.
    float w = std::round(design.width * scale), h = std::round(design.height * scale);
    return {std::floor((width - w) / 2), std::floor((height - h) / 2), w, h};
}

std::vector<Bar> barsBeside(const FrameRect& frame, float width, float height) {
    std::vector<Bar> bars;
    const float right = frame.x + frame.w, bottom = frame.y + frame.h;
    if (frame.x > 0) bars.push_back({Edge::Left, {0, 0, frame.x, height}});
    if (right < width) bars.push_back({Edge::Right, {right, 0, width - right, height}});
    if (frame.y > 0) bars.push_back({Edge::Top, {0, 0, width, frame.y}});
    if (bottom < height) bars.push_back({Edge::Bottom, {0, bottom, width, height - bottom}});
    return bars;
}

Image edgeStrip(const Image& frame, Edge edge, int band, int depth) {
    const bool along = edge == Edge::Left || edge == Edge::Right;  // runs down the frame
    const int length = along ? frame.height : frame.width;
    const int across = along ? frame.width : frame.height;
    band = std::max(band, 1);
    depth = std::clamp(depth, 1, std::max(across, 1));
    // Rounded up, so that a short last band still gets its pixel: a length of 768 with band 100
    // makes 8, the last from 68 pixels.
    const int count = length > 0 ? (length + band - 1) / band : 0;
    Image strip(along ? 1 : count, along ? count : 1);
    if (across <= 0) return strip;
    for (int i = 0; i < count; ++i) {
        unsigned long sum[3] = {0, 0, 0}, n = 0;
        for (int t = i * band; t < std::min(length, (i + 1) * band); ++t)
            for (int d = 0; d < depth; ++d) {
                int inward = (edge == Edge::Left || edge == Edge::Top) ? d : across - 1 - d;
                const uint8_t* p = along ? frame.pixel(inward, t) : frame.pixel(t, inward);
                for (int c = 0; c < 3; ++c) sum[c] += p[c];
                ++n;
            }
        uint8_t* out = along ? strip.pixel(0, i) : strip.pixel(i, 0);
        // n is at least 1, as each band covers some of the length and depth is clamped to 1 or
        // more.
        for (int c = 0; c < 3; ++c) out[c] = static_cast<uint8_t>(sum[c] / n);
        out[3] = 255;
    }
    return strip;
}

}  // namespace fw
