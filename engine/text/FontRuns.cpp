#include "engine/text/FontRuns.h"

#include <optional>
#include <utility>

#include "engine/text/Graphemes.h"

namespace fw {

namespace {

bool inRanges(char32_t c, std::initializer_list<std::pair<char32_t, char32_t>> ranges) {
    for (auto [first, last] : ranges)
        if (c >= first && c <= last) return true;
    return false;
}

// Code points that are never drawn on their own: joiners, variation selectors, tags. A font
// without them must not be handed them, or it would draw its box for a missing glyph.
bool isInvisible(char32_t c) {
    return inRanges(c, {{0x00AD, 0x00AD},
                        {0x034F, 0x034F},
                        {0x200B, 0x200F},
                        {0x2060, 0x2064},
                        {0xFE00, 0xFE0F},
                        {0xFEFF, 0xFEFF},
                        {0xE0000, 0xE0FFF}});
}

struct CodePoint {
    char32_t value;
    std::string bytes;
};

// Malformed bytes read as U+FFFD, one byte each.
std::vector<CodePoint> decode(const std::string& s) {
    std::vector<CodePoint> out;
    size_t i = 0;
    while (i < s.size()) {
        auto c = static_cast<unsigned char>(s[i]);
        size_t len = c < 0x80 ? 1 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 0;
        char32_t cp = len == 1 ? c : len == 2 ? c & 0x1F : len == 3 ? c & 0x0F : c & 0x07;
        bool ok = len > 0 && i + len <= s.size();
        for (size_t k = 1; ok && k < len; ++k) {
            auto cc = static_cast<unsigned char>(s[i + k]);
            ok = (cc & 0xC0) == 0x80;
            cp = (cp << 6) | (cc & 0x3F);
        }
        if (!ok) {
            out.push_back({0xFFFD, s.substr(i, 1)});
            ++i;
            continue;
        }
        out.push_back({cp, s.substr(i, len)});
        i += len;
    }
    return out;
}

// The text as user-perceived characters, the same ones a backspace takes away, so a
// character is drawn or refused whole.
std::vector<std::vector<CodePoint>> characters(const std::string& s) {
    std::vector<std::vector<CodePoint>> out;
    for (size_t start = 0; start < s.size();) {
        const size_t end = graphemes::nextBreak(s, start);
        out.push_back(decode(s.substr(start, end - start)));
        start = end;
    }
    return out;
}

// The first font that draws every visible code point of the character.
std::optional<size_t> fontFor(const std::vector<CodePoint>& character, size_t fonts, const GlyphCoverage& covers) {
    for (size_t f = 0; f < fonts; ++f) {
        bool all = true;
        for (const CodePoint& cp : character)
            if (!isInvisible(cp.value) && !covers(f, cp.value)) all = false;
        if (all) return f;
    }
    return std::nullopt;
}

}  // namespace

std::vector<FontRun> splitFontRuns(const std::string& utf8, size_t fonts, const GlyphCoverage& covers) {
    std::vector<FontRun> runs;
    for (const auto& character : characters(utf8)) {
        size_t font = fontFor(character, fonts, covers).value_or(0);
        if (runs.empty() || runs.back().font != font) runs.push_back({font, {}});
        for (const CodePoint& cp : character)
            if (!isInvisible(cp.value) || covers(font, cp.value)) runs.back().text += cp.bytes;
    }
    std::erase_if(runs, [](const FontRun& run) { return run.text.empty(); });
    return runs;
}

std::string drawableText(const std::string& utf8, size_t fonts, const GlyphCoverage& covers) {
    std::string out;
    for (const auto& character : characters(utf8)) {
        // A character of invisible code points alone draws nothing.
        bool visible = false;
        for (const CodePoint& cp : character) visible = visible || !isInvisible(cp.value);
        if (!visible || !fontFor(character, fonts, covers)) continue;
        for (const CodePoint& cp : character) out += cp.bytes;
    }
    return out;
}

}  // namespace fw
