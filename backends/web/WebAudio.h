#pragma once
// Sound in a browser: every call goes to the page's WebAudio player (web/frostwick.js), which
// decodes the game's files with the browser's own decoder and plays them with their pitch,
// pan, gain and loop. The page starts its audio on the first tap, as browsers require;
// sounds asked for before then are silent.
#include <memory>

#include "engine/audio/Audio.h"

namespace fw {

std::unique_ptr<AudioBackend> makeWebAudioBackend();

}  // namespace fw
