/*
 * Counts, cuts and filters UTF-8 strings. The counting and cutting functions only tell
 * continuation bytes from the rest, so they expect well-formed text. sanitize does the full check
 * through characterLength, so raw input should pass through it first.
 */
#include "engine/text/Utf8.h"

namespace fw::utf8 {

namespace {

bool isContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Byte length of the well-formed character at s[i], or 0 when it is malformed.
size_t characterLength(const std::string& s, size_t i) {
    auto c = static_cast<unsigned char>(s[i]);
    size_t len;
    char32_t cp;
    if (c < 0x80) return 1;
    // C0 and C1 are left out because they could only start overlong forms, and leads above F4
    // would pass 0x10FFFF.
    if (c >= 0xC2 && c <= 0xDF) {
        len = 2;
        cp = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
        len = 3;
        cp = c & 0x0F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        len = 4;
        cp = c & 0x07;
    } else {
        return 0;
    }
    if (i + len > s.size()) return 0;
    for (size_t k = 1; k < len; ++k) {
        auto cc = static_cast<unsigned char>(s[i + k]);
        if (!isContinuation(cc)) return 0;
        cp = (cp << 6) | (cc & 0x3F);
    }
    bool overlong = (len == 3 && cp < 0x800) || (len == 4 && cp < 0x10000);
    bool surrogate = cp >= 0xD800 && cp <= 0xDFFF;
    if (overlong || surrogate || cp > 0x10FFFF) return 0;
    return len;
}

}  // namespace

size_t length(const std::string& s) {
    size_t n = 0;
    for (char c : s)
        if (!isContinuation(static_cast<unsigned char>(c))) ++n;
    return n;
}

std::string prefix(const std::string& s, size_t count) {
    size_t i = 0;
    for (size_t n = 0; i < s.size(); ++i) {
        // n counts only bytes that start a character, so the cut falls just before character
        // number count: with "aéb" and 2 it stops at byte 3, keeping both bytes of "é".
        if (!isContinuation(static_cast<unsigned char>(s[i])) && n++ == count) break;
    }
    return s.substr(0, i);
}

bool popBack(std::string& s) {
    if (s.empty()) return false;
    size_t i = s.size() - 1;
    while (i > 0 && isContinuation(static_cast<unsigned char>(s[i]))) --i;
    s.erase(i);
    return true;
}

std::string sanitize(const std::string& s) {
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        size_t len = characterLength(s, i);
        if (len == 0) {
            // Only one byte is dropped, so the next is tested afresh: C3 41 loses C3 and keeps
            // "A".
            ++i;
            continue;
        }
        out.append(s, i, len);
        i += len;
    }
    return out;
}

}  // namespace fw::utf8
