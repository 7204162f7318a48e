#pragma once
// Pixel arithmetic of the rasterizer on premultiplied RGBA held in a 32-bit word (the bytes
// as in memory: R, G, B, A). Two channels are worked on at once in 16-bit lanes; every
// operation is exact integer arithmetic, so results do not depend on the machine, and the
// SIMD rows give the same bytes as the plain ones.
#include <bit>
#include <cstdint>
#include <cstring>

#include "engine/base/Types.h"
#include "engine/render/DrawList.h"
#include "engine/render/Image.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace fw::pixel {

constexpr int kAlphaShift = std::endian::native == std::endian::little ? 24 : 0;
constexpr uint32_t kLanes = 0x00FF00FF;

inline uint32_t load(const uint8_t* p) {
    uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
}
inline void store(uint8_t* p, uint32_t v) { std::memcpy(p, &v, 4); }

inline uint32_t pack(uint32_t r, uint32_t g, uint32_t b, uint32_t a) {
    uint8_t bytes[4] = {static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b),
                        static_cast<uint8_t>(a)};
    return load(bytes);
}
inline uint32_t alphaOf(uint32_t p) { return (p >> kAlphaShift) & 0xFF; }

// x / 255 rounded, for x in [0, 255 * 255].
inline uint32_t div255(uint32_t x) {
    x += 128;
    return (x + (x >> 8)) >> 8;
}

// a * (256 - f) + b * f, f in [0, 255], both channels of each lane at once.
inline uint32_t lerp(uint32_t a, uint32_t b, uint32_t f) {
    uint32_t g = 256 - f;
    uint32_t rb = (((a & kLanes) * g + (b & kLanes) * f) >> 8) & kLanes;
    uint32_t ag = (((a >> 8) & kLanes) * g + ((b >> 8) & kLanes) * f) & ~kLanes;
    return rb | ag;
}

// Every channel of p times k / 255 (k in [0, 255]), rounded.
inline uint32_t scale255(uint32_t p, uint32_t k) {
    uint32_t rb = (p & kLanes) * k + 0x00800080;
    rb = ((rb + ((rb >> 8) & kLanes)) >> 8) & kLanes;
    uint32_t ag = ((p >> 8) & kLanes) * k + 0x00800080;
    ag = (ag + ((ag >> 8) & kLanes)) & ~kLanes;
    return rb | ag;
}

// Source over destination, premultiplied.
inline uint32_t over(uint32_t d, uint32_t s) { return s + scale255(d, 255 - alphaOf(s)); }

// Byte-wise saturating sum.
inline uint32_t addSaturate(uint32_t d, uint32_t s) {
    uint32_t rb = (d & kLanes) + (s & kLanes);
    uint32_t ag = ((d >> 8) & kLanes) + ((s >> 8) & kLanes);
    uint32_t orb = rb & 0x01000100, oag = ag & 0x01000100;
    rb = (rb | (orb - (orb >> 8))) & kLanes;
    ag = (ag | (oag - (oag >> 8))) & kLanes;
    return rb | (ag << 8);
}

template <BlendMode B>
inline void put(uint8_t* d, uint32_t s) {
    if constexpr (B == BlendMode::Additive) {
        if (s) store(d, addSaturate(load(d), s));
    } else {
        uint32_t a = alphaOf(s);
        if (a == 255)
            store(d, s);
        else if (a != 0)
            store(d, over(load(d), s));
    }
}

// The tint and opacity of a quad as factors in [0, 255] per channel of the premultiplied
// texel (255 keeps it).
enum class ModKind { None, Uniform, Full };
struct Modulate {
    uint32_t r = 255, g = 255, b = 255, a = 255;
    ModKind kind = ModKind::None;
    static Modulate of(Color4B c) {
        Modulate m;
        m.a = c.a;
        m.r = div255(c.r * c.a);
        m.g = div255(c.g * c.a);
        m.b = div255(c.b * c.a);
        if (m.r == 255 && m.g == 255 && m.b == 255 && m.a == 255)
            m.kind = ModKind::None;
        else if (m.r == m.a && m.g == m.a && m.b == m.a)
            m.kind = ModKind::Uniform;
        else
            m.kind = ModKind::Full;
        return m;
    }
};

