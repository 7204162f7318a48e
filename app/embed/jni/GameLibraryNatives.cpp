// The natives of com.tinselworks.Frostwick.GameLibrary: the host activity drives the game
// through these, from any of its threads. Each maps onto the embedding API one to one and
// returns its status code; the game calls back into the activity through the JNI host, and
// into the app's GameServices for sound and the store link.
#include <jni.h>

#include <cstdint>

#include <memory>
#include <string>

#include "app/embed/EmbeddedGame.h"
#include "app/embed/jni/JavaAssetReader.h"
#include "app/embed/jni/JavaServices.h"
#include "app/embed/jni/JavaText.h"
#include "hosts/jni/JniHost.h"

namespace {

namespace embed = fw::embed;

// The enum's numeric values cross to Java as they are, so renumbering embed::Status changes what
// the activity sees.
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

}  // namespace

// Spells out the exported symbol the VM looks up by name: package, class and method joined with
// underscores, so `step` becomes Java_com_tinselworks_Frostwick_GameLibrary_step. extern "C" keeps
// C++ from mangling it. Renaming a native on either side, or moving the Java class, breaks the
// lookup when the method is first called.
#define FROSTWICK_NATIVE(ret, name) extern "C" JNIEXPORT ret JNICALL Java_com_tinselworks_Frostwick_GameLibrary_##name

// Fills a Config from the Java arguments and hands it over in one move. A null string arrives as
// an empty one, and a null reader or services object leaves its part of the config unset. An
// object that is given but lacks a method is refused instead, before any game is made.
FROSTWICK_NATIVE(jint, create)
(JNIEnv* env, jclass, jstring dataDir, jstring assetFolder, jobject reader, jstring assetCacheDir, jint width,
 jint height, jboolean letterbox, jint threads, jlong seed, jstring tracePath, jstring locale, jobject services) {
    embed::Config config;
    config.dataDir = fw::jni::toUtf8(env, dataDir);
    config.assetRoot = fw::jni::toUtf8(env, assetFolder);
    if (reader) {
        config.assetReader = fw::jni::JavaAssetReader::wrap(env, reader);
        // Returning here or below destroys `config`, and a wrapper already made goes with it,
        // releasing its global reference to the Java object.
        if (!config.assetReader) return code(embed::badArgument("create", "the asset reader has no read(String) method"));
    }
    config.assetCacheDir = fw::jni::toUtf8(env, assetCacheDir);
    config.windowWidth = width;
    config.windowHeight = height;
    config.letterbox = letterbox == JNI_TRUE;
    config.threads = threads;
    // A negative seed leaves the config's own default in place, since Java has no unsigned long to
    // pass. 0 is a seed like any other.
    if (seed >= 0) config.seed = static_cast<uint64_t>(seed);
    config.tracePath = fw::jni::toUtf8(env, tracePath);
    config.locale = fw::jni::toUtf8(env, locale);
    if (services) {
        std::shared_ptr<fw::jni::JavaServices> java = fw::jni::JavaServices::wrap(env, services);
        if (!java) return code(embed::badArgument("create", "the services lack a method of GameServices"));
        config.audio = java;
        // The lambda holds its own share of the wrapper, so opening a link still works if the
        // audio side lets go of its share first.
        config.openUrl = [java](const std::string& url) { java->openUrl(url); };
    }
    JavaVM* vm = nullptr;
    // The host gets the VM and not `env`, because a JNIEnv belongs to one thread and to this call.
    // If the VM cannot be had, the config goes on without a host.
    if (env->GetJavaVM(&vm) == JNI_OK) config.host = std::make_unique<fw::JniHost>(vm);
    return code(embed::create(std::move(config)));
}

// Takes the frame's time in nanoseconds and passes seconds on: 16,666,667 becomes about 0.0166667.
// One return value carries two meanings, the number of steps run on success and the negated status
// code otherwise, so Java must test the sign before using it as a count.
FROSTWICK_NATIVE(jint, advance)(JNIEnv*, jclass, jlong frameTimeNanos) {
    int stepped = 0;
    embed::Status s = embed::advance(static_cast<double>(frameTimeNanos) * 1e-9, &stepped);
    return s == embed::Status::Ok ? static_cast<jint>(stepped) : -code(s);
}

