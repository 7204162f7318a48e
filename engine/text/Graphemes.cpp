/*
 * Finds character boundaries by decoding code points in order, looking up the break class of each
 * in a sorted table and testing every neighbouring pair against the join rules. nextBreak drives
 * this and carries a small history along, since joined emoji and flags depend on more than the
 * last pair. The other public functions step through nextBreak from byte 0, so they agree on where
 * a character ends.
 */
#include "engine/text/Graphemes.h"

#include <algorithm>
#include <iterator>

namespace fw::graphemes {

namespace {

enum class GraphemeBreak : unsigned char {
    Other,
    CR,
    LF,
    Control,
    Extend,
    ZWJ,
    RegionalIndicator,
    Prepend,
    SpacingMark,
    L,
    V,
    T,
    LV,
    LVT,
    ExtendedPictographic,
};

struct Range {
    char32_t first, last;
    GraphemeBreak property;
};

// Must be sorted by `first` without overlaps, as propertyOf searches it by halving.
constexpr Range kRanges[] = {
#include "engine/text/GraphemeTable.inc"
};

GraphemeBreak propertyOf(char32_t cp) {
    const Range* end = std::end(kRanges);
    // Finds the first range starting after cp, so only the one before it can hold cp; a gap
    // between ranges gives Other.
    const Range* r =
        std::upper_bound(std::begin(kRanges), end, cp, [](char32_t c, const Range& range) { return c < range.first; });
    if (r == std::begin(kRanges)) return GraphemeBreak::Other;
    --r;
    return cp <= r->last ? r->property : GraphemeBreak::Other;
}

struct Decoded {
    char32_t cp;
    size_t length;
};

// The code point at s[i]; a malformed sequence yields one byte as a control character, so
// it stands alone.
Decoded decode(const std::string& s, size_t i) {
    auto c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) return {c, 1};
    // A continuation byte in the lead place gives 0 and counts as malformed, as does a sequence
    // running past the end.
    size_t len = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 0;
    if (len == 0 || i + len > s.size()) return {0xFFFF'FFFF, 1};
    // Keeps the payload bits of the lead byte: for C3 A9 the mask is 1F, leaving 3, and the loop
    // makes (3 << 6) | 29 = E9 (hex).
    char32_t cp = c & (0x7F >> len);
    for (size_t k = 1; k < len; ++k) {
        auto cc = static_cast<unsigned char>(s[i + k]);
        if ((cc & 0xC0) != 0x80) return {0xFFFF'FFFF, 1};
        cp = (cp << 6) | (cc & 0x3F);
    }
    return {cp, len};
}

// The malformed marker cannot clash with a decoded value, which has at most 21 bits.
GraphemeBreak propertyAt(const Decoded& d) { return d.cp == 0xFFFF'FFFF ? GraphemeBreak::Control : propertyOf(d.cp); }

bool isControl(GraphemeBreak p) {
    return p == GraphemeBreak::Control || p == GraphemeBreak::CR || p == GraphemeBreak::LF;
}

// What the rules need to remember of the cluster so far.
struct History {
    bool pictographicThenExtends = false;  // Extended_Pictographic Extend*
    bool pictographicJoined = false;       // ... followed by a ZWJ just now
    int regionalIndicators = 0;            // in a row, just before
};

// The pair rules of the segmentation: no break between `before` and `after`?
bool joins(GraphemeBreak before, GraphemeBreak after, const History& h) {
    using G = GraphemeBreak;
    // Tested before the control rule, which would split the pair.
    if (before == G::CR && after == G::LF) return true;
    if (isControl(before) || isControl(after)) return false;
    if (before == G::L && (after == G::L || after == G::V || after == G::LV || after == G::LVT)) return true;
    if ((before == G::LV || before == G::V) && (after == G::V || after == G::T)) return true;
    if ((before == G::LVT || before == G::T) && after == G::T) return true;
    if (after == G::Extend || after == G::ZWJ || after == G::SpacingMark) return true;
    if (before == G::Prepend) return true;
    if (h.pictographicJoined && after == G::ExtendedPictographic) return true;
    // Flags are pairs: an odd indicator joins the one after it.
    if (before == G::RegionalIndicator && after == G::RegionalIndicator) return h.regionalIndicators % 2 == 1;
    return false;
}

void remember(History& h, GraphemeBreak p) {
    using G = GraphemeBreak;
    // Set before the flag below changes, since the ZWJ itself clears that flag.
    h.pictographicJoined = h.pictographicThenExtends && p == G::ZWJ;
    if (p == G::ExtendedPictographic) h.pictographicThenExtends = true;
    else if (p != G::Extend) h.pictographicThenExtends = false;
    h.regionalIndicators = p == G::RegionalIndicator ? h.regionalIndicators + 1 : 0;
}

}  // namespace

// `from` must be a character boundary: the history starts empty here, so starting inside a flag
// would pair the wrong indicators.
size_t nextBreak(const std::string& s, size_t from) {
    if (from >= s.size()) return s.size();
    Decoded d = decode(s, from);
    GraphemeBreak before = propertyAt(d);
    History history;
    remember(history, before);
    size_t i = from + d.length;
    while (i < s.size()) {
        Decoded next = decode(s, i);
        GraphemeBreak after = propertyAt(next);
        if (!joins(before, after, history)) break;
        remember(history, after);
        before = after;
        i += next.length;
    }
    return i;
}

size_t count(const std::string& s) {
    size_t n = 0;
    for (size_t i = 0; i < s.size(); i = nextBreak(s, i)) ++n;
    return n;
}

std::string prefix(const std::string& s, size_t n) {
    size_t i = 0;
    for (size_t k = 0; k < n && i < s.size(); ++k) i = nextBreak(s, i);
    return s.substr(0, i);
}

bool popBack(std::string& s) {
    if (s.empty()) return false;
    size_t last = 0;
    // Walks from the start because a boundary depends on what comes before it.
    for (size_t i = 0; i < s.size(); i = nextBreak(s, i)) last = i;
    s.erase(last);
    return true;
}

}  // namespace fw::graphemes
