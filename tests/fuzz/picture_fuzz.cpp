// Picture loading the way the game does it: a file under a game name goes through the
// texture cache (PNG header) and the image codec; whatever the bytes, the result is the
// picture or a small placeholder, never a fault or a huge allocation.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "FuzzSupport.h"
#include "app/run/GameRunner.h"
#include "backends/sdl/SdlImageCodec.h"
#include "engine/core/Director.h"
#include "engine/render/Image.h"
#include "engine/render/TextureCache.h"

namespace {
fw::GameRunner* runner = nullptr;
std::string folder;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    char tmpl[] = "/tmp/frostwick-fuzz-XXXXXX";
    folder = ::mkdtemp(tmpl);
    fw::GameRunner::Options o;
    o.assets = folder;
    runner = new fw::GameRunner(o);
    fw::installSdlImageCodec();
    fwtest::quietEngine();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string path = folder + "/fuzz.png";
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) std::abort();
    std::fwrite(data, 1, size, f);
    std::fclose(f);
    fw::TextureCache& cache = runner->director().textureCache();
    cache.removeAllTextures();
    fw::TexturePtr tex = cache.get("fuzz.png");
    const fw::Image& img = tex->pixels();
    if (img.width <= 0 || img.height <= 0 || img.width > fw::TextureCache::kMaxPictureSide ||
        img.height > fw::TextureCache::kMaxPictureSide)
        std::abort();
    if (img.rgba.size() != static_cast<size_t>(img.width) * img.height * 4) std::abort();
    runner->director().trace().clearMemory();
    return 0;
}
