#pragma once
// Backends that colleagues add piece by piece: each is used once its header exists.
#include <memory>

#include "engine/audio/Audio.h"

#if __has_include("backends/sdl/SdlText.h")
#include "backends/sdl/SdlText.h"
#define FROSTWICK_HAVE_SDL_TEXT 1
#endif
#if __has_include("backends/sdl/SdlAudio.h")
#include "backends/sdl/SdlAudio.h"
#define FROSTWICK_HAVE_SDL_AUDIO 1
#endif

namespace fw {

inline void installTextRenderer() {
#ifdef FROSTWICK_HAVE_SDL_TEXT
    ::installSdlText();
#endif
}

// The sound device's backend, or null when this build has none.
inline std::unique_ptr<AudioBackend> makeDeviceAudio() {
#ifdef FROSTWICK_HAVE_SDL_AUDIO
    return ::makeSdlAudioBackend();
#else
    return nullptr;
#endif
}

}  // namespace fw
