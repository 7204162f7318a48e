#include "engine/base/Log.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

#include "engine/core/Director.h"

namespace fw {

namespace {
bool g_toStderr = true;
}

void setLogToStderr(bool on) { g_toStderr = on; }

void logLine(const std::string& text) {
    if (g_toStderr) std::fprintf(stderr, "%s\n", text.c_str());
    Director::getInstance()->trace().emit("log", {{"text", text}});
}

void log(const char* format, ...) {
    va_list args;
    va_start(args, format);
    va_list copy;
    va_copy(copy, args);
    int n = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::vector<char> buf(n > 0 ? static_cast<size_t>(n) + 1 : 1, '\0');
    if (n > 0) std::vsnprintf(buf.data(), buf.size(), format, args);
    va_end(args);
    logLine(buf.data());
}

}  // namespace fw
