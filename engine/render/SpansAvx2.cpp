// The AVX2 row routines: four filtered or eight copied pixels at a time, with the same
// integer steps as the SSE2 routines, so the bytes are the same. Built for AVX2 function by
// function, so the rest of the program keeps running on CPUs without it.
#include "engine/render/Spans.h"

#include <algorithm>
#include <cstddef>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>

#define FW_AVX2 __attribute__((target("avx2")))

namespace fw::pixel {
namespace {

FW_AVX2 inline __m256i div255x16(__m256i x) {
    x = _mm256_add_epi16(x, _mm256_set1_epi16(128));
    return _mm256_srli_epi16(_mm256_add_epi16(x, _mm256_srli_epi16(x, 8)), 8);
}

FW_AVX2 inline __m256i twoHalves(__m128i low, __m128i high) {
    return _mm256_inserti128_si256(_mm256_castsi128_si256(low), high, 1);
}

// The two texels at each of four texel indices: halves pixels 0 1 | 2 3. (Loads, not a
// gather: gathers are slower on many CPUs.)
FW_AVX2 inline __m128i texelPair(const uint8_t* row, int index) {
    return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(row + 4 * static_cast<size_t>(static_cast<uint32_t>(index))));
}

FW_AVX2 inline __m256i texelPairs(const uint8_t* row, __m128i texel) {
    __m128i p01 = _mm_unpacklo_epi64(texelPair(row, _mm_cvtsi128_si32(texel)), texelPair(row, _mm_extract_epi32(texel, 1)));
    __m128i p23 = _mm_unpacklo_epi64(texelPair(row, _mm_extract_epi32(texel, 2)), texelPair(row, _mm_extract_epi32(texel, 3)));
    return twoHalves(p01, p23);
}

// Two bilinear samples (one a half) from their top and bottom texel pairs: as inside16().
FW_AVX2 inline __m256i bilinearTwo(__m256i top, __m256i bottom, __m256i wy, __m256i wx) {
    const __m256i c256 = _mm256_set1_epi16(256);
    __m256i cols = _mm256_srli_epi16(
        _mm256_add_epi16(_mm256_mullo_epi16(top, _mm256_sub_epi16(c256, wy)), _mm256_mullo_epi16(bottom, wy)), 8);
    __m256i right = _mm256_srli_si256(cols, 8);
    return _mm256_srli_epi16(
        _mm256_add_epi16(_mm256_mullo_epi16(cols, _mm256_sub_epi16(c256, wx)), _mm256_mullo_epi16(right, wx)), 8);
}

// What the destination keeps under a source of alpha a: d × (255 − a) / 255.
FW_AVX2 inline __m256i keptUnder(__m256i d16, __m256i s16) {
    __m256i a = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(s16, 0xFF), 0xFF);
    return div255x16(_mm256_mullo_epi16(d16, _mm256_sub_epi16(_mm256_set1_epi16(255), a)));
}

// The tint and opacity for four pixels in 16-bit lanes.
FW_AVX2 inline __m256i modulate4(const Modulate& m) {
    __m128i one = modulate16(m);
    return _mm256_broadcastsi128_si256(_mm_unpacklo_epi64(one, one));
}

// Four texels (16-bit lanes, pixels 0 1 | 2 3) modulated and blended onto the four pixels at
// d: shade16() four times over.
template <BlendMode B, ModKind K>
FW_AVX2 inline void shade4(uint8_t* d, __m256i s16, __m256i mod16) {
    if constexpr (K != ModKind::None) s16 = div255x16(_mm256_mullo_epi16(s16, mod16));
    __m128i d8 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d));
    __m256i out16 = s16;
    if constexpr (B == BlendMode::Alpha) out16 = _mm256_add_epi16(s16, keptUnder(_mm256_cvtepu8_epi16(d8), s16));
    // Packed per 128-bit half; the 64-bit quarters 0 and 2 hold pixels 0 1 and 2 3.
    __m128i r = _mm256_castsi256_si128(_mm256_permute4x64_epi64(_mm256_packus_epi16(out16, out16), 0x08));
    if constexpr (B == BlendMode::Additive) r = _mm_adds_epu8(r, d8);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d), r);
}

