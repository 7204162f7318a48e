#include "backends/sdl/PngRows.h"

#include <array>
#include <cstdlib>
#include <cstring>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define FW_PNG_SSE41 1
#define FW_SSE41 __attribute__((target("sse4.1")))
#endif

namespace fw::png {

namespace {

enum Filter : uint8_t { kNone = 0, kSub = 1, kUp = 2, kAvg = 3, kPaeth = 4 };

// The predictors on one channel: a is the byte to the left, b the one above, c above-left.
struct SubPlain {
    int operator()(int a, int, int) const { return a; }
};
struct UpPlain {
    int operator()(int, int b, int) const { return b; }
};
struct AvgPlain {
    int operator()(int a, int b, int) const { return (a + b) >> 1; }
};
struct PaethPlain {
    int operator()(int a, int b, int c) const {
        int pa = std::abs(b - c), pb = std::abs(a - c), pc = std::abs(a + b - 2 * c);
        if (pa <= pb && pa <= pc) return a;
        return pb <= pc ? b : c;
    }
};

template <int C, class Predict>
void unfilterPlain(const uint8_t* stored, const uint8_t* prior, uint8_t* out, int width, Predict predict) {
    for (int x = 0; x < width; ++x) {
        for (int k = 0; k < C; ++k) {
            int a = x ? out[4 * (x - 1) + k] : 0;
            int c = x ? prior[4 * (x - 1) + k] : 0;
            out[4 * x + k] = static_cast<uint8_t>(stored[C * x + k] + predict(a, prior[4 * x + k], c));
        }
        if constexpr (C == 3) out[4 * x + 3] = 255;
    }
}

template <int C>
void unfilterNonePlain(const uint8_t* stored, uint8_t* out, int width) {
    for (int x = 0; x < width; ++x) {
        std::memmove(out + 4 * x, stored + C * x, C);  // undone in place, the two overlap
        if constexpr (C == 3) out[4 * x + 3] = 255;
    }
}

template <int C>
bool unfilterPlainOf(uint8_t filter, const uint8_t* stored, const uint8_t* prior, uint8_t* out, int width) {
    switch (filter) {
        case kNone: unfilterNonePlain<C>(stored, out, width); return true;
        case kSub: unfilterPlain<C>(stored, prior, out, width, SubPlain{}); return true;
        case kUp: unfilterPlain<C>(stored, prior, out, width, UpPlain{}); return true;
        case kAvg: unfilterPlain<C>(stored, prior, out, width, AvgPlain{}); return true;
        case kPaeth: unfilterPlain<C>(stored, prior, out, width, PaethPlain{}); return true;
        default: return false;
    }
}

#if FW_PNG_SSE41

// One pixel's four channels in the low four 16-bit lanes.
FW_SSE41 inline __m128i pixel16(const uint8_t* p) {
    int32_t v;
    std::memcpy(&v, p, 4);
    return _mm_cvtepu8_epi16(_mm_cvtsi32_si128(v));
}

FW_SSE41 inline void storePixel(uint8_t* p, __m128i v16, uint32_t alphaBits) {
    uint32_t v = static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(v16, v16))) | alphaBits;
    std::memcpy(p, &v, 4);
}

struct SubSse {
    FW_SSE41 __m128i operator()(__m128i a, __m128i, __m128i) const { return a; }
};
struct AvgSse {
    FW_SSE41 __m128i operator()(__m128i a, __m128i b, __m128i) const { return _mm_srli_epi16(_mm_add_epi16(a, b), 1); }
};
// Paeth on all channels at once: the nearest of a, b and c to a + b − c, ties to a then b.
struct PaethSse {
    FW_SSE41 __m128i operator()(__m128i a, __m128i b, __m128i c) const {
        __m128i bc = _mm_sub_epi16(b, c), ac = _mm_sub_epi16(a, c);
        __m128i pa = _mm_abs_epi16(bc), pb = _mm_abs_epi16(ac), pc = _mm_abs_epi16(_mm_add_epi16(ac, bc));
        __m128i least = _mm_min_epi16(pa, _mm_min_epi16(pb, pc));
        __m128i bOrC = _mm_blendv_epi8(c, b, _mm_cmpeq_epi16(pb, least));
        return _mm_blendv_epi8(bOrC, a, _mm_cmpeq_epi16(pa, least));
    }
};

