/*
 * Picks between real and estimated text metrics. Font::get() resolves the file and asks the
 * installed renderer to open it; if that works the Font forwards its calls there, otherwise it
 * estimates sizes and draws nothing. The null or set renderer_ pointer is what the other methods
 * branch on.
 */
#include "engine/text/Font.h"

#include <cmath>
#include <set>

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/text/Utf8.h"

namespace fw {

namespace {

// Typical proportions of a text font, for measuring without one.
constexpr float kEstimatedLineHeight = 1.2f;
constexpr float kEstimatedCharWidth = 0.5f;

void reportUnusable(const std::string& fontFile) {
    static std::set<std::string> reported;
    // insert() reports false for a name already in the set, so the same file at another size is
    // not reported again.
    if (!reported.insert(fontFile).second) return;
    warnOnce("missing font %s", fontFile.c_str());
    Director::getInstance()->trace().emit("missingAsset", {{"file", fontFile}});
}

}  // namespace

Font Font::get(const std::string& fontFile, float size) {
    Font font;
    // Rounds to whole pixels with a minimum of 1: 12.5 becomes 13 and 0.3 becomes 1.
    font.face_.size = std::max(1, static_cast<int>(std::lround(size)));
    FontRenderer* renderer = FontRenderer::installed();
    // Without a renderer (size-only runs) nothing can be drawn, and nothing is missing.
    if (!renderer) return font;
    font.face_.path = Director::getInstance()->files().fullPathForFilename(fontFile);
    if (font.face_.path.empty() || !renderer->open(font.face_)) {
        reportUnusable(fontFile);
        return font;
    }
    // Set only after open() succeeded. The pointer is not owned, so a Font must not be used after
    // another renderer is installed.
    font.renderer_ = renderer;
    return font;
}

int Font::lineHeight() const {
    if (renderer_) return renderer_->lineHeight(face_);
    // At size 20 the estimate is 24 pixels.
    return static_cast<int>(std::lround(face_.size * kEstimatedLineHeight));
}

float Font::width(const std::string& line) const {
    if (renderer_) return static_cast<float>(renderer_->measureWidth(face_, line));
    // Five characters at size 20 give 5 * 20 * 0.5 = 50 pixels.
    return static_cast<float>(utf8::length(line)) * face_.size * kEstimatedCharWidth;
}

std::shared_ptr<Image> Font::renderLine(const std::string& line) const {
    if (!renderer_ || line.empty()) return nullptr;
    return renderer_->renderLine(face_, line);
}

}  // namespace fw
