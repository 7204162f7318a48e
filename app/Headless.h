#pragma once
#include <string>

#include "app/Options.h"

namespace fw {
// Runs the game without a window; returns the process's exit status.
int runHeadless(const Options& options);
// Runs the game in a desktop window; returns the process's exit status.
int runWindow(const Options& options);
class Harness;
class ScriptRunner;
// Gives a headless run its drawing: the frame renderer and the `shot` writer.
void installHeadlessDrawing(Harness& harness, ScriptRunner& runner);
// The default writable directory (XDG data dir).
std::string defaultDataDir();
}  // namespace fw