// Filters that need the pixel to the left: one pixel after the other, channels side by side.
// A three-channel row reads a fourth byte that belongs to the next pixel; its lane never
// mixes with the others and is replaced by opaque alpha on the way out.
template <int C, class Predict>
FW_SSE41 void unfilterChainSse(const uint8_t* stored, const uint8_t* prior, uint8_t* out, int width, Predict predict) {
    const uint32_t alphaBits = C == 3 ? 0xFF000000u : 0u;
    const __m128i byteMask = _mm_set1_epi16(0xFF);
    __m128i a = _mm_setzero_si128(), c = a;
    for (int x = 0; x < width; ++x) {
        __m128i b = pixel16(prior + 4 * x);
        a = _mm_and_si128(_mm_add_epi16(pixel16(stored + C * x), predict(a, b, c)), byteMask);
        storePixel(out + 4 * x, a, alphaBits);
        c = b;
    }
}

// None and Up: no chain, four pixels at a time.
template <int C, bool AddPrior>
FW_SSE41 void unfilterFlatSse(const uint8_t* stored, const uint8_t* prior, uint8_t* out, int width) {
    const __m128i spread = _mm_setr_epi8(0, 1, 2, -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11, -1);
    const __m128i alpha = _mm_set1_epi32(C == 3 ? static_cast<int>(0xFF000000u) : 0);
    int x = 0;
    for (; x + 4 <= width; x += 4) {
        __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(stored + C * x));
        if constexpr (C == 3) v = _mm_shuffle_epi8(v, spread);
        if constexpr (AddPrior) v = _mm_add_epi8(v, _mm_loadu_si128(reinterpret_cast<const __m128i*>(prior + 4 * x)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 4 * x), _mm_or_si128(v, alpha));
    }
    if (x < width) unfilterPlainOf<C>(AddPrior ? kUp : kNone, stored + C * x, prior + 4 * x, out + 4 * x, width - x);
}

template <int C>
FW_SSE41 bool unfilterSseOf(uint8_t filter, const uint8_t* stored, const uint8_t* prior, uint8_t* out, int width) {
    switch (filter) {
        case kNone: unfilterFlatSse<C, false>(stored, prior, out, width); return true;
        case kSub: unfilterChainSse<C>(stored, prior, out, width, SubSse{}); return true;
        case kUp: unfilterFlatSse<C, true>(stored, prior, out, width); return true;
        case kAvg: unfilterChainSse<C>(stored, prior, out, width, AvgSse{}); return true;
        case kPaeth: unfilterChainSse<C>(stored, prior, out, width, PaethSse{}); return true;
        default: return false;
    }
}

// (v + 128 + ((v + 128) >> 8)) >> 8: v / 255 rounded, exact for every product of two bytes.
FW_SSE41 inline __m128i divide255(__m128i v) {
    v = _mm_add_epi16(v, _mm_set1_epi16(128));
    return _mm_srli_epi16(_mm_add_epi16(v, _mm_srli_epi16(v, 8)), 8);
}

