#pragma once
// The test process's one JVM (a process can create only one), for the tests that drive our
// code from Java. Header-only: the JVM tests link nothing else of the support folder.
#include <jni.h>

#include <string>
#include <vector>

namespace fwtest {

// Starts the JVM on `classPath` at the first call and hands out its environment for the
// main thread from then on; null when it does not start. `moreOptions` count only at the
// first call.
inline JNIEnv* javaEnv(const std::string& classPath, const std::vector<std::string>& moreOptions = {}) {
    static JNIEnv* env = [&] {
        // Signals stay with the process (and its sanitizers); one collector thread.
        std::vector<std::string> texts = {"-Djava.class.path=" + classPath, "-Xrs", "-XX:+UseSerialGC"};
        texts.insert(texts.end(), moreOptions.begin(), moreOptions.end());
        std::vector<JavaVMOption> options;
        for (std::string& text : texts) options.push_back({text.data(), nullptr});
        JavaVMInitArgs args{};
        args.version = JNI_VERSION_1_8;
        args.nOptions = static_cast<jint>(options.size());
        args.options = options.data();
        args.ignoreUnrecognized = JNI_FALSE;
        JavaVM* vm = nullptr;
        JNIEnv* made = nullptr;
        if (JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&made), &args) != JNI_OK)
            return static_cast<JNIEnv*>(nullptr);
        return made;
    }();
    return env;
}

// A Java string's text (empty for null).
inline std::string textOf(JNIEnv* env, jstring text) {
    if (!text) return {};
    const char* chars = env->GetStringUTFChars(text, nullptr);
    std::string out = chars;
    env->ReleaseStringUTFChars(text, chars);
    return out;
}

}  // namespace fwtest
