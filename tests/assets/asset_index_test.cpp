// The asset index against the files it names: every entry exists and looks
// like what its kind says, pictures have the size the index claims (read from
// the PNG header), property lists are complete, and the pictures the layout
// depends on cover the frame.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Reads assets/index.tsv once per test and checks each entry against the bytes of the file it
// names. ReadIndex splits the table into entries and collects malformed lines as problems, and the
// fixture keeps the entries both in file order and by name. The tests then open files through
// ReadFile and look at just enough of them: signatures and sizes for pictures, leading bytes for
// sounds and fonts, keys for property lists. The readers report nothing themselves, so a missing
// file or index shows up as an empty result that the tests must reject.
struct Entry {
    std::string name, kind, width, height, path;
    // Counted from 1 with comments and blank lines included, so it matches what an editor shows.
    int line = 0;
};

const std::string kAssets = std::string(FROSTWICK_SOURCE_DIR) + "/assets/";

std::vector<std::string> SplitTabs(const std::string& line) {
    std::vector<std::string> fields;
    std::string field;
    std::istringstream in(line);
    while (std::getline(in, field, '\t')) fields.push_back(field);
    // getline yields nothing after a final separator, so a trailing empty field would be lost. A
    // line of a, tab, b, tab has three fields, and this adds the third.
    if (!line.empty() && line.back() == '\t') fields.push_back("");
    return fields;
}

std::vector<Entry> ReadIndex(std::vector<std::string>* problems) {
    std::vector<Entry> entries;
    // If the index cannot be opened, the loop does not run and no problem is noted; IsWellFormed
    // catches that by requiring at least one entry.
    std::ifstream in(kAssets + "index.tsv");
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> f = SplitTabs(line);
        // Lines with the wrong number of fields are noted and left out, which keeps the five
        // accesses below in range.
        if (f.size() != 5) {
            problems->push_back("line " + std::to_string(number) + " has " + std::to_string(f.size()) +
                                " fields");
            continue;
        }
        entries.push_back({f[0], f[1], f[2], f[3], f[4], number});
    }
    return entries;
}

// Gives an empty string for a file that cannot be opened. Callers rely on that: an empty string
// has no signature, is too short and holds no keys.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

bool PngSize(const std::string& bytes, uint32_t* w, uint32_t* h) {
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // 24 bytes reach just past the height: 8 of signature, 4 of chunk length, 4 of chunk type,
    // then 4 each for width and height.
    if (bytes.size() < 24) return false;
    for (int i = 0; i < 8; ++i)
        if (static_cast<unsigned char>(bytes[i]) != kSignature[i]) return false;
    // The PNG format puts IHDR first, so its type always stands at byte 12 and the size follows at
    // 16.
    if (bytes.compare(12, 4, "IHDR") != 0) return false;
    auto be32 = [&](size_t at) {
        // Going through uint8_t first keeps bytes of 0x80 and above from being sign-extended. The
        // bytes 00 00 04 00 give 1024.
        return (uint32_t(uint8_t(bytes[at])) << 24) | (uint32_t(uint8_t(bytes[at + 1])) << 16) |
               (uint32_t(uint8_t(bytes[at + 2])) << 8) | uint32_t(uint8_t(bytes[at + 3]));
    };
    *w = be32(16);
    *h = be32(20);
    return true;
}

// The string values of a flat <key>..</key><string>..</string> list, enough to
// find the keys this test looks at.
std::map<std::string, std::string> PlistStrings(const std::string& text) {
    // Nesting is ignored: keys of inner dictionaries land in the same map, and when a key comes
    // twice the later string wins. That is why the story test cuts out one story before calling
    // this.
    std::map<std::string, std::string> values;
    size_t at = 0;
    while ((at = text.find("<key>", at)) != std::string::npos) {
        size_t end = text.find("</key>", at);
        if (end == std::string::npos) break;
        std::string key = text.substr(at + 5, end - at - 5);
        // Skips the six characters of the closing key tag, then finds the tag that opens the
        // value.
        size_t open = text.find('<', end + 6);
        if (open != std::string::npos && text.compare(open, 8, "<string>") == 0) {
            size_t close = text.find("</string>", open);
            if (close != std::string::npos) values[key] = text.substr(open + 8, close - open - 8);
        } else {
            // A value of another type, such as a number, still gets an entry with an empty string,
            // so that count() can tell a present key from an absent one.
            values[key];
        }
        at = end;
    }
    return values;
}

