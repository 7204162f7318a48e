#pragma once
// A font as labels use it: a game font file name at a size, resolved through the asset
// index and the installed renderer. A font that cannot be used still measures text (by an
// estimate from its size), so layouts and hit areas stay sensible; it just draws nothing.
#include <memory>
#include <string>

#include "engine/text/FontRenderer.h"

namespace fw {

struct Image;

class Font {
public:
    // A missing or unreadable font file is logged and traced as a missingAsset once per
    // file name for the life of the process.
    static Font get(const std::string& fontFile, float size);

    bool canDraw() const { return renderer_ != nullptr; }
    int lineHeight() const;
    float width(const std::string& line) const;
    // Null when the line is empty or the font cannot draw.
    std::shared_ptr<Image> renderLine(const std::string& line) const;

private:
    FontFace face_;
    FontRenderer* renderer_ = nullptr;  // null: estimated metrics, nothing drawn
};

}  // namespace fw
