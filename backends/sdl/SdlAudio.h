#pragma once
// Sound through SDL2_mixer: background music and up to many effects at once, MP3
// included. A file that cannot be decoded is logged once and stays silent.
//
// Effects are decoded on a thread of their own the first time they are played, so that a
// voice line never holds up a frame; such an effect starts as soon as it is decoded (a few
// milliseconds later), unless it was stopped meanwhile, and paused if effects are paused.
#include <memory>
#include <string>

#include "engine/audio/Audio.h"

class SdlAudioBackend : public fw::AudioBackend {
public:
    SdlAudioBackend();
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    void playMusic(const std::string& path, bool loop) override;
    void stopMusic() override;
    void pauseMusic() override;
    void resumeMusic() override;
    void setMusicVolume(float volume) override;
    // The mixer cannot change pitch; it is accepted and ignored.
    void playEffect(unsigned id, const std::string& path, bool loop, float pitch, float pan, float gain) override;
    void stopEffect(unsigned id) override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;
    void stopAllEffects() override;

    // False when no audio device could be opened (everything is then silent).
    bool isReady() const;
    // True while the effect with this id is sounding or paused (an effect still being
    // decoded is answered once it is).
    bool isEffectPlaying(unsigned id) const;
    bool isEffectPaused(unsigned id) const;
    // Returns when every sound asked for so far is decoded (and its effect started).
    void waitForDecodes();
    bool isMusicPlaying() const;
    bool isMusicPaused() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

std::unique_ptr<fw::AudioBackend> makeSdlAudioBackend();
