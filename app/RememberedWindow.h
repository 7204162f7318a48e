#pragma once
// The window as the player last left it: full screen or not, and the size of the window
// (the one it goes back to when full screen is left). Kept in "window.txt" of the writable
// folder, beside the game's settings, whose values are the game's own flags.
#include <optional>
#include <string>

#include "backends/sdl/WindowSize.h"

namespace fw {

struct RememberedWindow {
    std::optional<bool> fullscreen;
    WindowSize size;  // empty: none remembered

    static constexpr const char* kFileName = "window.txt";
    // Lines "fullscreen true|false", "width N", "height N"; anything else, or a size out of
    // range, is left out, so a damaged file gives the defaults for what it lost.
    static RememberedWindow parse(const std::string& text);
    std::string text() const;
    // From `dataDir` (ending with '/'); defaults when the file is missing or unreadable.
    static RememberedWindow load(const std::string& dataDir);
    // False (said in a log line) when the file cannot be written.
    bool save(const std::string& dataDir) const;
};

}  // namespace fw
