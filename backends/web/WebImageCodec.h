#pragma once
// Pictures for the texture cache in a browser: PNG decoded by stb_image (with its own
// inflate, as no zlib or libpng links into WebAssembly here) to premultiplied RGBA, and
// photos written as PNG by stb_image_write. Decoding in C++ rather than by the browser keeps
// the engine's synchronous decode and its placeholders for broken files.
#include <memory>
#include <string>

#include "engine/render/Image.h"

namespace fw {

class WebImageCodec : public ImageCodec {
public:
    std::shared_ptr<Image> decode(const std::string& path) override;
    // Thread-safe: each call touches only its own image and file.
    bool encodePng(const Image& image, const std::string& path) override;
};

// The process's codec, installed into the director's texture cache.
void installWebImageCodec();

}  // namespace fw
