// The language the game speaks: chosen from --lang, else the locale's variables, else
// English; and the language folder overlaying the English files under the same names.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/storage/FileUtils.h"
#include "engine/storage/Language.h"
#include "engine/storage/LanguageTexts.h"
#include "tests/support/EngineTest.h"

namespace fwtest {
namespace {

// The languages handed to chooseLanguage as the ones the game has. The rows below use nl, sv, xx
// and klingon as codes that are not in this list, so adding one of those here changes what they
// expect.
const std::vector<std::string> kGameLanguages = {"en", "de", "fr", "es", "it", "pt", "pl", "ru"};

// One row of the table. The five strings of request are, in order, the option, LANGUAGE, LC_ALL,
// LC_MESSAGES and LANG, and an empty string stands for one that is not set.
struct ChoiceCase {
    const char* what;
    fw::LanguageRequest request;
    const char* code;
    // Whether the choice must carry a warning. Only an unknown option does; unknown entries in
    // LANGUAGE or a locale the game lacks are passed over silently.
    bool warned;
};

// The sources differ in how they fail. An unknown option or a LANGUAGE list with no known entry
// passes the choice on, but the first locale variable that is set decides alone: LC_ALL "C" with
// LANG "de_DE.UTF-8" gives en, not de.
TEST(LanguageChoice, OptionThenLanguageListThenTheFirstLocaleVariableSetThenEnglish) {
    // In "nl:sv:pt_BR:en" the entries nl and sv are not in the game's list, pt_BR reduces to pt,
    // which is, and so en is never reached.
    const ChoiceCase cases[] = {
        {"nothing set", {"", "", "", "", ""}, "en", false},
        {"the option", {"de", "fr", "it_IT.UTF-8", "", "es_ES.UTF-8"}, "de", false},
        {"the option as a locale", {"pl_PL.UTF-8", "", "", "", ""}, "pl", false},
        {"the option in capitals", {"RU", "", "", "", ""}, "ru", false},
        {"an unknown option falls to the locale, said", {"xx", "", "", "", "fr_FR.UTF-8"}, "fr", true},
        {"an unknown option and no locale", {"klingon", "", "", "", ""}, "en", true},
        {"LANGUAGE before LC_ALL", {"", "it", "de_DE.UTF-8", "", ""}, "it", false},
        {"LANGUAGE's list in order", {"", "de:en", "", "", "fr_FR"}, "de", false},
        {"LANGUAGE's unknown entries skipped", {"", "nl:sv:pt_BR:en", "", "", ""}, "pt", false},
        {"LANGUAGE with none known falls to the locale", {"", "nl:sv", "", "", "es_ES.UTF-8"}, "es", false},
        {"LC_ALL before LC_MESSAGES and LANG", {"", "", "ru_RU.UTF-8", "de_DE", "fr_FR"}, "ru", false},
        {"LC_MESSAGES before LANG", {"", "", "", "pt_PT.UTF-8", "de_DE"}, "pt", false},
        {"LANG alone", {"", "", "", "", "pl_PL.UTF-8"}, "pl", false},
        {"LANG with a modifier", {"", "", "", "", "de_DE@euro"}, "de", false},
        {"LANG with only a language", {"", "", "", "", "fr"}, "fr", false},
        {"C is English, not the next variable", {"", "", "C", "", "de_DE.UTF-8"}, "en", false},
        {"C.UTF-8", {"", "", "", "", "C.UTF-8"}, "en", false},
        {"POSIX", {"", "", "", "POSIX", "de_DE"}, "en", false},
        {"a locale the game lacks is English", {"", "", "", "", "nl_NL.UTF-8"}, "en", false},
        {"English asked for", {"", "en_GB:de", "", "", "de_DE"}, "en", false},
    };
    for (const ChoiceCase& c : cases) {
        fw::LanguageChoice choice = fw::chooseLanguage(c.request, kGameLanguages);
        EXPECT_EQ(choice.code, c.code) << c.what;
        // Only the presence of a warning is compared; its wording is printed on a failure but not
        // pinned.
        EXPECT_EQ(!choice.warning.empty(), c.warned) << c.what << ": " << choice.warning;
    }
}

// The language is the two or three letters before the first "_", "-", "." or "@". One letter, four
// letters, digits, C and POSIX in either case give an empty string. The game's own list plays no
// part, as sr and fil show.
TEST(LanguageChoice, ALocaleNamesItsLanguageOrNone) {
    const std::map<std::string, std::string> cases = {
        {"pl_PL.UTF-8", "pl"},
        {"pt-BR", "pt"},
        {"de@euro", "de"},
        {"sr_RS@latin", "sr"},
        {"fil_PH", "fil"},
        {"C", ""},
        {"POSIX", ""},
        {"c.utf8", ""},
        {"", ""},
        {"12", ""},
        {"x", ""},
        {"../de", ""},
        {"abcd", ""},
    };
    for (const auto& [locale, code] : cases) EXPECT_EQ(fw::languageOfLocale(locale), code) << locale;
}

// A language folder over an English one: de has its own greeting, lacks the voice line it
// should have, and the music has no language versions at all.
class LanguageOverlayTest : public EngineTest {
protected:
    LanguageOverlayTest() {
        writeTextFile(root.file("index.tsv"),
                      "Hello.png\tpicture\t4\t2\tpictures/Hello.png\n"
                      "Say hello.mp3\tsound\t-\t-\tsounds/Say hello.mp3\n"
                      "bg_music.mp3\tsound\t-\t-\tsounds/bg_music.mp3\n");
        std::filesystem::create_directories(root.file("pictures"));
        std::filesystem::create_directories(root.file("sounds"));
        std::filesystem::create_directories(root.file("lang/de/pictures"));
        // Each file holds its own relative path as content, so reading a resolved file tells which
        // version was chosen.
        for (const char* f :
             {"pictures/Hello.png", "sounds/Say hello.mp3", "sounds/bg_music.mp3", "lang/de/pictures/Hello.png"})
            writeTextFile(root.file(f), f);
        writeTextFile(root.file("lang/languages.tsv"), "# code name voice\nen\tEnglish\ten\nde\tDeutsch\tde\n");
        // Names listed here are expected to have a version in each language. bg_music.mp3 is left
        // out, so its English file is used without a log line.
        writeTextFile(root.file("lang/names.tsv"), "# names\nHello.png\tpicture\nSay hello.mp3\tsound\n");
        // The German index names lang/de/sounds/Say hello.mp3, which is never written: an index
        // entry alone must not win, the file has to exist too.
        writeTextFile(root.file("lang/de/index.tsv"),
                      "Hello.png\tpicture\t4\t2\tlang/de/pictures/Hello.png\n"
                      "Say hello.mp3\tsound\t-\t-\tlang/de/sounds/Say hello.mp3\n");
        // The root is set last, when the index and language files it leads to are all in place.
        files.setAssetRoot(root.path().string());
    }
    std::vector<std::string> logLines() const {
        std::vector<std::string> lines;
        for (const auto& e : runner.eventsOf("log")) lines.push_back(e.get("text"));
        return lines;
    }
    TempDir root;
    // Separate from the runner's own FileUtils, though its messages still arrive as the runner's
    // log events.
    fw::FileUtils files;
};

TEST_F(LanguageOverlayTest, TheLanguagesFileVersionWinsAMissingOneFallsBackToEnglishSaidOnce) {
    EXPECT_EQ(files.languages(), (std::vector<std::string>{"en", "de"}));
    files.setLanguage("de");
    EXPECT_EQ(files.language(), "de");
    EXPECT_EQ(readTextFile(files.fullPathForFilename("Hello.png")), "lang/de/pictures/Hello.png");
    EXPECT_EQ(readTextFile(files.fullPathForFilename("bg_music.mp3")), "sounds/bg_music.mp3");
    EXPECT_TRUE(logLines().empty()) << "a file with no language versions is no fallback";

    // The second lookup must give the same English file without logging the fallback again.
    for (int twice = 0; twice < 2; ++twice)
        EXPECT_EQ(readTextFile(files.fullPathForFilename("Say hello.mp3")), "sounds/Say hello.mp3");
    EXPECT_EQ(logLines(), (std::vector<std::string>{"Say hello.mp3 has no de version: the English one is used"}));

    // English is the base and not an overlay, so choosing it leaves the language empty.
    files.setLanguage("en");
    EXPECT_EQ(files.language(), "");
    // These are refused, not repaired: "DE" is not lowered to "de" here, although chooseLanguage
    // accepts an option in capitals.
    for (const char* odd : {"../de", "de/..", "DE", "d e"}) {
        files.setLanguage(odd);
        EXPECT_EQ(files.language(), "") << odd << " names no folder of ours";
    }
    // Hello.png was resolved to the German file earlier in this test, so a path found under one
    // language must not outlive the switch.
    EXPECT_EQ(readTextFile(files.fullPathForFilename("Hello.png")), "pictures/Hello.png");
}

// There is no lang/fr folder, yet lookups still work. The log holds one line for the missing index
// and then one for each name in names.tsv that was looked up.
TEST_F(LanguageOverlayTest, ALanguageWithoutItsFolderSpeaksEnglishNamingEachFileOnce) {
    files.setLanguage("fr");
    EXPECT_EQ(readTextFile(files.fullPathForFilename("Hello.png")), "pictures/Hello.png");
    EXPECT_EQ(readTextFile(files.fullPathForFilename("Say hello.mp3")), "sounds/Say hello.mp3");
    files.fullPathForFilename("Hello.png");
    EXPECT_EQ(logLines(), (std::vector<std::string>{"no index for the language fr: its files are the English ones",
                                                    "Hello.png has no fr version: the English one is used",
                                                    "Say hello.mp3 has no fr version: the English one is used"}));
}

TEST_F(LanguageOverlayTest, ScreenTextsAreTheLanguagesOwnElseTheEnglishTextItself) {
    std::filesystem::create_directories(root.file("lang/de/data"));
    writeTextFile(root.file("lang/de/data/Texts.plist"),
                  "<plist version=\"1.0\"><dict><key>Type Name</key><string>Dein Name</string></dict></plist>");
    // This replaces the fixture's German index, so it has to come before the runner's files are
    // given this root below.
    writeTextFile(root.file("lang/de/index.tsv"), "Texts.plist\tdata\t-\t-\tlang/de/data/Texts.plist\n");
    writeTextFile(root.file("lang/names.tsv"), "Texts.plist\tdata\n");
    // translatedText takes no FileUtils, so the runner's own one is set up here instead of the
    // fixture's.
    fw::FileUtils& game = director().files();
    game.setAssetRoot(root.path().string());
    EXPECT_EQ(fw::translatedText("Type Name"), "Type Name") << "English";
    game.setLanguage("de");
    EXPECT_EQ(fw::translatedText("Type Name"), "Dein Name");
    // The English text is itself the key, so a key without a translation comes back unchanged and
    // can be shown as it is.
    EXPECT_EQ(fw::translatedText("Tap To Add Text"), "Tap To Add Text") << "a text the file lacks";
    game.setLanguage("fr");
    EXPECT_EQ(fw::translatedText("Type Name"), "Type Name");
    EXPECT_EQ(fw::translatedText("Type Name"), "Type Name");
    EXPECT_TRUE(runner.eventsOf("missingAsset").empty()) << "a language without its texts is no missing asset";
    int said = 0;
    // Adds 1 for each line equal to the message. Other lines, such as the one about the missing fr
    // index, may be in the log and are not counted.
    for (const std::string& line : logLines()) said += line == "Texts.plist has no fr version: the English one is used";
    EXPECT_EQ(said, 1);
}

}  // namespace
}  // namespace fwtest
