// The script parser: any bytes give a script or an error naming a line of the text, and
// every number a parsed command carries stays within the script limit.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzSupport.h"
#include "app/run/Script.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fwtest::quietEngine();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    fw::ScriptError error{};
    auto script = fw::Script::parse(text, error);
    if (!script) {
        if (error.line < 1 || error.message.empty()) std::abort();
        return 0;
    }
    for (const auto& c : script->commands) {
        for (float v : {c.a.x, c.a.y, c.b.x, c.b.y})
            if (!std::isfinite(v) || std::fabs(v) > fw::kScriptNumberLimit) std::abort();
        if (c.count < 0 || c.count > fw::kScriptNumberLimit || c.finger < 0 || !(c.seconds >= 0)) std::abort();
    }
    return 0;
}
