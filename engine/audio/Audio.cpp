/*
 * Playback and volume calls write their trace event first and then go to the current backend, so
 * the event does not depend on what that backend does. Sound names become full paths on the way; a
 * name that resolves to nothing stops there, after its own event and the warning. Effect ids are
 * counted here, not in the backend, so the count goes on when the backend changes.
 */
#include "engine/audio/Audio.h"

#include "engine/base/Log.h"
#include "engine/base/Trace.h"
#include "engine/storage/FileUtils.h"

namespace fw {

namespace {
// Full path of a sound, or empty (with one log line and a missingAsset event) when missing.
std::string resolveSound(const std::string& file) {
    std::string path = runFiles().fullPathForFilename(file);
    if (path.empty()) {
        warnOnce("missing sound %s", file.c_str());
        traceRun("missingAsset", {{"file", file}});
    }
    return path;
}
}  // namespace

void Audio::send(const char* event, void (AudioBackend::*command)()) {
    traceRun(event);
    ((*backend_).*command)();
}

void Audio::setBackend(std::unique_ptr<AudioBackend> backend) {
    // Null becomes the silent backend, so the other methods can use backend_ without a check.
    backend_ = backend ? std::move(backend) : std::make_unique<SilentAudioBackend>();
}

void Audio::playBackgroundMusic(const std::string& file, bool loop) {
    traceRun("music", {{"file", file}, {"loop", loop}});
    std::string path = resolveSound(file);
    if (!path.empty()) backend_->playMusic(path, loop);
}

void Audio::stopBackgroundMusic() { send("musicStop", &AudioBackend::stopMusic); }

void Audio::pauseBackgroundMusic() { send("musicPause", &AudioBackend::pauseMusic); }

void Audio::resumeBackgroundMusic() { send("musicResume", &AudioBackend::resumeMusic); }

void Audio::setBackgroundMusicVolume(float volume) {
    musicVolume_ = volume;
    traceRun("musicVolume", {{"volume", volume}});
    backend_->setMusicVolume(volume);
}

unsigned Audio::playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) {
    // Taken before the file is looked up, so the ids in the trace are the same whether or not a
    // sound is missing.
    unsigned id = nextId_++;
    std::vector<TraceField> fields{{"file", file}, {"loop", loop}, {"id", id}};
    // Only values that differ from the defaults are traced: pitch 1.5 with pan 0 and gain 1 adds
    // just the pitch field.
    if (pitch != 1.f) fields.emplace_back("pitch", pitch);
    if (pan != 0.f) fields.emplace_back("pan", pan);
    if (gain != 1.f) fields.emplace_back("gain", gain);
    traceRun("effect", std::move(fields));
    std::string path = resolveSound(file);
    if (!path.empty()) backend_->playEffect(id, path, loop, pitch, pan, gain);
    return id;
}

void Audio::stopEffect(unsigned id) {
    traceRun("effectStop", {{"id", id}});
    backend_->stopEffect(id);
}

void Audio::pauseAllEffects() { send("effectsPause", &AudioBackend::pauseAllEffects); }

void Audio::resumeAllEffects() { send("effectsResume", &AudioBackend::resumeAllEffects); }

void Audio::stopAllEffects() { send("effectsStopAll", &AudioBackend::stopAllEffects); }

}  // namespace fw
