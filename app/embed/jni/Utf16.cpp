/*
 * Converts text between UTF-16 and UTF-8 one code point at a time. Each direction decodes a code
 * point, puts U+FFFD in place of what is malformed, and encodes the result, so the output is well
 * formed whatever the input.
 */
#include "app/embed/jni/Utf16.h"

namespace fw::jni {

namespace {

constexpr uint32_t kReplacement = 0xFFFD;

bool isHigh(uint16_t c) { return c >= 0xD800 && c < 0xDC00; }
bool isLow(uint16_t c) { return c >= 0xDC00 && c < 0xE000; }

// Does not check `cp`, so callers pass no surrogate and nothing above 0x10FFFF. U+20AC takes the
// three-byte branch and gives E2 82 AC.
void appendUtf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// The code point of the well-formed sequence at `i` and its length; 0 when there is none.
size_t decodeOne(const std::string& s, size_t i, uint32_t& cp) {
    const auto b = static_cast<unsigned char>(s[i]);
    // The lead byte's top bits tell how many bytes follow; -1 marks a continuation byte or one
    // that can start nothing.
    const int extra = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
    // A sequence cut off by the end of the string is refused before any byte past it is read.
    if (extra < 0 || i + static_cast<size_t>(extra) >= s.size()) return 0;
    cp = extra == 0 ? b : extra == 1 ? (b & 0x1F) : extra == 2 ? (b & 0x0F) : (b & 0x07);
    for (int k = 1; k <= extra; ++k) {
        const auto c = static_cast<unsigned char>(s[i + k]);
        if ((c >> 6) != 2) return 0;
        cp = (cp << 6) | (c & 0x3F);
    }
    // The shortest form only (modified UTF-8's two-byte NUL included), and no surrogates.
    static constexpr uint32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
    // C0 80 decodes to 0, below the 0x80 that two bytes must reach, and is refused.
    if (cp < kLeast[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp < 0xE000)) return 0;
    return static_cast<size_t>(extra) + 1;
}

}  // namespace

std::string utf16ToUtf8(const uint16_t* units, size_t count) {
    std::string out;
    out.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        const uint16_t c = units[i];
        if (isHigh(c) && i + 1 < count && isLow(units[i + 1])) {
            // Each half carries ten bits: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
            appendUtf8(out, 0x10000 + ((uint32_t(c) - 0xD800) << 10) + (uint32_t(units[i + 1]) - 0xDC00));
            ++i;
        } else {
            appendUtf8(out, isHigh(c) || isLow(c) ? kReplacement : c);
        }
    }
    return out;
}

std::vector<uint16_t> utf8ToUtf16(const std::string& s) {
    std::vector<uint16_t> out;
    // Enough for any input, as no byte yields more than one unit.
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        uint32_t cp = 0;
        const size_t length = decodeOne(s, i, cp);
        if (length == 0) {
            out.push_back(static_cast<uint16_t>(kReplacement));
            // Moves on by one byte only, so a good character right after a broken one is kept. A
            // cut E2 82 becomes two replacements.
            ++i;
            continue;
        }
        i += length;
        if (cp >= 0x10000) {
            // The reverse of the pairing above: 0x1F600 leaves 0xF600, which splits into D83D and
            // DE00.
            cp -= 0x10000;
            out.push_back(static_cast<uint16_t>(0xD800 + (cp >> 10)));
            out.push_back(static_cast<uint16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            out.push_back(static_cast<uint16_t>(cp));
        }
    }
    return out;
}

}  // namespace fw::jni
