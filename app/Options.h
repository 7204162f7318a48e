#pragma once
// The command line.
#include <cstdint>
#include <optional>
#include <string>

namespace fw {

// The longest run --seconds may ask for (about 116 days of game time).
inline constexpr double kMaxRunSeconds = 1e7;

struct Options {
    bool headless = false;
    std::string script;
    std::optional<double> seconds;
    std::string trace;
    std::string shots;
    std::string dataDir;
    std::string assets;
    std::string language;  // --lang CODE; empty: the locale's
    std::optional<uint64_t> seed;
    std::string host;  // "sim", "record" or empty (the mode's default)
    // Full screen or a window (-f / -w); when not given, as the player last left it.
    std::optional<bool> fullscreen;
    bool keepAspect = false;  // letterbox instead of stretching the design frame
    // --window WxH; 0 when not given: the size the player last left, else one that fits the screen.
    int windowWidth = 0, windowHeight = 0;
    bool mute = false;
    bool verbose = false;  // the game's debug log lines on standard error too
    std::string frameTimes;  // a window's per-frame work times go here (empty: not recorded)
    bool help = false;
    bool version = false;
};

// Parses argv (long options also as --name=value); on a bad argument returns nothing and
// sets `error`.
std::optional<Options> parseOptions(int argc, char** argv, std::string& error);
const char* usageText();

}  // namespace fw
