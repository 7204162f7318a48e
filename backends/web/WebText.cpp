#include "backends/web/WebText.h"

#include <stb_image.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "backends/web/ColourBitmaps.h"
#include "engine/base/Log.h"
#include "engine/render/Image.h"
#include "engine/storage/FileUtils.h"
#include "engine/text/FontRenderer.h"
#include "engine/text/Utf8.h"

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>
#define STB_IMAGE_RESIZE_IMPLEMENTATION
#define STB_IMAGE_RESIZE_STATIC
#include <stb_image_resize.h>

namespace fw {

namespace {

// One font file, kept for every size it is used at: outlines, or (colour emoji) pictures
// at one size.
struct FontFile {
    std::string bytes;
    stbtt_fontinfo info{};
    std::optional<ColourBitmaps> bitmaps;
    bool usable = false;
};

// A font file at a pixel size (one em of `size` pixels, as the desktop's renderer takes it).
// A font of pictures is laid out at its strike's size and scaled by `bitmapScale`, so that a
// line of it is `size` pixels tall, as on the desktop.
struct SizedFont {
    const FontFile* file = nullptr;
    float scale = 0;
    double bitmapScale = 1;
    int ascent = 0;
    int lineHeight = 0;
};

// A font without outlines set up for stb_truetype's character map and advances: its
// InitFont wants outline tables, which a colour emoji font does not carry.
bool openWithoutOutlines(stbtt_fontinfo& info, unsigned char* data, int fontStart) {
    info = {};
    info.data = data;
    info.fontstart = fontStart;
    const stbtt_uint32 cmap = stbtt__find_table(data, fontStart, "cmap");
    info.head = static_cast<int>(stbtt__find_table(data, fontStart, "head"));
    info.hhea = static_cast<int>(stbtt__find_table(data, fontStart, "hhea"));
    info.hmtx = static_cast<int>(stbtt__find_table(data, fontStart, "hmtx"));
    const stbtt_uint32 maxp = stbtt__find_table(data, fontStart, "maxp");
    if (!cmap || !info.head || !info.hhea || !info.hmtx) return false;
    info.numGlyphs = maxp ? ttUSHORT(data + maxp + 4) : 0xffff;
    info.svg = -1;
    // Unicode maps only, as stb_truetype's own choice.
    for (int i = 0; i < ttUSHORT(data + cmap + 2); ++i) {
        stbtt_uint8* record = data + cmap + 4 + 8 * i;
        const int platform = ttUSHORT(record), encoding = ttUSHORT(record + 2);
        if (platform == STBTT_PLATFORM_ID_UNICODE ||
            (platform == STBTT_PLATFORM_ID_MICROSOFT &&
             (encoding == STBTT_MS_EID_UNICODE_BMP || encoding == STBTT_MS_EID_UNICODE_FULL)))
            info.index_map = static_cast<int>(cmap + ttULONG(record + 4));
    }
    return info.index_map != 0;
}

// A glyph's PNG as premultiplied RGBA; null when it does not decode.
std::shared_ptr<Image> decodePicture(std::string_view png) {
    int w = 0, h = 0, channels = 0;
    stbi_uc* pixels = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(png.data()), static_cast<int>(png.size()),
                                            &w, &h, &channels, 4);
    if (!pixels) return nullptr;
    auto image = std::make_shared<Image>(w, h);
    for (size_t i = 0; i < static_cast<size_t>(w) * h; ++i) {
        const unsigned a = pixels[i * 4 + 3];
        for (int k = 0; k < 3; ++k) image->rgba[i * 4 + k] = static_cast<uint8_t>(pixels[i * 4 + k] * a / 255);
        image->rgba[i * 4 + 3] = static_cast<uint8_t>(a);
    }
    stbi_image_free(pixels);
    return image;
}

// A premultiplied picture averaged down (or spread up) to w × h.
std::shared_ptr<Image> resized(const Image& src, int w, int h) {
    auto out = std::make_shared<Image>(std::max(w, 1), std::max(h, 1));
    stbir_resize_uint8_generic(src.rgba.data(), src.width, src.height, src.width * 4, out->rgba.data(), out->width,
                               out->height, out->width * 4, 4, 3, STBIR_FLAG_ALPHA_PREMULTIPLIED, STBIR_EDGE_CLAMP,
                               STBIR_FILTER_BOX, STBIR_COLORSPACE_LINEAR, nullptr);
    return out;
}

// The characters of well-formed UTF-8 (malformed sequences are dropped first).
std::u32string codepoints(const std::string& text) {
    const std::string s = utf8::sanitize(text);
    std::u32string out;
    for (size_t i = 0; i < s.size();) {
        const auto lead = static_cast<unsigned char>(s[i]);
        const int more = lead < 0x80 ? 0 : lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
        char32_t c = more == 0 ? lead : lead & (0x3F >> more);
        for (int k = 1; k <= more && i + k < s.size(); ++k)
            c = (c << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        out.push_back(c);
        i += 1 + more;
    }
    return out;
}

class StbFontRenderer : public FontRenderer {
public:
    bool open(const FontFace& face) override { return font(face) != nullptr; }

    int lineHeight(const FontFace& face) override {
        const SizedFont* f = font(face);
        return f ? f->lineHeight : 0;
    }

    int ascent(const FontFace& face) override {
        const SizedFont* f = font(face);
        return f ? f->ascent : 0;
    }

    bool provides(const FontFace& face, char32_t codePoint) override {
        const SizedFont* f = font(face);
        return f && stbtt_FindGlyphIndex(&f->file->info, static_cast<int>(codePoint)) != 0;
    }

    int glyphTop(const FontFace& face, char32_t codePoint) override {
        const SizedFont* f = font(face);
        const int glyph = f ? stbtt_FindGlyphIndex(&f->file->info, static_cast<int>(codePoint)) : 0;
        if (!glyph) return 0;
        if (f->file->bitmaps) {
            const auto picture = f->file->bitmaps->glyph(glyph);
            return picture ? static_cast<int>(std::lround(picture->bearingY * f->bitmapScale)) : 0;
        }
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        if (!stbtt_GetGlyphBox(&f->file->info, glyph, &x0, &y0, &x1, &y1)) return 0;
        // As hinted on the desktop: TrueType's instructions mostly put a top on the nearest
        // pixel, the CFF hinter mostly on the pixel above.
        const float top = y1 * f->scale;
        return static_cast<int>(f->file->info.cff.size > 0 ? std::ceil(top) : std::round(top));
    }

    int measureWidth(const FontFace& face, const std::string& utf8) override {
        const SizedFont* f = font(face);
        if (!f || utf8.empty()) return 0;
        if (!f->file->bitmaps) return outlineExtent(*f, utf8).width();
        float width = 0;
        forEachGlyph(*f, utf8, [&](int, float x, float advance) { width = x + advance; });
        return static_cast<int>(std::lround(width * f->bitmapScale));
    }

    std::shared_ptr<Image> renderLine(const FontFace& face, const std::string& utf8) override {
        const SizedFont* f = font(face);
        if (!f || utf8.empty()) return nullptr;
        if (f->file->bitmaps) return renderPictures(*f, utf8);
        const Extent extent = outlineExtent(*f, utf8);
        const int width = extent.width();
        if (width <= 0) return nullptr;
        auto line = std::make_shared<Image>(width, f->lineHeight);
        std::vector<uint8_t> coverage(static_cast<size_t>(width) * f->lineHeight, 0);
        forEachGlyph(*f, utf8, [&](int glyph, float x, float) {
            drawGlyph(*f, glyph, static_cast<int>(std::floor(x)) - extent.left, width, coverage);
        });
        // White glyphs, premultiplied: every channel is the coverage.
        for (size_t i = 0; i < coverage.size(); ++i) std::fill_n(&line->rgba[i * 4], 4, coverage[i]);
        return line;
    }

private:
    const SizedFont* font(const FontFace& face) {
        // Keyed by path and size: this C++ library's strings have no three-way comparison.
        const auto key = std::make_pair(face.path, face.size);
        auto found = sized_.find(key);
        if (found != sized_.end()) return found->second.file ? &found->second : nullptr;
        SizedFont& sized = sized_[key];
        const FontFile& file = load(face.path);
        if (!file.usable || face.size <= 0) return nullptr;
        sized.file = &file;
        if (file.bitmaps) {
            // The desktop's: the strike's line, scaled to be as tall as the size.
            const int height = file.bitmaps->ascender() + file.bitmaps->descender();
            sized.bitmapScale = static_cast<double>(face.size) / height;
            sized.ascent = static_cast<int>(std::lround(file.bitmaps->ascender() * sized.bitmapScale));
            sized.lineHeight = static_cast<int>(std::lround(height * sized.bitmapScale));
            return &sized;
        }
        int ascent = 0, descent = 0, gap = 0;
        stbtt_GetFontVMetrics(&file.info, &ascent, &descent, &gap);
        sized.scale = stbtt_ScaleForMappingEmToPixels(&file.info, static_cast<float>(face.size));
        sized.ascent = static_cast<int>(std::lround(ascent * sized.scale));
        const int height = sized.ascent - static_cast<int>(std::lround(descent * sized.scale));
        sized.lineHeight = std::max(height, static_cast<int>(std::lround((ascent - descent + gap) * sized.scale)));
        return &sized;
    }

    const FontFile& load(const std::string& path) {
        FontFile& file = files_[path];
        if (!file.bytes.empty() || file.usable) return file;
        auto bytes = FileUtils::readFile(path);
        if (!bytes) return file;
        file.bytes = std::move(*bytes);
        auto* data = reinterpret_cast<unsigned char*>(file.bytes.data());
        const int offset = stbtt_GetFontOffsetForIndex(data, 0);
        file.usable = offset >= 0 && stbtt_InitFont(&file.info, data, offset) != 0;
        if (!file.usable && offset >= 0) {
            file.bitmaps = ColourBitmaps::read(file.bytes, static_cast<uint32_t>(offset));
            file.usable = file.bitmaps && openWithoutOutlines(file.info, data, offset);
        }
        if (!file.usable) warn("cannot use font %s", path.c_str());
        return file;
    }

    // Calls visit(glyph, pen x, advance) for every character, kerned, in pixels (a font of
    // pictures: in its strike's pixels, with the pictures' own advances).
    template <typename Visit>
    static void forEachGlyph(const SizedFont& f, const std::string& utf8, Visit visit) {
        float x = 0;
        int previous = 0;
        for (char32_t c : codepoints(utf8)) {
            const int glyph = stbtt_FindGlyphIndex(&f.file->info, static_cast<int>(c));
            const float advance = f.file->bitmaps ? pictureAdvance(f, glyph) : outlineAdvance(f, previous, glyph, x);
            visit(glyph, x, advance);
            x += advance;
            previous = glyph;
        }
    }

    static float outlineAdvance(const SizedFont& f, int previous, int glyph, float& x) {
        if (previous) x += stbtt_GetGlyphKernAdvance(&f.file->info, previous, glyph) * f.scale;
        int advance = 0, bearing = 0;
        stbtt_GetGlyphHMetrics(&f.file->info, glyph, &advance, &bearing);
        // Whole pixels, as a hinted glyph's advance is on the desktop.
        return std::round(advance * f.scale);
    }

    static float pictureAdvance(const SizedFont& f, int glyph) {
        const auto picture = f.file->bitmaps->glyph(glyph);
        return picture ? static_cast<float>(picture->advance) : 0.0f;
    }

    // The columns a line's ink and pen cover, from the pen's start: glyphs at whole pixels,
    // a swash reaching past its advance counted, as the desktop's renderer measures a line.
    struct Extent {
        int left = 0, right = 0;
        int width() const { return right - left; }
    };
    static Extent outlineExtent(const SizedFont& f, const std::string& utf8) {
        Extent extent;
        float end = 0;
        forEachGlyph(f, utf8, [&](int glyph, float x, float advance) {
            int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
            stbtt_GetGlyphBitmapBox(&f.file->info, glyph, f.scale, f.scale, &x0, &y0, &x1, &y1);
            if (x1 > x0) {
                extent.left = std::min(extent.left, static_cast<int>(std::floor(x)) + x0);
                extent.right = std::max(extent.right, static_cast<int>(std::floor(x)) + x1);
            }
            end = x + advance;
        });
        extent.right = std::max(extent.right, static_cast<int>(std::floor(end)));
        return extent;
    }

    static void drawGlyph(const SizedFont& f, int glyph, int penX, int width, std::vector<uint8_t>& coverage) {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        stbtt_GetGlyphBitmapBox(&f.file->info, glyph, f.scale, f.scale, &x0, &y0, &x1, &y1);
        const int w = x1 - x0, h = y1 - y0;
        if (w <= 0 || h <= 0) return;
        std::vector<uint8_t> bitmap(static_cast<size_t>(w) * h);
        stbtt_MakeGlyphBitmap(&f.file->info, bitmap.data(), w, h, w, f.scale, f.scale, glyph);
        const int left = penX + x0, top = f.ascent + y0;
        const int rows = f.lineHeight;
        for (int y = std::max(0, -top); y < h && top + y < rows; ++y)
            for (int i = std::max(0, -left); i < w && left + i < width; ++i) {
                uint8_t& to = coverage[static_cast<size_t>(top + y) * width + left + i];
                to = static_cast<uint8_t>(std::min(255, to + bitmap[static_cast<size_t>(y) * w + i]));
            }
    }

    // A line of colour pictures in their own colours: laid out at the strike's size, then
    // scaled as a whole to the size asked for, as the desktop draws one.
    std::shared_ptr<Image> renderPictures(const SizedFont& f, const std::string& utf8) {
        const ColourBitmaps& bitmaps = *f.file->bitmaps;
        float width = 0;
        forEachGlyph(f, utf8, [&](int, float x, float advance) { width = x + advance; });
        if (width <= 0) return nullptr;
        Image strike(static_cast<int>(std::ceil(width)), bitmaps.ascender() + bitmaps.descender());
        forEachGlyph(f, utf8, [&](int glyph, float x, float) {
            const auto picture = bitmaps.glyph(glyph);
            if (!picture) return;
            std::shared_ptr<Image>& decoded = decoded_[{f.file, glyph}];
            if (!decoded) decoded = decodePicture(picture->png);
            if (decoded)
                place(strike, *decoded, static_cast<int>(x) + picture->bearingX,
                      bitmaps.ascender() - picture->bearingY);
        });
        return resized(strike, static_cast<int>(std::lround(width * f.bitmapScale)), f.lineHeight);
    }

    // Copies a glyph's picture into the line at (x0, y0); neighbours do not overlap.
    static void place(Image& line, const Image& picture, int x0, int y0) {
        for (int y = std::max(0, -y0); y < picture.height && y0 + y < line.height; ++y)
            for (int x = std::max(0, -x0); x < picture.width && x0 + x < line.width; ++x)
                std::copy_n(picture.pixel(x, y), 4, line.pixel(x0 + x, y0 + y));
    }

    std::map<std::string, FontFile> files_;
    std::map<std::pair<std::string, int>, SizedFont> sized_;
    // Each picture is decoded once, at the strike's size.
    std::map<std::pair<const FontFile*, int>, std::shared_ptr<Image>> decoded_;
};

}  // namespace

std::unique_ptr<FontRenderer> makeWebText() { return std::make_unique<StbFontRenderer>(); }

void installWebText() {
    if (!FontRenderer::installed()) FontRenderer::install(makeWebText());
}

}  // namespace fw
