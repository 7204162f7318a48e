#pragma once
// Turns text into pictures. The engine holds no font library; a backend installs a
// renderer (SDL2_ttf in windows and headless runs alike) and labels go through it.
#include <memory>
#include <string>

namespace fw {

struct Image;

// A font file at a pixel size.
struct FontFace {
    std::string path;  // full path of the font file
    int size = 0;
    auto operator<=>(const FontFace&) const = default;
};

class FontRenderer {
public:
    virtual ~FontRenderer() = default;
    // False when the file cannot be used as a font at this size.
    virtual bool open(const FontFace& face) = 0;
    // Distance from one line's top to the next one's, in pixels.
    virtual int lineHeight(const FontFace& face) = 0;
    // Distance from a line's top to its baseline, in pixels (by default a typical share of
    // the line).
    virtual int ascent(const FontFace& face) { return lineHeight(face) * 4 / 5; }
    // Whether the font has a glyph of its own for the code point. A renderer that cannot
    // tell says yes: its fonts then get no fallback, and typing refuses nothing.
    virtual bool provides(const FontFace& /*face*/, char32_t /*codePoint*/) { return true; }
    // How far the code point's glyph reaches above the baseline, in pixels; 0 when the font
    // has no such glyph or the renderer cannot tell.
    virtual int glyphTop(const FontFace& /*face*/, char32_t /*codePoint*/) { return 0; }
    // Width of one line of UTF-8 text, in pixels.
    virtual int measureWidth(const FontFace& face, const std::string& utf8) = 0;
    // One line of white glyphs (a colour font's pictures in their own colours) on
    // transparent, premultiplied RGBA, as tall as lineHeight;
    // null for an empty line or a font that cannot be used.
    virtual std::shared_ptr<Image> renderLine(const FontFace& face, const std::string& utf8) = 0;

    // The renderer labels use; null until a backend installs one.
    static FontRenderer* installed();
    static void install(std::unique_ptr<FontRenderer> renderer);
};

}  // namespace fw
