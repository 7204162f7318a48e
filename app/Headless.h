#pragma once
#include <string>

#include "app/Options.h"

namespace fw {
// Runs the game without a window; returns the process's exit status.
int runHeadless(const Options& options);
// Runs the game in a desktop window; returns the process's exit status.
int runWindow(const Options& options);
class ScriptRunner;
struct HostChoice;
// Gives a headless run its drawing: the picture codec and the `shot` writer, whose shots
// show the host's ad overlay as a window would.
void installHeadlessDrawing(ScriptRunner& runner, const HostChoice& host);
// The default writable directory (XDG data dir).
std::string defaultDataDir();
}  // namespace fw
