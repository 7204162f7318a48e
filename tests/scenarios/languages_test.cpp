// Every language the assets have, played through the real game: level 1's opening speaks
// that language's voice lines and level 8's first story shows that language's pages, with
// no file falling back to English on the way.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/run/GameRunner.h"
#include "engine/core/Director.h"
#include "engine/storage/Plist.h"
#include "game/activities/gifts/StoryView.h"
#include "game/shell/GameApplication.h"
#include "game/shell/GameState.h"
#include "tests/support/PlayToLevel.h"

namespace {

// Starts a runner without launching a game, just to ask its file system for the list. The runner
// is gone when this returns, so callers can start their own.
std::vector<std::string> otherLanguages() {
    fw::GameRunner h;
    std::vector<std::string> codes = h.director().files().languages();
    // The base language must come first in a list that isn't empty: the erase goes by position,
    // not by code.
    codes.erase(codes.begin());  // English, the base
    return codes;
}

// Game state is global and outlives a runner, so it is reset before each launch; otherwise the
// progress of the language before would carry over. A failed launch is recorded but the runner is
// still returned, and the caller owns it.
std::unique_ptr<fw::GameRunner> launchIn(const std::string& code) {
    game::resetGameState();
    fw::GameRunner::Options options;
    options.language = code;
    auto h = std::make_unique<fw::GameRunner>(options);
    EXPECT_TRUE(h->launch(std::make_unique<GameApplication>()));
    return h;
}

// Finds the fallbacks by the wording of the log line. The phrase has to stay the same as the
// engine's message, because an empty result counts as success.
std::vector<std::string> fallbacks(const fw::GameRunner& h) {
    std::vector<std::string> lines;
    for (const auto& e : h.eventsOf("log"))
        if (e.get("text").find("the English one is used") != std::string::npos) lines.push_back(e.get("text"));
    return lines;
}

TEST(Languages, TheAssetsHaveSevenBesideEnglish) {
    EXPECT_EQ(otherLanguages(), (std::vector<std::string>{"de", "fr", "es", "it", "pt", "pl", "ru"}));
}

TEST(Languages, LevelOnesOpeningSpeaksTheLanguagesVoiceLines) {
    for (const std::string& code : otherLanguages()) {
        SCOPED_TRACE(code);
        auto h = launchIn(code);
        fwtest::playToLevel(*h, 1);
        ASSERT_EQ(h->runningSceneName(), "ShopView");
        h->wait(4);
        // The slashes on both sides make the code match a whole folder name, not a part of a
        // longer one.
        const std::string own = "/lang/" + code + "/";
        std::vector<std::string> voices;
        for (const auto& e : h->eventsOf("effect")) {
            const std::string file = e.get("file");
            const std::string path = h->director().files().fullPathForFilename(file);
            // Effects include sounds that belong to no language; those resolve outside the
            // language folders and are skipped here. A voice line resolving there would be skipped
            // too, and the exact list below would come up short.
            if (path.find("/lang/") != std::string::npos) {
                voices.push_back(file);
                EXPECT_NE(path.find(own), std::string::npos) << file << " from " << path;
            }
        }
        // File names are the same in each language and just the folder differs. Comparing the
        // whole list also fixes the order and rules out repeats since launch.
        EXPECT_EQ(voices, (std::vector<std::string>{"Let us buy ingredients for baking cookies.mp3",
                                                    "Drop the required ingredients into the basket.mp3"}));
        for (const char* picture : {"MS_Title.png", "ShopView_Bg.png", "shopview_List.png"})
            EXPECT_NE(h->director().files().fullPathForFilename(picture).find(own), std::string::npos) << picture;
        EXPECT_EQ(fallbacks(*h), std::vector<std::string>{});
    }
}

TEST(Languages, LevelEightsFirstStoryIsTheLanguagesOwn) {
    // Read under a runner with default options, which the lambda destroys before the loop starts
    // one for another language. The value is kept for the comparison with each translated page.
    const fw::Value english = [] {
        fw::GameRunner h;
        return fw::plist::readFile("Story.plist");
    }();
    for (const std::string& code : otherLanguages()) {
        SCOPED_TRACE(code);
        auto h = launchIn(code);
        fwtest::playToLevel(*h, 8);
        ASSERT_EQ(h->runningSceneName(), "StoryView");
        auto* book = dynamic_cast<StoryView*>(h->findByClass("StoryView"));
        ASSERT_NE(book, nullptr);
        const std::string path = h->director().files().fullPathForFilename("Story.plist");
        EXPECT_NE(path.find("/lang/" + code + "/data/Story.plist"), std::string::npos) << path;
        // The same bare name as in the English read, now looked up while this language's runner is
        // alive.
        const fw::Value own = fw::plist::readFile("Story.plist");
        EXPECT_EQ(book->pageLabel->getString(), own["Story1"]["Page1"].asString());
        EXPECT_EQ(book->leftTitleLabel->getString(), own["Story1"]["Title"].asString());
        // A file in the right folder could still hold the English text, and the two checks above
        // would pass; this one tells them apart.
        EXPECT_NE(book->pageLabel->getString(), english["Story1"]["Page1"].asString());
        EXPECT_EQ(fallbacks(*h), std::vector<std::string>{});
    }
}

}  // namespace
