#include <cstdio>

#include "app/Headless.h"
#include "app/Options.h"

int main(int argc, char** argv) {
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
