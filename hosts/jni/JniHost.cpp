#include "hosts/jni/JniHost.h"

namespace fw {

namespace {

// A failed FindClass or GetStaticMethodID raises NoClassDefFoundError or NoSuchMethodError;
// the game carries on as if the host simply had no such method.
void clearPendingException(JNIEnv* env) {
    if (env->ExceptionCheck()) env->ExceptionClear();
}

bool callable(const std::string& signature) { return signature == "()V" || signature == "(Z)V"; }

}  // namespace

JNIEnv* JniHost::env() const {
    if (!vm_) return nullptr;
    void* env = nullptr;
    jint status = vm_->GetEnv(&env, JNI_VERSION_1_6);
    if (status == JNI_EDETACHED && vm_->AttachCurrentThread(&env, nullptr) != JNI_OK) return nullptr;
    if (status != JNI_OK && status != JNI_EDETACHED) return nullptr;
    return static_cast<JNIEnv*>(env);
}

bool JniHost::callStaticVoid(const std::string& className, const std::string& method, const std::string& signature,
                             std::optional<bool> arg) {
    if (!callable(signature)) return false;
    JNIEnv* jni = env();
    if (!jni) return false;

    jclass cls = jni->FindClass(className.c_str());
    if (!cls) {
        clearPendingException(jni);
        return false;
    }
    jmethodID id = jni->GetStaticMethodID(cls, method.c_str(), signature.c_str());
    if (!id) {
        clearPendingException(jni);
        jni->DeleteLocalRef(cls);
        return false;
    }
    if (signature == "(Z)V")
        jni->CallStaticVoidMethod(cls, id, static_cast<jboolean>(arg.value_or(false) ? JNI_TRUE : JNI_FALSE));
    else
        jni->CallStaticVoidMethod(cls, id);
    // Whatever the host method throws stays on the Java side.
    clearPendingException(jni);
    jni->DeleteLocalRef(cls);
    return true;
}

}  // namespace fw
