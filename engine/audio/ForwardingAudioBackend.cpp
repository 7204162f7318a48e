/*
 * Each override hands its base-class method and arguments to forward, which wraps them in a job
 * for post_. When the target hears of a call, and in what order, is up to whoever runs those jobs.
 */
#include "engine/audio/ForwardingAudioBackend.h"

namespace fw {

// Audio passes a local string that is gone once its call returns, so the job has to own its copy.
void ForwardingAudioBackend::playMusic(const std::string& path, bool loop) {
    forward(&AudioBackend::playMusic, path, loop);
}
void ForwardingAudioBackend::stopMusic() { forward(&AudioBackend::stopMusic); }
void ForwardingAudioBackend::pauseMusic() { forward(&AudioBackend::pauseMusic); }
void ForwardingAudioBackend::resumeMusic() { forward(&AudioBackend::resumeMusic); }
void ForwardingAudioBackend::setMusicVolume(float volume) { forward(&AudioBackend::setMusicVolume, volume); }

void ForwardingAudioBackend::playEffect(unsigned id, const std::string& path, bool loop, float pitch, float pan,
                                        float gain) {
    // The id goes along unchanged, so a later stopEffect names the same effect to the target.
    forward(&AudioBackend::playEffect, id, path, loop, pitch, pan, gain);
}
void ForwardingAudioBackend::stopEffect(unsigned id) { forward(&AudioBackend::stopEffect, id); }
void ForwardingAudioBackend::pauseAllEffects() { forward(&AudioBackend::pauseAllEffects); }
void ForwardingAudioBackend::resumeAllEffects() { forward(&AudioBackend::resumeAllEffects); }
void ForwardingAudioBackend::stopAllEffects() { forward(&AudioBackend::stopAllEffects); }

}  // namespace fw
