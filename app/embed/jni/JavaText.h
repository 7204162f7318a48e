#pragma once
// Java strings as the game's UTF-8. JNI's own "UTF" is modified UTF-8 (NUL and characters
// beyond the first plane encoded differently), which would garble an emoji typed on a card.
#include <jni.h>

#include <string>

namespace fw::jni {

// Empty for a null string.
std::string toUtf8(JNIEnv* env, jstring text);
// Null (with a pending OutOfMemoryError) when the VM cannot make it.
jstring toJava(JNIEnv* env, const std::string& utf8);

}  // namespace fw::jni
