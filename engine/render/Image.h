#pragma once
// A picture in memory: premultiplied RGBA, 4 bytes a pixel, rows from the top.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace fw {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
    Image() = default;
    Image(int w, int h) : width(w), height(h), rgba(static_cast<size_t>(w) * h * 4, 0) {}
    uint8_t* pixel(int x, int y) { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
    const uint8_t* pixel(int x, int y) const { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
    // The visible stand-in for a picture that cannot be shown: a magenta checker.
    static std::shared_ptr<const Image> placeholder(int w, int h);
};

// Decodes and encodes picture files; provided by a backend (the engine has no codec).
//
// Threads: decode runs on the main thread only (the texture cache). encodePng runs on the
// photo's worker threads too, while the main thread decodes, draws and may start another
// photo, so a codec must be thread-safe: encodePng callable from several threads at once and
// alongside decode, each call touching only its own image and file (and any state it keeps
// under a lock).
class ImageCodec {
public:
    virtual ~ImageCodec() = default;
    // Null when the file is missing or broken.
    virtual std::shared_ptr<Image> decode(const std::string& path) = 0;
    // Writes a PNG with alpha; false on failure.
    virtual bool encodePng(const Image& image, const std::string& path) = 0;
};

}  // namespace fw
