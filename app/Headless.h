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
// Gives a headless run its drawing: the picture codec and the `shot` writer.
void installHeadlessDrawing(ScriptRunner& scriptRunner, const HostChoice& host);
// The frame as a window shows it, the host's ad overlay included, as a PNG; false when it
// cannot be written.
bool writeShot(const std::string& path, const HostChoice& host);
}  // namespace fw
