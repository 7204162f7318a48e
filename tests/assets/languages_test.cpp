// Every language's set against the English one: each name that has language versions is
// there as a file (pictures the English size), the stories have the English keys and page
// counts, and every text of every language fits its box as the real font renderer lays it,
// none of its letters dropped for want of a font that draws them.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/run/GameRunner.h"
#include "backends/sdl/SdlText.h"
#include "engine/core/Director.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/LanguageTexts.h"
#include "engine/storage/Plist.h"
#include "engine/text/Font.h"
#include "engine/text/TextLayout.h"
#include "game/activities/gifts/InvitationLayout.h"
#include "game/activities/gifts/StoryLayout.h"
#include "hosts/desktop/DesktopHost.h"
#include "hosts/desktop/GrownUpGate.h"

namespace {

// Ends in a slash, so the relative paths taken from the index files are appended as they stand.
const std::string kAssets = std::string(FROSTWICK_SOURCE_DIR) + "/assets/";
// Names a language may leave to English on purpose (a logged fallback): none today.
const std::set<std::pair<std::string, std::string>> kIntendedFallbacks = {};

// A file that cannot be opened reads as an empty string and raises no error, so callers notice a
// missing file by its length or by finding no rows.
std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Splits a tab-separated file, skipping blank lines and those starting with #. Each kept row has
// at least one field, which the r[0] of the callers relies on. An empty field between tabs is
// kept, but one after a final tab is not: "a", tab, tab, "b", tab gives three fields, "a", "" and
// "b".
std::vector<std::vector<std::string>> rows(const std::string& path) {
    std::vector<std::vector<std::string>> out;
    std::istringstream in(readAll(path));
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> fields;
        std::istringstream f(line);
        for (std::string field; std::getline(f, field, '\t');) fields.push_back(field);
        out.push_back(fields);
    }
    return out;
}

// The codes come in file order, which matters because the first test expects English at the front.
std::vector<std::string> languages() {
    std::vector<std::string> codes;
    for (const auto& r : rows(kAssets + "lang/languages.tsv")) codes.push_back(r[0]);
    return codes;
}

// Takes width and height from the PNG header, where they are big-endian 32-bit numbers at bytes 16
// and 20. A missing, short or non-PNG file gives -1 for both, which matches no real size, so the
// comparison with the English size fails.
std::pair<int, int> pngSize(const std::string& path) {
    std::string head = readAll(path).substr(0, 24);
    if (head.size() < 24 || head.compare(1, 3, "PNG") != 0) return {-1, -1};
    // The bytes 0, 0, 4, 0 give 4 << 8 = 1024. Each byte goes through unsigned char because plain
    // char may be signed: a last byte of 200 would otherwise be read as -56 and spoil the bits
    // above it.
    auto be = [&](int at) {
        return (static_cast<unsigned char>(head[at]) << 24) | (static_cast<unsigned char>(head[at + 1]) << 16) |
               (static_cast<unsigned char>(head[at + 2]) << 8) | static_cast<unsigned char>(head[at + 3]);
    };
    return {be(16), be(20)};
}

TEST(LanguageSets, EveryLanguageHasEveryNameWithLanguageVersionsAsAFile) {
    std::map<std::string, std::vector<std::string>> english;
    for (const auto& r : rows(kAssets + "index.tsv")) english[r[0]] = r;
    const auto names = rows(kAssets + "lang/names.tsv");
    // Without this floor an unreadable names file would give no rows, and the loops below would
    // pass having checked nothing.
    ASSERT_GT(names.size(), 80u);
    ASSERT_EQ(languages().front(), "en");
    for (const std::string& code : languages()) {
        if (code == "en") continue;
        std::map<std::string, std::vector<std::string>> own;
        for (const auto& r : rows(kAssets + "lang/" + code + "/index.tsv")) own[r[0]] = r;
        for (const auto& n : names) {
            const std::string& name = n[0];
            auto it = own.find(name);
            // A listed pair is skipped before its row is demanded, so an intended fallback needs
            // neither an index row nor a file.
            if (kIntendedFallbacks.count({code, name})) continue;
            ASSERT_NE(it, own.end()) << code << " lacks " << name;
            const std::string path = kAssets + it->second[4];
            // The size floor catches a file that is absent, since that reads as 0 bytes, as well
            // as one cut down to almost nothing.
            EXPECT_GT(readAll(path).size(), 100u) << code << ": " << path;
            if (n[1] == "picture") {
                // This has to stop the test: the map's [] below would insert an empty row for an
                // unknown name, and that row has no columns to read.
                ASSERT_TRUE(english.count(name)) << name;
                const auto size = pngSize(path);
                EXPECT_EQ(size.first, std::stoi(english[name][2])) << code << ": " << name;
                EXPECT_EQ(size.second, std::stoi(english[name][3])) << code << ": " << name;
                // The checks above measure the file itself; this one holds the width written in
                // the language's own index to the English one, compared as text.
                EXPECT_EQ(it->second[2], english[name][2]) << code << ": " << name;
            } else if (n[1] == "sound") {
                // Only the first three bytes are compared, enough to show that both sounds start
                // with the same file signature while their contents differ.
                EXPECT_EQ(readAll(path).substr(0, 3), readAll(kAssets + english[name][4]).substr(0, 3)) << path;
            }
        }
    }
}

