#include "backends/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/base/Log.h"

namespace {
constexpr int kChannels = 32;
// Channels are added when every one is busy, up to this many.
constexpr int kMaxChannels = 256;

int mixerVolume(float v) { return static_cast<int>(std::clamp(v, 0.f, 1.f) * MIX_MAX_VOLUME + 0.5f); }

// ALSA prints its own lines ("ALSA lib confmisc.c:… cannot find card") for every device it
// fails to open, before SDL gives up; the game's one "no audio device" line says it all.
// SDL loads the library itself at run time, so its error handler is set through the same
// library, loaded here first, without linking it.
extern "C" void ignoreAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

void silenceAlsa() {
    void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
    if (!alsa) return;
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetHandler = int (*)(Handler);
    if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) set(ignoreAlsaMessage);
    // Kept loaded: the handler must stay set while SDL uses the library.
}
}  // namespace

struct SdlAudioBackend::Impl {
    // A sound file as the decoder has it: still being decoded, ready, or not decodable
    // (no chunk).
    struct Sound {
        bool decoding = true;
        Mix_Chunk* chunk = nullptr;
    };
    // An effect asked for before its sound was decoded: it starts when the sound is ready.
    struct Waiting {
        unsigned id;
        std::string path;
        bool loop;
        float pan, gain;
    };

    bool ready = false;
    bool ownsSubsystem = false;
    float musicVolume = 1.f;
    std::map<std::string, Mix_Music*> music;

    // Everything below is shared with the decoder thread and guarded by `mutex`.
    std::mutex mutex;
    std::condition_variable decoded;  // a sound left the decoder
    std::condition_variable work;     // a sound was queued for the decoder, or it must stop
    std::map<std::string, Sound> sounds;
    std::deque<std::string> toDecode;
    std::vector<Waiting> waiting;
    std::vector<std::string> problems;  // undecodable files not yet warned about (main thread warns)
    bool effectsPaused = false;
    bool quitting = false;
    // Which effect id each channel plays; a finished channel may be reused by a newer id,
    // so an id counts only while its channel still belongs to it.
    std::vector<unsigned> channelOwner;
    std::map<unsigned, int> channelOfId;
    std::thread decoder;

    // Decoding an MP3 voice line takes longer than a frame: it happens here, off the frame
    // loop, and the effect starts (a few milliseconds late) once its sound is ready.
    void decodeLoop() {
        std::unique_lock<std::mutex> lock(mutex);
        for (;;) {
            work.wait(lock, [this] { return quitting || !toDecode.empty(); });
            if (quitting) return;
            std::string path = toDecode.front();
            toDecode.pop_front();
            lock.unlock();
            std::string problem;
            Mix_Chunk* chunk = decode(path, problem);
            lock.lock();
            Sound& sound = sounds[path];
            sound.decoding = false;
            sound.chunk = chunk;
            if (!chunk) problems.push_back("cannot decode sound " + path + ": " + problem);
            startWaiting(path);
            decoded.notify_all();
        }
    }

    // The file is read whole first, so that the decoder never waits on a half-read file.
    static Mix_Chunk* decode(const std::string& path, std::string& problem) {
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            problem = "cannot be read";
            return nullptr;
        }
        std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (bytes.empty()) {
            problem = "empty file";
            return nullptr;
        }
        SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
        Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
        if (!chunk) problem = Mix_GetError();
        return chunk;
    }

    // Under the lock: the sound of `path`, queued for decoding the first time it is asked for.
    Sound& sound(const std::string& path) {
        auto [it, added] = sounds.try_emplace(path);
        if (added) {
            toDecode.push_back(path);
            work.notify_one();
        }
        return it->second;
    }

    void warnProblems() {
        std::vector<std::string> lines;
        {
            std::lock_guard<std::mutex> lock(mutex);
            lines.swap(problems);
        }
        for (const std::string& line : lines) fw::warnOnce("%s", line.c_str());
    }

    // Under the lock: starts the effects that waited for `path`.
    void startWaiting(const std::string& path) {
        std::vector<Waiting> still;
        for (Waiting& w : waiting) {
            if (w.path != path) {
                still.push_back(std::move(w));
                continue;
            }
            if (Mix_Chunk* c = sounds[path].chunk) start(w.id, c, w.loop, w.pan, w.gain);
        }
        waiting.swap(still);
    }

    // Under the lock.
    void start(unsigned id, Mix_Chunk* c, bool loop, float pan, float gain) {
        forgetFinished();
        int channel = playOnFreeChannel(c, loop);
        if (channel < 0) return;  // every channel busy: the effect is dropped
        Mix_Volume(channel, mixerVolume(gain));
        setPan(channel, pan);
        if (effectsPaused) Mix_Pause(channel);
        channelOwner[static_cast<size_t>(channel)] = id;
        channelOfId[id] = channel;
    }

    bool isWaiting(unsigned id) const {
        return std::any_of(waiting.begin(), waiting.end(), [id](const Waiting& w) { return w.id == id; });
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
    silenceAlsa();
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
    impl_->decoder = std::thread([impl = impl_.get()] {
        impl->decodeLoop();
        // SDL keeps the error text of a thread it did not start until told it has ended.
        SDL_TLSCleanup();
    });
}