// Sixteen bytes that pick the same 16-bit word for all eight lanes of each half: word
// `low` in the low half, word `high` in the high one.
FW_AVX2 inline __m256i wordPicker(int low, int high) {
    auto b = [](int w, int k) { return static_cast<char>(2 * w + (k & 1)); };
    return _mm256_setr_epi8(b(low, 0), b(low, 1), b(low, 0), b(low, 1), b(low, 0), b(low, 1), b(low, 0), b(low, 1),
                            b(low, 0), b(low, 1), b(low, 0), b(low, 1), b(low, 0), b(low, 1), b(low, 0), b(low, 1),
                            b(high, 0), b(high, 1), b(high, 0), b(high, 1), b(high, 0), b(high, 1), b(high, 0),
                            b(high, 1), b(high, 0), b(high, 1), b(high, 0), b(high, 1), b(high, 0), b(high, 1),
                            b(high, 0), b(high, 1));
}

template <BlendMode B, ModKind K>
FW_AVX2 void filteredAnyAvx2(uint8_t* dst, int n, const Image& img, int32_t u, int32_t v, int32_t du, int32_t dv,
                             const Modulate& m) {
    const Sampler sampler(img);
    const __m128i mod8 = modulate16(m);
    int i = 0;
    if (img.width >= 2 && img.height >= 2) {
        const uint8_t* upperRow = img.rgba.data();
        const uint8_t* lowerRow = upperRow + static_cast<size_t>(img.width) * 4;
        const __m256i mod16 = modulate4(m), zero = _mm256_setzero_si256();
        const __m128i half = _mm_set1_epi32(0x8000), low8 = _mm_set1_epi32(0xFF);
        // The last column and row a sample's left and top texels may be in.
        const __m128i maxX = _mm_set1_epi32(img.width - 2), maxY = _mm_set1_epi32(img.height - 2);
        const __m128i width = _mm_set1_epi32(img.width);
        const __m128i uStep = _mm_setr_epi32(0, du, static_cast<int32_t>(2u * static_cast<uint32_t>(du)),
                                             static_cast<int32_t>(3u * static_cast<uint32_t>(du)));
        const __m128i vStep = _mm_setr_epi32(0, dv, static_cast<int32_t>(2u * static_cast<uint32_t>(dv)),
                                             static_cast<int32_t>(3u * static_cast<uint32_t>(dv)));
        const __m256i pickX02 = wordPicker(0, 2), pickX13 = wordPicker(1, 3);
        const __m256i pickY02 = wordPicker(4, 6), pickY13 = wordPicker(5, 7);
        for (; i + 4 <= n; i += 4) {
            __m128i uu = _mm_sub_epi32(_mm_add_epi32(_mm_set1_epi32(u), uStep), half);
            __m128i vv = _mm_sub_epi32(_mm_add_epi32(_mm_set1_epi32(v), vStep), half);
            __m128i x0 = _mm_srai_epi32(uu, 16), y0 = _mm_srai_epi32(vv, 16);
            // Unsigned: a negative column is far past the last one.
            __m128i inX = _mm_cmpeq_epi32(_mm_min_epu32(x0, maxX), x0);
            __m128i inY = _mm_cmpeq_epi32(_mm_min_epu32(y0, maxY), y0);
            if (_mm_movemask_epi8(_mm_and_si128(inX, inY)) != 0xFFFF) {
                // Near the picture's edge: clamped samples, one at a time.
                for (int k = 0; k < 4; ++k, u += du, v += dv)
                    shade16<B, K>(dst + 4 * (i + k), sampler.bilinear16(u, v), mod8);
                continue;
            }
            __m128i texel = _mm_add_epi32(_mm_mullo_epi32(y0, width), x0);
            // Each pixel's two top texels and two bottom ones: halves pixels 0 1 | 2 3.
            __m256i upper = texelPairs(upperRow, texel), lower = texelPairs(lowerRow, texel);
            __m128i fx = _mm_and_si128(_mm_srli_epi32(uu, 8), low8), fy = _mm_and_si128(_mm_srli_epi32(vv, 8), low8);
            __m256i weights = _mm256_broadcastsi128_si256(_mm_packus_epi32(fx, fy));
            // Unpacked, the low register holds pixels 0 | 2 and the high one pixels 1 | 3.
            __m256i even = bilinearTwo(_mm256_unpacklo_epi8(upper, zero), _mm256_unpacklo_epi8(lower, zero),
                                       _mm256_shuffle_epi8(weights, pickY02), _mm256_shuffle_epi8(weights, pickX02));
            __m256i odd = bilinearTwo(_mm256_unpackhi_epi8(upper, zero), _mm256_unpackhi_epi8(lower, zero),
                                      _mm256_shuffle_epi8(weights, pickY13), _mm256_shuffle_epi8(weights, pickX13));
            shade4<B, K>(dst + 4 * i, _mm256_unpacklo_epi64(even, odd), mod16);
            u = static_cast<int32_t>(static_cast<uint32_t>(u) + static_cast<uint32_t>(du) * 4);
            v = static_cast<int32_t>(static_cast<uint32_t>(v) + static_cast<uint32_t>(dv) * 4);
        }
    }
    for (; i < n; ++i, u += du, v += dv) shade16<B, K>(dst + 4 * i, sampler.bilinear16(u, v), mod8);
}