int Count(const std::string& text, const std::string& what) {
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

class AssetIndex : public ::testing::Test {
protected:
    void SetUp() override {
        entries = ReadIndex(&problems);
        // With a name listed twice the later entry replaces the earlier one, so duplicates have to
        // be looked for in entries, not here.
        for (const Entry& e : entries) byName[e.name] = e;
    }
    std::vector<std::string> problems;
    std::vector<Entry> entries;
    std::map<std::string, Entry> byName;
};

TEST_F(AssetIndex, IsWellFormed) {
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(problems.empty()) << problems.front();
    ASSERT_FALSE(entries.empty());
    const std::set<std::string> kinds = {"picture", "sound", "particle", "font", "data"};
    std::set<std::string> seen;
    for (const Entry& e : entries) {
        EXPECT_TRUE(kinds.count(e.kind)) << "line " << e.line << ": kind " << e.kind;
        EXPECT_TRUE(seen.insert(e.name).second) << e.name << " listed twice";
        if (e.kind == "picture") {
            // stoi throws when the field is no number, which GoogleTest reports as a failure of
            // this test.
            EXPECT_GT(std::stoi(e.width), 0) << e.name;
            EXPECT_GT(std::stoi(e.height), 0) << e.name;
        } else {
            // Entries without a size hold a dash in each of the two columns, and joined they read
            // as two dashes.
            EXPECT_EQ(e.width + e.height, "--") << e.name << " has a size but is no picture";
        }
    }
}

TEST_F(AssetIndex, EveryPictureIsAPngOfTheListedSize) {
    for (const Entry& e : entries) {
        if (e.kind != "picture") continue;
        uint32_t w = 0, h = 0;
        std::string head = ReadFile(kAssets + e.path).substr(0, 24);
        ASSERT_TRUE(PngSize(head, &w, &h)) << e.path << " is missing or not a PNG";
        EXPECT_EQ(std::to_string(w) + "x" + std::to_string(h), e.width + "x" + e.height) << e.path;
    }
}

TEST_F(AssetIndex, EverySoundIsAnMp3) {
    for (const Entry& e : entries) {
        if (e.kind != "sound") continue;
        std::string bytes = ReadFile(kAssets + e.path);
        // Fatal, because the checks below read the first bytes directly.
        ASSERT_GT(bytes.size(), 200u) << e.path << " is missing or too short";
        bool id3 = bytes.compare(0, 3, "ID3") == 0;
        // An MPEG audio frame starts with eleven set bits: a whole 0xFF, then the top three bits
        // of the next byte.
        bool frame = uint8_t(bytes[0]) == 0xFF && (uint8_t(bytes[1]) & 0xE0) == 0xE0;
        EXPECT_TRUE(id3 || frame) << e.path << " does not start like an MP3";
    }
}

TEST_F(AssetIndex, FontsAndAliasesReachRealFontFiles) {
    ASSERT_TRUE(byName.count("crackregular.ttf"));
    ASSERT_TRUE(byName.count("DancingScript-Regular.otf"));
    for (const Entry& e : entries) {
        if (e.kind != "font") continue;
        std::string head = ReadFile(kAssets + e.path).substr(0, 4);
        // The TrueType mark contains NUL bytes, so its length has to be given; as a plain literal
        // it would end before its first byte.
        EXPECT_TRUE(head == "OTTO" || head == std::string("\0\1\0\0", 4) || head == "true")
            << e.name << " -> " << e.path << " is not a font";
    }
}

TEST_F(AssetIndex, ParticleDefinitionsAreCompleteAndTheirTexturesListed) {
    int particles = 0;
    for (const Entry& e : entries) {
        if (e.kind != "particle") continue;
        ++particles;
        std::string text = ReadFile(kAssets + e.path);
        ASSERT_NE(text.find("<plist"), std::string::npos) << e.path;
        EXPECT_EQ(Count(text, "<dict>"), Count(text, "</dict>")) << e.path;
        std::map<std::string, std::string> v = PlistStrings(text);
        // Only the presence of a key is checked, whatever the type of its value.
        for (const char* key : {"maxParticles", "duration", "emitterType", "particleLifespan", "speed",
                                "startParticleSize", "finishColorAlpha", "blendFuncSource", "textureFileName"})
            EXPECT_TRUE(v.count(key)) << e.path << " lacks " << key;
        EXPECT_TRUE(byName.count(v["textureFileName"]))
            << e.path << " uses texture " << v["textureFileName"] << ", which is not in the index";
    }
    // An exact count, so adding or removing a particle definition means changing this number too.
    EXPECT_EQ(particles, 4);
}

TEST_F(AssetIndex, StoryFileHoldsFiveTitledStories) {
    ASSERT_TRUE(byName.count("Story.plist"));
    std::string text = ReadFile(kAssets + byName["Story.plist"].path);
    EXPECT_EQ(Count(text, "<dict>"), Count(text, "</dict>"));
    for (int story = 1; story <= 5; ++story) {
        // The closing tag is part of the search, so that Story1 cannot match a longer name such as
        // Story10.
        std::string key = "<key>Story" + std::to_string(story) + "</key>";
        size_t at = text.find(key);
        ASSERT_NE(at, std::string::npos) << key;
        // The first closing tag after the key ends the story, which holds only while a story has
        // no dictionary inside it.
        size_t end = text.find("</dict>", at);
        std::map<std::string, std::string> v = PlistStrings(text.substr(at + key.size(), end - at - key.size()));
        EXPECT_FALSE(v["Title"].empty()) << "Story" << story;
        // The first and last stories have five pages, the others three. Further pages would go
        // unnoticed.
        int pages = (story == 1 || story == 5) ? 5 : 3;
        for (int page = 1; page <= pages; ++page)
            EXPECT_FALSE(v["Page" + std::to_string(page)].empty()) << "Story" << story << " Page" << page;
    }
}

TEST_F(AssetIndex, FullScreenPicturesCoverTheFrame) {
    // Backgrounds are drawn centred and unscaled, the map scrolls over twice
    // the width, and the gift strip's copies stand 2048 apart.
    const std::map<std::string, std::pair<int, int>> least = {
        {"LevelScreen_Bg.png", {2048, 768}}, {"GiftCollectView_Bg.png", {2048, 768}},
        {"transparent.png", {1024, 768}},    {"MainScreen_Bg.png", {1024, 768}},
        {"ShopView_Bg.png", {1024, 768}},    {"CookieView_Bg.png", {1024, 768}},
        {"HomeCleanView_Bg.png", {1024, 768}}, {"loading_LandScape_background.png", {1024, 768}}};
    for (const auto& [name, size] : least) {
        // Fatal, because looking up a missing name below would insert an empty entry, and stoi
        // throws on its empty width.
        ASSERT_TRUE(byName.count(name)) << name;
        EXPECT_GE(std::stoi(byName[name].width), size.first) << name;
        EXPECT_GE(std::stoi(byName[name].height), size.second) << name;
    }
}

}  // namespace
