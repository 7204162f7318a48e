/*
 * Stretches an image onto a box of a pixel buffer in two passes: a source row is scaled across to
 * the box's width, then two such rows are blended down straight into the target. draw() checks its
 * input, has prepare() rebuild the sampling tables if a size or the routine changed, and shares
 * the rows out as tasks. Each task runs drawRows(), which only reads the tables and keeps its
 * scaled rows per thread. The vector routines round as the plain ones do and leave them the pixels
 * past the last whole group.
 */
#include "backends/sdl/FrameStretch.h"

#include <algorithm>
#include <cstring>

#include "engine/base/WorkerPool.h"

#include <atomic>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define FW_STRETCH_AVX2 1
// The attribute compiles just the marked functions for AVX2, so the rest of the file still runs on
// processors without it. Call them only after a processor check such as bestPath() makes.
#define FW_AVX2 __attribute__((target("avx2")))
#define FW_AVX512 __attribute__((target("avx512f,avx512bw")))
#endif

namespace fw {

namespace {

constexpr uint32_t kOpaqueBlack = 0xFF000000u;  // bytes 0, 0, 0, 255 in either order
// Rows a task takes at least: fewer would scale the rows at a task's edges twice too often.
constexpr int kLeastRowsPerTask = 16;

// f runs from 0 to 255 and the + 128 rounds to nearest: 0 and 255 at f = 128 give (255 · 128 +
// 128) >> 8 = 128. Equal inputs come back unchanged.
inline uint8_t blend(int a, int b, int f) { return static_cast<uint8_t>((a * (256 - f) + b * f + 128) >> 8); }

// Each column of the box from its two neighbours in `src`.
void acrossPlain(const uint32_t* src, const FrameStretch::Axis& c, int from, int end, uint32_t* out) {
    for (int u = from; u < end; ++u) {
        const auto* a = reinterpret_cast<const uint8_t*>(src + c.first[u]);
        const auto* b = reinterpret_cast<const uint8_t*>(src + c.second[u]);
        auto* o = reinterpret_cast<uint8_t*>(out + u);
        for (int k = 0; k < 4; ++k) o[k] = blend(a[k], b[k], c.weight[u]);
    }
}

// Swaps bytes 0 and 2 on the way out if asked. The vector versions hand it their last few pixels,
// so its rounding must stay the same as theirs.
void downPlain(const uint32_t* upper, const uint32_t* lower, int f, int n, bool swap, uint32_t* out) {
    const auto* a = reinterpret_cast<const uint8_t*>(upper);
    const auto* b = reinterpret_cast<const uint8_t*>(lower);
    auto* o = reinterpret_cast<uint8_t*>(out);
    for (int i = 0; i < n; ++i, a += 4, b += 4, o += 4) {
        const uint8_t r = blend(a[0], b[0], f), g = blend(a[1], b[1], f), bl = blend(a[2], b[2], f);
        o[swap ? 2 : 0] = r;
        o[1] = g;
        o[swap ? 0 : 2] = bl;
        o[3] = blend(a[3], b[3], f);
    }
}

#if FW_STRETCH_AVX2

// a + (b − a)·f / 256 rounded as blend() does, on 16-bit lanes, with f given × 128:
// ((b − a)·f·128 + 2^14) >> 15 is ((b − a)·f + 128) >> 8, floored, for every byte pair.
FW_AVX2 inline __m256i lerp16(__m256i a, __m256i b, __m256i f128) {
    // Weights up to 255 · 128 = 32640 fit a signed lane; 256 · 128 would not. Falling values round
    // like blend() too: from 10 to 7 at f = 128, (−49152 + 16384) >> 15 = −1 gives 9, and (10 ·
    // 128 + 7 · 128 + 128) >> 8 is 9.
    return _mm256_add_epi16(a, _mm256_mulhrs_epi16(_mm256_sub_epi16(b, a), f128));
}

// Eight pixels picked from the sixteen in `low` (0–7) and `high` (8–15).
FW_AVX2 inline __m256i pick(__m256i low, __m256i high, __m256i index) {
    // The permutes look at the low three bits of an index only, so both halves are looked up and
    // bit 3, shifted up to the sign, chooses between them: index 11 takes lane 3 of `high`.
    const __m256 fromLow = _mm256_castsi256_ps(_mm256_permutevar8x32_epi32(low, index));
    const __m256 fromHigh = _mm256_castsi256_ps(_mm256_permutevar8x32_epi32(high, index));
    return _mm256_castps_si256(_mm256_blendv_ps(fromLow, fromHigh, _mm256_castsi256_ps(_mm256_slli_epi32(index, 28))));
}

FW_AVX2 inline __m256i indices(const uint8_t* p) {
    return _mm256_cvtepu8_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p)));
}

