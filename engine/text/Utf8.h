#pragma once
// UTF-8 helpers for text that users type: lengths and cuts in characters (code points),
// never in bytes, so a character is never split.
#include <cstddef>
#include <string>

namespace fw::utf8 {

// Number of characters.
size_t length(const std::string& s);
// The first `count` characters.
std::string prefix(const std::string& s, size_t count);
// Removes the last character; false when `s` was empty.
bool popBack(std::string& s);
// The text with malformed sequences (stray bytes, overlong forms, surrogates, cut-off
// characters) removed.
std::string sanitize(const std::string& s);

}  // namespace fw::utf8
