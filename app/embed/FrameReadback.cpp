#include "app/embed/FrameReadback.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/base/WorkerPool.h"
#include "engine/core/Director.h"
#include "engine/render/DrawList.h"

namespace fw::embed {

namespace {

// Rows of the window a worker takes at a time: enough to cover the cost of handing out.
constexpr int kRowsPerTask = 32;
constexpr int kWeightBits = 8;
constexpr int kWeightOne = 1 << kWeightBits;

// Where each output column or row samples the source: two neighbours and the second's
// weight, from pixel centres, clamped at the edges.
struct Taps {
    std::vector<int> first, second, weight;
};

Taps taps(int source, int target) {
    Taps t;
    t.first.resize(target);
    t.second.resize(target);
    t.weight.resize(target);
    const double scale = static_cast<double>(source) / target;
    for (int i = 0; i < target; ++i) {
        const double at = std::clamp((i + 0.5) * scale - 0.5, 0.0, static_cast<double>(source - 1));
        const int lo = static_cast<int>(at);
        t.first[i] = lo;
        t.second[i] = std::min(lo + 1, source - 1);
        t.weight[i] = static_cast<int>(std::lround((at - lo) * kWeightOne));
    }
    return t;
}

void fillBlack(uint8_t* row, int pixels) {
    for (int x = 0; x < pixels; ++x) {
        row[x * 4 + 0] = row[x * 4 + 1] = row[x * 4 + 2] = 0;
        row[x * 4 + 3] = 255;
    }
}

}  // namespace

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
    const size_t stride = static_cast<size_t>(width) * 4;
    if (frame.width <= 0 || frame.height <= 0) {
        for (int y = 0; y < height; ++y) fillBlack(out + y * stride, width);
        return;
    }
    const bool sameSize = box.width == frame.width && box.height == frame.height;
    const Taps columns = taps(frame.width, box.width), rows = taps(frame.height, box.height);
    auto drawRow = [&](int y) {
        uint8_t* dst = out + y * stride;
        const int v = y - box.y;
        if (v < 0 || v >= box.height) {
            fillBlack(dst, width);
            return;
        }
        fillBlack(dst, box.x);
        fillBlack(dst + static_cast<size_t>(box.x + box.width) * 4, width - box.x - box.width);
        uint8_t* at = dst + static_cast<size_t>(box.x) * 4;
        if (sameSize) {
            std::memcpy(at, frame.pixel(0, v), static_cast<size_t>(box.width) * 4);
            return;
        }
        const uint8_t* upper = frame.pixel(0, rows.first[v]);
        const uint8_t* lower = frame.pixel(0, rows.second[v]);
        const int wy = rows.weight[v];
        for (int u = 0; u < box.width; ++u) {
            const int a = columns.first[u] * 4, b = columns.second[u] * 4, wx = columns.weight[u];
            for (int c = 0; c < 4; ++c) {
                const int top = upper[a + c] * (kWeightOne - wx) + upper[b + c] * wx;
                const int bottom = lower[a + c] * (kWeightOne - wx) + lower[b + c] * wx;
                const int value = top * (kWeightOne - wy) + bottom * wy;
                at[u * 4 + c] = static_cast<uint8_t>((value + (1 << (2 * kWeightBits - 1))) >> (2 * kWeightBits));
            }
        }
    };
    const int tasks = (height + kRowsPerTask - 1) / kRowsPerTask;
    WorkerPool::shared().parallelFor(tasks, WorkerPool::defaultThreads(), [&](int task) {
        const int end = std::min(height, (task + 1) * kRowsPerTask);
        for (int y = task * kRowsPerTask; y < end; ++y) drawRow(y);
    });
}

}  // namespace fw::embed