FW_AVX2 void acrossAvx2(const uint32_t* src, const int* base, const uint8_t* fits, const uint8_t* left,
                        const uint8_t* right, const int16_t* weights, const FrameStretch::Axis& c, int groups,
                        uint32_t* out) {
    const __m256i zero = _mm256_setzero_si256();
    for (int g = 0; g < groups; ++g) {
        __m256i a, b;
        if (fits[g]) {
            const uint32_t* s = src + base[g];
            const __m256i low = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s));
            const __m256i high = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + 8));
            a = pick(low, high, indices(left + g * 8));
            b = pick(low, high, indices(right + g * 8));
        } else {
            // Neighbours too far apart for the two loads, or a frame narrower than sixteen pixels:
            // each is fetched by its own column.
            const int* x0 = &c.first[g * 8];
            const int* x1 = &c.second[g * 8];
            a = _mm256_setr_epi32(src[x0[0]], src[x0[1]], src[x0[2]], src[x0[3]], src[x0[4]], src[x0[5]], src[x0[6]],
                                  src[x0[7]]);
            b = _mm256_setr_epi32(src[x1[0]], src[x1[1]], src[x1[2]], src[x1[3]], src[x1[4]], src[x1[5]], src[x1[6]],
                                  src[x1[7]]);
        }
        // Each group has 32 weights, one for each channel of eight pixels: the first sixteen for
        // the low halves, the rest for the high ones.
        const auto* w = reinterpret_cast<const __m256i*>(weights + g * 32);
        const __m256i low = lerp16(_mm256_unpacklo_epi8(a, zero), _mm256_unpacklo_epi8(b, zero), _mm256_loadu_si256(w));
        const __m256i high =
            lerp16(_mm256_unpackhi_epi8(a, zero), _mm256_unpackhi_epi8(b, zero), _mm256_loadu_si256(w + 1));
        // Packing works within the same 128-bit lanes as the unpacking, so it puts the pixels back
        // in order without a further permute.
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + g * 8), _mm256_packus_epi16(low, high));
    }
}

FW_AVX2 void downAvx2(const uint32_t* upper, const uint32_t* lower, int f, int n, bool swap, uint32_t* out) {
    const __m256i zero = _mm256_setzero_si256(), weight = _mm256_set1_epi16(static_cast<int16_t>(f * 128));
    const __m256i redBlue = _mm256_setr_epi8(2, 1, 0, 3, 6, 5, 4, 7, 10, 9, 8, 11, 14, 13, 12, 15, 2, 1, 0, 3, 6, 5, 4,
                                             7, 10, 9, 8, 11, 14, 13, 12, 15);
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(upper + i));
        const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(lower + i));
        __m256i r = _mm256_packus_epi16(lerp16(_mm256_unpacklo_epi8(a, zero), _mm256_unpacklo_epi8(b, zero), weight),
                                        lerp16(_mm256_unpackhi_epi8(a, zero), _mm256_unpackhi_epi8(b, zero), weight));
        if (swap) r = _mm256_shuffle_epi8(r, redBlue);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i), r);
    }
    downPlain(upper + i, lower + i, f, n - i, swap, out + i);
}

// GCC 12 takes the intrinsics' own "undefined" vectors, which they fill with themselves on
// purpose, for uninitialised values once inlined here (a compiler fault: no value of ours
// is read before it is set).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wuninitialized"
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"

// The same sixteen pixels at a time: a group's neighbours are picked from 32 source pixels
// in one step.
FW_AVX512 inline __m512i lerp32(__m512i a, __m512i b, __m512i f128) {
    return _mm512_add_epi16(a, _mm512_mulhrs_epi16(_mm512_sub_epi16(b, a), f128));
}

