// The natives of com.tinselworks.Frostwick.GameLibrary: the host activity drives the game
// through these, on its game thread. Each maps onto the embedding API one to one and returns
// its status code; the game calls back into the activity through the JNI host.
#include <jni.h>

#include <memory>
#include <string>

#include "app/embed/EmbeddedGame.h"
#include "hosts/jni/JniHost.h"
#include "hosts/jni/natives/JavaAssetReader.h"
#include "hosts/jni/natives/JavaText.h"

namespace {

namespace embed = fw::embed;

// The enumerator's own number is what Java receives, so renumbering embed::Status changes the
// result of each native that returns a code.
jint code(embed::Status status) { return static_cast<jint>(status); }

// The phase codes of GameLibrary.TOUCH_*.
bool touchPhase(jint value, fw::TouchPhase& phase) {
    switch (value) {
        case 0: phase = fw::TouchPhase::Began; return true;
        case 1: phase = fw::TouchPhase::Moved; return true;
        case 2: phase = fw::TouchPhase::Ended; return true;
        case 3: phase = fw::TouchPhase::Cancelled; return true;
        default: return false;
    }
}

// The frame read last; kept so that reading every frame does not allocate every frame.
embed::Frame& frameBuffer() {
    // One buffer for the whole process: readFrame fills it and destroy empties it. Nothing locks
    // it, so both have to run on the same thread.
    static embed::Frame frame;
    return frame;
}

}  // namespace

// The VM finds a native by its exported name, built from package, class and method: `step` becomes
// Java_com_tinselworks_Frostwick_GameLibrary_step. extern "C" keeps C++ from mangling that name;
// renaming the Java class or method without changing this breaks the lookup.
#define FROSTWICK_NATIVE(ret, name) extern "C" JNIEXPORT ret JNICALL Java_com_tinselworks_Frostwick_GameLibrary_##name

FROSTWICK_NATIVE(jint, create)(JNIEnv* env, jclass, jstring dataDir, jstring assetRoot, jobject reader, jint width,
                               jint height, jlong seed, jstring tracePath) {
    embed::Config config;
    config.dataDir = fw::jni::toUtf8(env, dataDir);
    config.assetRoot = fw::jni::toUtf8(env, assetRoot);
    // No reader at all is accepted and leaves config.assetReader unset; a reader that cannot be
    // wrapped ends the call before a game is created.
    if (reader) {
        config.assetReader = fw::jni::JavaAssetReader::wrap(env, reader);
        if (!config.assetReader) return code(embed::badArgument("create", "the asset reader has no read(String) method"));
    }
    config.windowWidth = width;
    config.windowHeight = height;
    // A negative seed means none was given and leaves the config's own value, so 0 still counts as
    // a real seed.
    if (seed >= 0) config.seed = static_cast<uint64_t>(seed);
    config.tracePath = fw::jni::toUtf8(env, tracePath);
    JavaVM* vm = nullptr;
    // The VM pointer is kept rather than `env`, which is valid only on this thread. If the VM
    // cannot be had, the game is still created, with config.host left as it was.
    if (env->GetJavaVM(&vm) == JNI_OK) config.host = std::make_unique<fw::JniHost>(vm);
    return code(embed::create(std::move(config)));
}

FROSTWICK_NATIVE(jint, step)(JNIEnv*, jclass) { return code(embed::step()); }

FROSTWICK_NATIVE(jint, touch)(JNIEnv*, jclass, jint phase, jint finger, jfloat x, jfloat y) {
    fw::TouchPhase p;
    if (!touchPhase(phase, p)) return code(embed::badArgument("touch", "unknown phase " + std::to_string(phase)));
    return code(embed::touch(p, finger, x, y));
}

FROSTWICK_NATIVE(jint, keyReleased)(JNIEnv*, jclass, jint keyCode) { return code(embed::keyReleased(keyCode)); }
FROSTWICK_NATIVE(jint, pause)(JNIEnv*, jclass) { return code(embed::pause()); }
FROSTWICK_NATIVE(jint, resume)(JNIEnv*, jclass) { return code(embed::resume()); }
FROSTWICK_NATIVE(jboolean, keyboardWanted)(JNIEnv*, jclass) { return embed::keyboardWanted() ? JNI_TRUE : JNI_FALSE; }

FROSTWICK_NATIVE(jint, typeText)(JNIEnv* env, jclass, jstring text) {
    return code(embed::typeText(fw::jni::toUtf8(env, text)));
}

FROSTWICK_NATIVE(jint, eraseText)(JNIEnv*, jclass, jint count) { return code(embed::eraseText(count)); }
FROSTWICK_NATIVE(jint, closeKeyboard)(JNIEnv*, jclass) { return code(embed::closeKeyboard()); }

FROSTWICK_NATIVE(jint, setSetting)(JNIEnv* env, jclass, jstring key, jboolean value) {
    return code(embed::setSetting(fw::jni::toUtf8(env, key), value == JNI_TRUE));
}

FROSTWICK_NATIVE(jint, setWindowSize)(JNIEnv*, jclass, jint width, jint height) {
    return code(embed::setWindowSize(width, height));
}

// To size the array for readFrame, pass the same `windowSize` flag to all three natives: a frame
// of 800 × 480 needs 800 × 480 × 4 = 1,536,000 bytes.
FROSTWICK_NATIVE(jint, frameWidth)(JNIEnv*, jclass, jboolean windowSize) {
    return static_cast<jint>(embed::frameSize(windowSize == JNI_TRUE).width);
}

FROSTWICK_NATIVE(jint, frameHeight)(JNIEnv*, jclass, jboolean windowSize) {
    return static_cast<jint>(embed::frameSize(windowSize == JNI_TRUE).height);
}

FROSTWICK_NATIVE(jint, readFrame)(JNIEnv* env, jclass, jboolean windowSize, jbyteArray rgba) {
    embed::Frame& frame = frameBuffer();
    if (embed::Status s = embed::readFrame(windowSize == JNI_TRUE, frame); s != embed::Status::Ok) return code(s);
    // The array can be judged only now that the frame's size is known. Null is tested first
    // because GetArrayLength must not be given it. A larger array is accepted and its tail stays
    // untouched.
    if (!rgba || static_cast<size_t>(env->GetArrayLength(rgba)) < frame.rgba.size())
        return code(embed::badArgument("readFrame", "the array is smaller than width × height × 4 bytes"));
    // Java bytes are signed, so a channel value of 255 arrives as -1 and has to be masked with
    // 0xFF there.
    env->SetByteArrayRegion(rgba, 0, static_cast<jsize>(frame.rgba.size()),
                            reinterpret_cast<const jbyte*>(frame.rgba.data()));
    return code(embed::Status::Ok);
}

FROSTWICK_NATIVE(jint, destroy)(JNIEnv*, jclass) {
    embed::Status s = embed::destroy();
    // The pixels are dropped only once the game is really gone; after a refused destroy the buffer
    // stays for the next readFrame.
    if (s == embed::Status::Ok) frameBuffer() = embed::Frame{};
    return code(s);
}

FROSTWICK_NATIVE(jboolean, hasEnded)(JNIEnv*, jclass) { return embed::ended() ? JNI_TRUE : JNI_FALSE; }

FROSTWICK_NATIVE(jstring, lastError)(JNIEnv* env, jclass) { return fw::jni::toJava(env, embed::lastError()); }
