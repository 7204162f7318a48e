#pragma once
// A font as labels use it: a game font file name at a size, resolved through the asset
// index and the installed renderer, backed by the engine's fallback fonts for the characters
// it lacks (Latin, Greek and Cyrillic letters, symbols), so that whatever a player types
// is drawn. A font that cannot be used still measures text (by an estimate from its size),
// so layouts and hit areas stay sensible; it just draws nothing.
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
    // The asset names of the fallback fonts, tried in this order after a label's own.
    static const std::vector<std::string>& fallbackFiles();

    bool canDraw() const { return renderer_ != nullptr; }
    int lineHeight() const;
    float width(const std::string& line) const;
    // Null when the line is empty or the font cannot draw.
    std::shared_ptr<Image> renderLine(const std::string& line) const;
    // The text without the characters that neither this font nor a fallback draws; all of
    // it when nothing can be drawn at all (no renderer, or a missing font: nothing is
    // judged).
    std::string drawablePart(const std::string& text) const;

private:
    std::vector<FontRun> runs(const std::string& line) const;

    std::vector<FontFace> faces_;       // this font, then the fallbacks that could be opened
    FontRenderer* renderer_ = nullptr;  // null: estimated metrics, nothing drawn
};

}  // namespace fw
