#include "backends/sdl/SdlImageCodec.h"

#include <SDL.h>
#include <SDL_image.h>
#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <vector>

#include "backends/sdl/PngFile.h"
#include "backends/sdl/PngRows.h"
#include "backends/sdl/PngWriter.h"
#include "engine/core/Director.h"

namespace fw {

SdlImageCodec::SdlImageCodec() {
    // Loaded once up front: SDL_image would otherwise load its PNG support lazily, on
    // whichever thread reads the first picture.
    IMG_Init(IMG_INIT_PNG);
}

SdlImageCodec::~SdlImageCodec() = default;

namespace {

// A PNG whose chunks do not run whole up to IEND is refused before decoding: libpng would
// otherwise checksum a lying chunk length's worth of nothing.
bool pngChunksWhole(const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    unsigned char h[8];
    bool png = std::fread(h, 1, 8, f) == 8 && h[0] == 0x89 && h[1] == 'P' && h[2] == 'N' && h[3] == 'G';
    long long size = -1;
    if (std::fseek(f, 0, SEEK_END) == 0) size = std::ftell(f);
    bool whole = false;
    for (long long pos = 8; png && pos + 12 <= size;) {
        if (std::fseek(f, static_cast<long>(pos), SEEK_SET) != 0 || std::fread(h, 1, 8, f) != 8) break;
        long long len = (static_cast<long long>(h[0]) << 24) | (h[1] << 16) | (h[2] << 8) | h[3];
        if (len > size - pos - 12) break;
        if (std::memcmp(h + 4, "IEND", 4) == 0) {
            whole = true;
            break;
        }
        pos += 12 + len;
    }
    std::fclose(f);
    return !png || whole;  // other formats are left to SDL_image
}

// A picture beyond the engine's largest side is refused before SDL_image allocates for it.
bool withinSizeLimit(const std::string& path) {
    int w = 0, h = 0;
    if (!TextureCache::readPngSize(path, w, h)) return true;  // not a PNG: checked after loading
    return w <= TextureCache::kMaxPictureSide && h <= TextureCache::kMaxPictureSide;
}

}  // namespace

namespace {

struct PngReader {
    png_structp png = nullptr;
    png_infop info = nullptr;
    FILE* file = nullptr;
    ~PngReader() {
        if (png) png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
        if (file) std::fclose(file);
    }
};

void pngFailed(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void pngWarned(png_structp, png_const_charp) {}

bool isPng(const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    unsigned char h[8];
    bool png = std::fread(h, 1, 8, f) == 8 && png_sig_cmp(h, 0, 8) == 0;
    std::fclose(f);
    return png;
}

// libpng reports an error by a longjmp back to the setjmp of the function reading: these two
// hold no C++ objects, so a broken file skips no destructor on its way out.
bool readPngHeader(png_structp png, png_infop info, std::FILE* file, bool& opaque, png_uint_32& w, png_uint_32& h) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_init_io(png, file);
    png_read_info(png, info);
    // Without an alpha channel or a transparent colour every pixel is opaque: premultiplied
    // already.
    opaque = (png_get_color_type(png, info) & PNG_COLOR_MASK_ALPHA) == 0 && !png_get_valid(png, info, PNG_INFO_tRNS);
    // Every colour type to 8-bit RGBA: palettes and low-bit greys expanded, tRNS as alpha.
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    w = png_get_image_width(png, info);
    h = png_get_image_height(png, info);
    return w > 0 && h > 0 && png_get_rowbytes(png, info) == static_cast<size_t>(w) * 4;
}

bool readPngRows(png_structp png, png_bytep* rows) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_image(png, rows);
    png_read_end(png, nullptr);
    return true;
}

// PNG through libpng itself: it keeps no state between files, so pictures can be decoded
// on several threads at once (SDL's surface conversion shares pixel formats between them).
std::shared_ptr<Image> decodePngFile(const std::string& path) {
    PngReader r;
    r.file = std::fopen(path.c_str(), "rb");
    if (!r.file) return nullptr;
    r.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, pngFailed, pngWarned);
    if (!r.png) return nullptr;
    r.info = png_create_info_struct(r.png);
    if (!r.info) return nullptr;
    bool opaque = false;
    png_uint_32 w = 0, h = 0;
    if (!readPngHeader(r.png, r.info, r.file, opaque, w, h)) return nullptr;
    auto img = std::make_shared<Image>(static_cast<int>(w), static_cast<int>(h));
    std::vector<png_bytep> rows(h);
    for (png_uint_32 y = 0; y < h; ++y) rows[y] = img->pixel(0, static_cast<int>(y));
    if (!readPngRows(r.png, rows.data())) return nullptr;
    // In place: each channel is read before it is written.
    if (!opaque)
        for (png_uint_32 y = 0; y < h; ++y) png::premultiplyRow(rows[y], rows[y], static_cast<int>(w));
    return img;
}

// Larger PNGs than this are read by libpng as they stream in rather than held whole.
constexpr long kLargestPngInMemory = 64L << 20;

// The whole file when it is a PNG small enough to hold; false otherwise.
bool readPngBytes(const std::string& path, std::vector<uint8_t>& bytes) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    unsigned char signature[8];
    long size = -1;
    bool png = std::fread(signature, 1, 8, f) == 8 && png_sig_cmp(signature, 0, 8) == 0 &&
               std::fseek(f, 0, SEEK_END) == 0 && (size = std::ftell(f)) > 0 && size <= kLargestPngInMemory &&
               std::fseek(f, 0, SEEK_SET) == 0;
    if (png) {
        bytes.resize(static_cast<size_t>(size));
        png = std::fread(bytes.data(), 1, bytes.size(), f) == bytes.size();
    }
    std::fclose(f);
    return png;
}

}  // namespace

std::shared_ptr<Image> decodePngWithLibpng(const std::string& path) {
    if (!withinSizeLimit(path) || !pngChunksWhole(path) || !isPng(path)) return nullptr;
    return decodePngFile(path);
}

std::shared_ptr<Image> SdlImageCodec::decode(const std::string& path) {
    std::vector<uint8_t> bytes;
    if (readPngBytes(path, bytes)) {
        // The pictures the game ships take the fast reader; any other PNG goes on to libpng.
        PngRead read = readPng(bytes.data(), bytes.size(), TextureCache::kMaxPictureSide);
        if (read.outcome != PngRead::Outcome::OtherKind) return read.image;
    }
    if (isPng(path)) return decodePngWithLibpng(path);
    if (!withinSizeLimit(path) || !pngChunksWhole(path)) return nullptr;
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) return nullptr;
    if (loaded->w > TextureCache::kMaxPictureSide || loaded->h > TextureCache::kMaxPictureSide) {
        SDL_FreeSurface(loaded);
        return nullptr;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return nullptr;
    auto img = std::make_shared<Image>(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y)
        png::premultiplyRow(static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch,
                            img->pixel(0, y), rgba->w);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return img;
}

bool SdlImageCodec::encodePng(const Image& image, const std::string& path) { return writePng(image, path); }

void installSdlImageCodec() {
    static SdlImageCodec codec;
    Director::getInstance()->textureCache().setCodec(&codec);
}

}  // namespace fw
