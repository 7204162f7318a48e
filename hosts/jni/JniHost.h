#pragma once
// The real bridge to the host app: static Java methods looked up by class, name and
// signature through JNI. A class or method that is not there is skipped without a word,
// and no Java exception is ever left pending for the next JNI call.
#include <jni.h>

#include <optional>
#include <string>

#include "engine/host/Host.h"

namespace fw {

class JniHost : public Host {
public:
    // The Java VM the host app runs in; calls are made on the calling thread, which is
    // attached to the VM when it is not yet.
    explicit JniHost(JavaVM* vm) : vm_(vm) {}

    // Only the two signatures the game uses can be called: "()V" and "(Z)V" (with the
    // argument, false when none is given). Others count as not found.
    bool callStaticVoid(const std::string& className, const std::string& method, const std::string& signature,
                        std::optional<bool> arg) override;

private:
    JNIEnv* env() const;

    JavaVM* vm_;
};

}  // namespace fw
