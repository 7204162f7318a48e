/*
 * Turns the command line into an Options value, or into one error message. parseOptions walks the
 * arguments once, checks each value as it is read and stops at the first bad one. Rules that
 * involve several options wait until the walk is over, so the order of the arguments does not
 * matter to them. Nothing is opened or looked up here: file and folder names are stored as given,
 * and the code that uses them finds out whether they work.
 */
#include "app/Options.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace fw {

// Limits and defaults are repeated here by hand. The 10000000 seconds stand for kMaxRunSeconds and
// the window size for the defaults in Options, so a change there needs one here too.
const char* usageText() {
    return "usage: frostwick [options]\n"
           "  --headless          no window, no sound device; frames of exactly 1/60 s, as fast as possible\n"
           "                      (needs --script or --seconds)\n"
           "  --script FILE       feed input from FILE; the run ends after its last command\n"
           "  --seconds S         without a script: run S seconds of game time (at most 10000000), then exit\n"
           "                      (with a script: S more seconds after its last command)\n"
           "  --trace FILE        write events as JSON Lines (\"-\" = standard output)\n"
           "  --shots DIR         folder for `shot` and `dump` (default: the current folder)\n"
           "  --data-dir DIR      writable directory (settings, \"SantaPhoto.png\"); default: XDG data dir\n"
           "  --assets DIR        asset root (default: $FROSTWICK_ASSETS, else the installed assets in\n"
           "                      ../share/frostwick beside the binary, else the build tree's)\n"
           "  --seed N            seed of the game's random numbers (default: the clock)\n"
           "  --host sim|record   host stand-in (window default: sim; headless default: record)\n"
           "  --fullscreen        start in full screen (F11 toggles)\n"
           "  --window WxH        window size in pixels (default 1024x768)\n"
           "  --keep-aspect       keep the 4:3 picture, with bars, instead of stretching it over the window\n"
           "  --mute              no sound\n"
           "  --verbose           the game's log lines on standard error too (they always go to --trace)\n"
           "  --frame-times FILE  in a window: one line a shown frame with the real time it took to step,\n"
           "                      draw and present, and the running scene (for finding stutter)\n"
           "  --help, --version\n"
           "\n"
           "In a window: Escape or Backspace = the back key, F11 = full screen on and off.\n"
           "\n"
           "Script commands, one a line ('#' starts a comment; coordinates in design units 1024 x 768,\n"
           "origin bottom left); every command but wait runs in a frame of its own:\n"
           "  wait S | tap X Y | drag X1 Y1 X2 Y2 N\n"
           "  down X Y [F] | move X Y [F] | up X Y [F] | cancel X Y [F]   (F: finger number, default 0)\n"
           "  key back | key N | reward | type TEXT | erase N | enter | background | foreground\n"
           "  shot NAME.png | dump NAME.json\n"
           "Numbers lie within +-1000000; a NUL byte in a script is an error.\n"
           "\n"
           "Exit status: 0 after a normal run; 1 when a shot, a dump or the trace could not be written\n"
           "or the game or its window did not start; 2 for a bad option, a script that cannot be read,\n"
           "a bad script line or no usable assets.\n";
}

namespace {
// Accepts a string only when the whole of it is one finite number. "1e3" gives 1000; "5s" is
// refused because reading stops at the s, and an empty string because nothing was read. "1e999"
// overflows and sets errno, which is why errno is cleared first. "inf" and "nan" parse without an
// error, so isfinite has to turn them away. `out` is written even on failure and must not be used
// then.
bool toDouble(const char* s, double& out) {
    char* end = nullptr;
    errno = 0;
    out = std::strtod(s, &end);
    return errno == 0 && end != s && *end == '\0' && std::isfinite(out);
}
}  // namespace