template <ModKind K>
inline uint32_t modulate(uint32_t p, const Modulate& m) {
    if constexpr (K == ModKind::None) {
        return p;
    } else if constexpr (K == ModKind::Uniform) {
        return scale255(p, m.a);
    } else {
        uint8_t c[4];
        std::memcpy(c, &p, 4);
        c[0] = static_cast<uint8_t>(div255(c[0] * m.r));
        c[1] = static_cast<uint8_t>(div255(c[1] * m.g));
        c[2] = static_cast<uint8_t>(div255(c[2] * m.b));
        c[3] = static_cast<uint8_t>(div255(c[3] * m.a));
        return load(c);
    }
}

// Bilinear sampling with clamped edges at 16.16 texel positions (texel centres at .5).
// Both neighbours of a column are blended first, then the two columns.
class Sampler {
public:
    explicit Sampler(const Image& img)
        : base_(img.rgba.data()), stride_(static_cast<size_t>(img.width) * 4), w_(img.width), h_(img.height) {}

#if defined(__SSE2__)
    // The same sample as bilinear(), as four 16-bit lanes in the low half.
    __m128i bilinear16(int32_t u, int32_t v) const {
        int32_t uu = u - 0x8000, vv = v - 0x8000;
        int x0 = uu >> 16, y0 = vv >> 16;
        if (static_cast<unsigned>(x0) < static_cast<unsigned>(w_ - 1) &&
            static_cast<unsigned>(y0) < static_cast<unsigned>(h_ - 1)) {
            uint32_t fx = (static_cast<uint32_t>(uu) >> 8) & 0xFF;
            uint32_t fy = (static_cast<uint32_t>(vv) >> 8) & 0xFF;
            return inside16(base_ + stride_ * y0 + 4 * static_cast<size_t>(x0), fx, fy);
        }
        return _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(bilinear(u, v))), _mm_setzero_si128());
    }
#endif

    uint32_t bilinear(int32_t u, int32_t v) const {
        int32_t uu = u - 0x8000, vv = v - 0x8000;
        int x0 = uu >> 16, y0 = vv >> 16;
        uint32_t fx = (static_cast<uint32_t>(uu) >> 8) & 0xFF;
        uint32_t fy = (static_cast<uint32_t>(vv) >> 8) & 0xFF;
        if (static_cast<unsigned>(x0) < static_cast<unsigned>(w_ - 1) &&
            static_cast<unsigned>(y0) < static_cast<unsigned>(h_ - 1))
            return inside(base_ + stride_ * y0 + 4 * static_cast<size_t>(x0), fx, fy);
        int x1 = clampInt(x0 + 1, w_), y1 = clampInt(y0 + 1, h_);
        x0 = clampInt(x0, w_);
        y0 = clampInt(y0, h_);
        const uint8_t* r0 = base_ + stride_ * y0;
        const uint8_t* r1 = base_ + stride_ * y1;
        uint32_t left = lerp(load(r0 + 4 * x0), load(r1 + 4 * x0), fy);
        uint32_t right = lerp(load(r0 + 4 * x1), load(r1 + 4 * x1), fy);
        return lerp(left, right, fx);
    }

private:
    static int clampInt(int v, int n) { return v < 0 ? 0 : v >= n ? n - 1 : v; }

    // All four texels inside the picture, starting at p.
#if defined(__SSE2__)
    __m128i inside16(const uint8_t* p, uint32_t fx, uint32_t fy) const {
        const __m128i zero = _mm_setzero_si128();
        __m128i top = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p)), zero);
        __m128i bottom = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p + stride_)), zero);
        __m128i wy = _mm_set1_epi16(static_cast<short>(fy)), wy0 = _mm_set1_epi16(static_cast<short>(256 - fy));
        __m128i cols = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(top, wy0), _mm_mullo_epi16(bottom, wy)), 8);
        __m128i wx = _mm_set1_epi16(static_cast<short>(fx)), wx0 = _mm_set1_epi16(static_cast<short>(256 - fx));
        __m128i right = _mm_srli_si128(cols, 8);
        return _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(cols, wx0), _mm_mullo_epi16(right, wx)), 8);
    }
