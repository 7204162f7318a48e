/*
 * Checks a label from line breaking to the pixels it shows. The layout cases use a made-up width
 * function and need no font, while the others build labels inside a running scene and mostly skip
 * when the machine lacks the test font. Sizes and lines are read straight from the label; its
 * picture is reached by collecting the draw list and looking at the quad's texture. That texture
 * has no pixels until it is decoded, so a label can be laid out several times before any letter is
 * drawn.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Director.h"
#include "engine/nodes/SceneDraw.h"
#include "engine/render/DrawList.h"
#include "engine/render/TextureCache.h"
#include "engine/render/Image.h"
#include "engine/text/Font.h"
#include "engine/text/Label.h"
#include "engine/text/TextLayout.h"
#include "tests/engine/text/TextTestSupport.h"

using namespace fw;
using fwtest::TextRunner;

namespace {

// Any alpha above zero counts, so the faint edges of smoothed letters are included.
int visiblePixels(const Image& image) {
    int n = 0;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) n += image.pixel(x, y)[3] > 0;
    return n;
}

// First and last columns with any ink.
std::pair<int, int> inkColumns(const Image& image) {
    // The starting values lie outside the picture on either side, so the first inked pixel
    // replaces both. A picture without ink gives back {width, -1}, with left greater than right.
    int left = image.width, right = -1;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            if (image.pixel(x, y)[3] > 0) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    return {left, right};
}

// Collects from the given node down, so passing a label leaves out whatever else the scene holds.
std::vector<DrawQuad> quadsOf(const Node* node) {
    DrawList list;
    collectDrawList(node, list);
    return list.quads();
}

}  // namespace

TEST(TextLayout, BreaksAtSpacesAndAtTheTextsOwnLineBreaks) {
    // Ten units a character.
    LineWidth width = [](const std::string& s) { return 10.f * static_cast<float>(s.size()); };
    struct Case {
        std::string text;
        float wrap;
        std::vector<std::string> lines;
    };
    // At ten units a character, "aaa bbb" measures exactly 70 and still fits a wrap of 70, while
    // adding " ccc" would make 110. A wrap of 0 means no limit, so only the text's own breaks
    // count; "\r\n" is one break, and two breaks in a row keep the empty line between them.
    const std::vector<Case> cases = {
        {"aaa bbb ccc", 70, {"aaa bbb", "ccc"}},
        {"aaa bbb ccc", 110, {"aaa bbb ccc"}},
        {"aaa bbb ccc", 0, {"aaa bbb ccc"}},
        {"aaaaaaaaaa bb", 50, {"aaaaa", "aaaaa", "bb"}},  // a word wider than the line is cut
        {"ab\ncd ef", 30, {"ab", "cd", "ef"}},
        {"one\r\ntwo", 0, {"one", "two"}},
        {"x\n\ny", 0, {"x", "", "y"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text + " @" + std::to_string(c.wrap));
        EXPECT_EQ(wrapLines(c.text, c.wrap, width), c.lines);
    }
}

TEST(Label, ContentSizeIsTheBoxOrTheRenderedText) {
    TextRunner th;
    REQUIRE_FONT(th);
    Label* one = Label::createWithTTF("Snow", "crackregular.ttf", 40);
    Label* longer = Label::createWithTTF("Snowman", "crackregular.ttf", 40);
    Label* twoLines = Label::createWithTTF("Snow\nman", "crackregular.ttf", 40);
    Label* boxed = Label::createWithTTF("Snow", "crackregular.ttf", 40, {260, 115});
    // A height of 0 leaves the height to the text, so this label is 260 wide and two lines tall,
    // whereas the fixed box above keeps 115 whatever it holds.
    Label* widthOnly = Label::createWithTTF("Snow\nman", "crackregular.ttf", 40, {260, 0});

    Size s = one->getContentSize();
    EXPECT_GT(s.width, 0);
    EXPECT_GT(s.height, 0);
    EXPECT_GT(longer->getContentSize().width, s.width);
    EXPECT_EQ(longer->getContentSize().height, s.height);
    EXPECT_EQ(twoLines->getContentSize().height, 2 * s.height);
    EXPECT_EQ(boxed->getContentSize(), Size(260, 115));
    EXPECT_EQ(widthOnly->getContentSize(), Size(260, 2 * s.height));
    EXPECT_TRUE(th.runner.eventsOf("missingAsset").empty());
}

TEST(Label, WrapsAtSpacesInsideItsBox) {
    TextRunner th;
    REQUIRE_FONT(th);
    const std::string text = "Santa packs the sleigh with presents for every good child";
    Label* label = Label::createWithTTF(text, "crackregular.ttf", 30, {260, 200});
    // Has no box, so its width is that of the bare line in the same font and size.
    Label* measure = Label::createWithTTF("", "crackregular.ttf", 30);
    const auto& lines = label->getLines();
    ASSERT_GT(lines.size(), 1u);
    std::string joined;
    for (const std::string& line : lines) {
        measure->setString(line);
        EXPECT_LE(measure->getContentSize().width, 260) << line;
        // The space at each break belongs to neither line, so putting one back between lines must
        // rebuild the text with no word lost or doubled.
        joined += (joined.empty() ? "" : " ") + line;
    }
    EXPECT_EQ(joined, text);
    // Each line but the last would overflow with the next word added.
    for (size_t i = 0; i + 1 < lines.size(); ++i) {
        // When the next line is a single word, find gives npos and substr takes the whole line.
        std::string next = lines[i + 1].substr(0, lines[i + 1].find(' '));
        measure->setString(lines[i] + " " + next);
        EXPECT_GT(measure->getContentSize().width, 260) << lines[i];
    }
}

TEST(Label, DrawsItsTextTintedAndAlignedInItsBox) {
    TextRunner th;
    REQUIRE_FONT(th);
    struct Case {
        TextVAlignment v;
        TextHAlignment h;
    };
    for (Case c : {Case{TextVAlignment::Top, TextHAlignment::Left}, Case{TextVAlignment::Bottom, TextHAlignment::Right},
                   Case{TextVAlignment::Center, TextHAlignment::Center}}) {
        Label* label = Label::createWithTTF("Ho ho", "crackregular.ttf", 30, {300, 200}, c.h, c.v);
        label->setColor({0, 54, 136});
        label->setPosition(500, 400);  // centred: the box spans (350, 300)–(650, 500)
        th.scene->addChild(label);
        // Only this label is collected: those from earlier rounds are still in the scene and would
        // add their own quads.
        std::vector<DrawQuad> quads = quadsOf(label);
        ASSERT_EQ(quads.size(), 1u);
        const DrawQuad& q = quads[0];
        ASSERT_NE(q.texture, nullptr);
        EXPECT_GT(visiblePixels(q.texture->pixels()), 0);
        EXPECT_EQ(q.color.r, 0);
        EXPECT_EQ(q.color.g, 54);
        EXPECT_EQ(q.color.b, 136);
        // Corner 0 is the bottom left of the quad and corner 3 the top right, with y growing
        // upwards.
        float top = q.corners[3].y, bottom = q.corners[0].y;
        float height = top - bottom;
        // The picture is only as tall as its text and is moved within the box's 300 to 500. A
        // picture 40 high would have its bottom at 460 for top, 300 for bottom and 380 for centre.
        float expectedBottom = c.v == TextVAlignment::Top      ? 500 - height
                               : c.v == TextVAlignment::Bottom ? 300
                                                               : 400 - height / 2;
        EXPECT_FLOAT_EQ(bottom, expectedBottom);
        EXPECT_FLOAT_EQ(top, expectedBottom + height);
        // Lines are aligned inside a picture as wide as the box.
        EXPECT_FLOAT_EQ(q.corners[0].x, 350);
        EXPECT_FLOAT_EQ(q.corners[3].x, 650);
        auto [left, right] = inkColumns(q.texture->pixels());
        // Columns count from 0, so in a picture 300 wide whose last ink is in column 295 the right
        // margin is 300 - 1 - 295 = 4.
        int marginLeft = left, marginRight = q.texture->width - 1 - right;
        if (c.h == TextHAlignment::Left) {
            EXPECT_LT(marginLeft, 6);
        } else if (c.h == TextHAlignment::Right) {
            EXPECT_LT(marginRight, 6);
        } else {
            EXPECT_NEAR(marginLeft, marginRight, 4);
        }
    }
}

TEST(Label, LettersAreDrawnWhenFirstShownAsTheLastLayoutLaysThemOut) {
    TextRunner th;
    REQUIRE_FONT(th);
    Label* label = Label::createWithTTF("Once upon a time", "crackregular.ttf", 28);
    th.scene->addChild(label);
    // Copied now, as the size from before the wrap width and the longer text, to compare with
    // below.
    const Size unwrapped = label->getContentSize();
    // Laid out again before it is ever shown: a wrap width set after it was made, a new text.
    label->setMaxLineWidth(150);
    label->setString("Once upon a time there was a snowman");
    label->setAlignment(TextHAlignment::Center, TextVAlignment::Top);
    EXPECT_NE(label->getContentSize().height, unwrapped.height) << "the size is known before anything is drawn";
    std::vector<DrawQuad> quads = quadsOf(label);
    ASSERT_EQ(quads.size(), 1u);
    // The same texture is looked at before and after decoding: the quad already points to it while
    // it is still undrawn.
    const Texture* letters = quads[0].texture;
    ASSERT_NE(letters, nullptr);
    EXPECT_FALSE(letters->decodeTried) << "nothing is drawn until the frame shows it";

    // Drawing the frame makes the picture, as the text's last layout gives it.
    th.runner.director().textureCache().decode({letters});
    ASSERT_TRUE(letters->decodeTried);
    Font font = Font::get("crackregular.ttf", 28);
    // Repeats by hand what the label should have ended with: the last text, the wrap width of 150
    // and centred lines. Were the picture made from an earlier layout, its size or its bytes would
    // differ.
    const TextBlock block = layoutText("Once upon a time there was a snowman", font, 150);
    std::shared_ptr<Image> direct = renderBlock(block, font, 150, TextHAlignment::Center);
    ASSERT_TRUE(direct);
    EXPECT_EQ(letters->width, direct->width);
    EXPECT_EQ(letters->height, direct->height);
    EXPECT_EQ(letters->pixels().rgba, direct->rgba);
    EXPECT_GT(visiblePixels(letters->pixels()), 0);
    EXPECT_EQ(label->getLines(), block.lines);
}

TEST(Label, MissingOrBrokenFontIsReportedOnceShowsNothingAndStillHasASize) {
    // A name found nowhere, and a file that is there but is no font.
    for (const std::string font : {"no-such-font-for-labels.ttf", "broken-font-for-labels.ttf"}) {
        SCOPED_TRACE(font);
        // A fresh runner for each font, so the events counted below belong to this round alone. No
        // real font is required here, as neither name leads to a usable one.
        TextRunner th;
        // Written before the first label asks for the font; otherwise this name too would be a
        // missing file and not a broken one. The asset root is deleted with the runner.
        std::ofstream(th.assets.root() + "broken-font-for-labels.ttf") << "not a font";
        Label* a = Label::createWithTTF("Merry", font, 30);
        Label* b = Label::createWithTTF("Merry\nChristmas", font, 30);
        b->setString("Merry\nChristmas\nto all");
        th.scene->addChild(a);
        th.scene->addChild(b);
        th.runner.step();
        // Two labels and a changed text all use the font, yet it is reported a single time.
        EXPECT_EQ(th.runner.eventsWith("missingAsset", "file", font).size(), 1u);
        EXPECT_FALSE(a->isShowingText());
        EXPECT_TRUE(quadsOf(th.scene).empty());
        EXPECT_GT(a->getContentSize().width, 0);
        EXPECT_GT(a->getContentSize().height, 0);
        // Without a usable font, lines still have one common height, so three lines measure three
        // times the single one.
        EXPECT_EQ(b->getContentSize().height, 3 * a->getContentSize().height);
        EXPECT_EQ(b->describeText(), "Merry\nChristmas\nto all");
    }
}
