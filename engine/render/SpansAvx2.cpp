// The AVX2 row routines: eight filtered or copied pixels at a time. The bytes are those of
// the plain routines: the same integer arithmetic, in shorter forms only where they give the
// same result for every input. Built for AVX2 function by function, so the rest of the
// program keeps running on CPUs without it.
#include "engine/render/Spans.h"

#include <algorithm>
#include <cstddef>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>

#define FW_AVX2 __attribute__((target("avx2")))

namespace fw::pixel {
namespace {

// x / 255 rounded, for x in [0, 255 * 255]: (x + 128) × 257 / 65536 gives the same
// quotient as div255()'s two shifts for every such x, in two steps instead of four.
FW_AVX2 inline __m256i div255x16(__m256i x) {
    return _mm256_mulhi_epu16(_mm256_add_epi16(x, _mm256_set1_epi16(128)), _mm256_set1_epi16(257));
}

// What the destination keeps under a source of alpha a: d × (255 − a) / 255.
FW_AVX2 inline __m256i keptUnder(__m256i d16, __m256i s16) {
    const __m256i alphas = _mm256_setr_epi8(6, 7, 6, 7, 6, 7, 6, 7, 14, 15, 14, 15, 14, 15, 14, 15, 6, 7, 6, 7, 6, 7, 6,
                                            7, 14, 15, 14, 15, 14, 15, 14, 15);
    __m256i a = _mm256_shuffle_epi8(s16, alphas);
    return div255x16(_mm256_mullo_epi16(d16, _mm256_sub_epi16(_mm256_set1_epi16(255), a)));
}

// The tint and opacity for four pixels in 16-bit lanes.
FW_AVX2 inline __m256i modulate4(const Modulate& m) {
    __m128i one = modulate16(m);
    return _mm256_broadcastsi128_si256(_mm_unpacklo_epi64(one, one));
}

// ---- eight bilinear samples at a time
//
// Eight pixels' texels sit in 32-bit words in pixel order (0-3 in the low half, 4-7 in the
// high one). Widened to 16-bit lanes, the "low" register holds pixels 0 1 | 4 5 and the
// "high" one 2 3 | 6 7, which packs back into pixel order.

// What every group of a row uses. Kept in memory and hidden from the optimiser, so that each
// use is an operand read from the stack rather than a constant rebuilt inside the loop.
struct RowConstants {
    // The picture, for pairedTaps(): the last texel's position (16.16), the last column
    // and row a pair of texels may start at, and (1, width) as 16-bit pairs.
    __m256i lastU, lastV, lastLeft, lastTop, xyToIndex;
    // For clampedTaps(): the last column and row, and the width.
    __m256i lastX, lastY, width;
    __m256i uStep, vStep;  // eight pixels along the row
    __m256i tint;          // the tint and opacity for four pixels in 16-bit lanes
    __m256i one, weightBits, fraction, alphaMask, half, by257, full, alphaWords;
    __m256i lane;  // 0 to 7