#endif

    uint32_t inside(const uint8_t* p, uint32_t fx, uint32_t fy) const {
        uint32_t left = lerp(load(p), load(p + stride_), fy);
        uint32_t right = lerp(load(p + 4), load(p + stride_ + 4), fy);
        return lerp(left, right, fx);
    }

    const uint8_t* base_;
    size_t stride_;
    int w_, h_;
};

#if defined(__SSE2__)
// x / 255 rounded in every 16-bit lane, for x in [0, 255 * 255] (as div255()).
inline __m128i div255x8(__m128i x) {
    x = _mm_add_epi16(x, _mm_set1_epi16(128));
    return _mm_srli_epi16(_mm_add_epi16(x, _mm_srli_epi16(x, 8)), 8);
}

// One shaded texel (16-bit lanes) modulated and blended onto the pixel at d: the same
// bytes as put<B>(d, modulate<K>(...)).
template <BlendMode B, ModKind K>
inline void shade16(uint8_t* d, __m128i s16, __m128i mod16) {
    const __m128i zero = _mm_setzero_si128();
    if constexpr (K != ModKind::None) s16 = div255x8(_mm_mullo_epi16(s16, mod16));
    uint32_t dv;
    std::memcpy(&dv, d, 4);
    __m128i d8 = _mm_cvtsi32_si128(static_cast<int>(dv));
    __m128i r;
    if constexpr (B == BlendMode::Additive) {
        r = _mm_adds_epu8(_mm_packus_epi16(s16, zero), d8);
    } else {
        __m128i a = _mm_shufflelo_epi16(s16, 0xFF);
        __m128i d16 = div255x8(_mm_mullo_epi16(_mm_unpacklo_epi8(d8, zero), _mm_sub_epi16(_mm_set1_epi16(255), a)));
        r = _mm_packus_epi16(_mm_add_epi16(s16, d16), zero);
    }
    dv = static_cast<uint32_t>(_mm_cvtsi128_si32(r));
    std::memcpy(d, &dv, 4);
}

inline __m128i modulate16(const Modulate& m) {
    return _mm_setr_epi16(short(m.r), short(m.g), short(m.b), short(m.a), 0, 0, 0, 0);
}
#endif

// A row of source pixels over a row of destination pixels.
inline void blendOverRow(uint8_t* dst, const uint8_t* src, int n) {
    int i = 0;
#if defined(__SSE2__)
    static_assert(kAlphaShift == 24);
    const __m128i zero = _mm_setzero_si128();
    const __m128i alphaMask = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    const __m128i c255 = _mm_set1_epi16(255), c128 = _mm_set1_epi16(128);
    auto blendHalf = [&](__m128i d16, __m128i s16) {
        __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s16, 0xFF), 0xFF);
        __m128i x = _mm_add_epi16(_mm_mullo_epi16(d16, _mm_sub_epi16(c255, a)), c128);
        return _mm_srli_epi16(_mm_add_epi16(x, _mm_srli_epi16(x, 8)), 8);
    };
    for (; i + 4 <= n; i += 4) {
        __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + 4 * i));
        __m128i sa = _mm_and_si128(s, alphaMask);
        int none = _mm_movemask_epi8(_mm_cmpeq_epi32(sa, zero));
        if (none == 0xFFFF) continue;
        int full = _mm_movemask_epi8(_mm_cmpeq_epi32(sa, alphaMask));
        if (full == 0xFFFF) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + 4 * i), s);
            continue;
        }
        __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + 4 * i));
        __m128i lo = blendHalf(_mm_unpacklo_epi8(d, zero), _mm_unpacklo_epi8(s, zero));
        __m128i hi = blendHalf(_mm_unpackhi_epi8(d, zero), _mm_unpackhi_epi8(s, zero));
        __m128i r = _mm_add_epi8(_mm_packus_epi16(lo, hi), s);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + 4 * i), r);
    }
#endif
    for (; i < n; ++i) put<BlendMode::Alpha>(dst + 4 * i, load(src + 4 * i));
}

}  // namespace fw::pixel
