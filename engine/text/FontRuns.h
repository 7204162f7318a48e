#pragma once
// Which font of a fallback chain draws which part of a line. Text is taken a character at a
// time, a character being a base with the marks, joiners and selectors that follow it, and
// each character goes to the first font that has a glyph for all of it; neighbours that go
// to the same font form one run, drawn with that font in one piece.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace fw {

// Whether font number `font` of the chain has a glyph for the code point.
using GlyphCoverage = std::function<bool(size_t font, char32_t codePoint)>;

struct FontRun {
    size_t font = 0;
    std::string text;  // UTF-8, without the invisible code points that font lacks
    auto operator<=>(const FontRun&) const = default;
};

// A character no font of the `fonts` draws goes to font 0 (and shows as that font shows it).
std::vector<FontRun> splitFontRuns(const std::string& utf8, size_t fonts, const GlyphCoverage& covers);

// The text without the characters no font of the chain draws, so that what is typed and
// kept is what is seen.
std::string drawableText(const std::string& utf8, size_t fonts, const GlyphCoverage& covers);

}  // namespace fw
