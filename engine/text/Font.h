#pragma once
// A font as labels use it: a game font file name at a size, resolved through the asset
// index and the installed renderer, backed by the engine's fallback fonts for the characters
// it lacks (Latin, Greek and Cyrillic letters, symbols, and emoji in colour), so that
// whatever a player types is drawn. A font that cannot be used still measures text (by an
// estimate from its size), so layouts and hit areas stay sensible; it just draws nothing.
//
// Letters are drawn white, for the label's colour to tint; emoji keep their own colours, so
// a label draws them as a layer of their own, untinted (glyphLayer and colourLayer).
#include <memory>
#include <string>
#include <vector>

#include "engine/text/FontRenderer.h"
#include "engine/text/FontRuns.h"

namespace fw {

struct Image;

class Font {
public:
    // A missing or unreadable font file is logged and traced as a missingAsset once per
    // file name for the life of the process.
    static Font get(const std::string& fontFile, float size);
    struct Fallback {
        std::string file;  // asset name
        bool colour;       // its pictures have colours of their own (emoji)
    };
    // The fallback fonts, tried in this order after a label's own.
    static const std::vector<Fallback>& fallbacks();

    bool canDraw() const { return renderer_ != nullptr; }
    int lineHeight() const;
    float width(const std::string& line) const;
    // Null when the line is empty or the font cannot draw.
    std::shared_ptr<Image> renderLine(const std::string& line) const;
    // The text without the characters that neither this font nor a fallback draws; all of
    // it when nothing can be drawn at all (no renderer, or a missing font: nothing is
    // judged).
    std::string drawablePart(const std::string& text) const;

    // Whether some of the text is drawn by a colour font.
    bool drawsInColour(const std::string& text) const;
    // The same font drawing only the letters (to be tinted), or only the colour pictures;
    // both measure and lay out exactly as the whole font does.
    Font glyphLayer() const;
    Font colourLayer() const;

private:
    enum class Layer { All, Glyphs, Colour };
    std::vector<FontRun> runs(const std::string& line) const;
    bool drawn(const FontRun& run) const;

    std::vector<FontFace> faces_;       // this font, then the fallbacks that could be opened
    std::vector<bool> colour_;          // per face
    Layer layer_ = Layer::All;
    FontRenderer* renderer_ = nullptr;  // null: estimated metrics, nothing drawn
};

}  // namespace fw
