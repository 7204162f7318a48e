// Level 8 played through the real game by taps alone: from launch over the title and the
// level map (the dark badge unlocked by its video) into the story book, every story opened
// by its title and read to its last page, the celebration, and on to the map.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/run/GameRunner.h"
#include "engine/storage/Plist.h"
#include "game/activities/gifts/StoryView.h"
#include "tests/support/PlayToLevel.h"
#include "tests/support/ScenarioTest.h"
#include "tests/support/SceneDump.h"
#include "tests/support/TapPoints.h"
#include "tests/support/TraceReading.h"

namespace {

using namespace fwtest::storybook;

struct Reading {
    fw::Vec2 title;
    int story;
    int pages;
    bool nextPairFirst;
};
// The order a child might read them: the first pair, then 3 and 4, then 5.
const Reading kReadings[] = {
    {kLeftTitle, 1, 5, false}, {kRightTitle, 2, 3, false}, {kLeftTitle, 3, 3, true},
    {kRightTitle, 4, 3, false}, {kRightTitle, 5, 5, true},
};

// Reads every story to its last page; returns the effects a player should have heard.
std::vector<std::string> readEveryStory(fw::GameRunner& h, std::vector<std::string>* pagesSeen = nullptr) {
    std::vector<std::string> expected;
    auto* book = dynamic_cast<StoryView*>(h.findByClass("StoryView"));
    for (const Reading& r : kReadings) {
        if (r.nextPairFirst) {
            h.tap(kTitleNext);
            h.wait(0.5);
            expected.push_back("button.mp3");
        }
        h.tap(r.title);
        h.wait(0.5);
        expected.push_back("success_particle_1.mp3");
        if (pagesSeen && book) pagesSeen->push_back(book->pageLabel->getString());
        for (int page = 2; page <= r.pages; ++page) {
            h.tap(kPageNext);
            h.wait(0.5);
            expected.push_back("button.mp3");
            if (pagesSeen && book) pagesSeen->push_back(book->pageLabel->getString());
        }
    }
    return expected;
}

using Level8Test = fwtest::HeadlessScenarioTest;

TEST_F(Level8Test, EveryStoryIsReadToItsLastPageFromTheLevelMapToTheCelebration) {
    ASSERT_TRUE(fwtest::playIntoLevel(h, 8, "StoryView"));
    const uint64_t entered = h.eventsWith("scene", "name", "StoryView").at(0).f;
    h.wait(1.5);  // the settings panel's start lock; the book itself takes taps at once

    std::vector<std::string> pages;
    const std::vector<std::string> expected = readEveryStory(h, &pages);
    std::vector<std::string> heard;
    for (const auto& e : h.eventsOf("effect"))
        if (e.f >= entered) heard.push_back(e.get("file"));
    // The celebration's burst joins the last title's: one sparkle per title.
    EXPECT_EQ(heard, expected);

    // Every page of the file was shown, in order, none empty.
    fw::Value file = fw::plist::readFile("Story.plist");
    std::vector<std::string> inFile;
    for (const Reading& r : kReadings)
        for (int page = 1; page <= r.pages; ++page)
            inFile.push_back(file["Story" + std::to_string(r.story)]["Page" + std::to_string(page)].asString());
    EXPECT_EQ(pages, inFile);
    for (const std::string& p : pages) EXPECT_FALSE(p.empty());

    fwtest::Json dump = fwtest::dumpRunningScene(h);
    EXPECT_TRUE(fwtest::celebrationShown(dump));
    auto* book = dynamic_cast<StoryView*>(h.findByClass("StoryView"));
    ASSERT_NE(book, nullptr);
    EXPECT_TRUE(book->celebrated);
    EXPECT_EQ(book->pageNextButton->getOpacity(), 150);  // story 5's last page

    h.tap(fwtest::panel::kLevelMap);
    h.wait(0.5);
    EXPECT_EQ(h.runningSceneName(), "LevelScreen");
}

TEST(Level8Replay, TheSameSeedAndTapsGiveTheSameTrace) {
    const auto readAll = [](fw::GameRunner& h) { readEveryStory(h); };
    const std::vector<std::string> first = fwtest::traceOfPlay(8, readAll);
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first, fwtest::traceOfPlay(8, readAll));
}

}  // namespace
