#include "backends/web/WebText.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Log.h"
#include "engine/render/Image.h"
#include "engine/storage/FileUtils.h"
#include "engine/text/FontRenderer.h"
#include "engine/text/Utf8.h"

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>

namespace fw {

namespace {

// One font file, kept for every size it is used at.
struct FontFile {
    std::string bytes;
    stbtt_fontinfo info{};
    bool usable = false;
};

// A font file at a pixel size (one em of `size` pixels, as the desktop's renderer takes it).
struct SizedFont {
    const FontFile* file = nullptr;
    float scale = 0;
    int ascent = 0;
    int lineHeight = 0;
};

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

    int measureWidth(const FontFace& face, const std::string& utf8) override {
        const SizedFont* f = font(face);
        if (!f || utf8.empty()) return 0;
        float width = 0;
        forEachGlyph(*f, utf8, [&](int, float x, float advance) { width = x + advance; });
        return static_cast<int>(std::ceil(width));
    }

    std::shared_ptr<Image> renderLine(const FontFace& face, const std::string& utf8) override {
        const SizedFont* f = font(face);
        if (!f || utf8.empty()) return nullptr;
        const int width = measureWidth(face, utf8);
        if (width <= 0) return nullptr;
        auto line = std::make_shared<Image>(width, f->lineHeight);
        std::vector<uint8_t> coverage(static_cast<size_t>(width) * f->lineHeight, 0);
        forEachGlyph(*f, utf8, [&](int glyph, float x, float) { drawGlyph(*f, glyph, x, width, coverage); });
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
        int ascent = 0, descent = 0, gap = 0;
        stbtt_GetFontVMetrics(&file.info, &ascent, &descent, &gap);
        sized.file = &file;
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
        const auto* data = reinterpret_cast<const unsigned char*>(file.bytes.data());
        const int offset = stbtt_GetFontOffsetForIndex(data, 0);
        file.usable = offset >= 0 && stbtt_InitFont(&file.info, data, offset) != 0;
        if (!file.usable) warn("cannot use font %s", path.c_str());
        return file;
    }

    // Calls visit(glyph, pen x, advance) for every character, kerned, in pixels.
    template <typename Visit>
    static void forEachGlyph(const SizedFont& f, const std::string& utf8, Visit visit) {
        float x = 0;
        int previous = 0;
        for (char32_t c : codepoints(utf8)) {
            const int glyph = stbtt_FindGlyphIndex(&f.file->info, static_cast<int>(c));
            if (previous) x += stbtt_GetGlyphKernAdvance(&f.file->info, previous, glyph) * f.scale;
            int advance = 0, bearing = 0;
            stbtt_GetGlyphHMetrics(&f.file->info, glyph, &advance, &bearing);
            visit(glyph, x, advance * f.scale);
            x += advance * f.scale;
            previous = glyph;
        }
    }

    static void drawGlyph(const SizedFont& f, int glyph, float x, int width, std::vector<uint8_t>& coverage) {
        const float shift = x - std::floor(x);
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        stbtt_GetGlyphBitmapBoxSubpixel(&f.file->info, glyph, f.scale, f.scale, shift, 0, &x0, &y0, &x1, &y1);
        const int w = x1 - x0, h = y1 - y0;
        if (w <= 0 || h <= 0) return;
        std::vector<uint8_t> bitmap(static_cast<size_t>(w) * h);
        stbtt_MakeGlyphBitmapSubpixel(&f.file->info, bitmap.data(), w, h, w, f.scale, f.scale, shift, 0, glyph);
        const int left = static_cast<int>(std::floor(x)) + x0, top = f.ascent + y0;
        const int rows = f.lineHeight;
        for (int y = std::max(0, -top); y < h && top + y < rows; ++y)
            for (int i = std::max(0, -left); i < w && left + i < width; ++i) {
                uint8_t& to = coverage[static_cast<size_t>(top + y) * width + left + i];
                to = static_cast<uint8_t>(std::min(255, to + bitmap[static_cast<size_t>(y) * w + i]));
            }
    }

    std::map<std::string, FontFile> files_;
    std::map<std::pair<std::string, int>, SizedFont> sized_;
};

}  // namespace

void installWebText() {
    if (!FontRenderer::installed()) FontRenderer::install(std::make_unique<StbFontRenderer>());
}

}  // namespace fw