std::optional<Options> parseOptions(int argc, char** argv, std::string& error) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Steps i on to the option's value, so the loop does not read that word as an option. The
        // word is taken as it stands, even with a leading dash, which is what makes "--trace -"
        // work. When the arguments have run out it sets the error and returns null, and each
        // caller must then give up.
        auto value = [&](const char* what) -> const char* {
            if (i + 1 >= argc) {
                error = a + " needs " + what;
                return nullptr;
            }
            return argv[++i];
        };
        if (a == "--headless") o.headless = true;
        else if (a == "--fullscreen") o.fullscreen = true;
        else if (a == "--keep-aspect") o.keepAspect = true;
        else if (a == "--verbose") o.verbose = true;
        else if (a == "--mute") o.mute = true;
        else if (a == "--help" || a == "-h") o.help = true;
        else if (a == "--version") o.version = true;
        else if (a == "--script") { auto v = value("a file"); if (!v) return std::nullopt; o.script = v; }
        else if (a == "--trace") { auto v = value("a file or -"); if (!v) return std::nullopt; o.trace = v; }
        else if (a == "--shots") { auto v = value("a folder"); if (!v) return std::nullopt; o.shots = v; }
        else if (a == "--data-dir") { auto v = value("a folder"); if (!v) return std::nullopt; o.dataDir = v; }
        else if (a == "--assets") { auto v = value("a folder"); if (!v) return std::nullopt; o.assets = v; }
        else if (a == "--frame-times") { auto v = value("a file"); if (!v) return std::nullopt; o.frameTimes = v; }
        else if (a == "--seconds") {
            auto v = value("a number of seconds");
            double s;
            if (!v) return std::nullopt;
            // Zero is allowed and still counts as given, since the optional then holds a value:
            // "--headless --seconds 0" passes the check for an endless run further down.
            if (!toDouble(v, s) || s < 0 || s > kMaxRunSeconds) {
                error = "--seconds needs a number of seconds from 0 to 10000000, not '" + std::string(v) + "'";
                return std::nullopt;
            }
            o.seconds = s;
        } else if (a == "--seed") {
            auto v = value("a number");
            if (!v) return std::nullopt;
            char* end = nullptr;
            errno = 0;
            unsigned long long n = std::strtoull(v, &end, 10);
            // strtoull accepts a minus sign and wraps the number round, so "-1" would become the
            // largest seed; hence the look at the first character. The other tests catch overflow,
            // no digits at all and trailing text such as "12a".
            if (errno || end == v || *end || v[0] == '-') { error = "--seed needs a whole number, not '" + std::string(v) + "'"; return std::nullopt; }
            o.seed = n;
        } else if (a == "--host") {
            auto v = value("sim or record");
            if (!v) return std::nullopt;
            o.host = v;
            if (o.host != "sim" && o.host != "record") { error = "--host must be sim or record"; return std::nullopt; }
        } else if (a == "--window") {
            auto v = value("a size WxH");
            if (!v) return std::nullopt;
            int w = 0, h = 0;
            char x = 0, extra = 0;
            // The fourth field is there only to catch trailing text, so exactly three must be
            // read. "1024x768" fills w, x and h; "1024x768p" fills all four and "1024x" only two,
            // and both are refused. Each side must lie from 64 to 16384.
            if (std::sscanf(v, "%d%c%d%c", &w, &x, &h, &extra) != 3 || (x != 'x' && x != 'X') || w < 64 || h < 64 || w > 16384 || h > 16384) {
                error = "--window needs a size such as 1024x768, not '" + std::string(v) + "'";
                return std::nullopt;
            }
            o.windowWidth = w;
            o.windowHeight = h;
        } else {
            // Words without a dash end up here as well, as the program takes no positional
            // arguments.
            error = "unknown option '" + a + "'";
            return std::nullopt;
        }
    }
    // A headless run has no window to close: without an end it would run for ever, unseen.
    if (o.headless && !o.help && !o.version && o.script.empty() && !o.seconds) {
        error = "--headless needs --script FILE or --seconds S, or it would never end";
        return std::nullopt;
    }
    // Headless frames take no real time worth recording; saying so beats an empty file.
    if (o.headless && !o.frameTimes.empty()) {
        error = "--frame-times records a window's frames; a headless run has none";
        return std::nullopt;
    }
    return o;
}

}  // namespace fw
