#pragma once
// The app's GameServices object (com.tinselworks.Frostwick.GameServices): the game's sound
// and its store link, called on whichever thread the library delivers them on (a thread of
// the VM, as every library call comes from Java). Whatever a method throws is cleared and
// logged, never left pending.
#include <jni.h>

#include <memory>
#include <string>

#include "engine/audio/Audio.h"

namespace fw::jni {

class JavaServices : public AudioBackend {
public:
    // Keeps a global reference to `services`; null when it lacks a method of the interface.
    static std::shared_ptr<JavaServices> wrap(JNIEnv* env, jobject services);
    ~JavaServices() override;
    JavaServices(const JavaServices&) = delete;
    JavaServices& operator=(const JavaServices&) = delete;

    void playMusic(const std::string& path, bool loop) override;
    void stopMusic() override;
    void pauseMusic() override;
    void resumeMusic() override;
    void setMusicVolume(float volume) override;
    void playEffect(unsigned id, const std::string& path, bool loop, float pitch, float pan, float gain) override;
    void stopEffect(unsigned id) override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;
    void stopAllEffects() override;
    void openUrl(const std::string& url);

private:
    struct Methods;
    JavaServices(JavaVM* vm, jobject services, std::unique_ptr<Methods> methods);
    JNIEnv* env() const;
    // Calls a void method with the given arguments, strings made from UTF-8.
    template <typename... Args>
    void call(jmethodID method, const char* name, Args... args);
    // Runs `use` with `utf8` as a Java string, dropped after; nothing when it cannot be made.
    template <typename Use>
    void withText(const std::string& utf8, Use use);

    JavaVM* vm_;
    jobject services_;
    std::unique_ptr<Methods> methods_;
};

}  // namespace fw::jni
