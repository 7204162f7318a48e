/*
 * Copies Java strings out as UTF-16 units and back in, leaving the conversion itself to Utf16.h.
 */
#include "app/embed/jni/JavaText.h"

#include <vector>

#include "app/embed/jni/Utf16.h"

namespace fw::jni {

// Both functions below cast between the two pointer types, which needs equal sizes.
static_assert(sizeof(jchar) == sizeof(uint16_t), "a Java char is a UTF-16 unit");

std::string toUtf8(JNIEnv* env, jstring text) {
    if (!text) return {};
    const jsize length = env->GetStringLength(text);
    std::vector<jchar> units(static_cast<size_t>(length));
    env->GetStringRegion(text, 0, length, units.data());
    return utf16ToUtf8(reinterpret_cast<const uint16_t*>(units.data()), units.size());
}

jstring toJava(JNIEnv* env, const std::string& utf8) {
    std::vector<uint16_t> units = utf8ToUtf16(utf8);
    // The length is passed explicitly, so a NUL inside the text survives.
    return env->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
}

}  // namespace fw::jni
