// The desktop's user-dirs.dirs, as the photo copy reads it to find the pictures folder: any
// file gives an absolute folder that is not the home itself, and never a fault.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "FuzzSupport.h"
#include "hosts/desktop/DesktopHost.h"

namespace {
std::string config;
const std::string kHome = "/home/kid";
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    char tmpl[] = "/tmp/frostwick-fuzz-userdirs-XXXXXX";
    config = ::mkdtemp(tmpl);
    ::setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    ::setenv("HOME", kHome.c_str(), 1);
    ::unsetenv("XDG_PICTURES_DIR");
    fwtest::quietEngine();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::FILE* f = std::fopen((config + "/user-dirs.dirs").c_str(), "wb");
    if (!f) std::abort();
    std::fwrite(data, 1, size, f);
    std::fclose(f);
    std::string folder = fw::DesktopHost::picturesFolder();
    if (folder.empty() || folder[0] != '/') std::abort();
    if (folder == kHome || folder == kHome + "/") std::abort();
    if (folder.find('\n') != std::string::npos || folder.find('"') != std::string::npos) std::abort();
    return 0;
}
