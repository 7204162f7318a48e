/*
 * Forwards the game's sound calls and store links to a Java object. wrap() looks up every method
 * beforehand, so an object missing one is refused at the start and not in the middle of play.
 * After that each call goes through call(), and those that carry a path or URL go through
 * withText() first, which owns the Java string for the length of the call. All of them return
 * nothing, so a failure in Java does not reach the game.
 */
#include "app/embed/jni/JavaServices.h"

#include "app/embed/jni/JavaText.h"
#include "engine/base/Log.h"

namespace fw::jni {

struct JavaServices::Methods {
    jmethodID playMusic, stopMusic, pauseMusic, resumeMusic, setMusicVolume;
    jmethodID playEffect, stopEffect, pauseAllEffects, resumeAllEffects, stopAllEffects;
    jmethodID openUrl;
};

std::shared_ptr<JavaServices> JavaServices::wrap(JNIEnv* env, jobject services) {
    if (!services) return nullptr;
    JavaVM* vm = nullptr;
    if (env->GetJavaVM(&vm) != JNI_OK) return nullptr;
    jclass cls = env->GetObjectClass(services);
    auto m = std::make_unique<Methods>();
    bool found = true;
    // After the first miss the remaining lookups do nothing, so a single check of `found` after
    // the list covers them all.
    auto find = [&](jmethodID& id, const char* name, const char* signature) {
        if (!found) return;
        id = env->GetMethodID(cls, name, signature);
        if (!id) {
            env->ExceptionClear();
            found = false;
        }
    };
    find(m->playMusic, "playMusic", "(Ljava/lang/String;Z)V");
    find(m->stopMusic, "stopMusic", "()V");
    find(m->pauseMusic, "pauseMusic", "()V");
    find(m->resumeMusic, "resumeMusic", "()V");
    find(m->setMusicVolume, "setMusicVolume", "(F)V");
    find(m->playEffect, "playEffect", "(ILjava/lang/String;ZFFF)V");
    find(m->stopEffect, "stopEffect", "(I)V");
    find(m->pauseAllEffects, "pauseAllEffects", "()V");
    find(m->resumeAllEffects, "resumeAllEffects", "()V");
    find(m->stopAllEffects, "stopAllEffects", "()V");
    find(m->openUrl, "openUrl", "(Ljava/lang/String;)V");
    env->DeleteLocalRef(cls);
    if (!found) return nullptr;
    // `services` is a local reference that ends with the native call, so a global one is needed to
    // use the object later.
    jobject kept = env->NewGlobalRef(services);
    if (!kept) return nullptr;
    return std::shared_ptr<JavaServices>(new JavaServices(vm, kept, std::move(m)));
}

JavaServices::JavaServices(JavaVM* vm, jobject services, std::unique_ptr<Methods> methods)
    : vm_(vm), services_(services), methods_(std::move(methods)) {}

JavaServices::~JavaServices() {
    if (JNIEnv* jni = env()) jni->DeleteGlobalRef(services_);
}

// Library calls come from Java, so the delivering thread is attached already.
JNIEnv* JavaServices::env() const {
    void* found = nullptr;
    if (vm_->GetEnv(&found, JNI_VERSION_1_6) != JNI_OK) return nullptr;
    return static_cast<JNIEnv*>(found);
}

// The arguments go into CallVoidMethod's C varargs unchecked, so their number and types must match
// the signature given to find(). Callers therefore cast to JNI types themselves. `name` serves
// only the log line.
template <typename... Args>
void JavaServices::call(jmethodID method, const char* name, Args... args) {
    JNIEnv* jni = env();
    if (!jni) return;
    // A thread the VM does not know has no JNIEnv, so the call is dropped above without a log
    // line.
    jni->CallVoidMethod(services_, method, args...);
    if (jni->ExceptionCheck()) {
        jni->ExceptionClear();
        log("the app's GameServices.%s threw", name);
    }
}

// The string is deleted as soon as `use` returns, so `use` must not keep it. That also makes it
// fine for the callers' lambdas to capture by reference.
template <typename Use>
void JavaServices::withText(const std::string& utf8, Use use) {
    JNIEnv* jni = env();
    if (!jni) return;
    jstring text = toJava(jni, utf8);
    if (!text) {
        jni->ExceptionClear();
        return;
    }
    use(text);
    jni->DeleteLocalRef(text);
}

void JavaServices::playMusic(const std::string& path, bool loop) {
    withText(path, [&](jstring p) {
        call(methods_->playMusic, "playMusic", p, static_cast<jboolean>(loop ? JNI_TRUE : JNI_FALSE));
    });
}

void JavaServices::stopMusic() { call(methods_->stopMusic, "stopMusic"); }
void JavaServices::pauseMusic() { call(methods_->pauseMusic, "pauseMusic"); }
void JavaServices::resumeMusic() { call(methods_->resumeMusic, "resumeMusic"); }

void JavaServices::setMusicVolume(float volume) {
    // C varargs widen a float to double, which is how JNI expects an F argument to arrive.
    call(methods_->setMusicVolume, "setMusicVolume", static_cast<jfloat>(volume));
}

void JavaServices::playEffect(unsigned id, const std::string& path, bool loop, float pitch, float pan, float gain) {
    withText(path, [&](jstring p) {
        // An id above the jint range turns negative, 4294967295 becoming -1. stopEffect() casts
        // the same way, so Java sees the same number for both. The doubles match the widening that
        // varargs give the signature's three F arguments.
        call(methods_->playEffect, "playEffect", static_cast<jint>(id), p,
             static_cast<jboolean>(loop ? JNI_TRUE : JNI_FALSE), static_cast<jdouble>(pitch),
             static_cast<jdouble>(pan), static_cast<jdouble>(gain));
    });
}

void JavaServices::stopEffect(unsigned id) { call(methods_->stopEffect, "stopEffect", static_cast<jint>(id)); }
void JavaServices::pauseAllEffects() { call(methods_->pauseAllEffects, "pauseAllEffects"); }
void JavaServices::resumeAllEffects() { call(methods_->resumeAllEffects, "resumeAllEffects"); }
void JavaServices::stopAllEffects() { call(methods_->stopAllEffects, "stopAllEffects"); }

void JavaServices::openUrl(const std::string& url) {
    withText(url, [&](jstring u) { call(methods_->openUrl, "openUrl", u); });
}

}  // namespace fw::jni