// Four pixels at a time; alpha is multiplied by 255, which divide255 gives back unchanged.
FW_SSE41 void premultiplySse(const uint8_t* src, uint8_t* dst, int width) {
    const __m128i alphaLow = _mm_setr_epi8(3, -1, 3, -1, 3, -1, -1, -1, 7, -1, 7, -1, 7, -1, -1, -1);
    const __m128i alphaHigh = _mm_setr_epi8(11, -1, 11, -1, 11, -1, -1, -1, 15, -1, 15, -1, 15, -1, -1, -1);
    const __m128i alphaLane = _mm_setr_epi16(0, 0, 0, 255, 0, 0, 0, 255);
    int x = 0;
    for (; x + 4 <= width; x += 4) {
        __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + 4 * x));
        __m128i low = _mm_cvtepu8_epi16(p), high = _mm_unpackhi_epi8(p, _mm_setzero_si128());
        low = divide255(_mm_mullo_epi16(low, _mm_or_si128(_mm_shuffle_epi8(p, alphaLow), alphaLane)));
        high = divide255(_mm_mullo_epi16(high, _mm_or_si128(_mm_shuffle_epi8(p, alphaHigh), alphaLane)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + 4 * x), _mm_packus_epi16(low, high));
    }
    if (x < width) premultiplyRowPlain(src + 4 * x, dst + 4 * x, width - x);
}

bool haveSse41() {
    static const bool yes = __builtin_cpu_supports("sse4.1");
    return yes;
}

#endif  // FW_PNG_SSE41

}  // namespace

bool unfilterRowPlain(uint8_t filter, const uint8_t* stored, int channels, const uint8_t* prior, uint8_t* out,
                      int width) {
    return channels == 3 ? unfilterPlainOf<3>(filter, stored, prior, out, width)
                         : unfilterPlainOf<4>(filter, stored, prior, out, width);
}

void premultiplyRowPlain(const uint8_t* src, uint8_t* dst, int width) {
    for (int x = 0; x < width; ++x, src += 4, dst += 4) {
        unsigned a = src[3];
        for (int c = 0; c < 3; ++c) {
            unsigned v = src[c] * a + 128;
            dst[c] = static_cast<uint8_t>((v + (v >> 8)) >> 8);
        }
        dst[3] = static_cast<uint8_t>(a);
    }
}

namespace {

// 255 × 65536 / a, rounded: a multiply and a shift instead of a division per channel.
const std::array<uint32_t, 256> kUnpremultiply = [] {
    std::array<uint32_t, 256> r{};
    for (uint32_t a = 1; a < 256; ++a) r[a] = (255u * 65536u + a / 2) / a;
    return r;
}();

inline void unpremultiplyPixel(const uint8_t* src, uint8_t* dst) {
    uint32_t a = src[3], k = kUnpremultiply[a];
    for (int c = 0; c < 3; ++c) {
        uint32_t v = (src[c] * k + 32768) >> 16;
        dst[c] = static_cast<uint8_t>(v > 255 ? 255 : v);
    }
    dst[3] = static_cast<uint8_t>(a);
}

}  // namespace

void unpremultiplyRow(const uint8_t* src, uint8_t* dst, int width) {
    int x = 0;
    // Photos are mostly opaque or clear: four pixels at a time when all four are one or the
    // other (a clear pixel is written as zeros whatever its colour bytes held).
    for (; x + 4 <= width; x += 4, src += 16, dst += 16) {
        uint32_t alphas = src[3] | (src[7] << 8) | (src[11] << 16) | (static_cast<uint32_t>(src[15]) << 24);
        if (alphas == 0xFFFFFFFFu) std::memcpy(dst, src, 16);
        else if (alphas == 0) std::memset(dst, 0, 16);
        else
            for (int i = 0; i < 16; i += 4) unpremultiplyPixel(src + i, dst + i);
    }
    for (; x < width; ++x, src += 4, dst += 4) unpremultiplyPixel(src, dst);
}

bool unfilterRow(uint8_t filter, const uint8_t* stored, int channels, const uint8_t* prior, uint8_t* out, int width) {
#if FW_PNG_SSE41
    if (haveSse41())
        return channels == 3 ? unfilterSseOf<3>(filter, stored, prior, out, width)
                             : unfilterSseOf<4>(filter, stored, prior, out, width);
#endif
    return unfilterRowPlain(filter, stored, channels, prior, out, width);
}

void premultiplyRow(const uint8_t* src, uint8_t* dst, int width) {
#if FW_PNG_SSE41
    if (haveSse41()) return premultiplySse(src, dst, width);
#endif
    premultiplyRowPlain(src, dst, width);
}

}  // namespace fw::png