    FW_AVX2 RowConstants(const Image& img, int32_t du, int32_t dv, const Modulate& m) {
        const int w = img.width, h = img.height;
        lastU = _mm256_set1_epi32((w - 1) << 16);
        lastV = _mm256_set1_epi32((h - 1) << 16);
        lastLeft = _mm256_set1_epi32(w - 2);
        lastTop = _mm256_set1_epi32(h - 2);
        xyToIndex = _mm256_set1_epi32(static_cast<int>((static_cast<uint32_t>(w) << 16) | 1u));
        lastX = _mm256_set1_epi32(w - 1);
        lastY = _mm256_set1_epi32(h - 1);
        width = _mm256_set1_epi32(w);
        uStep = _mm256_set1_epi32(static_cast<int32_t>(8u * static_cast<uint32_t>(du)));
        vStep = _mm256_set1_epi32(static_cast<int32_t>(8u * static_cast<uint32_t>(dv)));
        tint = modulate4(m);
        one = _mm256_set1_epi32(1);
        weightBits = _mm256_set1_epi32(0x7FC0);
        fraction = _mm256_set1_epi32(0xFFFF);
        alphaMask = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
        half = _mm256_set1_epi16(128);
        by257 = _mm256_set1_epi16(257);
        full = _mm256_set1_epi16(255);
        alphaWords = _mm256_setr_epi8(6, 7, 6, 7, 6, 7, 6, 7, 14, 15, 14, 15, 14, 15, 14, 15, 6, 7, 6, 7, 6, 7, 6, 7,
                                      14, 15, 14, 15, 14, 15, 14, 15);
        lane = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    }
};

// The four texels under each of eight samples, each as eight RGBA words, and the samples'
// weights × 64 across and down, in both words of each pixel's 32 bits.
struct Taps {
    __m256i topLeft, topRight, bottomLeft, bottomRight;
    __m256i across, down;
};

FW_AVX2 inline __m256i clampTo(__m256i x, __m256i low, __m256i high) {
    return _mm256_min_epi32(_mm256_max_epi32(x, low), high);
}

// The weight × 64 of a 16.16 position (its fraction's top eight bits, or 256 for a whole
// texel, see pairedTaps()) in both 16-bit halves.
FW_AVX2 inline __m256i weight64(__m256i fraction, const RowConstants& k) {
    __m256i w = _mm256_and_si256(_mm256_srli_epi32(fraction, 2), k.weightBits);
    return _mm256_or_si256(w, _mm256_slli_epi32(w, 16));
}

FW_AVX2 inline __m128i twoPairs(const uint8_t* row, uint32_t a, uint32_t b) {
    __m128i low = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(row + 4 * static_cast<size_t>(a)));
    return _mm_castpd_si128(
        _mm_loadh_pd(_mm_castsi128_pd(low), reinterpret_cast<const double*>(row + 4 * static_cast<size_t>(b))));
}

// The texel pairs starting at the texels `at` of `row`, split into left and right texels in
// pixel order.
FW_AVX2 inline void loadPairs(const uint8_t* row, const uint32_t* at, __m256i& left, __m256i& right) {
    // Halves: pixels 0 1 | 4 5 and 2 3 | 6 7, two texels each.
    __m256i a =
        _mm256_inserti128_si256(_mm256_castsi128_si256(twoPairs(row, at[0], at[1])), twoPairs(row, at[4], at[5]), 1);
    __m256i b =
        _mm256_inserti128_si256(_mm256_castsi128_si256(twoPairs(row, at[2], at[3])), twoPairs(row, at[6], at[7]), 1);
    left = _mm256_castps_si256(_mm256_shuffle_ps(_mm256_castsi256_ps(a), _mm256_castsi256_ps(b), 0x88));
    right = _mm256_castps_si256(_mm256_shuffle_ps(_mm256_castsi256_ps(a), _mm256_castsi256_ps(b), 0xDD));
}

// Pictures at least two texels wide and high, below 32768: each sample's position is held
// to the picture, then its left and top texels are those of the pair that ends at it. A
// position past the last texel becomes that texel's with weight 256 (all of the second of
// the pair), one before the first becomes the first's with weight 0: the same colour as the
// plain sampler's clamped texels, with every load two whole texels inside the picture.
FW_AVX2 inline Taps pairedTaps(const uint8_t* upper, const uint8_t* lower, __m256i uu, __m256i vv,
                               const RowConstants& k) {
    const __m256i zero = _mm256_setzero_si256();
    __m256i cu = clampTo(uu, zero, k.lastU), cv = clampTo(vv, zero, k.lastV);
    __m256i x = _mm256_min_epi32(_mm256_srli_epi32(cu, 16), k.lastLeft);
    __m256i y = _mm256_min_epi32(_mm256_srli_epi32(cv, 16), k.lastTop);
    __m256i xHigh = _mm256_slli_epi32(x, 16), yHigh = _mm256_slli_epi32(y, 16);
    Taps t;
    t.across = weight64(_mm256_sub_epi32(cu, xHigh), k);
    t.down = weight64(_mm256_sub_epi32(cv, yHigh), k);
    alignas(32) uint64_t pairs[4];
    _mm256_store_si256(reinterpret_cast<__m256i*>(pairs), _mm256_madd_epi16(_mm256_or_si256(x, yHigh), k.xyToIndex));
    // Taken out two at a time (the compiler extracts them from the register): half the
    // extracts of one at a time.
    const uint32_t at[8] = {static_cast<uint32_t>(pairs[0]), static_cast<uint32_t>(pairs[0] >> 32),
                            static_cast<uint32_t>(pairs[1]), static_cast<uint32_t>(pairs[1] >> 32),
                            static_cast<uint32_t>(pairs[2]), static_cast<uint32_t>(pairs[2] >> 32),
                            static_cast<uint32_t>(pairs[3]), static_cast<uint32_t>(pairs[3] >> 32)};
    loadPairs(upper, at, t.topLeft, t.topRight);
    loadPairs(lower, at, t.bottomLeft, t.bottomRight);
    return t;
}

FW_AVX2 inline __m256i gather(const int* texels, __m256i index) { return _mm256_i32gather_epi32(texels, index, 4); }

// Any picture (one texel wide or high, or huge): columns and rows clamped one by one, as the
// plain sampler does at the picture's edges.
FW_AVX2 inline Taps clampedTaps(const int* texels, __m256i uu, __m256i vv, const RowConstants& k) {
    const __m256i zero = _mm256_setzero_si256();
    __m256i x0 = _mm256_srai_epi32(uu, 16), y0 = _mm256_srai_epi32(vv, 16);
    __m256i x1 = clampTo(_mm256_add_epi32(x0, k.one), zero, k.lastX);
    __m256i y1 = clampTo(_mm256_add_epi32(y0, k.one), zero, k.lastY);
    x0 = clampTo(x0, zero, k.lastX);
    y0 = clampTo(y0, zero, k.lastY);
    __m256i top = _mm256_mullo_epi32(y0, k.width), bottom = _mm256_mullo_epi32(y1, k.width);
    return {gather(texels, _mm256_add_epi32(top, x0)),     gather(texels, _mm256_add_epi32(top, x1)),
            gather(texels, _mm256_add_epi32(bottom, x0)),  gather(texels, _mm256_add_epi32(bottom, x1)),
            weight64(_mm256_and_si256(uu, k.fraction), k), weight64(_mm256_and_si256(vv, k.fraction), k)};
}

// a + (b − a) × f / 256 rounded down, f in [0, 256] given × 64: the same as
// (a × (256 − f) + b × f) / 256, the plain sampler's blend, in one multiply.
FW_AVX2 inline __m256i lerp16(__m256i a, __m256i b, __m256i f64) {
    return _mm256_add_epi16(a, _mm256_mulhi_epi16(_mm256_slli_epi16(_mm256_sub_epi16(b, a), 2), f64));
}

// Bytes to 16-bit lanes: the low (h = 0) or high (h = 1) four of each half.
FW_AVX2 inline __m256i widenHalf(__m256i x, int h) {
    const __m256i zero = _mm256_setzero_si256();
    return h ? _mm256_unpackhi_epi8(x, zero) : _mm256_unpacklo_epi8(x, zero);
}

struct Samples {
    __m256i low, high;  // 16-bit lanes: pixels 0 1 | 4 5 and 2 3 | 6 7
};

// Column blend then row blend, as the plain sampler.
FW_AVX2 inline Samples bilinearEight(const Taps& t) {
    Samples s;
    for (int h = 0; h < 2; ++h) {
        // Each pixel's weights over its four channel lanes.
        __m256i across = h ? _mm256_unpackhi_epi32(t.across, t.across) : _mm256_unpacklo_epi32(t.across, t.across);
        __m256i down = h ? _mm256_unpackhi_epi32(t.down, t.down) : _mm256_unpacklo_epi32(t.down, t.down);
        __m256i left = lerp16(widenHalf(t.topLeft, h), widenHalf(t.bottomLeft, h), down);
        __m256i right = lerp16(widenHalf(t.topRight, h), widenHalf(t.bottomRight, h), down);
        (h ? s.high : s.low) = lerp16(left, right, across);
    }
    return s;
}

// What to do with eight samples before any arithmetic: their four texels all clear (nothing
// to draw), all opaque, or anything else.
enum class Cover { Clear, Opaque, Mixed };

FW_AVX2 inline Cover coverOf(const Taps& c, const RowConstants& k) {
    __m256i any = _mm256_or_si256(_mm256_or_si256(c.topLeft, c.topRight), _mm256_or_si256(c.bottomLeft, c.bottomRight));
    if (_mm256_testz_si256(any, any)) return Cover::Clear;
    __m256i all =
        _mm256_and_si256(_mm256_and_si256(c.topLeft, c.topRight), _mm256_and_si256(c.bottomLeft, c.bottomRight));
    return _mm256_testc_si256(all, k.alphaMask) ? Cover::Opaque : Cover::Mixed;
}

// x / 255 rounded in every 16-bit lane, as div255x16().
FW_AVX2 inline __m256i div255(__m256i x, const RowConstants& k) {
    return _mm256_mulhi_epu16(_mm256_add_epi16(x, k.half), k.by257);
}

// Eight pixels of the destination, or the first ones the mask picks.
template <bool Whole>
FW_AVX2 inline __m256i loadPixels(const uint8_t* d, __m256i mask) {
    if constexpr (Whole) return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d));
    return _mm256_maskload_epi32(reinterpret_cast<const int*>(d), mask);
}
template <bool Whole>
FW_AVX2 inline void storePixels(uint8_t* d, __m256i x, __m256i mask) {
    if constexpr (Whole) _mm256_storeu_si256(reinterpret_cast<__m256i*>(d), x);
    else _mm256_maskstore_epi32(reinterpret_cast<int*>(d), mask, x);
}

