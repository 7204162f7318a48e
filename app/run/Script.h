#pragma once
// Scripts: one command a line, '#' starts a comment, coordinates in design units.
//   wait S | tap X Y | drag X1 Y1 X2 Y2 N
//   down X Y [F] | move X Y [F] | up X Y [F] | cancel X Y [F]    F: finger number, default 0
//   key back | key N | reward | type TEXT | erase N | enter | background | foreground
//   shot NAME.png | dump NAME.json
// Numbers lie within ±kScriptNumberLimit; a NUL byte anywhere is an error.
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Types.h"

namespace fw {

struct ScriptCommand {
    enum class Kind { Wait, Tap, Down, Move, Up, Cancel, Drag, Key, Reward, Type, Erase, Enter, Background, Foreground, Shot, Dump };
    Kind kind = Kind::Wait;
    int line = 0;
    double seconds = 0;  // wait
    Vec2 a, b;           // points
    int count = 0;       // drag moves, erase count, key code
    int finger = 0;      // down, move, up, cancel: which finger (touch id)
    std::string text;    // type text, shot/dump file name
};

struct ScriptError {
    int line;
    std::string message;
};

// The largest coordinate or count a script may give: far beyond the screen, yet small
// enough that every sum and float conversion downstream stays finite.
inline constexpr double kScriptNumberLimit = 1000000;

struct Script {
    std::vector<ScriptCommand> commands;
    // Parses a whole script; the first bad line is reported and nothing is returned.
    static std::optional<Script> parse(const std::string& text, ScriptError& error);
};

}  // namespace fw
