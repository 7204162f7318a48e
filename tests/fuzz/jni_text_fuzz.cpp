// Text across the JNI boundary: any bytes from the game as UTF-8 become a Java string's
// UTF-16 units and any units from Java become UTF-8, and nothing broken gets through. Both
// ways give well-formed text (as the engine's own UTF-8 checker judges it), well-formed text
// crosses unchanged, and a second crossing changes nothing more.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/embed/jni/Utf16.h"
#include "engine/text/Utf8.h"

namespace {

bool wellFormedUtf16(const std::vector<uint16_t>& units) {
    for (size_t i = 0; i < units.size(); ++i) {
        const bool high = units[i] >= 0xD800 && units[i] < 0xDC00, low = units[i] >= 0xDC00 && units[i] < 0xE000;
        if (low) return false;
        if (high) {
            if (i + 1 >= units.size() || units[i + 1] < 0xDC00 || units[i + 1] >= 0xE000) return false;
            ++i;
        }
    }
    return true;
}

void check(bool ok) {
    if (!ok) std::abort();
}

// The game's bytes out to Java and back.
void fromTheGame(const std::string& bytes) {
    const std::vector<uint16_t> units = fw::jni::utf8ToUtf16(bytes);
    check(wellFormedUtf16(units));
    const std::string back = fw::jni::utf16ToUtf8(units.data(), units.size());
    check(fw::utf8::sanitize(back) == back);
    if (fw::utf8::sanitize(bytes) == bytes) check(back == bytes);
    check(fw::jni::utf8ToUtf16(back) == units);
}

// Java's units (lone surrogates and all) in to the game and back.
void fromJava(const uint8_t* data, size_t size) {
    std::vector<uint16_t> units(size / 2);
    for (size_t i = 0; i < units.size(); ++i) units[i] = static_cast<uint16_t>(data[2 * i] | (data[2 * i + 1] << 8));
    const std::string text = fw::jni::utf16ToUtf8(units.data(), units.size());
    check(fw::utf8::sanitize(text) == text);
    const std::vector<uint16_t> back = fw::jni::utf8ToUtf16(text);
    if (wellFormedUtf16(units)) check(back == units);
    check(fw::jni::utf16ToUtf8(back.data(), back.size()) == text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    // The first byte picks the side the text comes from.
    if (data[0] & 1) fromJava(data + 1, size - 1);
    else fromTheGame(std::string(reinterpret_cast<const char*>(data + 1), size - 1));
    return 0;
}
