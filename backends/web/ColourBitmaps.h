#pragma once
// The colour pictures of a bitmap font (its CBLC index and CBDT data, as colour emoji fonts
// carry them): each glyph is a PNG drawn at one pixel size, the strike's.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace fw {

// A glyph's picture and where it stands, in the strike's pixels.
struct BitmapGlyph {
    std::string_view png;
    int width = 0, height = 0;
    int bearingX = 0;  // from the pen to the picture's left
    int bearingY = 0;  // from the baseline up to the picture's top
    int advance = 0;   // from this pen position to the next
};

class ColourBitmaps {
public:
    // The largest strike of the font that starts at `fontStart` in `font`; nothing when the
    // font has no colour bitmaps or its tables do not hold together.
    static std::optional<ColourBitmaps> read(std::string_view font, uint32_t fontStart);

    int ppem() const { return ppem_; }
    // Distances from the baseline to the top and (downwards) the bottom of a line, in pixels.
    int ascender() const { return ascender_; }
    int descender() const { return descender_; }
    // The picture of a glyph; nothing when the strike has none or its entry is damaged.
    std::optional<BitmapGlyph> glyph(int glyphIndex) const;

private:
    std::optional<BitmapGlyph> image(uint32_t offset, uint32_t length, int imageFormat, uint32_t bigMetrics) const;

    std::string_view font_;
    uint32_t cblc_ = 0, cbdt_ = 0;
    uint32_t subtables_ = 0, subtableCount_ = 0;  // the strike's index subtable array
    int ppem_ = 0, ascender_ = 0, descender_ = 0;
};

}  // namespace fw
