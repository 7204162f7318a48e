#pragma once
// Pictures for the texture cache: PNG (and whatever else SDL2_image reads) decoded to
// premultiplied RGBA, and PNG with alpha written. Needs no display, so headless runs and
// the window share it.
#include <memory>
#include <string>

#include "engine/render/Image.h"

namespace fw {

class SdlImageCodec : public ImageCodec {
public:
    SdlImageCodec();
    ~SdlImageCodec() override;
    std::shared_ptr<Image> decode(const std::string& path) override;
    // Safe to call from a worker thread while the main thread decodes.
    bool encodePng(const Image& image, const std::string& path) override;
};

// Any PNG through libpng (palettes, greys, 16 bits, interlacing, transparent colours): what
// the codec falls back on for the kinds its fast reader leaves; null when broken.
std::shared_ptr<Image> decodePngWithLibpng(const std::string& path);

// The process's codec, installed into the director's texture cache.
void installSdlImageCodec();

}  // namespace fw
