#include "engine/text/Font.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/base/Log.h"
#include "engine/base/Trace.h"
#include "engine/render/Image.h"
#include "engine/storage/FileUtils.h"
#include "engine/text/Utf8.h"

namespace fw {

namespace {

// Typical proportions of a text font, for measuring without one.
constexpr float kEstimatedLineHeight = 1.2f;
constexpr float kEstimatedCharWidth = 0.5f;

void reportUnusable(const std::string& fontFile) {
    static std::set<std::string> reported;
    if (!reported.insert(fontFile).second) return;
    warnOnce("missing font %s", fontFile.c_str());
    traceRun("missingAsset", {{"file", fontFile}});
}

// Said once: a label asks for its font at every change of text.
void reportMissingFallback(const std::string& fallbackFile) {
    static std::set<std::string> reported;
    if (!reported.insert(fallbackFile).second) return;
    warnOnce("missing fallback font %s: letters that a game font lacks will not show", fallbackFile.c_str());
}

// The size at which a fallback's letters look as big as the game font's beside them: capitals
// and small letters alike as near as one size allows (a script font's small letters are
// small beside a plain font's), never larger than the size asked for.
int matchingSize(FontRenderer& renderer, const FontFace& font, FontFace fallback) {
    const int capital = renderer.glyphTop(font, U'H'), small = renderer.glyphTop(font, U'x');
    const int fallbackCapital = renderer.glyphTop(fallback, U'H'), fallbackSmall = renderer.glyphTop(fallback, U'x');
    if (capital <= 0 || small <= 0 || fallbackCapital <= 0 || fallbackSmall <= 0) return fallback.size;
    const double ratio =
        std::sqrt(static_cast<double>(capital) * small / (static_cast<double>(fallbackCapital) * fallbackSmall));
    return std::max(1, static_cast<int>(std::lround(fallback.size * std::clamp(ratio, 0.7, 1.0))));
}

// Source-over of a premultiplied run onto the line at (x0, y0), clipped to the line.
void drawRun(Image& line, const Image& run, int x0, int y0) {
    for (int y = std::max(0, -y0); y < run.height && y0 + y < line.height; ++y)
        for (int x = std::max(0, -x0); x < run.width && x0 + x < line.width; ++x) {
            const uint8_t* s = run.pixel(x, y);
            uint8_t* t = line.pixel(x0 + x, y0 + y);
            for (int k = 0; k < 4; ++k) t[k] = static_cast<uint8_t>(s[k] + t[k] * (255 - s[3]) / 255);
        }
}

}  // namespace

const std::vector<Font::Fallback>& Font::fallbacks() {
    // Emoji first: DejaVu has black-and-white faces and hearts of its own.
    static const std::vector<Fallback> list{{"NotoColorEmoji-Frostwick.ttf", true}, {"DejaVuSans.ttf", false}};
    return list;
}

Font Font::get(const std::string& fontFile, float size) {
    Font font;
    FontFace face{{}, std::max(1, static_cast<int>(std::lround(size)))};
    FontRenderer* renderer = FontRenderer::installed();
    // Without a renderer (size-only runs) nothing can be drawn, and nothing is missing.
    font.colour_.push_back(false);
    if (!renderer) {
        font.faces_.push_back(face);
        return font;
    }
    face.path = runFiles().fullPathForFilename(fontFile);
    font.faces_.push_back(face);
    if (face.path.empty() || !renderer->open(face)) {
        reportUnusable(fontFile);
        return font;
    }
    font.renderer_ = renderer;
    for (const auto& [file, colour] : fallbacks()) {
        FontFace fallback{runFiles().fullPathForFilename(file), face.size};
        if (fallback.path == face.path) continue;
        if (!fallback.path.empty() && renderer->open(fallback)) {
            // Colour pictures stand as tall as the size; letters are matched to the font's.
            if (!colour) fallback.size = matchingSize(*renderer, face, fallback);
            if (!renderer->open(fallback)) continue;
            font.faces_.push_back(fallback);
            font.colour_.push_back(colour);
        } else {
            reportMissingFallback(file);
        }
    }
    return font;
}

std::vector<FontRun> Font::runs(const std::string& line) const {
    return splitFontRuns(line, faces_.size(),
                         [this](size_t f, char32_t c) { return renderer_->provides(faces_[f], c); });
}

int Font::lineHeight() const {
    if (renderer_) return renderer_->lineHeight(faces_[0]);
    return static_cast<int>(std::lround(faces_[0].size * kEstimatedLineHeight));
}

float Font::width(const std::string& line) const {
    if (!renderer_) return static_cast<float>(utf8::length(line)) * faces_[0].size * kEstimatedCharWidth;
    if (faces_.size() == 1) return static_cast<float>(renderer_->measureWidth(faces_[0], line));
    int width = 0;
    for (const FontRun& run : runs(line)) width += renderer_->measureWidth(faces_[run.font], run.text);
    return static_cast<float>(width);
}

bool Font::drawn(const FontRun& run) const {
    if (layer_ == Layer::All) return true;
    return colour_[run.font] == (layer_ == Layer::Colour);
}

std::shared_ptr<Image> Font::renderLine(const std::string& line) const {
    if (!renderer_ || line.empty()) return nullptr;
    std::vector<FontRun> parts = runs(line);
    // A line in the font's own letters is drawn in one piece, kerned throughout.
    if (parts.size() == 1 && parts[0].font == 0)
        return drawn(parts[0]) ? renderer_->renderLine(faces_[0], line) : nullptr;
    int width = 0;
    for (const FontRun& run : parts) width += renderer_->measureWidth(faces_[run.font], run.text);
    if (width <= 0) return nullptr;
    // The runs share the font's baseline, in a line as tall as the font's own.
    auto image = std::make_shared<Image>(width, std::max(1, lineHeight()));
    int baseline = renderer_->ascent(faces_[0]);
    int x = 0;
    for (const FontRun& run : parts) {
        const FontFace& face = faces_[run.font];
        if (drawn(run))
            if (std::shared_ptr<Image> picture = renderer_->renderLine(face, run.text))
                drawRun(*image, *picture, x, baseline - renderer_->ascent(face));
        x += renderer_->measureWidth(face, run.text);
    }
    return image;
}

bool Font::drawsInColour(const std::string& text) const {
    if (!renderer_) return false;
    for (const FontRun& run : runs(text))
        if (colour_[run.font]) return true;
    return false;
}

Font Font::glyphLayer() const {
    Font font = *this;
    font.layer_ = Layer::Glyphs;
    return font;
}

Font Font::colourLayer() const {
    Font font = *this;
    font.layer_ = Layer::Colour;
    return font;
}

std::string Font::drawablePart(const std::string& text) const {
    if (!renderer_) return text;
    return drawableText(text, faces_.size(),
                        [this](size_t f, char32_t c) { return renderer_->provides(faces_[f], c); });
}

}  // namespace fw
