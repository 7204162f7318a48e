#pragma once
// A text node from a font file: size, colour (the node's colour tints white glyphs; emoji
// keep their own colours), alignment, and an optional fixed box whose width wraps the text.
//
// Content size: the box when one is set (a box side of 0 takes the text's size on that
// axis), else the size of the text as laid out; a size set with setContentSize holds from
// then on, whatever the text. The text is aligned within the content size. The anchor is
// the centre.
#include <string>
#include <vector>

#include "engine/nodes/Node.h"
#include "engine/render/TextureCache.h"
#include "engine/text/TextLayout.h"

namespace fw {

class Label : public Node {
public:
    static Label* createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                                Size dimensions = {}, TextHAlignment hAlign = TextHAlignment::Left,
                                TextVAlignment vAlign = TextVAlignment::Top);
    Label();
    const char* typeName() const override { return "Label"; }

    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    void setFont(const std::string& fontFile, float fontSize);
    const std::string& getFontFile() const { return fontFile_; }
    float getFontSize() const { return fontSize_; }

    // The fixed box; (0, 0) for none.
    void setDimensions(float width, float height);
    Size getDimensions() const { return dimensions_; }
    // A wrap width other than the box's (0: the box's width, or no wrapping without one).
    void setMaxLineWidth(float width);
    float getMaxLineWidth() const { return maxLineWidth_; }
    void setAlignment(TextHAlignment hAlign, TextVAlignment vAlign);
    void setHorizontalAlignment(TextHAlignment hAlign);
    void setVerticalAlignment(TextVAlignment vAlign);
    TextHAlignment getHorizontalAlignment() const { return hAlign_; }
    TextVAlignment getVerticalAlignment() const { return vAlign_; }

    // The lines as laid out, and their size.
    const std::vector<std::string>& getLines() const { return block_.lines; }
    Size getTextSize() const { return {block_.width, block_.height}; }
    // False when nothing is drawn: no text, or a font that cannot be used.
    bool isShowingText() const { return texture_ != nullptr || colourTexture_ != nullptr; }

    void setContentSize(Size size) override;

    std::string describeText() const override { return text_; }
    void draw(DrawList& list, const Affine& toWorld) const override;

private:
    void relayout();
    float wrapWidth() const;
    float imageWidth() const;

    std::string text_;
    std::string fontFile_;
    float fontSize_ = 12;
    Size dimensions_;
    float maxLineWidth_ = 0;
    TextHAlignment hAlign_ = TextHAlignment::Left;
    TextVAlignment vAlign_ = TextVAlignment::Top;
    bool fixedContentSize_ = false;
    TextBlock block_;
    TexturePtr texture_;        // the rendered letters, this label's own, tinted when drawn
    TexturePtr colourTexture_;  // its emoji, drawn over them untinted; null without any
};

}  // namespace fw
