/*
 * Converts between PNG files, which store straight alpha, and the engine's premultiplied RGBA
 * images. Decoding checks the size in the header, expands to four channels and multiplies by
 * alpha; encoding divides alpha out of a copy, compresses in memory and then writes the file.
 * Failures come back as null or false.
 */
#include "backends/web/WebImageCodec.h"

#include <cstdio>
#include <vector>

#include "engine/core/Director.h"
#include "engine/render/TextureCache.h"
#include "engine/storage/FileUtils.h"

#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#define STBI_NO_HDR
#define STBI_NO_LINEAR
#define STBI_NO_SIMD
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>
#define STBI_WRITE_NO_STDIO
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace fw {

namespace {

// The same rounding as the desktop's reader, so a picture looks alike in both.
void premultiply(uint8_t* px, size_t pixels) {
    for (size_t i = 0; i < pixels; ++i, px += 4) {
        unsigned a = px[3];
        for (int c = 0; c < 3; ++c) {
            unsigned v = px[c] * a + 128;
            // Divides by 255, rounded, using shifts: 255 at alpha 255 gives 65153, then 65407, and
            // stays 255, where a bare shift by 8 would give 254.
            px[c] = static_cast<uint8_t>((v + (v >> 8)) >> 8);
        }
    }
}

void unpremultiply(const uint8_t* src, uint8_t* dst, size_t pixels) {
    for (size_t i = 0; i < pixels; ++i, src += 4, dst += 4) {
        unsigned a = src[3];
        for (int c = 0; c < 3; ++c) {
            // Half of alpha is added to round to nearest; at alpha 0 the colour is lost and
            // becomes black.
            unsigned v = a ? (src[c] * 255u + a / 2) / a : 0;
            // A colour above its alpha would overflow a byte: 200 at alpha 100 gives 510, held to
            // 255.
            dst[c] = static_cast<uint8_t>(v > 255 ? 255 : v);
        }
        dst[3] = static_cast<uint8_t>(a);
    }
}

void appendBytes(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<uint8_t>*>(context);
    auto* bytes = static_cast<const uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

}  // namespace

std::shared_ptr<Image> WebImageCodec::decode(const std::string& path) {
    auto bytes = FileUtils::readFile(path);
    // stb_image takes the length as an int.
    if (!bytes || bytes->size() > 0x7fffffff) return nullptr;
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes->data());
    const int size = static_cast<int>(bytes->size());
    int w = 0, h = 0, channels = 0;
    // The size is checked before the pixels are allocated.
    if (!stbi_info_from_memory(data, size, &w, &h, &channels)) return nullptr;
    if (w <= 0 || h <= 0 || w > TextureCache::kMaxPictureSide || h > TextureCache::kMaxPictureSide) return nullptr;
    // The 4 forces RGBA, whatever channels the file has.
    stbi_uc* pixels = stbi_load_from_memory(data, size, &w, &h, &channels, 4);
    if (!pixels) return nullptr;
    auto image = std::make_shared<Image>(w, h);
    std::copy(pixels, pixels + image->rgba.size(), image->rgba.begin());
    stbi_image_free(pixels);
    premultiply(image->rgba.data(), static_cast<size_t>(w) * h);
    return image;
}

bool WebImageCodec::encodePng(const Image& image, const std::string& path) {
    if (image.width <= 0 || image.height <= 0) return false;
    std::vector<uint8_t> straight(image.rgba.size());
    unpremultiply(image.rgba.data(), straight.data(), static_cast<size_t>(image.width) * image.height);
    std::vector<uint8_t> png;
    if (!stbi_write_png_to_func(appendBytes, &png, image.width, image.height, 4, straight.data(), image.width * 4))
        return false;
    // Opened only after encoding succeeds, so a failed encode leaves an existing file untouched.
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    bool written = std::fwrite(png.data(), 1, png.size(), f) == png.size();
    // Closing comes first so that it happens even after a short write; a failed final flush also
    // counts as failure.
    return std::fclose(f) == 0 && written;
}

void installWebImageCodec() {
    // Static, so the pointer given to the cache outlives this call.
    static WebImageCodec codec;
    Director::getInstance()->textureCache().setCodec(&codec);
}

}  // namespace fw
