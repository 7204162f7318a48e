#pragma once
// User-perceived characters (extended grapheme clusters, Unicode text segmentation): what a
// child counts as one letter, and what one backspace takes away. A letter with its
// combining accents, a flag of two regional indicators, an emoji with its skin tone or
// variation selector, and a family joined by zero-width joiners are each one character.
// The property tables are generated (GraphemeTable.inc, tools/grapheme-tables).
//
// Text is UTF-8; a malformed byte counts as a character of its own.
#include <cstddef>
#include <string>

namespace fw::graphemes {

// Byte index where the character starting at byte `from` ends (s.size() at the end).
size_t nextBreak(const std::string& s, size_t from);
// Number of characters.
size_t count(const std::string& s);
// The first `n` characters.
std::string prefix(const std::string& s, size_t n);
// Removes the last character; false when `s` was empty.
bool popBack(std::string& s);

}  // namespace fw::graphemes
