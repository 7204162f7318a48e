/*
 * Measures and draws single lines of text with SDL_ttf, giving premultiplied RGBA pictures.
 * Queries go through font(), which opens a face on first use and keeps it open until the renderer
 * is destroyed. A scalable face is used at the size asked for. A fixed-size one carries a scale
 * factor, which scaled() applies to its metrics and resized() to the finished picture, so that
 * measuring and drawing agree.
 */
#include "backends/sdl/SdlText.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cmath>
#include <map>
#include <vector>

#include "engine/base/Log.h"
#include "engine/render/Image.h"
#include "engine/text/FontRenderer.h"

namespace {

using fw::FontFace;
using fw::Image;

// A picture shrunk (or grown) to w × h by averaging the source pixels each target pixel
// covers, so that a colour emoji drawn large stays smooth when small.
std::shared_ptr<Image> resized(const Image& src, int w, int h) {
    auto out = std::make_shared<Image>(std::max(w, 1), std::max(h, 1));
    // Source pixels per target pixel. Shrinking 10 columns to 4 gives sx = 2.5, so target column 1
    // covers 2.5 to 5: half of source column 2 and the whole of columns 3 and 4.
    const double sx = static_cast<double>(src.width) / out->width, sy = static_cast<double>(src.height) / out->height;
    for (int oy = 0; oy < out->height; ++oy) {
        const double y0 = oy * sy, y1 = y0 + sy;
        for (int ox = 0; ox < out->width; ++ox) {
            const double x0 = ox * sx, x1 = x0 + sx;
            double sum[4] = {0, 0, 0, 0}, area = 0;
            for (int y = static_cast<int>(y0); y < std::min(src.height, static_cast<int>(std::ceil(y1))); ++y) {
                const double wy = std::min(y1, y + 1.0) - std::max(y0, static_cast<double>(y));
                for (int x = static_cast<int>(x0); x < std::min(src.width, static_cast<int>(std::ceil(x1))); ++x) {
                    const double weight = wy * (std::min(x1, x + 1.0) - std::max(x0, static_cast<double>(x)));
                    const uint8_t* p = src.pixel(x, y);
                    for (int k = 0; k < 4; ++k) sum[k] += p[k] * weight;
                    area += weight;
                }
            }
            uint8_t* q = out->pixel(ox, oy);
            // Dividing by the area really covered keeps edge pixels at full strength; an empty
            // source has no area and gives zeros.
            for (int k = 0; k < 4; ++k) q[k] = static_cast<uint8_t>(area > 0 ? std::lround(sum[k] / area) : 0);
        }
    }
    return out;
}

class SdlFontRenderer : public fw::FontRenderer {
public:
    // A failed start leaves ready_ false for good, and queries then answer as they do for a
    // missing font.
    SdlFontRenderer() : ready_(TTF_WasInit() > 0 || TTF_Init() == 0) {
        if (!ready_) fw::warn("cannot start SDL_ttf: %s", TTF_GetError());
    }

    ~SdlFontRenderer() override {
        for (auto& [face, opened] : fonts_)
            if (opened.font) TTF_CloseFont(opened.font);
        // Other users of SDL_ttf may still hold fonts, so the library stays initialised.
    }

    bool open(const FontFace& face) override { return font(face).font != nullptr; }

    int lineHeight(const FontFace& face) override {
        const Opened& f = font(face);
        // The larger of the two, so that neither the line spacing nor the tallest glyph is cut;
        // renderLine sizes its picture by the same rule.
        return f.font ? scaled(f, std::max(TTF_FontLineSkip(f.font), TTF_FontHeight(f.font))) : 0;
    }

    int ascent(const FontFace& face) override {
        const Opened& f = font(face);
        return f.font ? scaled(f, TTF_FontAscent(f.font)) : 0;
    }

    bool provides(const FontFace& face, char32_t codePoint) override {
        const Opened& f = font(face);
        return f.font && TTF_GlyphIsProvided32(f.font, static_cast<Uint32>(codePoint)) != 0;
    }

    int glyphTop(const FontFace& face, char32_t codePoint) override {
        const Opened& f = font(face);
        int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
        // Asked first because SDL_ttf would otherwise measure the font's replacement glyph for a
        // missing character.
        if (!f.font || !TTF_GlyphIsProvided32(f.font, static_cast<Uint32>(codePoint)) ||
            TTF_GlyphMetrics32(f.font, static_cast<Uint32>(codePoint), &minX, &maxX, &minY, &maxY, &advance) != 0)
            return 0;
        return scaled(f, maxY);
    }

