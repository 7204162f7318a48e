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
    std::vector<int> first, second;
    std::vector<uint16_t> weight;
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
        t.weight[i] = static_cast<uint16_t>(std::lround((at - lo) * kWeightOne));
    }
    return t;
}

// The loops below are written plainly so that the compiler does them many bytes at a time;
// on x86 also in an AVX2 version, picked at load time where the processor has it (not in
// sanitizer builds, whose runtime is not up yet when the loader picks).
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__) && !defined(__SANITIZE_ADDRESS__) && \
    !defined(__SANITIZE_THREAD__)
#define FW_VECTOR_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define FW_VECTOR_CLONES
#endif

// out = a + (b − a) · w / 256, byte by byte with a weight for each byte.
FW_VECTOR_CLONES void lerpBytes(const uint8_t* a, const uint8_t* b, const uint16_t* w, uint8_t* out, size_t n) {
    for (size_t i = 0; i < n; ++i)
        out[i] = static_cast<uint8_t>((a[i] * (kWeightOne - w[i]) + b[i] * w[i] + kWeightOne / 2) >> kWeightBits);
}

FW_VECTOR_CLONES void lerpBytes(const uint8_t* a, const uint8_t* b, uint16_t w, uint8_t* out, size_t n) {
    const uint16_t inv = static_cast<uint16_t>(kWeightOne - w);
    for (size_t i = 0; i < n; ++i)
        out[i] = static_cast<uint8_t>((a[i] * inv + b[i] * w + kWeightOne / 2) >> kWeightBits);
}

// The left and right neighbour of each output column.
FW_VECTOR_CLONES void gather(const uint32_t* src, const int* first, const int* second, uint32_t* left, uint32_t* right,
                             int n) {
    for (int u = 0; u < n; ++u) {
        left[u] = src[first[u]];
        right[u] = src[second[u]];
    }
}

void fillBlack(uint8_t* row, int pixels) {
    for (int x = 0; x < pixels; ++x) {
        row[x * 4 + 0] = row[x * 4 + 1] = row[x * 4 + 2] = 0;
        row[x * 4 + 3] = 255;
    }
}

// Bilinear scaling done in two passes: a source row is first scaled across (and kept, as the
// next output rows need it too), then two such rows are blended down.
class Scaler {
public:
    Scaler(const Image& frame, const Box& box)
        : frame_(frame), box_(box), columns_(taps(frame.width, box.width)), rows_(taps(frame.height, box.height)) {
        byteWeights_.resize(static_cast<size_t>(box.width) * 4);
        for (int u = 0; u < box.width; ++u)
            for (int c = 0; c < 4; ++c) byteWeights_[u * 4 + c] = columns_.weight[u];
    }

    // Scratch of one worker: the gathered neighbours and the last two rows scaled across.
    struct Scratch {
        std::vector<uint32_t> left, right;
        std::vector<uint8_t> across[2];
        int row[2] = {-1, -1};
    };

    // Output row v of the box into `out`.
    void row(int v, Scratch& s, uint8_t* out) const {
        const size_t bytes = static_cast<size_t>(box_.width) * 4;
        const uint8_t* upper = across(rows_.first[v], s);
        const uint16_t w = rows_.weight[v];
        if (w == 0 || rows_.first[v] == rows_.second[v]) {
            std::memcpy(out, upper, bytes);
            return;
        }
        const uint8_t* lower = across(rows_.second[v], s);
        lerpBytes(upper, lower, w, out, bytes);
    }

private:
    const uint8_t* across(int sourceRow, Scratch& s) const {
        for (int k = 0; k < 2; ++k)
            if (s.row[k] == sourceRow) return s.across[k].data();
        // Replaces the row further up: rows are asked for top to bottom.
        const int k = s.row[0] < s.row[1] ? 0 : 1;
        const auto* src = reinterpret_cast<const uint32_t*>(frame_.pixel(0, sourceRow));
        s.left.resize(static_cast<size_t>(box_.width));
        s.right.resize(static_cast<size_t>(box_.width));
        gather(src, columns_.first.data(), columns_.second.data(), s.left.data(), s.right.data(), box_.width);
        s.across[k].resize(static_cast<size_t>(box_.width) * 4);
        lerpBytes(reinterpret_cast<const uint8_t*>(s.left.data()), reinterpret_cast<const uint8_t*>(s.right.data()),
                  byteWeights_.data(), s.across[k].data(), s.across[k].size());
        s.row[k] = sourceRow;
        return s.across[k].data();
    }

    const Image& frame_;
    const Box& box_;
    Taps columns_, rows_;
    std::vector<uint16_t> byteWeights_;
};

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
    if (box.width == frame.width && box.height == frame.height && width == frame.width && height == frame.height) {
        // The design-size frame: one copy, too quick to share out.
        std::memcpy(out, frame.rgba.data(), frame.rgba.size());
        return;
    }
    const Scaler scaler(frame, box);
    const int tasks = (height + kRowsPerTask - 1) / kRowsPerTask;
    WorkerPool::shared().parallelFor(tasks, WorkerPool::defaultThreads(), [&](int task) {
        Scaler::Scratch scratch;
        const int end = std::min(height, (task + 1) * kRowsPerTask);
        for (int y = task * kRowsPerTask; y < end; ++y) {
            uint8_t* dst = out + y * stride;
            const int v = y - box.y;
            if (v < 0 || v >= box.height) {
                fillBlack(dst, width);
                continue;
            }
            fillBlack(dst, box.x);
            fillBlack(dst + static_cast<size_t>(box.x + box.width) * 4, width - box.x - box.width);
            scaler.row(v, scratch, dst + static_cast<size_t>(box.x) * 4);
        }
    });
}

}  // namespace fw::embed