// Premultiplied s over d, in 16-bit lanes: s + d × (255 − s's alpha) / 255.
FW_AVX2 inline __m256i over(__m256i d16, __m256i s16, const RowConstants& k) {
    __m256i kept = _mm256_sub_epi16(k.full, _mm256_shuffle_epi8(s16, k.alphaWords));
    return _mm256_add_epi16(s16, div255(_mm256_mullo_epi16(d16, kept), k));
}

// Eight samples modulated and blended onto the pixels at d: shade16() eight times over.
// `opaque`: every sample is opaque after modulating, so it simply replaces the pixel.
template <BlendMode B, ModKind K, bool Whole>
FW_AVX2 inline void shadeEight(uint8_t* d, Samples s, bool opaque, __m256i mask, const RowConstants& k) {
    if constexpr (K != ModKind::None) {
        s.low = div255(_mm256_mullo_epi16(s.low, k.tint), k);
        s.high = div255(_mm256_mullo_epi16(s.high, k.tint), k);
    }
    if (B == BlendMode::Alpha && opaque) {
        storePixels<Whole>(d, _mm256_packus_epi16(s.low, s.high), mask);
        return;
    }
    __m256i dst = loadPixels<Whole>(d, mask), r;
    if constexpr (B == BlendMode::Additive) {
        r = _mm256_adds_epu8(_mm256_packus_epi16(s.low, s.high), dst);
    } else {
        r = _mm256_packus_epi16(over(widenHalf(dst, 0), s.low, k), over(widenHalf(dst, 1), s.high, k));
    }
    storePixels<Whole>(d, r, mask);
}