FW_AVX512 void acrossAvx512(const uint32_t* src, const int* base, const uint8_t* fits, const uint8_t* left,
                            const uint8_t* right, const int16_t* weights, const FrameStretch::Axis& c, int groups,
                            uint32_t* out) {
    const __m512i zero = _mm512_setzero_si512();
    for (int g = 0; g < groups; ++g) {
        __m512i a, b;
        if (fits[g]) {
            const uint32_t* s = src + base[g];
            const __m512i low = _mm512_loadu_si512(s), high = _mm512_loadu_si512(s + 16);
            // One permute reaches both registers: the low five bits of an index choose among 32
            // pixels, 0–15 from `low` and 16–31 from `high`.
            a = _mm512_permutex2var_epi32(
                low, _mm512_cvtepu8_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(left + g * 16))), high);
            b = _mm512_permutex2var_epi32(
                low, _mm512_cvtepu8_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(right + g * 16))), high);
        } else {
            const __m512i firsts = _mm512_loadu_si512(&c.first[g * 16]),
                          seconds = _mm512_loadu_si512(&c.second[g * 16]);
            a = _mm512_i32gather_epi32(firsts, src, 4);
            b = _mm512_i32gather_epi32(seconds, src, 4);
        }
        const int16_t* w = weights + g * 64;
        const __m512i low = lerp32(_mm512_unpacklo_epi8(a, zero), _mm512_unpacklo_epi8(b, zero), _mm512_loadu_si512(w));
        const __m512i high =
            lerp32(_mm512_unpackhi_epi8(a, zero), _mm512_unpackhi_epi8(b, zero), _mm512_loadu_si512(w + 32));
        _mm512_storeu_si512(out + g * 16, _mm512_packus_epi16(low, high));
    }
}

FW_AVX512 void downAvx512(const uint32_t* upper, const uint32_t* lower, int f, int n, bool swap, uint32_t* out) {
    const __m512i zero = _mm512_setzero_si512(), weight = _mm512_set1_epi16(static_cast<int16_t>(f * 128));
    const __m512i redBlue = _mm512_broadcast_i32x4(_mm_setr_epi8(2, 1, 0, 3, 6, 5, 4, 7, 10, 9, 8, 11, 14, 13, 12, 15));
    int i = 0;
    for (; i + 16 <= n; i += 16) {
        const __m512i a = _mm512_loadu_si512(upper + i), b = _mm512_loadu_si512(lower + i);
        __m512i r = _mm512_packus_epi16(lerp32(_mm512_unpacklo_epi8(a, zero), _mm512_unpacklo_epi8(b, zero), weight),
                                        lerp32(_mm512_unpackhi_epi8(a, zero), _mm512_unpackhi_epi8(b, zero), weight));
        if (swap) r = _mm512_shuffle_epi8(r, redBlue);
        _mm512_storeu_si512(out + i, r);
    }
    downPlain(upper + i, lower + i, f, n - i, swap, out + i);
}
#pragma GCC diagnostic pop

#endif  // FW_STRETCH_AVX2

FrameStretch::Path bestPath() {
#if FW_STRETCH_AVX2
    // Widest first. Both features are needed: the 16-bit and byte operations on 512-bit registers
    // belong to avx512bw.
    if (__builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw")) return FrameStretch::Path::Avx512;
    if (__builtin_cpu_supports("avx2")) return FrameStretch::Path::Avx2;
#endif
    return FrameStretch::Path::Plain;
}

std::atomic<FrameStretch::Path>& chosenPath() {
    // The processor is looked at once, on first use. The choice is shared by all FrameStretch
    // objects; being atomic, it can be changed while others draw, and an object takes it up at its
    // next prepare().
    static std::atomic<FrameStretch::Path> path{bestPath()};
    return path;
}

// Box pixels a path's vector routine takes at a time (0: none).
int groupSize(FrameStretch::Path path) {
    switch (path) {
        case FrameStretch::Path::Avx512: return 16;
        case FrameStretch::Path::Avx2: return 8;
        case FrameStretch::Path::Plain: break;
    }
    return 0;
}

// The two rows of the box last scaled across, kept while a task works down its rows.
struct Across {
    std::vector<uint32_t> row[2];
    int source[2] = {-1, -1};
};

}  // namespace

bool FrameStretch::pathAvailable(Path path) {
#if FW_STRETCH_AVX2
    switch (path) {
        case Path::Avx512: return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw");
        case Path::Avx2: return __builtin_cpu_supports("avx2");
        case Path::Plain: return true;
    }
#endif
    return path == Path::Plain;
}

void FrameStretch::usePath(Path path) {
    if (pathAvailable(path)) chosenPath().store(path);
}

