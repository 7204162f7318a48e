// The trace's JSON lines and the node dump's JSON shape.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/debug/NodeDump.h"
#include "engine/nodes/Sprite.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Json.h"

namespace fwtest {
namespace {

using namespace fw;

// True when `line` starts {"t":<digits>.<3 digits>,"f":<digits>,"ev":"
bool hasTraceHead(const std::string& line) {
    // Read position shared by the two helpers below: each starts where the last one stopped, so
    // their calls must come in the order of the text.
    size_t i = 0;
    auto literal = [&](const char* text) {
        std::string t(text);
        // On a mismatch the position stays where it is and the whole check fails.
        if (line.compare(i, t.size(), t) != 0) return false;
        i += t.size();
        return true;
    };
    // Gives the number of digits passed, with 0 for none, so the caller can ask for at least one
    // or for exactly three.
    auto digits = [&] {
        size_t start = i;
        while (i < line.size() && std::isdigit(static_cast<unsigned char>(line[i]))) ++i;
        return i - start;
    };
    // Relies on && working from left to right and stopping at the first failure. For
    // {"t":0.117,"f":7,"ev":"log" it passes 0, then exactly three digits, then 7; what follows the
    // opening quote of the event isn't looked at.
    return literal("{\"t\":") && digits() > 0 && literal(".") && digits() == 3 && literal(",\"f\":") && digits() > 0 &&
           literal(",\"ev\":\"");
}

class TraceTest : public EngineTest {
protected:
    TraceTest() { director().trace().setStream(&out); }
    // Splits at real line breaks only. A break inside a logged text must therefore be written as
    // an escape, or one event would count as two lines.
    std::vector<std::string> lines() const {
        std::vector<std::string> result;
        std::istringstream in(out.str());
        for (std::string line; std::getline(in, line);) result.push_back(line);
        return result;
    }
    std::ostringstream out;
};

TEST_F(TraceTest, EveryLineIsJsonWithTimeFrameAndEventFirst) {
    runner.step(7);
    log("line with \"quotes\", a back\\slash,\ta tab and a\nbreak \x01");
    director().trace().emit("sample", {{"int", 3}, {"real", 0.1}, {"big", 1.2345679e10}, {"flag", false},
                                       {"nan", std::numeric_limits<double>::quiet_NaN()}, {"text", "Schnee ❄"}});
    auto all = lines();
    ASSERT_EQ(all.size(), 2u);
    for (const auto& line : all) {
        EXPECT_TRUE(hasTraceHead(line)) << line;
        EXPECT_TRUE(parseJson(line).has_value()) << line;
    }
    Json logged = *parseJson(all[0]);
    EXPECT_EQ(logged["ev"].text, "log");
    EXPECT_EQ(logged["text"].text, "line with \"quotes\", a back\\slash,\ta tab and a\nbreak \x01");
    // Compared as text to check the rounding to three decimals too: 7 frames are 7/60 = 0.11667 s,
    // written 0.117.
    EXPECT_EQ(logged["t"].text, "0.117");
    EXPECT_EQ(logged["f"].number, 7);
    Json sample = *parseJson(all[1]);
    EXPECT_EQ(sample["int"].number, 3);
    EXPECT_DOUBLE_EQ(sample["big"].number, 1.2345679e10);
    // JSON has no way to write NaN, so the field stays in the line with null as its value.
    EXPECT_EQ(sample["nan"].kind, Json::Kind::Null);
    EXPECT_EQ(sample["text"].text, "Schnee ❄");
}

// A file name or a text field can hold any bytes; a line must stay JSON (and UTF-8) anyway.
TEST(JsonEscapeTest, InvalidUtf8BecomesReplacementCharacters) {
    const std::string r = "\xEF\xBF\xBD";  // U+FFFD
    // Input and expected output. In the broken cases each bad byte gets its own replacement
    // character, so a cut-off sequence of two bytes gives two. Some literals are split because a
    // hex escape swallows the hex digits after it: "\xFE" directly followed by "ab" would be read
    // as one number.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Schnee \xC3\xA9 \xE2\x98\x83 \xF0\x9F\x8E\x85", "Schnee \xC3\xA9 \xE2\x98\x83 \xF0\x9F\x8E\x85"},
        {"\xFF\xFE"
         "ab",
         r + r + "ab"},      // bytes that never start a character
        {"a\xC3", "a" + r},  // cut off at the end
        {"\xE2\x98"
         "x",
         r + r + "x"},  // cut off before an ASCII byte
        {"\x80"
         "z",
         r + "z"},                                 // a stray continuation byte
        {"\xC0\xAF", r + r},                       // an overlong '/'
        {"\xE0\x80\xAF", r + r + r},               // an overlong '/' in three bytes
        {"\xED\xA0\x80", r + r + r},               // a UTF-16 surrogate
        {"\xF4\x90\x80\x80", r + r + r + r},       // beyond U+10FFFF
        {"\xF4\x8F\xBF\xBF", "\xF4\x8F\xBF\xBF"},  // U+10FFFF itself
        {"q\"\xFF\n", "q\\\"" + r + "\\n"},
    };
    for (const auto& [in, escaped] : cases) EXPECT_EQ(jsonEscape(in), escaped) << in;
}

TEST_F(TraceTest, LogLinesAreKeptInMemoryForTests) {
    log("whichLevel %f", 13.0);
    ASSERT_EQ(logLines(), (std::vector<std::string>{"whichLevel 13.000000"}));
}

using DumpTest = EngineTest;

TEST_F(DumpTest, EveryNodeHasTheDocumentedFields) {
    makePicture("ball.png", 40, 20);
    Sprite* s = Sprite::create("ball.png");
    s->setPosition(100, 50);
    s->setScale(2, 3);
    s->setOpacity(250);
    s->setVisible(false);
    s->runAction(act::delay(1));
    layer->addChild(s, 4, 12);
    auto tree = parseJson(dumpNodeTree(director().getRunningScene()));
    ASSERT_TRUE(tree.has_value());
    const Json& root = *tree;
    const std::vector<std::string> fields = {"type", "tag", "z", "x", "y", "sx", "sy", "rotation", "opacity",
                                             "visible", "w", "h", "box", "actions", "children"};
    for (const auto& f : fields) EXPECT_TRUE(root.has(f)) << f;
    // The scene is the root, its first child is the test's layer, and the sprite is the layer's
    // only child here.
    const Json& layerJson = root["children"].items.at(0);
    const Json& sprite = layerJson["children"].items.at(0);
    EXPECT_EQ(sprite["type"].text, "Sprite");
    EXPECT_EQ(sprite["texture"].text, "ball.png");
    EXPECT_EQ(sprite["tag"].number, 12);
    EXPECT_EQ(sprite["z"].number, 4);
    EXPECT_EQ(sprite["sy"].number, 3);
    EXPECT_EQ(sprite["opacity"].number, 250);
    EXPECT_FALSE(sprite["visible"].boolean);
    EXPECT_EQ(sprite["actions"].number, 1);
    // The picture's own width, before scaling; only the box below includes the scale.
    EXPECT_EQ(sprite["w"].number, 40);
    const auto& box = sprite["box"].items;
    ASSERT_EQ(box.size(), 4u);
    // The scaled size is 40 × 2 = 80 by 20 × 3 = 60, and the position is the middle: 100 - 80/2 =
    // 60 and 50 - 60/2 = 20.
    EXPECT_EQ(box[0].number, 60);  // world box: 80 × 60 around (100, 50)
    EXPECT_EQ(box[1].number, 20);
    EXPECT_EQ(box[2].number, 80);
    EXPECT_EQ(box[3].number, 60);
    EXPECT_TRUE(sprite["children"].items.empty());
}

// Neither NaN nor infinity can be written as a JSON number; printed as they are, they would make
// the whole dump unreadable, not just this node.
TEST_F(DumpTest, StaysValidJsonForNodesWithoutANumberForAPosition) {
    Node* n = addNode();
    n->setPosition(std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity());
    EXPECT_TRUE(parseJson(dumpNodeTree(director().getRunningScene())).has_value());
}

// Supplies text with two bytes that can't occur in UTF-8, to show that the dump repairs what a
// node says about itself.
struct BrokenTextNode : Node {
    std::string describeText() const override { return "gift \xFF\xFE tag"; }
};

TEST_F(DumpTest, TextWithBrokenUtf8StaysJson) {
    layer->addChild(createNode<BrokenTextNode>());
    auto tree = parseJson(dumpNodeTree(director().getRunningScene()));
    ASSERT_TRUE(tree.has_value());
    // The two bad bytes turn into two replacement characters, and the words around them are kept.
    EXPECT_EQ((*tree)["children"].items.at(0)["children"].items.at(0)["text"].text,
              "gift \xEF\xBF\xBD\xEF\xBF\xBD tag");
}

}  // namespace
}  // namespace fwtest
