/*
 * Routes sounds to the Director's audio and remembers the id of the current voice line.
 */
#include "game/kit/Sound.h"

#include "engine/core/Director.h"

namespace kit {

namespace {
fw::Audio& audio() { return fw::Director::getInstance()->audio(); }
}  // namespace

unsigned playSound(const std::string& file) { return audio().playEffect(file, false, 1.f, 0.f, 1.f); }

unsigned playLoop(const std::string& file) { return audio().playEffect(file, true, 1.f, 0.f, 1.f); }

void stopSound(unsigned id) { audio().stopEffect(id); }

unsigned VoiceOver::say(const std::string& file) {
    stop();
    // An empty name only silences the old line, and id_ keeps its former value.
    if (!file.empty()) id_ = playSound(file);
    return id_;
}

void VoiceOver::stop() { audio().stopEffect(id_); }

std::string SoundList::at(int step) const {
    // Steps outside 1 to size() give an empty name, which say() accepts.
    if (step < 1 || step > size()) return {};
    return files_[static_cast<size_t>(step - 1)];
}

}  // namespace kit