// Eight pixels at d (Whole), or those of them the mask picks, from their texels.
template <BlendMode B, ModKind K, bool Whole>
FW_AVX2 inline void shadeTaps(uint8_t* d, const Taps& t, bool opaqueStays, __m256i mask, const RowConstants& k) {
    Cover cover = coverOf(t, k);
    if (cover != Cover::Clear)
        shadeEight<B, K, Whole>(d, bilinearEight(t), opaqueStays && cover == Cover::Opaque, mask, k);
}

struct PairedTapsAt {
    const uint8_t* upper;
    const uint8_t* lower;
    FW_AVX2 Taps operator()(__m256i uu, __m256i vv, const RowConstants& k) const {
        return pairedTaps(upper, lower, uu, vv, k);
    }
};
struct ClampedTapsAt {
    const int* texels;
    FW_AVX2 Taps operator()(__m256i uu, __m256i vv, const RowConstants& k) const {
        return clampedTaps(texels, uu, vv, k);
    }
};

// The row's groups of eight, at positions uu, vv less half a texel. Each group's texels are
// loaded while the group before is drawn, so that whether it is clear is known by the time
// that is asked, instead of waiting on its loads. The samples of pixels past the row's end
// are taken inside the picture too, and not stored.
// (Inlined by force: called once a row, it measured far slower as a function of its own.)
template <BlendMode B, ModKind K, class TapsAt>
__attribute__((always_inline)) FW_AVX2 inline void filteredGroups(uint8_t* dst, int n, __m256i uu, __m256i vv,
                                                                  bool opaqueStays, const RowConstants& k,
                                                                  TapsAt tapsAt) {
    Taps t = tapsAt(uu, vv, k);
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        uu = _mm256_add_epi32(uu, k.uStep);
        vv = _mm256_add_epi32(vv, k.vStep);
        Taps next = tapsAt(uu, vv, k);
        shadeTaps<B, K, true>(dst + 4 * i, t, opaqueStays, k.lane, k);
        t = next;
    }
    if (i < n)
        shadeTaps<B, K, false>(dst + 4 * i, t, opaqueStays, _mm256_cmpgt_epi32(_mm256_set1_epi32(n - i), k.lane), k);
}

