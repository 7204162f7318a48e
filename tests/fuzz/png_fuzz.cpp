// The fast PNG reader against libpng on the same bytes: whatever they are, the reader gives
// libpng's very picture or none at all, and never reads or writes outside what it holds.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "backends/sdl/PngFile.h"
#include "backends/sdl/SdlImageCodec.h"
#include "engine/render/TextureCache.h"

namespace {
std::string path;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    char tmpl[] = "/tmp/frostwick-fuzz-png-XXXXXX";
    path = std::string(::mkdtemp(tmpl)) + "/fuzz.png";
    fwtest::quietEngine();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<uint8_t> bytes(data, data + size);
    fw::PngRead ours = fw::readPng(bytes.data(), bytes.size(), fw::TextureCache::kMaxPictureSide);
    if ((ours.outcome == fw::PngRead::Outcome::Decoded) != (ours.image != nullptr)) std::abort();
    if (!ours.image) return 0;
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) std::abort();
    std::fwrite(data, 1, size, f);
    std::fclose(f);
    std::shared_ptr<fw::Image> theirs = fw::decodePngWithLibpng(path);
    if (!theirs) {
        std::fprintf(stderr, "our reader showed a picture libpng refuses\n");
        std::abort();
    }
    if (theirs->width != ours.image->width || theirs->height != ours.image->height ||
        theirs->rgba != ours.image->rgba) {
        std::fprintf(stderr, "our reader and libpng differ\n");
        std::abort();
    }
    return 0;
}
