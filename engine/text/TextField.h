#pragma once
// A text input node: shows its placeholder until something is typed, takes the keyboard
// (fw::TextInput) when touched, and reports attach, detach, insert and delete events.
// Lengths are counted in user-perceived characters (fw::graphemes), never bytes or code
// points, and a character is never cut: backspace takes a whole one away.
#include <functional>
#include <string>
#include <vector>

#include "engine/input/TextInput.h"
#include "engine/nodes/Node.h"
#include "engine/text/TextLayout.h"

namespace fw {

class Label;

enum class TextFieldEvent { AttachWithIME, DetachWithIME, InsertText, DeleteBackward };

class TextField : public Node, public TextInputTarget {
public:
    using EventListener = std::function<void(TextField* sender, TextFieldEvent type)>;

    static TextField* create(const std::string& placeholder, const std::string& fontFile, float fontSize);
    TextField();
    ~TextField() override;
    bool init() override;
    const char* typeName() const override { return "TextField"; }

    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    void setPlaceholder(const std::string& placeholder);
    const std::string& getPlaceholder() const { return placeholder_; }
    void setTextColor(Color3B color);
    void setPlaceholderColor(Color3B color);

    // The box the text is laid out in; it is also the field's content size.
    void setTextAreaSize(Size size);
    void setTextHorizontalAlignment(TextHAlignment align);
    void setTextVerticalAlignment(TextVAlignment align);
    // The label that shows the text, for finer layout (such as a narrower wrap width).
    Label* getTextRenderer() const { return renderer_; }

    void setMaxLengthEnabled(bool enabled) { maxLengthEnabled_ = enabled; }
    bool isMaxLengthEnabled() const { return maxLengthEnabled_; }
    // In user-perceived characters.
    void setMaxLength(int length) { maxLength_ = std::max(0, length); }
    int getMaxLength() const { return maxLength_; }

    // With the touch area on, touches count within a box of this size centred on the
    // field; otherwise within the field's content.
    void setTouchAreaEnabled(bool enabled) { touchAreaEnabled_ = enabled; }
    void setTouchSize(Size size) { touchSize_ = size; }
    bool hitTest(Vec2 world) const;
    // Whether a field of the running scene other than `except` lies under the point.
    static bool anyFieldHit(Vec2 world, const TextField* except);

    // Takes the keyboard (closing it for any other field first); nothing when attached.
    void attachWithIME();
    bool isAttachedWithIME() const;

    // Keyboard side. Inserted text is cleaned of malformed UTF-8 and control characters;
    // beyond the maximum length only the characters that fit go in; a line break closes
    // the keyboard.
    void insertText(const std::string& utf8) override;
    void deleteBackward() override;
    void detachWithIME() override;

    // Events: every listener and the matching callback below. onInsert runs before the
    // text goes in and may refuse it.
    void addEventListener(EventListener listener) { listeners_.push_back(std::move(listener)); }
    std::function<void()> onAttach;
    std::function<void()> onDetach;
    std::function<bool(const std::string& text)> onInsert;
    std::function<void()> onDelete;

    std::string describeText() const override { return text_; }
    void onEnter() override;
    void onExit() override;

private:
    void refresh();
    void emit(TextFieldEvent type);
    std::string fittingPart(const std::string& text) const;
    void releaseKeyboard();

    std::string text_;
    std::string placeholder_;
    Color3B textColor_ = Color3B::black();
    Color3B placeholderColor_{128, 128, 128};
    Size areaSize_;
    bool maxLengthEnabled_ = false;
    int maxLength_ = 0;
    bool touchAreaEnabled_ = false;
    Size touchSize_;
    Label* renderer_ = nullptr;
    std::vector<EventListener> listeners_;
};

}  // namespace fw
