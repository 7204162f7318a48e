// UTF-8 text editing: a text field fed any bytes as typed text, with backspaces and a
// maximum length, always holds well-formed UTF-8 within its length (in user-perceived
// characters), and the UTF-8 and character helpers agree with each other.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzSupport.h"
#include "app/run/GameRunner.h"
#include "engine/core/Director.h"
#include "engine/nodes/ReleasePool.h"
#include "engine/text/Graphemes.h"
#include "engine/text/TextField.h"
#include "engine/text/Utf8.h"

namespace {
fw::GameRunner* runner = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    runner = new fw::GameRunner();
    fwtest::quietEngine();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string bytes(reinterpret_cast<const char*>(data), size);
    std::string clean = fw::utf8::sanitize(bytes);
    if (fw::utf8::sanitize(clean) != clean) std::abort();
    size_t length = fw::utf8::length(clean);
    if (fw::utf8::length(fw::utf8::prefix(clean, length / 2)) != length / 2) std::abort();
    std::string shorter = clean;
    if (fw::utf8::popBack(shorter) != (length > 0) || (length > 0 && fw::utf8::length(shorter) != length - 1))
        std::abort();
    size_t characters = fw::graphemes::count(clean);
    if (fw::graphemes::count(fw::graphemes::prefix(clean, characters / 2)) != characters / 2) std::abort();
    std::string fewer = clean;
    if (fw::graphemes::popBack(fewer) != (characters > 0) ||
        (characters > 0 && fw::graphemes::count(fewer) != characters - 1))
        std::abort();

    // The first byte sets the field's maximum length; then 0x01 is a backspace and every
    // other run of bytes is typed.
    fw::TextField* field = fw::TextField::create("Type here", "Marker Felt.ttf", 30);
    if (!field) std::abort();
    int maxLength = size ? data[0] % 40 : 10;
    field->setMaxLengthEnabled(true);
    field->setMaxLength(maxLength);
    std::string typed;
    for (size_t i = 1; i <= size; ++i) {
        if (i == size || data[i] == 0x01) {
            if (!typed.empty()) field->insertText(typed);
            typed.clear();
            if (i < size) field->deleteBackward();
        } else {
            typed += static_cast<char>(data[i]);
        }
        const std::string& text = field->getString();
        if (fw::utf8::sanitize(text) != text) std::abort();
        if (fw::graphemes::count(text) > static_cast<size_t>(maxLength)) std::abort();
    }
    fw::ReleasePool::drain();
    return 0;
}
