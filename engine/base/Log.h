#pragma once
// The debug log: each line goes to standard error and to the trace.
#include <string>

namespace fw {

// printf-style; the line carries no trailing newline.
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));
void logLine(const std::string& text);
// Silences standard error (the trace still records every line), for quiet test runs.
void setLogToStderr(bool on);

}  // namespace fw
