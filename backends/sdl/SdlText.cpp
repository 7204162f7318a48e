#include "backends/sdl/SdlText.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <map>

#include "engine/base/Log.h"
#include "engine/render/Image.h"
#include "engine/text/FontRenderer.h"

namespace {

using fw::FontFace;
using fw::Image;

class SdlFontRenderer : public fw::FontRenderer {
public:
    SdlFontRenderer() : ready_(TTF_WasInit() > 0 || TTF_Init() == 0) {
        if (!ready_) fw::warn("cannot start SDL_ttf: %s", TTF_GetError());
    }

    ~SdlFontRenderer() override {
        for (auto& [face, font] : fonts_)
            if (font) TTF_CloseFont(font);
        // Other users of SDL_ttf may still hold fonts, so the library stays initialised.
    }

    bool open(const FontFace& face) override { return font(face) != nullptr; }

    int lineHeight(const FontFace& face) override {
        TTF_Font* f = font(face);
        return f ? std::max(TTF_FontLineSkip(f), TTF_FontHeight(f)) : 0;
    }

    int ascent(const FontFace& face) override {
        TTF_Font* f = font(face);
        return f ? TTF_FontAscent(f) : 0;
    }

    bool provides(const FontFace& face, char32_t codePoint) override {
        TTF_Font* f = font(face);
        return f && TTF_GlyphIsProvided32(f, static_cast<Uint32>(codePoint)) != 0;
    }

    int measureWidth(const FontFace& face, const std::string& utf8) override {
        TTF_Font* f = font(face);
        int w = 0, h = 0;
        if (!f || utf8.empty() || TTF_SizeUTF8(f, utf8.c_str(), &w, &h) != 0) return 0;
        return w;
    }

    std::shared_ptr<Image> renderLine(const FontFace& face, const std::string& utf8) override {
        TTF_Font* f = font(face);
        if (!f || utf8.empty()) return nullptr;
        SDL_Surface* rendered = TTF_RenderUTF8_Blended(f, utf8.c_str(), SDL_Color{255, 255, 255, 255});
        if (!rendered) return nullptr;
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(rendered);
        if (!rgba) return nullptr;
        auto image = toPremultipliedImage(*rgba, lineHeight(face));
        SDL_FreeSurface(rgba);
        return image;
    }

private:
    // Fonts by path and size; a file that cannot be opened is remembered as null so it is
    // tried once (labels report it as a missing asset).
    TTF_Font* font(const FontFace& face) {
        if (!ready_) return nullptr;
        auto it = fonts_.find(face);
        if (it != fonts_.end()) return it->second;
        TTF_Font* f = TTF_OpenFont(face.path.c_str(), face.size);
        if (f) TTF_SetFontKerning(f, 1);
        fonts_[face] = f;
        return f;
    }

    static std::shared_ptr<Image> toPremultipliedImage(const SDL_Surface& s, int height) {
        auto image = std::make_shared<Image>(s.w, std::max(height, 1));
        int rows = std::min(s.h, image->height);
        const auto* base = static_cast<const uint8_t*>(s.pixels);
        for (int y = 0; y < rows; ++y) {
            const uint8_t* src = base + static_cast<size_t>(y) * s.pitch;
            for (int x = 0; x < s.w; ++x) {
                const uint8_t* p = src + x * 4;
                uint8_t* out = image->pixel(x, y);
                for (int k = 0; k < 3; ++k) out[k] = static_cast<uint8_t>(p[k] * p[3] / 255);
                out[3] = p[3];
            }
        }
        return image;
    }

    bool ready_;
    std::map<FontFace, TTF_Font*> fonts_;
};

}  // namespace

void installSdlText() {
    if (dynamic_cast<SdlFontRenderer*>(fw::FontRenderer::installed())) return;
    fw::FontRenderer::install(std::make_unique<SdlFontRenderer>());
}
