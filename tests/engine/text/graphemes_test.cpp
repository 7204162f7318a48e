// User-perceived characters: the segmentation against every conformance case of the
// Unicode version the tables come from, and what a child types on a phone keyboard.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/text/Graphemes.h"

using namespace fw;

namespace {

// Each entry is one case already cut into its expected clusters. Joined, an entry is the input
// text; as it stands, it is the answer.
const std::vector<std::vector<std::string>> kConformanceCases = {
#include "tests/engine/text/GraphemeBreakCases.inc"
};

// Walks the text by byte offsets: each break found ends one cluster and starts the next. The loop
// ends only because nextBreak moves past i for every i inside the text; a break returned at i
// itself would append empty strings forever.
std::vector<std::string> clustersOf(const std::string& s) {
    std::vector<std::string> out;
    for (size_t i = 0; i < s.size();) {
        size_t next = graphemes::nextBreak(s, i);
        out.push_back(s.substr(i, next - i));
        i = next;
    }
    return out;
}

std::string joined(const std::vector<std::string>& parts) {
    std::string s;
    for (const std::string& p : parts) s += p;
    return s;
}

}  // namespace

TEST(Graphemes, SplitsEveryConformanceCaseAsTheStandardDoes) {
    // Without this floor, an empty or cut-down case list would pass with nothing checked.
    ASSERT_GT(kConformanceCases.size(), 600u);
    int wrong = 0;
    for (size_t i = 0; i < kConformanceCases.size(); ++i) {
        const std::vector<std::string>& expected = kConformanceCases[i];
        std::vector<std::string> got = clustersOf(joined(expected));
        // The count goes up only on a mismatch, since && stops at an equal pair. The first ten are
        // named, numbered from 1, and later ones only add to the total checked at the end.
        if (got != expected && ++wrong <= 10) ADD_FAILURE() << "case " << i + 1 << " of GraphemeBreakTest.txt";
    }
    EXPECT_EQ(wrong, 0);
}

TEST(Graphemes, CountsCutsAndErasesWhatAChildSeesAsOneCharacter) {
    struct Case {
        const char* what;
        std::string text;
        size_t count;
        std::string afterBackspace;
    };
    // The last column serves twice: it is what one backspace leaves, and also the prefix one
    // character shorter than the whole.
    const std::vector<Case> cases = {
        {"plain letters", "Zoé", 3, "Zo"},
        {"a combining accent", "Zoe\u0301", 3, "Zo"},
        {"two accents on one letter", "a\u0301\u0308b\u0323\u0302", 2, "a\u0301\u0308"},
        {"a family joined by ZWJ", "Hi \U0001F468\u200D\U0001F469\u200D\U0001F467", 4, "Hi "},
        {"flags are pairs of indicators", "\U0001F1EB\U0001F1F7\U0001F1E9\U0001F1EA", 2, "\U0001F1EB\U0001F1F7"},
        {"an odd indicator stands alone", "\U0001F1EB\U0001F1F7\U0001F1E9", 2, "\U0001F1EB\U0001F1F7"},
        {"a skin tone", "\U0001F44D\U0001F3FD!", 2, "\U0001F44D\U0001F3FD"},
        {"an emoji variation selector", "\u2744\uFE0F\u2603\uFE0F", 2, "\u2744\uFE0F"},
        {"a joined emoji with a skin tone", "\U0001F469\U0001F3FD\u200D\U0001F384", 1, ""},
        {"a dangling joiner joins its letter", "a\u200D", 1, ""},
        {"Hangul syllable from jamo", "\u1100\u1161\u11A8\uAC00", 2, "\u1100\u1161\u11A8"},
        {"a line break", "a\r\nb", 3, "a\r\n"},
        {"a malformed byte stands alone", "a\xFF\u0301", 3, "a\xFF"},
        {"nothing", "", 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(graphemes::count(c.text), c.count);
        std::string erased = c.text;
        // Erasing from an empty text reports false and leaves it empty.
        EXPECT_EQ(graphemes::popBack(erased), !c.text.empty());
        EXPECT_EQ(erased, c.afterBackspace);
        EXPECT_EQ(graphemes::prefix(c.text, c.count), c.text);
        // With a count of zero, the unsigned subtraction below would wrap round to a huge length.
        if (c.count > 0) {
            EXPECT_EQ(graphemes::prefix(c.text, c.count - 1), c.afterBackspace);
        }
    }
}
