#pragma once
// The host's asset reader on the Java side (com.tinselworks.Frostwick.AssetReader): a phone
// app reads its assets from its package. A reader that throws or returns null has no such
// asset; the exception is cleared and never left pending.
#include <jni.h>

#include <memory>

#include "engine/storage/AssetReader.h"

namespace fw::jni {

class JavaAssetReader : public AssetReader {
public:
    // Keeps a global reference to `reader`; null when it has no `byte[] read(String)`.
    static std::shared_ptr<JavaAssetReader> wrap(JNIEnv* env, jobject reader);
    ~JavaAssetReader() override;
    JavaAssetReader(const JavaAssetReader&) = delete;
    JavaAssetReader& operator=(const JavaAssetReader&) = delete;

    std::optional<std::string> read(const std::string& path) override;

private:
    JavaAssetReader(JavaVM* vm, jobject reader, jmethodID read) : vm_(vm), reader_(reader), read_(read) {}
    JNIEnv* env() const;

    JavaVM* vm_;
    jobject reader_;
    jmethodID read_;
};

}  // namespace fw::jni