SdlAudioBackend::~SdlAudioBackend() {
    if (impl_->decoder.joinable()) {
        {
            std::lock_guard<std::mutex> lock(impl_->mutex);
            impl_->quitting = true;
        }
        impl_->work.notify_all();
        impl_->decoder.join();
    }
    if (impl_->ready) {
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        for (auto& [path, sound] : impl_->sounds)
            if (sound.chunk) Mix_FreeChunk(sound.chunk);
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
    impl_->warnProblems();
    std::lock_guard<std::mutex> lock(impl_->mutex);
    Impl::Sound& sound = impl_->sound(path);
    if (sound.decoding)
        impl_->waiting.push_back({id, path, loop, pan, gain});
    else if (sound.chunk)
        impl_->start(id, sound.chunk, loop, pan, gain);
}

void SdlAudioBackend::stopEffect(unsigned id) {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    std::erase_if(impl_->waiting, [id](const Impl::Waiting& w) { return w.id == id; });
    auto it = impl_->channelOfId.find(id);
    if (it == impl_->channelOfId.end()) return;
    if (impl_->owns(id, it->second)) {
        Mix_HaltChannel(it->second);
        impl_->channelOwner[static_cast<size_t>(it->second)] = 0;
    }
    impl_->channelOfId.erase(it);
}

void SdlAudioBackend::pauseAllEffects() {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    impl_->effectsPaused = true;
    if (impl_->ready) Mix_Pause(-1);
}

void SdlAudioBackend::resumeAllEffects() {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    impl_->effectsPaused = false;
    if (impl_->ready) Mix_Resume(-1);
}

void SdlAudioBackend::stopAllEffects() {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    impl_->waiting.clear();
    if (impl_->ready) Mix_HaltChannel(-1);
    std::fill(impl_->channelOwner.begin(), impl_->channelOwner.end(), 0u);
    impl_->channelOfId.clear();
}

bool SdlAudioBackend::isReady() const { return impl_->ready; }

bool SdlAudioBackend::isEffectPlaying(unsigned id) const {
    if (!impl_->ready) return false;
    std::unique_lock<std::mutex> lock(impl_->mutex);
    // An effect waiting for its sound is answered once the decoder is done with it.
    impl_->decoded.wait(lock, [&] { return !impl_->isWaiting(id); });
    return impl_->playing(id);
}

bool SdlAudioBackend::isEffectPaused(unsigned id) const {
    if (!isEffectPlaying(id)) return false;
    std::lock_guard<std::mutex> lock(impl_->mutex);
    auto it = impl_->channelOfId.find(id);
    return it != impl_->channelOfId.end() && Mix_Paused(it->second) != 0;
}

void SdlAudioBackend::waitForDecodes() {
    if (!impl_->ready) return;
    {
        std::unique_lock<std::mutex> lock(impl_->mutex);
        impl_->decoded.wait(lock, [&] { return impl_->toDecode.empty() && impl_->waiting.empty(); });
    }
    impl_->warnProblems();
}

bool SdlAudioBackend::isMusicPlaying() const { return impl_->ready && Mix_PlayingMusic() && !Mix_PausedMusic(); }

bool SdlAudioBackend::isMusicPaused() const { return impl_->ready && Mix_PausedMusic(); }

std::unique_ptr<fw::AudioBackend> makeSdlAudioBackend() { return std::make_unique<SdlAudioBackend>(); }