FrameStretch::Axis FrameStretch::axis(int source, int target) {
    Axis a;
    a.first.resize(static_cast<size_t>(target));
    a.second.resize(static_cast<size_t>(target));
    a.weight.resize(static_cast<size_t>(target));
    // The centre of the last source pixel, in 1/256: sampling stops there, so `first` stays in
    // range and the weight is 0.
    const int64_t last = static_cast<int64_t>(source - 1) * 256;
    for (int i = 0; i < target; ++i) {
        // ((i + ½)·source/target − ½)·256, rounded: ((2i + 1)·source − target)·128 / target.
        const int64_t twice = (static_cast<int64_t>(2 * i + 1) * source - target) * 256;
        // `twice` is double the numerator, so adding `target` and dividing by 2 · `target` rounds
        // to nearest. From 4 to 8 pixels, i = 1 gives twice = 1024 and at = 1032 / 16 = 64:
        // columns 0 and 1, weight 64. i = 7 gives 832, cut to 768: column 3 twice, weight 0.
        const int64_t at = twice <= 0 ? 0 : std::min(last, (twice + target) / (2 * static_cast<int64_t>(target)));
        a.first[i] = static_cast<int>(at >> 8);
        a.second[i] = std::min(a.first[i] + 1, source - 1);
        a.weight[i] = static_cast<uint16_t>(at & 255);
    }
    return a;
}

void FrameStretch::prepare(int frameWidth, int frameHeight, int boxWidth, int boxHeight) {
    const Path path = chosenPath().load(std::memory_order_relaxed);
    // The path is part of the key because the group tables are laid out for its width. drawRows()
    // must then go by path_, not the current choice, or a change halfway would read tables of the
    // wrong shape.
    if (frameWidth == frameWidth_ && frameHeight == frameHeight_ && boxWidth == boxWidth_ && boxHeight == boxHeight_ &&
        path == path_)
        return;
    frameWidth_ = frameWidth;
    frameHeight_ = frameHeight;
    boxWidth_ = boxWidth;
    boxHeight_ = boxHeight;
    path_ = path;
    columns_ = axis(frameWidth, boxWidth);
    rows_ = axis(frameHeight, boxHeight);
    const int size = groupSize(path), span = 2 * size;
    const int groups = size ? boxWidth / size : 0;
    groups_.size = size;
    groups_.base.assign(groups, 0);
    groups_.fits.assign(groups, 0);
    groups_.left.assign(static_cast<size_t>(groups) * size, 0);
    groups_.right.assign(static_cast<size_t>(groups) * size, 0);
    groups_.weights.assign(static_cast<size_t>(groups) * size * 4, 0);
    // The vector routines widen pixels 0, 1, 4, 5 (8, 9, 12, 13) of a group into one register
    // and the others into a second: the weights go in that order, one for each channel.
    static constexpr int kUnpacked[16] = {0, 1, 4, 5, 8, 9, 12, 13, 2, 3, 6, 7, 10, 11, 14, 15};
    static constexpr int kUnpacked8[8] = {0, 1, 4, 5, 2, 3, 6, 7};
    for (int g = 0; g < groups; ++g) {
        const int at = g * size;
        // Pulled left near the right edge so that a read of `span` pixels ends inside the row: in
        // a frame 100 wide with span 16, a group starting at column 95 gets base 84 and reads
        // 84–99.
        const int base = std::max(0, std::min(columns_.first[at], frameWidth - span));
        groups_.base[g] = base;
        // Columns never decrease, so the group's last right neighbour speaks for all. Shrinking to
        // a third in groups of eight, the first group has base 1 and last neighbour 23: 22 is not
        // below 16, so it does not fit.
        groups_.fits[g] = frameWidth >= span && columns_.second[at + size - 1] - base < span;
        for (int k = 0; k < size; ++k) {
            groups_.left[at + k] = static_cast<uint8_t>(std::clamp(columns_.first[at + k] - base, 0, 255));
            groups_.right[at + k] = static_cast<uint8_t>(std::clamp(columns_.second[at + k] - base, 0, 255));
            // Slot k takes the weight of the pixel that lands there after unpacking: with groups
            // of eight, slot 2 belongs to pixel 4.
            const int unpacked = size == 16 ? kUnpacked[k] : kUnpacked8[k];
            for (int c = 0; c < 4; ++c)
                groups_.weights[(at + k) * 4 + c] = static_cast<int16_t>(columns_.weight[at + unpacked] * 128);
        }
    }
}

