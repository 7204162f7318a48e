#include "engine/base/Log.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <set>
#include <vector>

#include "engine/base/Trace.h"

namespace fw {

namespace {
bool g_toStderr = true;
bool g_warningsToStderr = true;

void traceLine(const std::string& text) {
    traceRun("log", {{"text", text}});
}

std::string format(const char* fmt, va_list args) {
    va_list copy;
    va_copy(copy, args);
    int n = std::vsnprintf(nullptr, 0, fmt, copy);
    va_end(copy);
    std::vector<char> buf(n > 0 ? static_cast<size_t>(n) + 1 : 1, '\0');
    if (n > 0) std::vsnprintf(buf.data(), buf.size(), fmt, args);
    return buf.data();
}

// Whether `line` is new. Remembered up to a bound: broken data with ever new names (a
// fuzzer's, a hostile file's) must not grow memory for ever; past it, nothing is new (and so
// is logged, not warned).
bool firstTime(const std::string& line) {
    constexpr size_t kRemembered = 4096;
    static std::mutex mutex;
    static std::set<std::string> shown;
    std::lock_guard<std::mutex> lock(mutex);
    return shown.size() < kRemembered && shown.insert(line).second;
}
}  // namespace

void setLogToStderr(bool on) { g_toStderr = on; }
void setWarningsToStderr(bool on) { g_warningsToStderr = on; }

void logLine(const std::string& text) {
    if (g_toStderr) std::fprintf(stderr, "%s\n", text.c_str());
    traceLine(text);
}

void warnLine(const std::string& text) {
    if (g_warningsToStderr) std::fprintf(stderr, "frostwick: %s\n", text.c_str());
    traceLine(text);
}

void warnOnce(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    std::string line = format(fmt, args);
    va_end(args);
    if (firstTime(line))
        warnLine(line);
    else
        logLine(line);
}

void log(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    logLine(format(fmt, args));
    va_end(args);
}

void warn(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    warnLine(format(fmt, args));
    va_end(args);
}

}  // namespace fw
