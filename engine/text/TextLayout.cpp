/*
 * Breaks text into lines that fit a width, measures them as a block, and draws the block into one
 * picture. Wrapping knows fonts only through a width callback, which layoutText supplies from the
 * font. renderBlock draws the finished lines one by one and lays each onto the shared image,
 * taking its size from renderedSize, so a caller can learn the size before anything is drawn.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Image.h"
#include "engine/text/Font.h"
#include "engine/text/Graphemes.h"

namespace fw {

namespace {

// Larger pictures are cut; no label of the game comes near, and typed text must not be
// able to ask for unbounded memory.
constexpr int kMaxImageSide = 4096;

// Empty parts are kept, so double spaces and blank lines survive: "a  b" gives "a", "" and "b".
// The result has at least one part, even for empty text.
std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts(1);
    for (char c : text) {
        if (c == separator)
            parts.emplace_back();
        else
            parts.back() += c;
    }
    return parts;
}

// A word wider than the line, cut between characters into pieces that fit; a single
// character wider than the line still makes a piece of its own.
std::vector<std::string> cutWord(const std::string& word, float wrapWidth, const LineWidth& width) {
    // Starts with one empty piece, so the result is never empty and the caller may take its last
    // piece.
    std::vector<std::string> pieces(1);
    for (size_t i = 0; i < word.size();) {
        size_t next = graphemes::nextBreak(word, i);
        std::string character = word.substr(i, next - i);
        if (!pieces.back().empty() && width(pieces.back() + character) > wrapWidth) pieces.emplace_back();
        pieces.back() += character;
        i = next;
    }
    return pieces;
}

void wrapParagraph(const std::string& paragraph, float wrapWidth, const LineWidth& width,
                   std::vector<std::string>& out) {
    // A width of 0 or less means no wrapping.
    if (wrapWidth <= 0 || width(paragraph) <= wrapWidth) {
        out.push_back(paragraph);
        return;
    }
    std::string line;
    // Tells an empty first word, left by a leading space, from no word yet; testing line.empty()
    // instead would lose that space.
    bool lineStarted = false;
    for (const std::string& word : split(paragraph, ' ')) {
        std::string candidate = lineStarted ? line + ' ' + word : word;
        if (!lineStarted || width(candidate) <= wrapWidth) {
            line = std::move(candidate);
            lineStarted = true;
        } else {
            out.push_back(std::move(line));
            // The space at the break goes to neither line: at 5 units, one per character, "ab cd
            // ef" becomes "ab cd" and "ef".
            line = word;
        }
        // Only a word alone on its line can be too wide: the text goes on under it.
        if (width(line) <= wrapWidth) continue;
        // The last piece stays open for the words that follow: at 4 units "abcdefghij k" gives
        // "abcd", "efgh" and then "ij k".
        std::vector<std::string> pieces = cutWord(line, wrapWidth, width);
        line = std::move(pieces.back());
        pieces.pop_back();
        for (std::string& piece : pieces) out.push_back(std::move(piece));
    }
    out.push_back(std::move(line));
}

// Source-over of a premultiplied picture onto another at (x, y), clipped to the target.
void blit(Image& target, const Image& source, int x0, int y0) {
    for (int y = 0; y < source.height; ++y) {
        int ty = y0 + y;
        if (ty < 0 || ty >= target.height) continue;
        for (int x = 0; x < source.width; ++x) {
            int tx = x0 + x;
            if (tx < 0 || tx >= target.width) continue;
            const uint8_t* s = source.pixel(x, y);
            uint8_t* t = target.pixel(tx, ty);
            // The source colour is already multiplied by its alpha, so only the target is scaled:
            // 128 at alpha 128 over 255 gives 128 + 127 = 255.
            for (int k = 0; k < 4; ++k) t[k] = static_cast<uint8_t>(s[k] + t[k] * (255 - s[3]) / 255);
        }
    }
}

// Rounds up so that a fractional last pixel is kept: 10.2 gives 11.
int pixels(float v) { return std::clamp(static_cast<int>(std::ceil(v)), 0, kMaxImageSide); }

}  // namespace

std::vector<std::string> wrapLines(const std::string& text, float wrapWidth, const LineWidth& width) {
    std::string clean = text;
    // Makes "\r\n" break once, with no stray character left at the line's end.
    std::erase(clean, '\r');
    std::vector<std::string> lines;
    for (const std::string& paragraph : split(clean, '\n')) wrapParagraph(paragraph, wrapWidth, width, lines);
    return lines;
}

TextBlock layoutText(const std::string& text, const Font& font, float wrapWidth) {
    TextBlock block;
    // Leaves no lines at all, where wrapLines would give one empty line; renderedSize then reports
    // nothing to draw.
    if (text.empty()) return block;
    block.lines = wrapLines(text, wrapWidth, [&font](const std::string& s) { return font.width(s); });
    block.lineHeight = static_cast<float>(font.lineHeight());
    for (const std::string& line : block.lines) block.width = std::max(block.width, font.width(line));
    block.height = block.lineHeight * static_cast<float>(block.lines.size());
    return block;
}

// For 100 outside and 60 inside, Center gives 20 and Right 40. The result is negative when the
// inner width is larger.
float alignOffset(float outer, float inner, TextHAlignment align) {
    switch (align) {
        case TextHAlignment::Center: return (outer - inner) * 0.5f;
        case TextHAlignment::Right: return outer - inner;
        default: return 0;
    }
}

// `width` and `height` are left untouched when the font cannot draw or there are no lines, so use
// them only on true.
bool renderedSize(const TextBlock& block, const Font& font, float imageWidth, int& width, int& height) {
    if (!font.canDraw() || block.lines.empty()) return false;
    width = pixels(imageWidth);
    height = pixels(block.height);
    return width > 0 && height > 0;
}

std::shared_ptr<Image> renderBlock(const TextBlock& block, const Font& font, float imageWidth, TextHAlignment align) {
    int w = 0, h = 0;
    if (!renderedSize(block, font, imageWidth, w, h)) return nullptr;
    auto image = std::make_shared<Image>(w, h);
    for (size_t i = 0; i < block.lines.size(); ++i) {
        std::shared_ptr<Image> line = font.renderLine(block.lines[i]);
        // A line without a picture still keeps its row, as y comes from the index.
        if (!line) continue;
        float offset = alignOffset(imageWidth, static_cast<float>(line->width), align);
        // A line wider than the image starts at the left edge, and blit cuts off its right end.
        int x = static_cast<int>(std::lround(std::max(0.f, offset)));
        blit(*image, *line, x, static_cast<int>(std::lround(block.lineHeight * static_cast<float>(i))));
    }
    return image;
}

}  // namespace fw
