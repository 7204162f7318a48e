// Breaking a line inside a word wider than the line: no typed character is lost from view,
// and a character (an accented letter, a joined emoji) is never cut in two.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/text/Graphemes.h"
#include "engine/text/TextLayout.h"

using namespace fw;

TEST(TextLayout, AWordWiderThanTheLineBreaksBetweenItsCharacters) {
    // Ten units a user-perceived character.
    LineWidth width = [](const std::string& s) { return 10.f * static_cast<float>(graphemes::count(s)); };
    struct Case {
        std::string text;
        float wrap;
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases = {
        {"aaaaaaaaaaaa", 50, {"aaaaa", "aaaaa", "aa"}},
        {"xx aaaaaaa", 50, {"xx", "aaaaa", "aa"}},                     // it starts on a line of its own
        {"aaaaaaa b cc", 50, {"aaaaa", "aa b", "cc"}},                 // the text goes on after its end
        {"ab\naaaaaa", 30, {"ab", "aaa", "aaa"}},                      // in every paragraph
        {"e\u0301e\u0301e\u0301", 20, {"e\u0301e\u0301", "e\u0301"}},  // accents stay with their letter
        {"\U0001F468\u200D\U0001F469\u200D\U0001F467\U0001F1EB\U0001F1F7x",
         10,
         {"\U0001F468\u200D\U0001F469\u200D\U0001F467", "\U0001F1EB\U0001F1F7", "x"}},
        {"abc", 5, {"a", "b", "c"}},  // a character wider than the line has a line of its own
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text + " @" + std::to_string(c.wrap));
        std::vector<std::string> lines = wrapLines(c.text, c.wrap, width);
        EXPECT_EQ(lines, c.lines);
        for (const std::string& line : lines) {
            if (graphemes::count(line) > 1) {
                EXPECT_LE(width(line), c.wrap) << line;
            }
        }
    }
}
