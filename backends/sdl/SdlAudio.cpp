#include "backends/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <map>
#include <vector>

#include "engine/base/Log.h"

namespace {
constexpr int kChannels = 32;
// Channels are added when every one is busy, up to this many.
constexpr int kMaxChannels = 256;

int mixerVolume(float v) { return static_cast<int>(std::clamp(v, 0.f, 1.f) * MIX_MAX_VOLUME + 0.5f); }
}  // namespace

struct SdlAudioBackend::Impl {
    bool ready = false;
    bool ownsSubsystem = false;
    float musicVolume = 1.f;
    std::map<std::string, Mix_Chunk*> chunks;  // null: could not be decoded
    std::map<std::string, Mix_Music*> music;
    // Which effect id each channel plays; a finished channel may be reused by a newer id,
    // so an id counts only while its channel still belongs to it.
    std::vector<unsigned> channelOwner;
    std::map<unsigned, int> channelOfId;

    Mix_Chunk* chunk(const std::string& path) {
        auto it = chunks.find(path);
        if (it != chunks.end()) return it->second;
        Mix_Chunk* c = Mix_LoadWAV(path.c_str());
        if (!c) fw::warnOnce("cannot decode sound %s: %s", path.c_str(), Mix_GetError());
        chunks[path] = c;
        return c;
    }

    Mix_Music* track(const std::string& path) {
        auto it = music.find(path);
        if (it != music.end()) return it->second;
        Mix_Music* m = Mix_LoadMUS(path.c_str());
        if (!m) fw::warnOnce("cannot decode music %s: %s", path.c_str(), Mix_GetError());
        music[path] = m;
        return m;
    }

    bool owns(unsigned id, int channel) const {
        return channel >= 0 && channel < static_cast<int>(channelOwner.size()) && channelOwner[channel] == id;
    }

    bool playing(unsigned id) const {
        auto it = channelOfId.find(id);
        return it != channelOfId.end() && owns(id, it->second) && Mix_Playing(it->second);
    }

    void forgetFinished() {
        std::erase_if(channelOfId, [this](const auto& entry) { return !playing(entry.first); });
    }

    int playOnFreeChannel(Mix_Chunk* c, bool loop) {
        int channel = Mix_PlayChannel(-1, c, loop ? -1 : 0);
        int count = static_cast<int>(channelOwner.size());
        if (channel < 0 && count < kMaxChannels) {
            count = std::min(count * 2, kMaxChannels);
            Mix_AllocateChannels(count);
            channelOwner.resize(static_cast<size_t>(count), 0);
            channel = Mix_PlayChannel(-1, c, loop ? -1 : 0);
        }
        return channel;
    }

    static void setPan(int channel, float pan) {
        pan = std::clamp(pan, -1.f, 1.f);
        auto left = static_cast<Uint8>(255 * (pan > 0 ? 1 - pan : 1.f));
        auto right = static_cast<Uint8>(255 * (pan < 0 ? 1 + pan : 1.f));
        Mix_SetPanning(channel, left, right);
    }
};

SdlAudioBackend::SdlAudioBackend() : impl_(std::make_unique<Impl>()) {
    if (!SDL_WasInit(SDL_INIT_AUDIO)) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            fw::warn("no audio: %s", SDL_GetError());
            return;
        }
        impl_->ownsSubsystem = true;
    }
    if ((Mix_Init(MIX_INIT_MP3) & MIX_INIT_MP3) == 0) fw::warn("no MP3 decoder: %s", Mix_GetError());
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        fw::warn("no audio device: %s", Mix_GetError());
        return;
    }
    impl_->ready = true;
    Mix_AllocateChannels(kChannels);
    impl_->channelOwner.assign(kChannels, 0);
}

SdlAudioBackend::~SdlAudioBackend() {
    if (impl_->ready) {
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        for (auto& [path, c] : impl_->chunks)
            if (c) Mix_FreeChunk(c);
        for (auto& [path, m] : impl_->music)
            if (m) Mix_FreeMusic(m);
        Mix_CloseAudio();
    }
    Mix_Quit();
    if (impl_->ownsSubsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioBackend::playMusic(const std::string& path, bool loop) {
    if (!impl_->ready) return;
    Mix_HaltMusic();
    Mix_Music* m = impl_->track(path);
    if (!m) return;
    if (Mix_PlayMusic(m, loop ? -1 : 1) != 0) fw::warnOnce("cannot play music %s: %s", path.c_str(), Mix_GetError());
    Mix_VolumeMusic(mixerVolume(impl_->musicVolume));
}

void SdlAudioBackend::stopMusic() {
    if (impl_->ready) Mix_HaltMusic();
}

void SdlAudioBackend::pauseMusic() {
    if (impl_->ready) Mix_PauseMusic();
}

void SdlAudioBackend::resumeMusic() {
    if (impl_->ready) Mix_ResumeMusic();
}

void SdlAudioBackend::setMusicVolume(float volume) {
    impl_->musicVolume = std::clamp(volume, 0.f, 1.f);
    if (impl_->ready) Mix_VolumeMusic(mixerVolume(impl_->musicVolume));
}

void SdlAudioBackend::playEffect(unsigned id, const std::string& path, bool loop, float /*pitch*/, float pan,
                                 float gain) {
    if (!impl_->ready) return;
    Mix_Chunk* c = impl_->chunk(path);
    if (!c) return;
    impl_->forgetFinished();
    int channel = impl_->playOnFreeChannel(c, loop);
    if (channel < 0) {
        fw::log("no free channel for %s", path.c_str());
        return;
    }
    Mix_Volume(channel, mixerVolume(gain));
    Impl::setPan(channel, pan);
    impl_->channelOwner[static_cast<size_t>(channel)] = id;
    impl_->channelOfId[id] = channel;
}

void SdlAudioBackend::stopEffect(unsigned id) {
    auto it = impl_->channelOfId.find(id);
    if (it == impl_->channelOfId.end()) return;
    if (impl_->owns(id, it->second)) {
        Mix_HaltChannel(it->second);
        impl_->channelOwner[static_cast<size_t>(it->second)] = 0;
    }
    impl_->channelOfId.erase(it);
}

void SdlAudioBackend::pauseAllEffects() {
    if (impl_->ready) Mix_Pause(-1);
}

void SdlAudioBackend::resumeAllEffects() {
    if (impl_->ready) Mix_Resume(-1);
}

void SdlAudioBackend::stopAllEffects() {
    if (impl_->ready) Mix_HaltChannel(-1);
    std::fill(impl_->channelOwner.begin(), impl_->channelOwner.end(), 0u);
    impl_->channelOfId.clear();
}

bool SdlAudioBackend::isReady() const { return impl_->ready; }

bool SdlAudioBackend::isEffectPlaying(unsigned id) const { return impl_->ready && impl_->playing(id); }

bool SdlAudioBackend::isMusicPlaying() const { return impl_->ready && Mix_PlayingMusic() && !Mix_PausedMusic(); }

bool SdlAudioBackend::isMusicPaused() const { return impl_->ready && Mix_PausedMusic(); }

std::unique_ptr<fw::AudioBackend> makeSdlAudioBackend() { return std::make_unique<SdlAudioBackend>(); }
