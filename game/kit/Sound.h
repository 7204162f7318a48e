#pragma once
// Sounds in one call. Every effect of the game plays once at pitch 1, pan 0, gain 1 unless
// it loops; a voice-over cuts off the line before it.
//
//   kit::playSound("button.mp3");
//   kit::VoiceOver voice;                      // a member of the activity
//   voice.say("Decorate the tree.mp3");        // stops the line still playing first
//   const kit::SoundList lines{"a.mp3", "b.mp3"};
//   voice.say(lines.at(1));                    // voiceStep 1: "a.mp3"
#include <initializer_list>
#include <string>
#include <vector>

namespace kit {

// Plays `file` once; returns its sound id.
unsigned playSound(const std::string& file);
// Plays `file` looped; returns its sound id (stop it with stopSound).
unsigned playLoop(const std::string& file);
void stopSound(unsigned id);

// One line at a time: a new line stops the one still playing.
class VoiceOver {
public:
    // Stops the current line, plays `file` (nothing new when empty) and returns its id.
    unsigned say(const std::string& file);
    // Takes charge of a sound started elsewhere (a loop that starts while the last line
    // finishes), so that stop() and the next line cut it off.
    void track(unsigned id) { id_ = id; }
    void stop();
    unsigned id() const { return id_; }

private:
    unsigned id_ = 0;
};

// A numbered list of lines, counted from 1 as the levels number their voice steps.
class SoundList {
public:
    SoundList(std::initializer_list<const char*> files) : files_(files) {}
    // The file of step n (1-based), or empty outside the list.
    std::string at(int step) const;
    int size() const { return static_cast<int>(files_.size()); }

private:
    std::vector<const char*> files_;
};

}  // namespace kit
