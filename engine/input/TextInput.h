#pragma once
// Typed text goes to the one attached text input (a text field with the keyboard open).
#include <string>

namespace fw {

class TextInputTarget {
public:
    virtual ~TextInputTarget() = default;
    virtual void insertText(const std::string& utf8) = 0;
    virtual void deleteBackward() = 0;
    // The keyboard closes (Enter, or a tap outside).
    virtual void detachWithIME() = 0;
};

class TextInput {
public:
    static TextInput& instance();
    void attach(TextInputTarget* target) { target_ = target; }
    void detach(TextInputTarget* target) {
        if (target_ == target) target_ = nullptr;
    }
    TextInputTarget* attached() const { return target_; }
    // Backend side; each does nothing when no field is attached.
    void type(const std::string& utf8) {
        if (target_) target_->insertText(utf8);
    }
    void erase(int count) {
        for (int i = 0; i < count && target_; ++i) target_->deleteBackward();
    }
    void enter() {
        if (target_) target_->detachWithIME();
    }

private:
    TextInputTarget* target_ = nullptr;
};

inline TextInput& TextInput::instance() {
    static TextInput input;
    return input;
}

}  // namespace fw
