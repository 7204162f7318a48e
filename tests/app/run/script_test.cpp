// Scripts: what the parser accepts and rejects, and how the runner spends frames.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/run/Script.h"
#include "app/run/ScriptRunner.h"
#include "engine/input/EventDispatcher.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Json.h"

namespace fwtest {
namespace {

using namespace fw;
using Kind = ScriptCommand::Kind;

// Checks script text in two stages: what Script::parse makes of it, and what ScriptRunner then
// does with the parsed commands in a running engine. Rejected scripts are rows of a table, each
// run as a test of its own. Accepted ones go through parseOk, which the running tests use as well,
// so a typing slip in their scripts shows up as a parse error with its line. The running tests
// listen for touches or read back a written file, and count frames from the fixture's start.
struct BadScript {
    const char* name;
    const char* text;
    int line;
    // Looked for anywhere in the message, so a row can pin down just the telling words and leave
    // the rest of the wording free.
    const char* messagePart;
};

class ScriptErrorTest : public ::testing::TestWithParam<BadScript> {};

TEST_P(ScriptErrorTest, IsRejectedNamingTheLine) {
    ScriptError error{};
    auto script = Script::parse(GetParam().text, error);
    EXPECT_FALSE(script.has_value());
    EXPECT_EQ(error.line, GetParam().line);
    EXPECT_NE(error.message.find(GetParam().messagePart), std::string::npos) << error.message;
}

// The function at the end turns each row's name into the test's name. GoogleTest needs those names
// unique and made of letters, digits and underscores, so a new row cannot be called "bad-x" or
// repeat an earlier name.
INSTANTIATE_TEST_SUITE_P(
    Script, ScriptErrorTest,
    ::testing::Values(BadScript{"unknownCommand", "wait 1\n\ntapp 1 2\n", 3, "unknown command 'tapp'"},
                      BadScript{"unknownAfterComments", "# intro\n  # indented\nwait 1 # ok\njump\n", 4, "jump"},
                      BadScript{"tapTooFew", "tap 1\n", 1, "tap needs X Y"},
                      BadScript{"tapTooMany", "tap 1 2 3\n", 1, "tap needs X Y"},
                      BadScript{"dragTooFew", "drag 1 2 3 4\n", 1, "drag needs"},
                      BadScript{"dragZeroMoves", "drag 1 2 3 4 0\n", 1, "moves"},
                      BadScript{"dragFractionalMoves", "drag 1 2 3 4 2.5\n", 1, "moves"},
                      BadScript{"waitMissing", "wait\n", 1, "wait"},
                      BadScript{"waitNegative", "wait -0.5\n", 1, "wait"},
                      BadScript{"waitWord", "wait soon\n", 1, "wait"},
                      BadScript{"waitTrailingJunk", "wait 1s\n", 1, "wait"},
                      BadScript{"waitNotANumber", "wait nan\n", 1, "wait"},
                      BadScript{"badX", "down x 2\n", 1, "bad number 'x'"},
                      BadScript{"badYWithComma", "move 1 2,5\n", 1, "bad number '2,5'"},
                      BadScript{"infiniteCoordinate", "up inf 2\n", 1, "bad number"},
                      BadScript{"keyWord", "key home\n", 1, "key code"},
                      BadScript{"keyNegative", "key -1\n", 1, "key code"},
                      BadScript{"eraseMissing", "erase\n", 1, "erase"},
                      BadScript{"rewardWithArgument", "reward 1\n", 1, "no arguments"},
                      BadScript{"typeWithoutText", "type\n", 1, "type"},
                      BadScript{"shotWithFolder", "shot ../x.png\n", 1, "plain file name"},
                      BadScript{"shotAbsolute", "shot /tmp/x.png\n", 1, "plain file name"},
                      BadScript{"shotHidden", "shot .x.png\n", 1, "plain file name"},
                      BadScript{"shotBackslash", "shot a\\b.png\n", 1, "plain file name"},
                      BadScript{"shotWithoutExtension", "shot title\n", 1, ".png"},
                      BadScript{"shotOnlyExtension", "shot .png\n", 1, ".png"},
                      BadScript{"shotAsJson", "shot title.json\n", 1, ".png"},
                      BadScript{"dumpAsPng", "dump tree.png\n", 1, ".json"},
                      BadScript{"dumpTwoNames", "dump a.json b.json\n", 1, ".json"},
                      BadScript{"errorAfterCrLfLines", "wait 1\r\nwait 2\r\nbogus\r\n", 3, "bogus"},
                      // Numbers that a float cannot hold would poison whatever they reach.
                      BadScript{"coordinateBeyondAFloat", "wait 1\ntap 3e38 300\n", 2, "bad number '3e38'"},
                      BadScript{"coordinatePastTheLimit", "down 1000001 0\n", 1, "bad number"},
                      BadScript{"negativeCoordinatePastTheLimit", "drag 0 0 -1000000.5 0 3\n", 1, "bad number"},
                      BadScript{"dragMovesPastTheLimit", "drag 0 0 1 1 1000001\n", 1, "moves"},
                      BadScript{"eraseCountPastTheLimit", "erase 2000000\n", 1, "erase"},
                      BadScript{"fingerNegative", "down 1 2 -1\n", 1, "finger"},
                      BadScript{"fingerFraction", "up 1 2 0.5\n", 1, "finger"},
                      BadScript{"fingerTooMany", "move 1 2 3 4\n", 1, "finger"},
                      BadScript{"tapTakesNoFinger", "tap 1 2 1\n", 1, "tap needs X Y"}),
    [](const auto& info) { return std::string(info.param.name); });

// A parse error is recorded without stopping the test, and the caller gets an empty Script.
// Callers that index into commands therefore assert the size first.
Script parseOk(const std::string& text) {
    ScriptError error{};
    auto script = Script::parse(text, error);
    EXPECT_TRUE(script.has_value()) << "line " << error.line << ": " << error.message;
    return script.value_or(Script{});
}

TEST(ScriptParse, ReadsEveryCommandAndSkipsCommentsAndBlankLines) {
    Script s = parseOk(
        "# a tour\n"
        "\n"
        "wait 0.5   # half a second\n"
        "tap 100 200.5\n"
        "   \t\n"
        "drag 1 2 3 4 5\n"
        "key back\n"
        "key 4\n"
        "erase 3\n"
        "reward\n"
        "enter\n"
        "background\n"
        "foreground\n"
        "shot title.png\n"
        "dump tree.json\n");
    std::vector<Kind> kinds;
    for (const auto& c : s.commands) kinds.push_back(c.kind);
    EXPECT_EQ(kinds, (std::vector<Kind>{Kind::Wait, Kind::Tap, Kind::Drag, Kind::Key, Kind::Key, Kind::Erase,
                                        Kind::Reward, Kind::Enter, Kind::Background, Kind::Foreground, Kind::Shot,
                                        Kind::Dump}));
    // ASSERT rather than EXPECT, because the lines below index up to commands[10] and would read
    // past the end of a shorter list.
    ASSERT_EQ(s.commands.size(), 12u);
    EXPECT_EQ(s.commands[0].seconds, 0.5);
    EXPECT_EQ(s.commands[0].line, 3);
    EXPECT_EQ(s.commands[1].a, (Vec2{100, 200.5f}));
    EXPECT_EQ(s.commands[2].b, (Vec2{3, 4}));
    EXPECT_EQ(s.commands[2].count, 5);
    // A key's code is kept in count, the field that holds the number of moves for a drag. The word
    // "back" is turned into code 6, while "key 4" keeps its number as written.
    EXPECT_EQ(s.commands[3].count, 6);
    EXPECT_EQ(s.commands[4].count, 4);
    EXPECT_EQ(s.commands[10].text, "title.png");
}

// The limit itself is allowed on both sides of zero, for coordinates and for move counts; 1000001
// is refused in the table above. Exponent forms such as 1e6 are read as numbers too.
TEST(ScriptParse, NumbersUpToTheLimitPass) {
    Script s = parseOk("tap -1000000 1000000\ndrag 0 0 1e6 -1e6 1000000\n");
    ASSERT_EQ(s.commands.size(), 2u);
    EXPECT_EQ(s.commands[0].a, (Vec2{-1000000, 1000000}));
    EXPECT_EQ(s.commands[1].count, 1000000);
}

TEST(ScriptParse, ANulByteInALineIsAnError) {
    // The length is given because a string built from the bare literal would end at the NUL. The
    // 24 bytes are 7 for the first line and 17 for the second, with the NUL and the newline
    // counted.
    const std::string text("wait 1\ntap 500\0junk 300\n", 24);
    ScriptError error{};
    EXPECT_FALSE(Script::parse(text, error).has_value()) << "read as tap 500 300";
    EXPECT_EQ(error.line, 2);
    EXPECT_NE(error.message.find("NUL"), std::string::npos) << error.message;
}

TEST(ScriptParse, FingerStepsTakeAnOptionalFingerNumber) {
    Script s = parseOk("down 1 2\ndown 3 4 1\nmove 5 6 1\nup 5 6 1\ncancel 7 8 2 # third finger\n");
    ASSERT_EQ(s.commands.size(), 5u);
    std::vector<int> fingers;
    for (const auto& c : s.commands) fingers.push_back(c.finger);
    // A step without a number means finger 0, as the first one shows. The last step also proves
    // that a trailing comment is not taken for a further argument.
    EXPECT_EQ(fingers, (std::vector<int>{0, 1, 1, 1, 2}));
    EXPECT_EQ(s.commands[2].a, (Vec2{5, 6}));
    EXPECT_EQ(s.commands[4].kind, Kind::Cancel);
}

TEST(ScriptParse, TypeKeepsTheRestOfTheLineAsItStands) {
    // Unlike in the other commands, '#' starts no comment here and double spaces stay. Only the
    // line ending goes, including the '\r' of a Windows file, and indentation before the command
    // is still skipped.
    Script s = parseOk("type Dear Santa # a wish, with  two spaces\r\n  type ü\n");
    ASSERT_EQ(s.commands.size(), 2u);
    EXPECT_EQ(s.commands[0].text, "Dear Santa # a wish, with  two spaces");
    EXPECT_EQ(s.commands[1].text, "ü");
}

// Matching on the first four letters alone would accept this line as typing "writer on".
TEST(ScriptParse, CommandThatMerelyStartsWithTypeIsUnknown) {
    ScriptError error{};
    EXPECT_FALSE(Script::parse("typewriter on\n", error));
    EXPECT_EQ(error.line, 1);
}

// ---- running ----------------------------------------------------------------------

class ScriptRunTest : public EngineTest {
protected:
    // Each call makes a new ScriptRunner on the fixture's one game runner, so frames keep adding
    // up if a test calls it more than once. Files named by the script land in the shots folder.
    void run(const std::string& text) {
        ScriptRunner scriptRunner(runner, shots.path().string());
        EXPECT_TRUE(scriptRunner.run(parseOk(text)));
    }
    TempDir shots;
};

TEST_F(ScriptRunTest, WaitTakesWholeFramesAndInputTakesOneFrameEach) {
    std::vector<std::string> heard;
    TouchListener l;
    l.onBegan = [&](const Touches&) { heard.push_back("began " + std::to_string(frame())); };
    l.onEnded = [&](const Touches&) { heard.push_back("ended " + std::to_string(frame())); };
    director().eventDispatcher().addTouchListener(layer, l);
    run("wait 0.5\ntap 10 10\nwait 0.51\ncancel 1 1\ndown 5 5\nup 5 5\n");
    // At 60 frames a second, 0.5 s is 30 frames, so the tap begins in frame 31 and ends in 32.
    // 0.51 s is 30.6 frames, rounded up to 31, which leads to frame 63. The cancel has no finger
    // to lift but still spends frame 64, so down and up fall in 65 and 66.
    EXPECT_EQ(heard, (std::vector<std::string>{"began 31", "ended 32", "began 65", "ended 66"}));
    EXPECT_EQ(frame(), 66u);
}

// 35791394 s would give 2147483640 frames, which still fits below the int limit of 2147483647; one
// second more does not, so the count has to be made in a wider type.
TEST(RunnerFrames, LongRunsCountTheirFramesWithoutOverflow) {
    // 35791395 s is 2147483700 frames: one past what an int holds.
    EXPECT_EQ(GameRunner::framesFor(35791395.0), 2147483700LL);
    EXPECT_EQ(GameRunner::framesFor(1e7), 600000000LL);
}

TEST_F(ScriptRunTest, EachFingerArrivesAsATouchOfItsOwn) {
    std::vector<std::string> heard;
    // Builds one listener callback per phase. heard is captured by reference and so must outlive
    // the listener's use, while phase is a copied pointer to a string literal. Reading only the
    // first touch is enough because each step moves a single finger.
    auto record = [&](const char* phase) {
        return [&heard, phase](const Touches& t) { heard.push_back(std::string(phase) + " " + std::to_string(t.at(0)->id)); };
    };
    TouchListener l;
    l.onBegan = record("began");
    l.onMoved = record("moved");
    l.onEnded = record("ended");
    l.onCancelled = record("cancelled");
    director().eventDispatcher().addTouchListener(layer, l);
    run("down 10 10\ndown 20 20 1\nmove 25 25 1\nup 25 25 1\nmove 11 11\ncancel 11 11\n");
    // Finger 0 stays down while finger 1 begins, moves and ends. The later steps without a number
    // still reach it under id 0, so lifting one finger must not renumber the other.
    EXPECT_EQ(heard, (std::vector<std::string>{"began 0", "began 1", "moved 1", "ended 1", "moved 0", "cancelled 0"}));
}

TEST_F(ScriptRunTest, DumpWritesTheRunningScenesTreeAsJson) {
    // The arguments after the node are its z order, 2, and its tag, 77, two different values so
    // that a dump that swapped them would fail.
    layer->addChild(fw::Node::create(), 2, 77);
    run("dump tree.json\n");
    auto tree = parseJson(readTextFile(shots.file("tree.json")));
    ASSERT_TRUE(tree.has_value());
    EXPECT_EQ((*tree)["type"].text, "Scene");
    // Two levels down: the scene's first child is the layer, and the layer's first child is the
    // node added above.
    const Json& child = (*tree)["children"].items.at(0)["children"].items.at(0);
    EXPECT_EQ(child["tag"].number, 77);
    EXPECT_EQ(child["z"].number, 2);
}

}  // namespace
}  // namespace fwtest