FROSTWICK_NATIVE(jint, step)(JNIEnv*, jclass) { return code(embed::step()); }

FROSTWICK_NATIVE(jint, touch)(JNIEnv*, jclass, jint phase, jint finger, jfloat x, jfloat y) {
    fw::TouchPhase p;
    // An unknown phase is reported with its number and never reaches the game, as `p` has no value
    // then.
    if (!touchPhase(phase, p)) return code(embed::badArgument("touch", "unknown phase " + std::to_string(phase)));
    return code(embed::touch(p, finger, x, y));
}

FROSTWICK_NATIVE(jint, keyReleased)(JNIEnv*, jclass, jint keyCode) { return code(embed::keyReleased(keyCode)); }
FROSTWICK_NATIVE(jint, pause)(JNIEnv*, jclass) { return code(embed::pause()); }
FROSTWICK_NATIVE(jint, resume)(JNIEnv*, jclass) { return code(embed::resume()); }
FROSTWICK_NATIVE(jboolean, keyboardWanted)(JNIEnv*, jclass) { return embed::keyboardWanted() ? JNI_TRUE : JNI_FALSE; }

// A null string types as empty text. Otherwise the text is turned into real UTF-8 first, so an
// emoji arrives as one four-byte character.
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

FROSTWICK_NATIVE(jint, frameWidth)(JNIEnv*, jclass, jboolean windowSize) {
    return static_cast<jint>(embed::frameSize(windowSize == JNI_TRUE).width);
}

FROSTWICK_NATIVE(jint, frameHeight)(JNIEnv*, jclass, jboolean windowSize) {
    return static_cast<jint>(embed::frameSize(windowSize == JNI_TRUE).height);
}

FROSTWICK_NATIVE(jint, setLetterbox)(JNIEnv*, jclass, jboolean on) { return code(embed::setLetterbox(on == JNI_TRUE)); }

FROSTWICK_NATIVE(jint, placement)(JNIEnv* env, jclass, jintArray box) {
    // Checked first because SetIntArrayRegion on a shorter array would leave an
    // ArrayIndexOutOfBoundsException pending. In a longer array only the first four ints are
    // written.
    if (!box || env->GetArrayLength(box) < 4)
        return code(embed::badArgument("placement", "the array holds fewer than 4 ints"));
    const embed::Placement p = embed::placement();
    const jint values[4] = {p.x, p.y, p.width, p.height};
    env->SetIntArrayRegion(box, 0, 4, values);
    // The array is filled even when no game exists, so the caller learns from this status whether
    // the four numbers mean anything.
    return code(embed::created() ? embed::Status::Ok : embed::Status::NotCreated);
}

// Straight into the app's direct buffer: the frame's one copy on its way to the screen.
FROSTWICK_NATIVE(jint, readFrame)(JNIEnv* env, jclass, jboolean windowSize, jobject rgba) {
    // GetDirectBufferAddress gives null for a buffer on the Java heap, so a null object and a
    // non-direct buffer end in the same error.
    void* address = rgba ? env->GetDirectBufferAddress(rgba) : nullptr;
    if (!address) return code(embed::badArgument("readFrame", "the buffer is not a direct ByteBuffer"));
    const jlong capacity = env->GetDirectBufferCapacity(rgba);
    // The capacity is in bytes for a ByteBuffer and is -1 when the VM cannot tell. That becomes 0
    // here, as a cast to size_t would turn it into a huge size.
    return code(embed::readFrame(windowSize == JNI_TRUE, static_cast<uint8_t*>(address),
                                 capacity > 0 ? static_cast<size_t>(capacity) : 0));
}

FROSTWICK_NATIVE(jint, destroy)(JNIEnv*, jclass) { return code(embed::destroy()); }

FROSTWICK_NATIVE(jboolean, hasEnded)(JNIEnv*, jclass) { return embed::ended() ? JNI_TRUE : JNI_FALSE; }

// When the string cannot be made this returns null with the OutOfMemoryError still pending, and
// Java sees it thrown as the call returns.
FROSTWICK_NATIVE(jstring, lastError)(JNIEnv* env, jclass) { return fw::jni::toJava(env, embed::lastError()); }