template <BlendMode B, ModKind K>
FW_AVX2 void filteredAnyAvx2(uint8_t* dst, int n, const Image& img, int32_t u, int32_t v, int32_t du, int32_t dv,
                             const Modulate& m) {
    const int w = img.width, h = img.height;
    if (n <= 0 || w <= 0 || h <= 0) return;
    RowConstants k(img, du, dv, m);
    asm("" : "+m"(k));
    // A clear texel stays clear; an opaque one stays opaque unless faded.
    const bool opaqueStays = K == ModKind::None || (K == ModKind::Full && m.a == 255);
    // Texel positions less half a texel, stepped with the same wrap-around as the plain row.
    const __m256i lane = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    __m256i uu = _mm256_add_epi32(_mm256_set1_epi32(static_cast<int32_t>(static_cast<uint32_t>(u) - 0x8000u)),
                                  _mm256_mullo_epi32(lane, _mm256_set1_epi32(du)));
    __m256i vv = _mm256_add_epi32(_mm256_set1_epi32(static_cast<int32_t>(static_cast<uint32_t>(v) - 0x8000u)),
                                  _mm256_mullo_epi32(lane, _mm256_set1_epi32(dv)));
    const uint8_t* upper = img.rgba.data();
    if (w >= 2 && h >= 2 && w < 32768 && h < 32768)
        filteredGroups<B, K>(dst, n, uu, vv, opaqueStays, k, PairedTapsAt{upper, upper + 4 * static_cast<size_t>(w)});
    else filteredGroups<B, K>(dst, n, uu, vv, opaqueStays, k, ClampedTapsAt{reinterpret_cast<const int*>(upper)});
}

// (a × wa + b × wb) / 256 in every lane, wa + wb = 256.
FW_AVX2 inline __m256i verticalBlend(__m256i a, __m256i b, __m256i wa, __m256i wb) {
    return _mm256_srli_epi16(_mm256_add_epi16(_mm256_mullo_epi16(a, wa), _mm256_mullo_epi16(b, wb)), 8);
}

