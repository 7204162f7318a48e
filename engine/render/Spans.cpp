/*
 * Holds the plain and SSE2 row loops and decides which set of loops drawing uses. Blend mode and
 * modulation are template arguments, so each combination is compiled as its own loop and the
 * choice is made once per lookup, not at each pixel. rowKernels() turns run-time values into a
 * pair of function pointers for a given path. The path for drawing is kept in one process-wide
 * atomic, which starts at the best the CPU offers and changes only to an available one.
 */
#include "engine/render/Spans.h"

#include <atomic>

namespace fw {

namespace pixel {
namespace {

// ---- plain C++

template <BlendMode B, ModKind K>
void filteredPlain(uint8_t* dst, int n, const Image& img, int32_t u, int32_t v, int32_t du, int32_t dv,
                   const Modulate& m) {
    const Sampler sampler(img);
    for (int i = 0; i < n; ++i, u += du, v += dv) {
        uint32_t s = sampler.bilinear(u, v);
        // A sample of 0 is clear in all four channels; being premultiplied, it changes nothing in
        // either blend mode, so the pixel is left alone.
        if (s) put<B>(dst + 4 * i, modulate<K>(s, m));
    }
}

template <BlendMode B, ModKind K>
void copiedPlain(uint8_t* dst, const uint8_t* src, int n, const Modulate& m) {
    for (int i = 0; i < n; ++i) put<B>(dst + 4 * i, modulate<K>(load(src + 4 * i), m));
}

// ---- SSE2

#if defined(__SSE2__)
template <BlendMode B, ModKind K>
void filteredSse2(uint8_t* dst, int n, const Image& img, int32_t u, int32_t v, int32_t du, int32_t dv,
                  const Modulate& m) {
    const Sampler sampler(img);
    const __m128i mod16 = modulate16(m);
    for (int i = 0; i < n; ++i, u += du, v += dv) shade16<B, K>(dst + 4 * i, sampler.bilinear16(u, v), mod16);
}

template <BlendMode B, ModKind K>
void copiedSse2(uint8_t* dst, const uint8_t* src, int n, const Modulate& m) {
    if constexpr (B == BlendMode::Alpha && K == ModKind::None) {
        blendOverRow(dst, src, n);
    } else {
        // Channels are widened to 16 bits because a product such as 255 × 255 = 65025 must fit
        // before it is divided back to a byte.
        const __m128i mod16 = modulate16(m), zero = _mm_setzero_si128();
        for (int i = 0; i < n; ++i)
            shade16<B, K>(dst + 4 * i, _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(load(src + 4 * i))), zero),
                          mod16);
    }
}
#endif

template <template <BlendMode, ModKind> class Kernels>
RowKernels pick(BlendMode blend, ModKind kind) {
    // The arguments carry no data, only constants in their types: Additive with Uniform arrives as
    // D{} and U{} and yields the two functions compiled for exactly that pair.
    auto of = [](auto b, auto k) {
        return RowKernels{Kernels<decltype(b)::value, decltype(k)::value>::filtered,
                          Kernels<decltype(b)::value, decltype(k)::value>::copied};
    };
    using A = std::integral_constant<BlendMode, BlendMode::Alpha>;
    using D = std::integral_constant<BlendMode, BlendMode::Additive>;
    using N = std::integral_constant<ModKind, ModKind::None>;
    using U = std::integral_constant<ModKind, ModKind::Uniform>;
    using F = std::integral_constant<ModKind, ModKind::Full>;
    bool add = blend == BlendMode::Additive;
    switch (kind) {
        case ModKind::None: return add ? of(D{}, N{}) : of(A{}, N{});
        case ModKind::Uniform: return add ? of(D{}, U{}) : of(A{}, U{});
        case ModKind::Full: break;
    }
    return add ? of(D{}, F{}) : of(A{}, F{});
}

template <BlendMode B, ModKind K>
struct PlainKernels {
    static constexpr FilteredRow filtered = filteredPlain<B, K>;
    static constexpr CopiedRow copied = copiedPlain<B, K>;
};

#if defined(__SSE2__)
template <BlendMode B, ModKind K>
struct Sse2Kernels {
    static constexpr FilteredRow filtered = filteredSse2<B, K>;
    static constexpr CopiedRow copied = copiedSse2<B, K>;
};
#endif

}  // namespace

RowKernels rowKernels(SpanPath path, BlendMode blend, ModKind kind) {
    switch (path) {
        // A path the build lacks falls through to the next one, so Avx2 in a build with neither
        // x86 nor SSE2 ends at Plain. The CPU is not asked here: the caller must pass a path that
        // spanPathAvailable() accepts.
        case SpanPath::Avx2:
#if defined(__x86_64__) || defined(__i386__)
            return avx2RowKernels(blend, kind);
#endif
        case SpanPath::Sse2:
#if defined(__SSE2__)
            return pick<Sse2Kernels>(blend, kind);
#endif
        case SpanPath::Plain: break;
    }
    return pick<PlainKernels>(blend, kind);
}

}  // namespace pixel

namespace {

SpanPath bestPath() {
#if defined(__x86_64__) || defined(__i386__)
    if (__builtin_cpu_supports("avx2")) return SpanPath::Avx2;
#endif
#if defined(__SSE2__)
    return SpanPath::Sse2;
#else
    return SpanPath::Plain;
#endif
}

std::atomic<SpanPath>& chosenPath() {
    // The CPU is asked once, on first use; later calls return the same atomic.
    static std::atomic<SpanPath> path{bestPath()};
    return path;
}

}  // namespace

bool spanPathAvailable(SpanPath path) {
    switch (path) {
        case SpanPath::Plain: return true;
        case SpanPath::Sse2:
#if defined(__SSE2__)
            return true;
#else
            return false;
#endif
        case SpanPath::Avx2:
#if defined(__x86_64__) || defined(__i386__)
            return __builtin_cpu_supports("avx2");
#else
            return false;
#endif
    }
    return false;
}

// Relaxed order is enough, as no other data is published through this value.
SpanPath spanPath() { return chosenPath().load(std::memory_order_relaxed); }

void setSpanPath(SpanPath path) {
    if (spanPathAvailable(path)) chosenPath().store(path, std::memory_order_relaxed);
}

const char* spanPathName(SpanPath path) {
    switch (path) {
        case SpanPath::Plain: return "plain";
        case SpanPath::Sse2: return "sse2";
        case SpanPath::Avx2: return "avx2";
    }
    // Reached only by a value outside the enum.
    return "?";
}

}  // namespace fw