FW_AVX2 inline __m256i loadEight(const uint8_t* p) { return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p)); }

// Bytes to 16-bit lanes: the low (h = 0) or high (h = 1) four of each half.
FW_AVX2 inline __m256i widen(__m256i x, int h) {
    const __m256i zero = _mm256_setzero_si256();
    return h ? _mm256_unpackhi_epi8(x, zero) : _mm256_unpacklo_epi8(x, zero);
}

// (a × wa + b × wb) / 256 in every lane, wa + wb = 256.
FW_AVX2 inline __m256i verticalBlend(__m256i a, __m256i b, __m256i wa, __m256i wb) {
    return _mm256_srli_epi16(_mm256_add_epi16(_mm256_mullo_epi16(a, wa), _mm256_mullo_epi16(b, wb)), 8);
}

// Eight texels of a picture at its own size moved by a fraction of a pixel: every pixel has
// the same weights, and each column's blend serves two neighbouring pixels. The same
// arithmetic as the bilinear sample, so the same bytes. A zero weight leaves a blend's first
// term as it is ((a × 256 + b × 0) / 256 = a), so a row on whole pixels down (or across)
// skips that blend and the texels it would read (Down, Across: the blends needed).
template <BlendMode B, ModKind K, bool Down, bool Across>
FW_AVX2 inline void shiftedEight(uint8_t* d, const uint8_t* upper, const uint8_t* lower, __m256i wx, __m256i wy,
                                 __m256i mod16) {
    const __m256i zero = _mm256_setzero_si256(), c256 = _mm256_set1_epi16(256);
    const __m256i wy0 = _mm256_sub_epi16(c256, wy), wx0 = _mm256_sub_epi16(c256, wx);
    __m256i a = loadEight(upper), a1 = Across ? loadEight(upper + 4) : zero;
    __m256i b = Down ? loadEight(lower) : zero, b1 = Down && Across ? loadEight(lower + 4) : zero;
    __m256i half[2];
    for (int h = 0; h < 2; ++h) {
        __m256i left = Down ? verticalBlend(widen(a, h), widen(b, h), wy0, wy) : widen(a, h);
        __m256i s16 = left;
        if constexpr (Across) {
            __m256i right = Down ? verticalBlend(widen(a1, h), widen(b1, h), wy0, wy) : widen(a1, h);
            s16 = verticalBlend(left, right, wx0, wx);  // the same blend, across
        }
        if constexpr (K != ModKind::None) s16 = div255x16(_mm256_mullo_epi16(s16, mod16));
        half[h] = s16;
    }
    __m256i src = _mm256_packus_epi16(half[0], half[1]), r;
    if constexpr (B == BlendMode::Additive) {
        r = _mm256_adds_epu8(src, loadEight(d));
    } else {
        // Eight opaque samples replace what is under them; eight clear ones leave it.
        const __m256i alphaMask = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
        __m256i sa = _mm256_and_si256(src, alphaMask);
        if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(sa, alphaMask)) == -1) {
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(d), src);
            return;
        }
        if (_mm256_movemask_epi8(_mm256_cmpeq_epi8(src, zero)) == -1) return;
        __m256i dst = loadEight(d);
        __m256i lo = _mm256_add_epi16(half[0], keptUnder(_mm256_unpacklo_epi8(dst, zero), half[0]));
        __m256i hi = _mm256_add_epi16(half[1], keptUnder(_mm256_unpackhi_epi8(dst, zero), half[1]));
        r = _mm256_packus_epi16(lo, hi);
    }
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(d), r);
}

