#pragma once
// UTF-16 (a Java string's units) to and from the game's UTF-8, with no JNI in the way, so
// that it can be checked on any input. Anything broken on either side (a lone surrogate,
// an overlong or cut sequence, a byte that starts nothing) becomes U+FFFD.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace fw::jni {

std::string utf16ToUtf8(const uint16_t* units, size_t count);
std::vector<uint16_t> utf8ToUtf16(const std::string& utf8);

}  // namespace fw::jni
