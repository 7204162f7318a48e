#pragma once
// Sound handed on instead of played: each call becomes a job for `post`, which calls the
// same method of `target` when it runs. A host that must not be called in the middle of a
// frame (the phone library delivers after the frame) queues the jobs and runs them later,
// in the order they came.
#include <functional>
#include <memory>
#include <utility>

#include "engine/audio/Audio.h"

namespace fw {

class ForwardingAudioBackend : public AudioBackend {
public:
    using Post = std::function<void(std::function<void()>)>;
    ForwardingAudioBackend(std::shared_ptr<AudioBackend> target, Post post)
        : target_(std::move(target)), post_(std::move(post)) {}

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

private:
    // A job that calls `method` of the target with copies of `args`. The job keeps the target
    // alive, so one still queued when the game goes runs safely.
    template <typename... Params, typename... Args>
    void forward(void (AudioBackend::*method)(Params...), Args&&... args) {
        post_([target = target_, method, ... args = std::forward<Args>(args)] { ((*target).*method)(args...); });
    }

    std::shared_ptr<AudioBackend> target_;
    Post post_;
};

}  // namespace fw
