/*
 * Converts between Java's UTF-16 and plain UTF-8 one code point at a time. toUtf8 joins surrogate
 * pairs and encodes them with appendUtf8; toJava decodes with toUtf16 and hands the units to the
 * VM. Malformed input never stops a conversion: U+FFFD takes its place.
 */
#include "hosts/jni/natives/JavaText.h"

#include <cstdint>
#include <vector>

namespace fw::jni {

namespace {

// The lead byte carries the length and top bits, each later byte six more: U+00E9 becomes C3 A9.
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

bool isHigh(jchar c) { return c >= 0xD800 && c < 0xDC00; }
bool isLow(jchar c) { return c >= 0xDC00 && c < 0xE000; }
constexpr uint32_t kReplacement = 0xFFFD;

// UTF-8 back to UTF-16; broken sequences become U+FFFD.
std::vector<jchar> toUtf16(const std::string& s) {
    std::vector<jchar> out;
    for (size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        // The lead byte's top bits give the number of bytes to follow: C3 one, E2 two, F0 three. A
        // stray continuation byte such as 80 gives -1.
        int extra = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
        uint32_t cp = extra == 0 ? b : extra == 1 ? (b & 0x1F) : extra == 2 ? (b & 0x0F) : (b & 0x07);
        // The last byte of the sequence must lie inside the string, which keeps s[i + k] below in
        // range.
        bool ok = extra >= 0 && i + static_cast<size_t>(extra) < s.size();
        for (int k = 1; ok && k <= extra; ++k) {
            const auto c = static_cast<unsigned char>(s[i + k]);
            ok = (c >> 6) == 2;
            cp = (cp << 6) | (c & 0x3F);
        }
        if (!ok || cp > 0x10FFFF || (cp >= 0xD800 && cp < 0xE000)) {
            out.push_back(static_cast<jchar>(kReplacement));
            // Only one byte is skipped, so good text after a broken lead survives: C3 41 gives
            // U+FFFD, then "A".
            ++i;
            continue;
        }
        i += static_cast<size_t>(extra) + 1;
        if (cp >= 0x10000) {
            // U+1F600 leaves F600 here, which splits into D83D and DE00.
            cp -= 0x10000;
            out.push_back(static_cast<jchar>(0xD800 + (cp >> 10)));
            out.push_back(static_cast<jchar>(0xDC00 + (cp & 0x3FF)));
        } else {
            out.push_back(static_cast<jchar>(cp));
        }
    }
    return out;
}

}  // namespace

std::string toUtf8(JNIEnv* env, jstring text) {
    if (!text) return {};
    const jsize length = env->GetStringLength(text);
    std::vector<jchar> units(static_cast<size_t>(length));
    env->GetStringRegion(text, 0, length, units.data());
    std::string out;
    for (size_t i = 0; i < units.size(); ++i) {
        jchar c = units[i];
        if (isHigh(c) && i + 1 < units.size() && isLow(units[i + 1])) {
            appendUtf8(out, 0x10000 + ((uint32_t(c) - 0xD800) << 10) + (uint32_t(units[i + 1]) - 0xDC00));
            ++i;
        } else {
            // Half a surrogate pair on its own has no UTF-8 form.
            appendUtf8(out, isHigh(c) || isLow(c) ? kReplacement : c);
        }
    }
    return out;
}

jstring toJava(JNIEnv* env, const std::string& utf8) {
    std::vector<jchar> units = toUtf16(utf8);
    return env->NewString(units.data(), static_cast<jsize>(units.size()));
}

}  // namespace fw::jni
