#include "engine/text/TextField.h"

#include <algorithm>
#include <cmath>

#include "engine/input/EventDispatcher.h"
#include "engine/text/Font.h"
#include "engine/text/Graphemes.h"
#include "engine/text/Label.h"
#include "engine/text/Utf8.h"

namespace fw {

namespace {

// Typed text keeps printable characters only; a line break is handled by the caller.
std::string printable(const std::string& text) {
    std::string out;
    for (char c : text) {
        // The cast matters: bytes of multi-byte UTF-8 characters are 0x80 and up, which a signed
        // char would hold as negative and the test would drop.
        auto u = static_cast<unsigned char>(c);
        if (u >= 0x20 && u != 0x7F) out += c;
    }
    return out;
}

// The fields of the running scene, so a tap can tell whether another field takes it.
// Never destroyed: a field may outlive the end of the program's statics.
std::vector<TextField*>& fieldsOnStage() {
    static auto* fields = new std::vector<TextField*>;
    return *fields;
}

}  // namespace

TextField::TextField() { setAnchorPoint({0.5f, 0.5f}); }

TextField::~TextField() {
    std::erase(fieldsOnStage(), this);
    releaseKeyboard();
}

TextField* TextField::create(const std::string& placeholder, const std::string& fontFile, float fontSize) {
    TextField* field = createNode<TextField>();
    field->placeholder_ = placeholder;
    // Needs the label that init() makes. The font is set before refresh() puts the placeholder in,
    // so the label never looks up its initial empty font name.
    field->renderer_->setFont(fontFile, fontSize);
    field->refresh();
    return field;
}

bool TextField::init() {
    renderer_ = Label::createWithTTF("", "", 12);
    addChild(renderer_);
    return true;
}

void TextField::setString(const std::string& text) {
    text_ = utf8::sanitize(text);
    if (maxLengthEnabled_) text_ = graphemes::prefix(text_, static_cast<size_t>(maxLength_));
    refresh();
}

void TextField::setPlaceholder(const std::string& placeholder) {
    placeholder_ = placeholder;
    refresh();
}

void TextField::setTextColor(Color3B color) {
    textColor_ = color;
    refresh();
}

void TextField::setPlaceholderColor(Color3B color) {
    placeholderColor_ = color;
    refresh();
}

void TextField::setTextAreaSize(Size size) {
    areaSize_ = size;
    renderer_->setDimensions(size.width, size.height);
    refresh();
}

// Alignment does not change the label's size, so no refresh() is needed.
void TextField::setTextHorizontalAlignment(TextHAlignment align) { renderer_->setHorizontalAlignment(align); }

void TextField::setTextVerticalAlignment(TextVAlignment align) { renderer_->setVerticalAlignment(align); }

// The label gets its string before its size is read, because without a set area the field takes
// that size. The label's anchor is its centre, so half the size centres it: a 200 by 40 field puts
// it at (100, 20). The placeholder never enters text_.
void TextField::refresh() {
    bool empty = text_.empty();
    renderer_->setString(empty ? placeholder_ : text_);
    renderer_->setColor(empty ? placeholderColor_ : textColor_);
    Size size = areaSize_.width > 0 || areaSize_.height > 0 ? areaSize_ : renderer_->getContentSize();
    setContentSize(size);
    renderer_->setPosition(size.width * 0.5f, size.height * 0.5f);
}

bool TextField::hitTest(Vec2 world) const {
    // The touch is brought into the field's own space, which needs an invertible transform; a
    // determinant near zero has no usable inverse.
    Affine toWorld = nodeToWorldTransform();
    // A field scaled to nothing (a closed pop-up) cannot be touched.
    if (std::fabs(toWorld.a * toWorld.d - toWorld.b * toWorld.c) < 1e-9f) return false;
    Vec2 p = toWorld.inverse().apply(world);
    Size s = getContentSize();
    // A 240 by 80 touch box on a 200 by 40 field starts at (-20, -20), reaching 20 past each edge.
    Rect area = touchAreaEnabled_ ? Rect(s.width * 0.5f - touchSize_.width * 0.5f,
                                         s.height * 0.5f - touchSize_.height * 0.5f, touchSize_.width,
                                         touchSize_.height)
                                  : Rect(0, 0, s.width, s.height);
    return area.containsPoint(p);
}

bool TextField::isAttachedWithIME() const { return TextInput::instance().attached() == this; }

void TextField::attachWithIME() {
    TextInput& input = TextInput::instance();
    if (input.attached() == this) return;
    // The other field detaches first, so its detach event comes before this one's attach event.
    if (TextInputTarget* other = input.attached()) other->detachWithIME();
    input.attach(this);
    emit(TextFieldEvent::AttachWithIME);
}

void TextField::detachWithIME() {
    // Without this check, each tap elsewhere would send a detach event from a field that never had
    // the keyboard.
    if (!isAttachedWithIME()) return;
    TextInput::instance().detach(this);
    emit(TextFieldEvent::DetachWithIME);
}

// Counted on the text as it would read: an accent or a joiner typed after a full field
// joins its last character and still goes in.
std::string TextField::fittingPart(const std::string& text) const {
    if (!maxLengthEnabled_) return text;
    std::string whole = graphemes::prefix(text_ + text, static_cast<size_t>(maxLength_));
    return whole.size() > text_.size() ? whole.substr(text_.size()) : std::string();
}

void TextField::insertText(const std::string& utf8) {
    std::string clean = utf8::sanitize(utf8);
    size_t lineBreak = clean.find('\n');
    // What no font can draw is refused, so that nothing invisible is kept or counted.
    std::string typed = Font::get(renderer_->getFontFile(), renderer_->getFontSize())
                            .drawablePart(printable(clean.substr(0, lineBreak)));
    std::string piece = fittingPart(typed);
    if (!piece.empty() && (!onInsert || onInsert(piece))) {
        text_ += piece;
        refresh();
        emit(TextFieldEvent::InsertText);
    }
    if (lineBreak != std::string::npos) detachWithIME();
}

void TextField::deleteBackward() {
    if (!graphemes::popBack(text_)) return;
    refresh();
    emit(TextFieldEvent::DeleteBackward);
}

void TextField::emit(TextFieldEvent type) {
    // InsertText has no callback here because insertText() has already called onInsert. The
    // matching callback runs before the listeners.
    const std::function<void()>* callback = nullptr;
    if (type == TextFieldEvent::AttachWithIME) callback = &onAttach;
    if (type == TextFieldEvent::DetachWithIME) callback = &onDetach;
    if (type == TextFieldEvent::DeleteBackward) callback = &onDelete;
    if (callback && *callback) (*callback)();
    // Copied: a listener may add another.
    auto listeners = listeners_;
    for (auto& listener : listeners) listener(this, type);
}

void TextField::onEnter() {
    Node::onEnter();
    TouchListener listener;
    listener.onBegan = [this](const Touches& touches) {
        if (touches.empty()) return;
        Vec2 p = touches[0]->getLocation();
        // A tap elsewhere closes the keyboard, unless another field takes it: that one
        // moves the keyboard over in the same tap, whatever closing this one would move.
        if (hitTest(p)) {
            attachWithIME();
        } else if (!anyFieldHit(p, this)) {
            detachWithIME();
        }
    };
    if (EventDispatcher* input = runEventDispatcher()) input->addTouchListener(this, std::move(listener));
    fieldsOnStage().push_back(this);
}

bool TextField::anyFieldHit(Vec2 world, const TextField* except) {
    const std::vector<TextField*>& fields = fieldsOnStage();
    return std::any_of(fields.begin(), fields.end(),
                       [&](const TextField* f) { return f != except && f->hitTest(world); });
}

void TextField::onExit() {
    std::erase(fieldsOnStage(), this);
    releaseKeyboard();
    if (EventDispatcher* input = runEventDispatcher()) input->removeListeners(this);
    Node::onExit();
}

// A field leaving the scene lets go of the keyboard without events: the scene that would
// hear them is going away, and typing must never reach a field that is gone.
void TextField::releaseKeyboard() { TextInput::instance().detach(this); }

}  // namespace fw
