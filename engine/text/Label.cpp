#include "engine/text/Label.h"

#include "engine/render/DrawList.h"
#include "engine/render/Image.h"
#include "engine/text/Font.h"

namespace fw {

Label::Label() { setAnchorPoint({0.5f, 0.5f}); }

Label* Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize, Size dimensions,
                            TextHAlignment hAlign, TextVAlignment vAlign) {
    // Fields are set directly rather than through the setters, so the text is laid out and
    // rendered once.
    Label* label = createNode<Label>();
    label->text_ = text;
    label->fontFile_ = fontFile;
    label->fontSize_ = fontSize;
    label->dimensions_ = dimensions;
    label->hAlign_ = hAlign;
    label->vAlign_ = vAlign;
    label->relayout();
    return label;
}

void Label::setString(const std::string& text) {
    // Unchanged text skips the costly re-render; TextField::refresh() relies on this when only a
    // colour changed.
    if (text == text_) return;
    text_ = text;
    relayout();
}

void Label::setFont(const std::string& fontFile, float fontSize) {
    fontFile_ = fontFile;
    fontSize_ = fontSize;
    relayout();
}

void Label::setDimensions(float width, float height) {
    dimensions_ = {std::max(0.f, width), std::max(0.f, height)};
    relayout();
}

void Label::setMaxLineWidth(float width) {
    maxLineWidth_ = std::max(0.f, width);
    relayout();
}

void Label::setAlignment(TextHAlignment hAlign, TextVAlignment vAlign) {
    hAlign_ = hAlign;
    vAlign_ = vAlign;
    relayout();
}

void Label::setHorizontalAlignment(TextHAlignment hAlign) { setAlignment(hAlign, vAlign_); }

void Label::setVerticalAlignment(TextVAlignment vAlign) { setAlignment(hAlign_, vAlign); }

// The explicit line width wins over the box width; 0 from both means no wrapping.
float Label::wrapWidth() const { return maxLineWidth_ > 0 ? maxLineWidth_ : dimensions_.width; }

// Lines are aligned within the wrap width, or within the widest line when nothing wraps.
float Label::imageWidth() const {
    // Without wrapping this reads block_, so relayout() must have filled it first.
    float wrap = wrapWidth();
    return wrap > 0 ? wrap : block_.width;
}

namespace {

// The letters as a picture drawn when first shown: a label laid out again before then (its
// wrap width set after it was made, a page turned twice in a frame) draws nothing in vain,
// and building a scene lays out its texts without drawing them.
TexturePtr labelTexture(const TextBlock& block, const Font& font, float imageWidth, TextHAlignment align) {
    int width = 0, height = 0;
    if (!renderedSize(block, font, imageWidth, width, height)) return nullptr;
    auto texture = std::make_shared<Texture>();
    texture->name = "label";
    texture->width = width;
    texture->height = height;
    texture->make = [block, font, imageWidth, align]() -> std::shared_ptr<const Image> {
        return renderBlock(block, font, imageWidth, align);
    };
    return texture;
}

}  // namespace

void Label::relayout() {
    texture_.reset();
    colourTexture_.reset();
    block_ = {};
    // An empty label needs no font, so one made before its font is chosen reports nothing.
    if (!text_.empty()) {
        Font font = Font::get(fontFile_, fontSize_);
        block_ = layoutText(text_, font, wrapWidth());
        if (font.drawsInColour(text_)) {
            texture_ = labelTexture(block_, font.glyphLayer(), imageWidth(), hAlign_);
            colourTexture_ = labelTexture(block_, font.colourLayer(), imageWidth(), hAlign_);
        } else {
            texture_ = labelTexture(block_, font, imageWidth(), hAlign_);
        }
    }
    if (!fixedContentSize_)
        Node::setContentSize({dimensions_.width > 0 ? dimensions_.width : block_.width,
                              dimensions_.height > 0 ? dimensions_.height : block_.height});
}

void Label::setContentSize(Size size) {
    // Nothing here resets this flag. The texture needs no rebuild, since draw() reads the content
    // size each time.
    fixedContentSize_ = true;
    Node::setContentSize(size);
}

void Label::draw(DrawList& list, const Affine& toWorld) const {
    Color3B c = getColor();
    for (const Texture* texture : {texture_.get(), colourTexture_.get()}) {
        if (!texture) continue;
        Size box = getContentSize();
        auto w = static_cast<float>(texture->width), h = static_cast<float>(texture->height);
        float x = alignOffset(box.width, w, hAlign_);
        float y = 0;  // bottom
        if (vAlign_ == TextVAlignment::Top) y = box.height - h;
        if (vAlign_ == TextVAlignment::Center) y = (box.height - h) * 0.5f;
        DrawQuad q;
        q.corners[0] = toWorld.apply({x, y});
        q.corners[1] = toWorld.apply({x + w, y});
        q.corners[2] = toWorld.apply({x, y + h});
        q.corners[3] = toWorld.apply({x + w, y + h});
        q.texture = texture;
        q.color =
            texture == texture_.get() ? Color4B{c.r, c.g, c.b, getOpacity()} : Color4B{255, 255, 255, getOpacity()};
        list.add(q);
    }
}

}  // namespace fw
