#include "engine/audio/ForwardingAudioBackend.h"

namespace fw {

void ForwardingAudioBackend::forward(std::function<void(AudioBackend&)> call) {
    post_([target = target_, call = std::move(call)] { call(*target); });
}

void ForwardingAudioBackend::playMusic(const std::string& path, bool loop) {
    forward([path, loop](AudioBackend& b) { b.playMusic(path, loop); });
}

void ForwardingAudioBackend::stopMusic() {
    forward([](AudioBackend& b) { b.stopMusic(); });
}

void ForwardingAudioBackend::pauseMusic() {
    forward([](AudioBackend& b) { b.pauseMusic(); });
}

void ForwardingAudioBackend::resumeMusic() {
    forward([](AudioBackend& b) { b.resumeMusic(); });
}

void ForwardingAudioBackend::setMusicVolume(float volume) {
    forward([volume](AudioBackend& b) { b.setMusicVolume(volume); });
}

void ForwardingAudioBackend::playEffect(unsigned id, const std::string& path, bool loop, float pitch, float pan,
                                        float gain) {
    forward([=](AudioBackend& b) { b.playEffect(id, path, loop, pitch, pan, gain); });
}

void ForwardingAudioBackend::stopEffect(unsigned id) {
    forward([id](AudioBackend& b) { b.stopEffect(id); });
}

void ForwardingAudioBackend::pauseAllEffects() {
    forward([](AudioBackend& b) { b.pauseAllEffects(); });
}

void ForwardingAudioBackend::resumeAllEffects() {
    forward([](AudioBackend& b) { b.resumeAllEffects(); });
}

void ForwardingAudioBackend::stopAllEffects() {
    forward([](AudioBackend& b) { b.stopAllEffects(); });
}

}  // namespace fw