void FrameStretch::drawRows(const Image& frame, const PixelBox& box, const PixelTarget& target, bool blackAround,
                            int first, int end) const {
    thread_local Across across;
    for (auto& r : across.row) r.resize(static_cast<size_t>(box.width));
    // The thread's buffers outlive a task to save allocations, but their contents may come from
    // another frame or box, so a row number left in place would match wrongly.
    across.source[0] = across.source[1] = -1;
    const int size = groups_.size, groups = size ? box.width / size : 0;
    // Returns a box-wide row, valid until its buffer is reused. With rows 3 and 4 held, asking for
    // 4 and 5 finds 4 and puts 5 over 3, so the upper row survives the fetch of the lower.
    auto scaled = [&](int sourceRow) -> const uint32_t* {
        for (int k = 0; k < 2; ++k)
            if (across.source[k] == sourceRow) return across.row[k].data();
        // Rows are asked for top to bottom: the one further up is done with.
        const int k = across.source[0] < across.source[1] ? 0 : 1;
        const auto* src = reinterpret_cast<const uint32_t*>(frame.pixel(0, sourceRow));
        uint32_t* out = across.row[k].data();
#if FW_STRETCH_AVX2
        if (path_ == Path::Avx512)
            acrossAvx512(src, groups_.base.data(), groups_.fits.data(), groups_.left.data(), groups_.right.data(),
                         groups_.weights.data(), columns_, groups, out);
        if (path_ == Path::Avx2)
            acrossAvx2(src, groups_.base.data(), groups_.fits.data(), groups_.left.data(), groups_.right.data(),
                       groups_.weights.data(), columns_, groups, out);
#endif
        // Columns past the last whole group, or all of them on the plain path, where `groups` is
        // 0: a box 1283 wide in sixteens leaves 3.
        acrossPlain(src, columns_, groups * size, box.width, out);
        across.source[k] = sourceRow;
        return out;
    };
    // The box may hang over either side of the target: at x = −10, drawing starts at target column
    // 0 and `skip` becomes 10, past the scaled pixels that fall outside.
    const int left = std::max(box.x, 0), right = std::min(box.x + box.width, target.width);
    for (int y = first; y < end; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(target.pixels + static_cast<size_t>(y) * target.stride);
        const int v = y - box.y;
        if (v < 0 || v >= box.height || left >= right) {
            if (blackAround) std::fill_n(row, target.width, kOpaqueBlack);
            continue;
        }
        if (blackAround) {
            std::fill_n(row, left, kOpaqueBlack);
            std::fill_n(row + right, target.width - right, kOpaqueBlack);
        }
        const int f = rows_.weight[v];
        const uint32_t* upper = scaled(rows_.first[v]);
        // With weight 0 the lower row adds nothing, so it is not scaled; a box as high as the
        // frame needs just one source row for each of its own.
        const uint32_t* lower = f ? scaled(rows_.second[v]) : upper;
        const int skip = left - box.x, n = right - left;
#if FW_STRETCH_AVX2
        if (path_ == Path::Avx512) {
            downAvx512(upper + skip, lower + skip, f, n, target.blueFirst, row + left);
            continue;
        }
        if (path_ == Path::Avx2) {
            downAvx2(upper + skip, lower + skip, f, n, target.blueFirst, row + left);
            continue;
        }
#endif
        downPlain(upper + skip, lower + skip, f, n, target.blueFirst, row + left);
    }
}

void FrameStretch::draw(const Image& frame, const PixelBox& box, const PixelTarget& target, bool blackAround,
                        int threads) {
    if (!target.pixels || target.width <= 0 || target.height <= 0) return;
    const bool drawable = frame.width > 0 && frame.height > 0 && box.width > 0 && box.height > 0;
    if (!drawable) {
        if (blackAround)
            for (int y = 0; y < target.height; ++y)
                std::fill_n(reinterpret_cast<uint32_t*>(target.pixels + static_cast<size_t>(y) * target.stride),
                            target.width, kOpaqueBlack);
        return;
    }
    // Before the tasks start, since they read the tables from several threads without a lock.
    prepare(frame.width, frame.height, box.width, box.height);
    const int first = blackAround ? 0 : std::clamp(box.y, 0, target.height);
    const int end = blackAround ? target.height : std::clamp(box.y + box.height, 0, target.height);
    const int rows = end - first;
    if (rows <= 0) return;
    // About two tasks a thread, so that uneven ones even out.
    const int perTask = std::max(kLeastRowsPerTask, (rows + 2 * threads - 1) / std::max(1, 2 * threads));
    // 1080 rows on 4 threads make 8 tasks of 135; 100 rows on 8 threads are held to 16 a task,
    // giving 7, the last with 4 rows.
    const int tasks = (rows + perTask - 1) / perTask;
    if (threads <= 1 || tasks <= 1) {
        drawRows(frame, box, target, blackAround, first, end);
        return;
    }
    WorkerPool::shared().parallelFor(tasks, threads, [&](int task) {
        drawRows(frame, box, target, blackAround, first + task * perTask, std::min(end, first + (task + 1) * perTask));
    });
}

}  // namespace fw
