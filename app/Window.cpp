#include <cstdio>
#include "app/Headless.h"
namespace fw {
int runWindow(const Options&) { std::fprintf(stderr, "no window yet\n"); return 2; }
}
