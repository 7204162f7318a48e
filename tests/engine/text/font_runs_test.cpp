// Which font of the chain draws which part of a line, and what typing keeps.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/text/FontRuns.h"

using fw::FontRun;

namespace {

// Font 0 has ASCII and Latin-1 letters, font 1 also Latin Extended-A, Greek, Cyrillic and a
// snowflake; neither has emoji, joiners or variation selectors; only font 1 has the combining
// acute accent.
bool covers(size_t font, char32_t c) {
    if (c < 0x100) return true;
    if (font == 0) return false;
    return (c >= 0x100 && c < 0x180) || (c >= 0x370 && c < 0x530) || c == 0x2744 || c == 0x301;
}

}  // namespace

namespace fw {
void PrintTo(const FontRun& run, std::ostream* os) { *os << run.font << ":\"" << run.text << '"'; }
}  // namespace fw

TEST(FontRuns, EachCharacterGoesToTheFirstFontThatDrawsAllOfIt) {
    struct Case {
        std::string text;
        std::vector<FontRun> runs;
    };
    const std::vector<Case> cases = {
        {"Zoé Noël", {{0, "Zoé Noël"}}},
        {"Zoé Noël Łucj", {{0, "Zoé Noël "}, {1, "Ł"}, {0, "ucj"}}},  // the game font wherever it can
        {"Łódź", {{1, "Ł"}, {0, "ód"}, {1, "ź"}}},
        {"aŁb", {{0, "a"}, {1, "Ł"}, {0, "b"}}},
        {"Миша и Ωμέγα", {{1, "Миша"}, {0, " "}, {1, "и"}, {0, " "}, {1, "Ωμέγα"}}},
        {"e\u0301a", {{1, "e\u0301"}, {0, "a"}}},  // a base goes with its mark
        {"❄\uFE0F!", {{1, "❄"}, {0, "!"}}},        // a selector no font has is not drawn
        {"a🎄b", {{0, "a🎄b"}}},                     // nothing draws it: the font's own look
        {"", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(fw::splitFontRuns(c.text, 2, covers), c.runs);
    }
    EXPECT_EQ(fw::splitFontRuns("Łucj", 1, covers), (std::vector<FontRun>{{0, "Łucj"}})) << "a chain of one";
}

TEST(FontRuns, TypingKeepsOnlyWhatSomeFontDraws) {
    struct Case {
        std::string typed, kept;
    };
    const std::vector<Case> cases = {
        {"Zoé Noël Łucj", "Zoé Noël Łucj"},
        {"Zoé Noël Łucj❄", "Zoé Noël Łucj❄"},
        {"🎄", ""},
        {"Ho🎅ho", "Hoho"},
        {"👨‍👩‍👧 family", " family"},  // the joined emoji goes whole, joiners included
        {"👍🏽", ""},                          // with its skin tone
        {"❄\uFE0F", "❄\uFE0F"},                    // kept whole: the selector is part of the flake
        {"\u200D\uFE0F", ""},                      // nothing visible
        {"e\u0301", "e\u0301"},
        {"\xFF"
         "a",
         "a"},  // a stray byte draws nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(fw::drawableText(c.typed, 2, covers), c.kept);
    }
    EXPECT_EQ(fw::drawableText("aŁ", 1, covers), "a") << "without the fallback, Ł cannot be drawn";
}
