// Until the software renderer lands, headless runs draw nothing and there is no window.
#include <cstdio>

#include "app/Headless.h"

namespace fw {

void installHeadlessDrawing(Harness&, ScriptRunner&) {}

int runWindow(const Options&) {
    std::fprintf(stderr, "frostwick: this build has no window yet; run with --headless\n");
    return 2;
}

}  // namespace fw
