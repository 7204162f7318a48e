#pragma once
// The debug log and warnings. Every line goes to the trace; debug lines reach standard
// error only when asked for (--verbose), warnings always, prefixed "frostwick: ".
#include <string>

namespace fw {

// printf-style; the line carries no trailing newline.
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));
void logLine(const std::string& text);
// Something the player or a packager should know about (a missing asset, a file that
// cannot be written): traced like a debug line and shown on standard error.
void warn(const char* format, ...) __attribute__((format(printf, 1, 2)));
void warnLine(const std::string& text);
// A warning that can come again and again (a missing sound played each time): traced each
// time, shown on standard error only the first time (of the first 4096 different lines).
void warnOnce(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Debug lines on standard error (the trace still records every line).
void setLogToStderr(bool on);
// Warnings on standard error; tests that provoke them on purpose turn this off.
void setWarningsToStderr(bool on);

}  // namespace fw
