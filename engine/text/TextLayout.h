#pragma once
// Lines of a text: its own line breaks, plus breaks at spaces where a line would be wider
// than the wrap width. A word wider than the width is cut between two characters (never
// inside one), so no typed letter falls outside the line.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace fw {

struct Image;
class Font;

enum class TextHAlignment { Left, Center, Right };
enum class TextVAlignment { Top, Center, Bottom };

using LineWidth = std::function<float(const std::string&)>;

// wrapWidth <= 0: no wrapping.
std::vector<std::string> wrapLines(const std::string& text, float wrapWidth, const LineWidth& width);

struct TextBlock {
    std::vector<std::string> lines;
    float width = 0;       // widest line
    float height = 0;      // lines × line height
    float lineHeight = 0;
};

TextBlock layoutText(const std::string& text, const Font& font, float wrapWidth);

// The block as one picture `imageWidth` wide, each line aligned in it; null when the font
// draws nothing or the block is empty.
std::shared_ptr<Image> renderBlock(const TextBlock& block, const Font& font, float imageWidth, TextHAlignment align);
// The size of that picture, without drawing it; false when renderBlock gives null.
bool renderedSize(const TextBlock& block, const Font& font, float imageWidth, int& width, int& height);

// Offset that places `inner` within `outer`: 0 for the start, half the rest for the centre.
float alignOffset(float outer, float inner, TextHAlignment align);

}  // namespace fw
