// Property lists: well-formed files, missing keys, wrong types and broken XML.
#include <gtest/gtest.h>

#include <string>

#include "engine/storage/Plist.h"
#include "tests/support/EngineTest.h"

namespace fwtest {
namespace {

using namespace fw;

using PlistTest = EngineTest;

// Shared by several tests, which rely on its exact values, such as pages being 12 and lines having
// two entries.
const char* kStory = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">
<dict>
  <key>title</key><string>The Night Before</string>
  <key>pages</key><integer>12</integer>
  <key>speed</key><real>1.5</real>
  <key>sound</key><true/>
  <key>lines</key><array><string>one</string><string>two</string></array>
  <key>nested</key><dict><key>x</key><integer>-3</integer></dict>
</dict>
</plist>)";

TEST_F(PlistTest, ReadsEveryKindOfValue) {
    Value v = plist::parse(kStory);
    ASSERT_TRUE(v.isDict());
    EXPECT_EQ(v["title"].asString(), "The Night Before");
    EXPECT_EQ(v["pages"].asInt(), 12);
    EXPECT_DOUBLE_EQ(v["speed"].asDouble(), 1.5);
    EXPECT_TRUE(v["sound"].asBool());
    // An assertion that stops the test, because the next line indexes element 1.
    ASSERT_EQ(v["lines"].asArray().size(), 2u);
    EXPECT_EQ(v["lines"].asArray()[1].asString(), "two");
    EXPECT_EQ(v["nested"]["x"].asInt(), -3);
    EXPECT_TRUE(logLines().empty());
}

TEST_F(PlistTest, MissingKeysReadAsNullAndGiveTheFallback) {
    Value v = plist::parse(kStory);
    EXPECT_TRUE(v["nope"].isNull());
    EXPECT_EQ(v["nope"].asString("none"), "none");
    EXPECT_EQ(v["nope"].asInt(7), 7);
    // Indexing a null value gives null again, so a chain of keys needs no check at each step.
    EXPECT_TRUE(v["nope"]["deeper"].isNull());
    EXPECT_TRUE(v["lines"]["x"].isNull()) << "an array has no keys";
}

// The expected results of one element read as three types. The test passes -1, "fallback" and true
// as fallbacks, so a row with these values expects no conversion. For asBool, only falseString can
// tell a conversion from the fallback.
struct WrongTypeCase {
    const char* name;
    const char* element;
    int asInt;
    std::string asString;
    bool asBool;
};

class PlistWrongTypeTest : public EngineTest, public ::testing::WithParamInterface<WrongTypeCase> {};

TEST_P(PlistWrongTypeTest, ConvertsWhereItCanAndFallsBackOtherwise) {
    std::string xml = std::string("<plist><dict><key>k</key>") + GetParam().element + "</dict></plist>";
    Value doc = plist::parse(xml);
    const Value& k = doc["k"];
    EXPECT_EQ(k.asInt(-1), GetParam().asInt);
    EXPECT_EQ(k.asString("fallback"), GetParam().asString);
    EXPECT_EQ(k.asBool(true), GetParam().asBool);
}

// 2.75 is cut to 2, not rounded to 3. 99999999999 is above 2147483647, the largest 32-bit int, so
// asInt gives the fallback instead of a wrapped number, while asString still gives the digits.
INSTANTIATE_TEST_SUITE_P(
    Plist, PlistWrongTypeTest,
    ::testing::Values(WrongTypeCase{"numericString", "<string>42</string>", 42, "42", true},
                      WrongTypeCase{"wordString", "<string>snow</string>", -1, "snow", true},
                      WrongTypeCase{"falseString", "<string>false</string>", -1, "false", false},
                      WrongTypeCase{"realTruncates", "<real>2.75</real>", 2, "2.75", true},
                      WrongTypeCase{"hugeInteger", "<integer>99999999999</integer>", -1, "99999999999", true},
                      WrongTypeCase{"array", "<array><integer>1</integer></array>", -1, "fallback", true},
                      WrongTypeCase{"dict", "<dict/>", -1, "fallback", true},
                      WrongTypeCase{"unknownElement", "<data>AAAA</data>", -1, "fallback", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlistTest, BrokenXmlGivesNullAndALogLine) {
    // The last entry is well-formed XML, but a plist element without a value inside counts as
    // broken too.
    const char* broken[] = {"<plist><dict><key>a</key><string>x</dict></plist>", "", "not xml at all <<<",
                            "<plist></plist>"};
    for (const char* xml : broken) {
        // Clearing the trace makes the count below belong to this input alone.
        runner.clearTrace();
        // The name does not open a file here; it lets the log line say which list was broken.
        Value v = plist::parse(xml, "Story.plist");
        EXPECT_TRUE(v.isNull()) << xml;
        EXPECT_TRUE(v["anything"].isNull());
        ASSERT_EQ(logLines().size(), 1u) << xml;
        EXPECT_NE(logLines()[0].find("Story.plist"), std::string::npos);
    }
}

// A missing file is reported as a missingAsset event, and exactly one, while the caller just gets
// null.
TEST_F(PlistTest, MissingFileGivesNullAndOneMissingAssetEvent) {
    Value v = plist::readFile("Story.plist");
    EXPECT_TRUE(v.isNull());
    EXPECT_EQ(runner.eventsWith("missingAsset", "file", "Story.plist").size(), 1u);
}

TEST_F(PlistTest, ReadsAFileFromTheAssetRoot) {
    writeTextFile(assets.file("Story.plist"), kStory);
    EXPECT_EQ(plist::readFile("Story.plist")["pages"].asInt(), 12);
}

// A string literal converts to bool in preference to std::string in C++, so this pins that a Value
// made from one holds text.
TEST(PlistValue, TextValueIsAString) {
    Value v("snow");
    EXPECT_EQ(v.type(), Value::Type::String);
    EXPECT_EQ(v.asString(), "snow");
}

}  // namespace
}  // namespace fwtest
