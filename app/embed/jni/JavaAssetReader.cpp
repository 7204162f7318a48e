/*
 * Lets the game load assets through a Java object. wrap() checks the object's method once and
 * keeps a global reference; each read() then fetches the calling thread's JNIEnv, calls Java and
 * copies the bytes out. Every failure along that path comes back as an empty optional.
 */
#include "app/embed/jni/JavaAssetReader.h"

#include "app/embed/jni/JavaText.h"
#include "engine/base/Log.h"

namespace fw::jni {

std::shared_ptr<JavaAssetReader> JavaAssetReader::wrap(JNIEnv* env, jobject reader) {
    if (!reader) return nullptr;
    JavaVM* vm = nullptr;
    if (env->GetJavaVM(&vm) != JNI_OK) return nullptr;
    jclass cls = env->GetObjectClass(reader);
    // The id stays valid while the class is loaded, which the global reference to the reader
    // ensures.
    jmethodID read = env->GetMethodID(cls, "read", "(Ljava/lang/String;)[B");
    env->DeleteLocalRef(cls);
    if (!read) {
        // A failed lookup leaves NoSuchMethodError pending, and few JNI calls are allowed until it
        // is cleared.
        env->ExceptionClear();
        return nullptr;
    }
    jobject kept = env->NewGlobalRef(reader);
    if (!kept) return nullptr;
    return std::shared_ptr<JavaAssetReader>(new JavaAssetReader(vm, kept, read));
}

JavaAssetReader::~JavaAssetReader() {
    if (JNIEnv* jni = env()) jni->DeleteGlobalRef(reader_);
}

// Assets are read on the game's thread, which the host attached when it called in.
JNIEnv* JavaAssetReader::env() const {
    void* found = nullptr;
    if (vm_->GetEnv(&found, JNI_VERSION_1_6) != JNI_OK) return nullptr;
    return static_cast<JNIEnv*>(found);
}

std::optional<std::string> JavaAssetReader::read(const std::string& path) {
    JNIEnv* jni = env();
    if (!jni) return std::nullopt;
    jstring name = toJava(jni, path);
    if (!name) {
        jni->ExceptionClear();
        return std::nullopt;
    }
    auto bytes = static_cast<jbyteArray>(jni->CallObjectMethod(reader_, read_, name));
    // Local references otherwise last until the native call returns to Java, and one call may read
    // many assets.
    jni->DeleteLocalRef(name);
    if (jni->ExceptionCheck()) {
        jni->ExceptionClear();
        log("the host's asset reader failed on %s", path.c_str());
        if (bytes) jni->DeleteLocalRef(bytes);
        return std::nullopt;
    }
    if (!bytes) return std::nullopt;
    // An empty array gives an empty string, which is an asset that exists; only null means there
    // is none.
    std::string content(static_cast<size_t>(jni->GetArrayLength(bytes)), '\0');
    jni->GetByteArrayRegion(bytes, 0, static_cast<jsize>(content.size()), reinterpret_cast<jbyte*>(content.data()));
    jni->DeleteLocalRef(bytes);
    return content;
}

}  // namespace fw::jni