// Eight texels of a picture at its own size moved by a fraction of a pixel: every pixel has
// the same weights, and each column's blend serves two neighbouring pixels. The same
// arithmetic as the bilinear sample, so the same bytes. A zero weight leaves a blend's first
// term as it is ((a × 256 + b × 0) / 256 = a), so a row on whole pixels down (or across)
// skips that blend and the texels it would read (Down, Across: the blends needed). Not
// Whole: only the pixels the mask picks, at the end of a row, and only their texels are read.
template <BlendMode B, ModKind K, bool Down, bool Across, bool Whole = true>
FW_AVX2 inline void shiftedEight(uint8_t* d, const uint8_t* upper, const uint8_t* lower, __m256i wx, __m256i wy,
                                 __m256i mod16, __m256i mask = __m256i{}) {
    const __m256i zero = _mm256_setzero_si256(), c256 = _mm256_set1_epi16(256);
    const __m256i wy0 = _mm256_sub_epi16(c256, wy), wx0 = _mm256_sub_epi16(c256, wx);
    __m256i a = loadPixels<Whole>(upper, mask), a1 = Across ? loadPixels<Whole>(upper + 4, mask) : zero;
    __m256i b = Down ? loadPixels<Whole>(lower, mask) : zero,
            b1 = Down && Across ? loadPixels<Whole>(lower + 4, mask) : zero;
    __m256i half[2];
    for (int h = 0; h < 2; ++h) {
        __m256i left = Down ? verticalBlend(widenHalf(a, h), widenHalf(b, h), wy0, wy) : widenHalf(a, h);
        __m256i s16 = left;
        if constexpr (Across) {
            __m256i right = Down ? verticalBlend(widenHalf(a1, h), widenHalf(b1, h), wy0, wy) : widenHalf(a1, h);
            s16 = verticalBlend(left, right, wx0, wx);  // the same blend, across
        }
        if constexpr (K != ModKind::None) s16 = div255x16(_mm256_mullo_epi16(s16, mod16));
        half[h] = s16;
    }
    __m256i src = _mm256_packus_epi16(half[0], half[1]), r;
    if constexpr (B == BlendMode::Additive) {
        r = _mm256_adds_epu8(src, loadPixels<Whole>(d, mask));
    } else {
        // Eight opaque samples replace what is under them; eight clear ones leave it.
        const __m256i alphaMask = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
        __m256i sa = _mm256_and_si256(src, alphaMask);
        if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(sa, alphaMask)) == -1) {
            storePixels<Whole>(d, src, mask);
            return;
        }
        if (_mm256_movemask_epi8(_mm256_cmpeq_epi8(src, zero)) == -1) return;
        __m256i dst = loadPixels<Whole>(d, mask);
        __m256i lo = _mm256_add_epi16(half[0], keptUnder(_mm256_unpacklo_epi8(dst, zero), half[0]));
        __m256i hi = _mm256_add_epi16(half[1], keptUnder(_mm256_unpackhi_epi8(dst, zero), half[1]));
        r = _mm256_packus_epi16(lo, hi);
    }
    storePixels<Whole>(d, r, mask);
}