TEST(LanguageSets, TheStoriesHaveTheEnglishKeysAndPagesAndTheTextsEveryKey) {
    const fw::Value english = fw::plist::parse(readAll(kAssets + "data/Story.plist"));
    fw::Value firstTexts;
    for (const std::string& code : languages()) {
        if (code == "en") continue;
        SCOPED_TRACE(code);
        const fw::Value own = fw::plist::parse(readAll(kAssets + "lang/" + code + "/data/Story.plist"));
        // The loop below walks the English stories only, so an extra story in the language would
        // be noticed only by this count.
        ASSERT_EQ(own.asDict().size(), english.asDict().size());
        for (const auto& [story, pages] : english.asDict()) {
            // Comparing whole sets finds a page missing from the language as well as one English
            // does not have.
            std::set<std::string> want, have;
            for (const auto& [key, _] : pages.asDict()) want.insert(key);
            for (const auto& [key, text] : own[story].asDict()) {
                have.insert(key);
                EXPECT_FALSE(text.asString().empty()) << story << " " << key;
                EXPECT_NE(text.asString(), pages[key].asString()) << story << " " << key << " is English";
            }
            EXPECT_EQ(have, want) << story;
        }
        const fw::Value texts = fw::plist::parse(readAll(kAssets + "lang/" + code + "/data/Texts.plist"));
        EXPECT_TRUE(texts[invitation::kTapToAddText].isNull() == false);
        EXPECT_TRUE(texts["Type Name"].isNull() == false);
    }
}

struct Box {
    const char* what;
    std::string font;
    float size;
    float width;    // wrapping width; 0: one line
    fw::Size room;  // what the text may take
};

// Every text of a language laid out by the installed renderer in its box.
std::vector<std::string> overflows(const std::string& code) {
    // The language is set on the runner before any text is read: the calls below that fetch
    // stories and translations are given no language code of their own.
    fw::GameRunner::Options options;
    options.language = code;
    fw::GameRunner h(options);
    installSdlText();
    std::vector<std::string> found;
    // Reported as a finding, so that a run without a renderer fails instead of passing unmeasured.
    if (!fw::FontRenderer::installed()) return {"no font renderer installed"};
    // Problems are collected, not asserted, so one run lists them all; a single text can add
    // several entries. Letters are tested line by line, which keeps the newline itself from being
    // asked of the font, while the size is taken from the whole text.
    auto check = [&](const std::string& text, const Box& box) {
        fw::Font font = fw::Font::get(box.font, box.size);
        if (!font.canDraw()) found.push_back(code + " " + box.what + ": " + box.font + " cannot draw");
        std::istringstream lines(text);
        for (std::string line; std::getline(lines, line);)
            if (font.drawablePart(line) != line)
                found.push_back(code + " " + box.what + " \"" + line + "\" loses letters");
        fw::TextBlock block = fw::layoutText(text, font, box.width);
        if (block.width > box.room.width || block.height > box.room.height)
            found.push_back(code + " " + box.what + " \"" + text + "\": " + std::to_string(int(block.width)) + "x" +
                            std::to_string(int(block.height)));
    };
    const fw::Value book = fw::plist::readFile("Story.plist");
    const float pageLine = fw::Font::get("crackregular.ttf", story::kPageFontSize).lineHeight();
    const Box title{"title", "crackregular.ttf", story::kTitleFontSize, 0, {330, 60}};
    const Box page{
        "page", "crackregular.ttf", story::kPageFontSize, story::kPageTextWidth, {story::kPageTextWidth, 5 * pageLine}};
    for (const auto& [key, entry] : book.asDict()) {
        check(entry["Title"].asString(), title);
        for (const auto& [pageKey, text] : entry.asDict())
            if (pageKey != "Title") check(text.asString(), page);
    }
    const Box card{"card line", invitation::kCardFont, invitation::kCardFontSize, invitation::kMessageBox.width,
                   invitation::kMessageBox};
    // The name line is centred on its point, right of the card's middle line (x 650).
    const float nameRoom = 2 * (invitation::kNameLabelPosition.x - 652);
    // A centred line spreads equally to both sides, so its room is twice the distance from its
    // centre to the limit at 652: a centre at 800 would leave 2 × 148 = 296.
    const Box name{"name line", invitation::kCardFont, invitation::kCardFontSize, 0, {nameRoom, 60}};
    const Box field{"name field", invitation::kCardFont, invitation::kFieldFontSize, 0, invitation::kNameFieldArea};
    // The same words are measured twice, wrapped inside the message box and then as a single
    // unwrapped name line.
    check(fw::translatedText(invitation::kTapToAddText), card);
    check(fw::translatedText(invitation::kTapToAddText), name);
    check(fw::translatedText("Type Name"), field);
    // The desktop's own cards: each line at the size it is drawn at, within its room; the
    // saved card's words with the longest pictures folder name a desktop gives it.
    for (const fw::GrownUpGate::Line& line : fw::GrownUpGate::lines()) {
        const std::string words = fw::translatedText(line.english);
        // English is exempt, as its words equal their own source text.
        if (words == line.english && code != "en") found.push_back(code + " grown-up card: \"" + words + "\" untranslated");
        check(words, {"grown-up card", "crackregular.ttf", fw::GrownUpGate::fittingSize(line), 0, {line.room, 120}});
    }
    const std::string saved = fw::DesktopHost::savedCardWords("Afbeeldingen/Frostwick");
    check(saved, {"saved card", "crackregular.ttf", fw::DesktopHost::savedCardFontSize(saved), 0, {400, 76}});
    return found;
}

TEST(LanguageFit, EveryTextOfEveryLanguageFitsItsBox) {
    // Comparing with an empty list makes a failure print every finding for that language.
    for (const std::string& code : languages()) EXPECT_EQ(overflows(code), std::vector<std::string>{}) << code;
}

}  // namespace
