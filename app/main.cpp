#include <cstdio>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "app/Headless.h"
#include "app/Options.h"

namespace {

// Pictures are decoded on the drawing pool's threads and freed on the main one. glibc gives
// every thread a heap arena of its own and keeps what is freed there, and after the first
// large buffers are freed it serves the next ones from the heap too; a long play of every
// level grew from 92 to 118 MB in ten hours. Two arenas, and picture-sized buffers always
// mapped (so they go back to the system when freed), keep it at about 40 MB.
void limitHeapArenas() {
#if defined(__GLIBC__)
    mallopt(M_ARENA_MAX, 2);
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
}

}  // namespace

int main(int argc, char** argv) {
    limitHeapArenas();
    std::string error;
    auto options = fw::parseOptions(argc, argv, error);
    if (!options) {
        std::fprintf(stderr, "frostwick: %s (see frostwick --help)\n", error.c_str());
        return 2;
    }
    if (options->help) {
        std::fputs(fw::usageText(), stdout);
        return 0;
    }
    if (options->version) {
        std::puts("frostwick " FROSTWICK_VERSION);
        return 0;
    }
    return options->headless ? fw::runHeadless(*options) : fw::runWindow(*options);
}