template <BlendMode B, ModKind K, bool Down, bool Across>
FW_AVX2 void shiftedRow(uint8_t* dst, int n, const uint8_t* upper, size_t stride, __m256i wx, __m256i wy,
                        __m256i mod16) {
    for (int i = 0; i + 8 <= n; i += 8) shiftedEight<B, K, Down, Across>(dst + 4 * i, upper + 4 * i, upper + 4 * i + stride, wx, wy, mod16);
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
    // Pixels [begin, end) have both their columns inside the picture.
    int begin = std::clamp(-x0, 0, n), end = std::clamp(img.width - 1 - x0, begin, n);
    filteredAnyAvx2<B, K>(dst, begin, img, u, v, du, dv, m);
    const int fx = static_cast<int>((uu >> 8) & 0xFF), fy = static_cast<int>((vv >> 8) & 0xFF);
    const __m256i wx = _mm256_set1_epi16(static_cast<short>(fx)), wy = _mm256_set1_epi16(static_cast<short>(fy));
    const __m256i mod16 = modulate4(m);
    const size_t stride = static_cast<size_t>(img.width) * 4;
    const uint8_t* at = img.rgba.data() + stride * static_cast<size_t>(y0) + 4 * static_cast<ptrdiff_t>(x0 + begin);
    const int eights = (end - begin) & ~7;
    uint8_t* d = dst + 4 * begin;
    if (fy && fx)
        shiftedRow<B, K, true, true>(d, eights, at, stride, wx, wy, mod16);
    else if (fy)
        shiftedRow<B, K, true, false>(d, eights, at, stride, wx, wy, mod16);
    else if (fx)
        shiftedRow<B, K, false, true>(d, eights, at, stride, wx, wy, mod16);
    else
        shiftedRow<B, K, false, false>(d, eights, at, stride, wx, wy, mod16);
    int i = begin + eights;
    int32_t ui = static_cast<int32_t>(static_cast<uint32_t>(u) + 0x10000u * static_cast<uint32_t>(i));
    filteredAnyAvx2<B, K>(dst + 4 * i, n - i, img, ui, v, du, dv, m);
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
                r = _mm256_add_epi8(_mm256_packus_epi16(dLo, dHi), s);  // as blendOverRow()
            else
                r = _mm256_packus_epi16(_mm256_add_epi16(sLo, dLo), _mm256_add_epi16(sHi, dHi));  // as shade16()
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
        case ModKind::None: return add ? kernels<BlendMode::Additive, ModKind::None>() : kernels<BlendMode::Alpha, ModKind::None>();
        case ModKind::Uniform:
            return add ? kernels<BlendMode::Additive, ModKind::Uniform>() : kernels<BlendMode::Alpha, ModKind::Uniform>();
        case ModKind::Full: break;
    }
    return add ? kernels<BlendMode::Additive, ModKind::Full>() : kernels<BlendMode::Alpha, ModKind::Full>();
}

}  // namespace fw::pixel

#endif
