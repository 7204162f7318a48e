/*
 * Turns the command line into an Options value or a single error message. parseOptions walks the
 * words once: it splits or expands each into a name, asks takesValue whether a value belongs to
 * it, and hands it to setFlag or setValue, which check and store it. The first bad word ends the
 * parse. Rules that involve several options are checked after the loop, so the order of the words
 * does not matter to them. A repeated option overwrites the earlier one.
 */
#include "app/Options.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "engine/storage/Language.h"

namespace fw {

const char* usageText() {
    // The limits in this text are typed by hand. The 10000000 seconds has to follow
    // kMaxRunSeconds, and the option names have to follow takesValue, setFlag and longName.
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
           "                      ../share/frostwick or ../share/games/frostwick beside the binary)\n"
           "  --lang CODE         the game's language: en de fr es it pt pl ru (default: the locale's,\n"
           "                      from LANGUAGE, LC_ALL, LC_MESSAGES or LANG; else English)\n"
           "  --seed N            seed of the game's random numbers (default: the clock)\n"
           "  --host sim|record   host stand-in (window default: sim; headless default: record)\n"
           "  -f, --fullscreen    start in full screen (F11 toggles)\n"
           "  -w, --windowed      start in a window (default: as the game was last left)\n"
           "  --window WxH        window size in pixels (default: as last left, else 4:3 fitting the screen)\n"
           "  --keep-aspect       keep the 4:3 picture, with bars, instead of stretching it over the window\n"
           "  --mute              no sound\n"
           "  --verbose           the game's log lines on standard error too (they always go to --trace)\n"
           "  --frame-times FILE  in a window: one line a shown frame with the real time it took to step,\n"
           "                      draw and present, and the running scene (for finding stutter)\n"
           "  -h, --help          this text\n"
           "  -v, --version       the version\n"
           "Options that take a value take it as the next word or after '=' (--seed=4).\n"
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
           "Exit status: 0 after a normal run; 1 when a shot, a dump, the trace or the frame times could\n"
           "not be written or the game or its window did not start; 2 for a bad option, a script that\n"
           "cannot be read, a bad script line or no usable assets.\n";
}

namespace {
bool toDouble(const char* s, double& out) {
    char* end = nullptr;
    // strtod reports a range error only through errno and does not clear it on success, so a value
    // left by an earlier call would make a good number look bad.
    errno = 0;
    out = std::strtod(s, &end);
    // The whole word must be one finite number. An empty word leaves end at s, "1.5s" stops at the
    // 's', "1e999" sets errno, and "inf" or "nan" parse but fail isfinite.
    return errno == 0 && end != s && *end == '\0' && std::isfinite(out);
}

// The short forms GCompris and SuperTux take too.
std::string longName(const std::string& a) {
    // Only these exact words are expanded. Joined letters such as -fw come back unchanged and end
    // as an unknown option.
    if (a == "-h") return "--help";
    if (a == "-v") return "--version";
    if (a == "-f") return "--fullscreen";
    if (a == "-w") return "--windowed";
    return a;
}

bool takesValue(const std::string& name) {
    // This list decides whether parseOptions consumes a value. A name added here also needs a
    // branch in setValue, which returns true for a name it does not know, so the value would be
    // dropped without a message.
    for (const char* n : {"--script", "--trace", "--shots", "--data-dir", "--assets", "--frame-times", "--seconds",
                          "--seed", "--host", "--window", "--lang"})
        if (name == n) return true;
    return false;
}

// Sets a flag; false when `name` is none.
bool setFlag(const std::string& name, Options& o) {
    // fullscreen is optional: --windowed stores false, which differs from leaving it unset, where
    // the remembered state applies. With both -f and -w the later one wins.
    if (name == "--headless") o.headless = true;
    else if (name == "--fullscreen") o.fullscreen = true;
    else if (name == "--windowed") o.fullscreen = false;
    else if (name == "--keep-aspect") o.keepAspect = true;
    else if (name == "--verbose") o.verbose = true;
    else if (name == "--mute") o.mute = true;
    else if (name == "--help") o.help = true;
    else if (name == "--version") o.version = true;
    else return false;
    return true;
}

// Sets an option that takes a value; on a bad value returns false and sets `error`.
bool setValue(const std::string& name, const std::string& v, Options& o, std::string& error) {
    if (name == "--script") o.script = v;
    else if (name == "--trace") o.trace = v;
    else if (name == "--shots") o.shots = v;
    else if (name == "--data-dir") o.dataDir = v;
    else if (name == "--assets") o.assets = v;
    else if (name == "--lang") {
        // languageOfLocale serves only as a check here. The text is kept as typed, and prepareRun
        // resolves it again when it picks the language.
        if (languageOfLocale(v).empty()) {
            error = "--lang needs a language code such as de or pl_PL, not '" + v + "'";
            return false;
        }
        o.language = v;
    } else if (name == "--frame-times") o.frameTimes = v;
    else if (name == "--seconds") {
        double s;
        // Zero is accepted and still counts as given because seconds is optional, so `--headless
        // --seconds 0` passes the check for a run without an end.
        if (!toDouble(v.c_str(), s) || s < 0 || s > kMaxRunSeconds) {
            error = "--seconds needs a number of seconds from 0 to 10000000, not '" + v + "'";
            return false;
        }
        o.seconds = s;
    } else if (name == "--seed") {
        char* end = nullptr;
        errno = 0;
        unsigned long long n = std::strtoull(v.c_str(), &end, 10);
        // strtoull accepts a minus sign and wraps, so "-1" would become 18446744073709551615
        // without the test of the first character. errno catches numbers above that limit, and
        // *end catches trailing text such as "4x".
        if (errno || end == v.c_str() || *end || v[0] == '-') {
            error = "--seed needs a whole number, not '" + v + "'";
            return false;
        }
        o.seed = n;
    } else if (name == "--host") {
        if (v != "sim" && v != "record") {
            error = "--host must be sim or record";
            return false;
        }
        o.host = v;
    } else if (name == "--window") {
        int w = 0, h = 0;
        char x = 0, extra = 0;
        // Exactly three conversions must succeed. "1024x768" fills w, x and h; "1024" fills only
        // w; "1024x768p" also fills extra and makes four. The bounds 64 and 16384 match those
        // RememberedWindow applies to its file.
        if (std::sscanf(v.c_str(), "%d%c%d%c", &w, &x, &h, &extra) != 3 || (x != 'x' && x != 'X') || w < 64 || h < 64 ||
            w > 16384 || h > 16384) {
            error = "--window needs a size such as 1024x768, not '" + v + "'";
            return false;
        }
        o.windowWidth = w;
        o.windowHeight = h;
    }
    return true;
}

// What each option needs, for the message when it is missing.
const char* valueKind(const std::string& name) {
    if (name == "--trace") return "a file or -";
    if (name == "--shots" || name == "--data-dir" || name == "--assets") return "a folder";
    if (name == "--seconds") return "a number of seconds";
    if (name == "--seed") return "a number";
    if (name == "--host") return "sim or record";
    if (name == "--window") return "a size WxH";
    if (name == "--lang") return "a language code";
    // Reached by the names without a line above, --script and --frame-times. A new option whose
    // value is not a file needs its own line.
    return "a file";
}
}  // namespace

std::optional<Options> parseOptions(int argc, char** argv, std::string& error) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // --name=value is --name value.
        const size_t eq = a.rfind("--", 0) == 0 ? a.find('=') : std::string::npos;
        // Only words that begin with two dashes are split, at the first '='. For "--seed=4" eq is
        // 6, giving the name "--seed"; any later '=' stays in the value. A word like "-f=1" is
        // kept whole and refused as unknown.
        const std::string name = eq == std::string::npos ? longName(a) : a.substr(0, eq);
        if (!takesValue(name)) {
            if (!setFlag(name, o)) {
                error = "unknown option '" + name + "'";
                return std::nullopt;
            }
            // Tested after setFlag so that the message fits: "--mute=1" is told it takes no value,
            // while "--foo=1" is reported as unknown. The flag is already set in o by then, but o
            // is discarded.
            if (eq != std::string::npos) {
                error = name + " takes no value";
                return std::nullopt;
            }
            continue;
        }
        std::string value;
        if (eq != std::string::npos) {
            // Nothing after the '=' gives an empty value. For the plain text options that equals
            // not giving them, while --seconds, --seed, --host and --window refuse it.
            value = a.substr(eq + 1);
        } else if (i + 1 < argc) {
            // The next word is taken whatever it begins with, which lets "--trace -" name standard
            // output. Advancing i keeps the loop from reading the value as an option.
            value = argv[++i];
        } else {
            error = name + " needs " + valueKind(name);
            return std::nullopt;
        }
        if (!setValue(name, value, o, error)) return std::nullopt;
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