// n pixels, all with their texels inside the picture: eight at a time, then the last few.
template <BlendMode B, ModKind K, bool Down, bool Across>
FW_AVX2 void shiftedRow(uint8_t* dst, int n, const uint8_t* upper, size_t stride, __m256i wx, __m256i wy,
                        __m256i mod16) {
    int i = 0;
    for (; i + 8 <= n; i += 8)
        shiftedEight<B, K, Down, Across>(dst + 4 * i, upper + 4 * i, upper + 4 * i + stride, wx, wy, mod16);
    if (i < n) {
        const __m256i lanes = _mm256_cmpgt_epi32(_mm256_set1_epi32(n - i), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
        shiftedEight<B, K, Down, Across, false>(dst + 4 * i, upper + 4 * i, upper + 4 * i + stride, wx, wy, mod16,
                                                lanes);
    }
}

template <BlendMode B, ModKind K>
FW_AVX2 void filteredAvx2(uint8_t* dst, int n, const Image& img, int32_t u, int32_t v, int32_t du, int32_t dv,
                          const Modulate& m) {
    if (du != 0x10000 || dv != 0 || img.width < 2 || img.height < 2) {
        filteredAnyAvx2<B, K>(dst, n, img, u, v, du, dv, m);
        return;
    }
    // At the picture's own size: pixel i samples texel column x0 + i of rows y0 and y0 + 1.
    uint32_t uu = static_cast<uint32_t>(u) - 0x8000u, vv = static_cast<uint32_t>(v) - 0x8000u;
    int x0 = static_cast<int32_t>(uu) >> 16, y0 = static_cast<int32_t>(vv) >> 16;
    if (y0 < 0 || y0 > img.height - 2 || x0 < -(1 << 30)) {
        filteredAnyAvx2<B, K>(dst, n, img, u, v, du, dv, m);
        return;
    }
    const int fx = static_cast<int>((uu >> 8) & 0xFF), fy = static_cast<int>((vv >> 8) & 0xFF);
    // Pixels [begin, end) have their columns inside the picture: x0 + i, and x0 + i + 1 when
    // blended across.
    int begin = std::clamp(-x0, 0, n), end = std::clamp(img.width - (fx ? 1 : 0) - x0, begin, n);
    filteredAnyAvx2<B, K>(dst, begin, img, u, v, du, dv, m);
    const __m256i wx = _mm256_set1_epi16(static_cast<short>(fx)), wy = _mm256_set1_epi16(static_cast<short>(fy));
    const __m256i mod16 = modulate4(m);
    const size_t stride = static_cast<size_t>(img.width) * 4;
    const uint8_t* at = img.rgba.data() + stride * static_cast<size_t>(y0) + 4 * static_cast<ptrdiff_t>(x0 + begin);
    uint8_t* d = dst + 4 * begin;
    if (fy && fx) shiftedRow<B, K, true, true>(d, end - begin, at, stride, wx, wy, mod16);
    else if (fy) shiftedRow<B, K, true, false>(d, end - begin, at, stride, wx, wy, mod16);
    else if (fx) shiftedRow<B, K, false, true>(d, end - begin, at, stride, wx, wy, mod16);
    else shiftedRow<B, K, false, false>(d, end - begin, at, stride, wx, wy, mod16);
    int32_t ui = static_cast<int32_t>(static_cast<uint32_t>(u) + 0x10000u * static_cast<uint32_t>(end));
    filteredAnyAvx2<B, K>(dst + 4 * end, n - end, img, ui, v, du, dv, m);
}

template <BlendMode B, ModKind K>
FW_AVX2 void copiedAvx2(uint8_t* dst, const uint8_t* src, int n, const Modulate& m) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i alphaMask = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
    const __m256i mod16 = modulate4(m);
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + 4 * i));
        if constexpr (B == BlendMode::Alpha && K == ModKind::None) {
            __m256i sa = _mm256_and_si256(s, alphaMask);
            if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(sa, zero)) == -1) continue;
            if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(sa, alphaMask)) == -1) {
                _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + 4 * i), s);
                continue;
            }
        }
        __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(dst + 4 * i));
        __m256i sLo = _mm256_unpacklo_epi8(s, zero), sHi = _mm256_unpackhi_epi8(s, zero);
        if constexpr (K != ModKind::None) {
            sLo = div255x16(_mm256_mullo_epi16(sLo, mod16));
            sHi = div255x16(_mm256_mullo_epi16(sHi, mod16));
        }
        __m256i r;
        if constexpr (B == BlendMode::Additive) {
            r = _mm256_adds_epu8(_mm256_packus_epi16(sLo, sHi), d);
        } else {
            __m256i dLo = keptUnder(_mm256_unpacklo_epi8(d, zero), sLo);
            __m256i dHi = keptUnder(_mm256_unpackhi_epi8(d, zero), sHi);
            if constexpr (K == ModKind::None)
                r = _mm256_add_epi8(_mm256_packus_epi16(dLo, dHi), s);                             // as blendOverRow()
            else r = _mm256_packus_epi16(_mm256_add_epi16(sLo, dLo), _mm256_add_epi16(sHi, dHi));  // as shade16()
        }
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + 4 * i), r);
    }
    if constexpr (B == BlendMode::Alpha && K == ModKind::None) {
        for (; i < n; ++i) put<BlendMode::Alpha>(dst + 4 * i, load(src + 4 * i));
    } else {
        const __m128i mod8 = modulate16(m), zero8 = _mm_setzero_si128();
        for (; i < n; ++i)
            shade16<B, K>(dst + 4 * i, _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(load(src + 4 * i))), zero8),
                          mod8);
    }
}

template <BlendMode B, ModKind K>
RowKernels kernels() {
    return {filteredAvx2<B, K>, copiedAvx2<B, K>};
}

}  // namespace

RowKernels avx2RowKernels(BlendMode blend, ModKind kind) {
    bool add = blend == BlendMode::Additive;
    switch (kind) {
        case ModKind::None:
            return add ? kernels<BlendMode::Additive, ModKind::None>() : kernels<BlendMode::Alpha, ModKind::None>();
        case ModKind::Uniform:
            return add ? kernels<BlendMode::Additive, ModKind::Uniform>()
                       : kernels<BlendMode::Alpha, ModKind::Uniform>();
        case ModKind::Full: break;
    }
    return add ? kernels<BlendMode::Additive, ModKind::Full>() : kernels<BlendMode::Alpha, ModKind::Full>();
}

}  // namespace fw::pixel

#endif