    int measureWidth(const FontFace& face, const std::string& utf8) override {
        const Opened& f = font(face);
        int w = 0, h = 0;
        if (!f.font || utf8.empty() || TTF_SizeUTF8(f.font, utf8.c_str(), &w, &h) != 0) return 0;
        return scaled(f, w);
    }

    std::shared_ptr<Image> renderLine(const FontFace& face, const std::string& utf8) override {
        const Opened& f = font(face);
        if (!f.font || utf8.empty()) return nullptr;
        SDL_Surface* rendered = TTF_RenderUTF8_Blended(f.font, utf8.c_str(), SDL_Color{255, 255, 255, 255});
        if (!rendered) return nullptr;
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(rendered);
        if (!rgba) return nullptr;
        const int nativeHeight = std::max(TTF_FontLineSkip(f.font), TTF_FontHeight(f.font));
        auto image = toPremultipliedImage(*rgba, nativeHeight);
        SDL_FreeSurface(rgba);
        // Resized only after premultiplying, so that the colour of transparent pixels does not
        // bleed into the averaged edges. The height comes from lineHeight, the width from the same
        // rounding as measureWidth.
        if (f.scale != 1.0) image = resized(*image, scaled(f, image->width), lineHeight(face));
        return image;
    }

private:
    // A font file at a size. A font of fixed-size pictures (colour emoji) is drawn at its
    // own size and scaled to the size asked for.
    struct Opened {
        TTF_Font* font = nullptr;
        double scale = 1.0;
    };

    static int scaled(const Opened& f, int pixels) {
        return f.scale == 1.0 ? pixels : static_cast<int>(std::lround(pixels * f.scale));
    }

    // Fonts by path and size; a file that cannot be opened is remembered as null so it is
    // tried once (labels report it as a missing asset).
    const Opened& font(const FontFace& face) {
        static const Opened none;
        if (!ready_) return none;
        auto it = fonts_.find(face);
        if (it != fonts_.end()) return it->second;
        // References into a std::map survive later insertions, so an Opened handed out stays valid
        // while other faces are added.
        Opened& opened = fonts_[face];
        opened.font = TTF_OpenFont(face.path.c_str(), face.size);
        if (!opened.font) return opened;
        TTF_SetFontKerning(opened.font, 1);
        if (hasFixedSize(face.path)) opened.scale = static_cast<double>(face.size) / TTF_FontHeight(opened.font);
        return opened;
    }

    // A scalable font is taller at a larger size; one of fixed-size pictures is not.
    bool hasFixedSize(const std::string& path) {
        auto it = fixedSize_.find(path);
        if (it != fixedSize_.end()) return it->second;
        bool fixed = false;
        TTF_Font* small = TTF_OpenFont(path.c_str(), 10);
        TTF_Font* large = TTF_OpenFont(path.c_str(), 40);
        // If either probe fails to open, the font counts as scalable and its scale stays 1.
        if (small && large) fixed = TTF_FontHeight(small) == TTF_FontHeight(large);
        if (small) TTF_CloseFont(small);
        if (large) TTF_CloseFont(large);
        return fixedSize_[path] = fixed;
    }

    static std::shared_ptr<Image> toPremultipliedImage(const SDL_Surface& s, int height) {
        auto image = std::make_shared<Image>(s.w, std::max(height, 1));
        // Rows beyond the line height are dropped, and a shorter surface is not read past its end.
        int rows = std::min(s.h, image->height);
        const auto* base = static_cast<const uint8_t*>(s.pixels);
        for (int y = 0; y < rows; ++y) {
            const uint8_t* src = base + static_cast<size_t>(y) * s.pitch;
            for (int x = 0; x < s.w; ++x) {
                const uint8_t* p = src + x * 4;
                uint8_t* out = image->pixel(x, y);
                // Rounds down, so no colour exceeds its alpha: 200 at alpha 128 becomes 25600 /
                // 255 = 100.
                for (int k = 0; k < 3; ++k) out[k] = static_cast<uint8_t>(p[k] * p[3] / 255);
                out[3] = p[3];
            }
        }
        return image;
    }

    bool ready_;
    std::map<FontFace, Opened> fonts_;
    // Kept by path alone, so the two probe fonts are opened once per file, whatever sizes are
    // asked for.
    std::map<std::string, bool> fixedSize_;
};

}  // namespace

void installSdlText() {
    // Returning early keeps the installed renderer and its open fonts; a renderer of another type,
    // or none, goes on to the install.
    if (dynamic_cast<SdlFontRenderer*>(fw::FontRenderer::installed())) return;
    fw::FontRenderer::install(std::make_unique<SdlFontRenderer>());
}
