// The story book through the real scene: the book as it opens, every story read to its last
// page within its bounds, the title pairs and their highlight, the bounce that swallows a
// double tap, the celebration once all five were opened, and story files that are broken,
// incomplete or longer than the arrays.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/run/GameRunner.h"
#include "backends/sdl/SdlImageCodec.h"
#include "backends/sdl/SdlText.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/storage/Plist.h"
#include "game/activities/gifts/StoryView.h"
#include "game/shell/GameState.h"
#include "tests/game/activities/gifts/TextInk.h"
#include "tests/support/ActivityTest.h"
#include "tests/support/TapPoints.h"

namespace {

using namespace fwtest::storybook;

// Plays the story book as a reader would, through taps on a running scene, and compares what the
// view shows with texts read from the same Story.plist. A tap changes the view's selectedStory and
// pageIndex or the pair number whichStory, and the labels, arrow opacities and button pictures are
// then checked against these. Sounds and log lines are counted from the runner's trace, so some
// tests clear it first or compare counts before and after. The last group needs no scene: it
// builds plist text by hand and passes the parsed result straight to readStories.
struct StoryCase {
    int story;
    int pages;
    // Entry page - 1 is where the page label stands. There must be at least as many entries as
    // pages, because the reading test indexes this without a check.
    std::vector<fw::Vec2> positions;
};
// The position belongs to the page, not to the story: story 5 moves from {470, 410} on page 1 to
// {512, 414} on page 4.
const StoryCase kStories[] = {
    {1, 5, {{483, 417}, {491, 415}, {499, 414}, {490, 415}, {484, 509}}},
    {2, 3, {{484, 411}, {474, 417}, {479, 445}}},
    {3, 3, {{472, 418}, {414, 407}, {475, 412}}},
    {4, 3, {{515, 436}, {512, 415}, {511, 455}}},
    {5, 5, {{470, 410}, {482, 411}, {474, 420}, {512, 414}, {476, 489}}},
};

class StoryViewTest : public fwtest::ActivityTest<StoryView> {
protected:
    StoryViewTest() : ActivityTest(8) {
        h.step();
        // The expected texts come from the file itself, so rewording a story does not break the
        // comparisons. Adding or removing pages does, since kStories holds the page counts.
        file = fw::plist::readFile("Story.plist");
    }

    // A tap, then long enough for any arrow's bounce to end.
    void tapAndSettle(fw::Vec2 p) {
        h.tap(p);
        // An arrow bounces for 0.4 s and ignores taps meanwhile, so a wait below that would make
        // the next tap on the same arrow count for nothing.
        h.wait(0.5);
    }
    // The keys count from 1: story 4 with "Page1" reads file["Story4"]["Page1"], which the view
    // holds as stories[4].pages[0].
    std::string fileText(int story, const std::string& key) const {
        return file["Story" + std::to_string(story)][key].asString();
    }
    // Counts everything since the trace began or was last cleared, so callers compare two readings
    // instead of expecting an absolute number.
    size_t clicks() const { return h.eventsWith("effect", "file", "button.mp3").size(); }
    size_t sparkles() const { return h.eventsWith("effect", "file", "success_particle_1.mp3").size(); }
    // Opens story n by the title bar, paging the pairs as a player would.
    void open(int n) {
        while (whichStory > 2) tapAndSettle(kTitlePrev);
        // The loop above has gone back to whichStory 2, the pair 1 and 2. From there one step
        // forward shows 3 and 4, and a second shows 4 and 5. Story 4 is thus always opened from
        // the right of the middle pair, and story 5 needs both steps.
        if (n <= 2) return tapAndSettle(n == 1 ? kLeftTitle : kRightTitle);
        tapAndSettle(kTitleNext);
        if (n <= 4) return tapAndSettle(n == 3 ? kLeftTitle : kRightTitle);
        tapAndSettle(kTitleNext);
        tapAndSettle(kRightTitle);
    }

    fw::Value file;
};

TEST_F(StoryViewTest, TheBookOpensOnStoryOnesFirstPageWithTheFirstPairOfTitles) {
    ASSERT_TRUE(file.isDict());
    // whichStory tells which pair of titles is up, not which story is read: 2 stands for 1 and 2,
    // 3 for 3 and 4, 4 for 4 and 5.
    EXPECT_EQ(whichStory, 2);
    EXPECT_EQ(view->leftTitleLabel->getString(), fileText(1, "Title"));
    EXPECT_EQ(view->rightTitleLabel->getString(), fileText(2, "Title"));
    EXPECT_EQ(view->pageLabel->getString(), fileText(1, "Page1"));
    EXPECT_EQ(view->pageLabel->getPosition(), (fw::Vec2{483, 417}));
    EXPECT_EQ(view->pageLabel->getFontFile(), "crackregular.ttf");
    EXPECT_EQ(view->pageLabel->getFontSize(), 65);
    EXPECT_EQ(view->pageLabel->getColor(), fw::Color3B::black());
    EXPECT_EQ(view->leftTitleLabel->getColor(), fw::Color3B::white());
    EXPECT_GT(view->pageLabel->getTextSize().width, 0.f);
    // The page's own line breaks are kept.
    EXPECT_EQ(view->pageLabel->getLines().size(), 4u);
    // Story_TitleBtn2.png marks the title of the story being read, Story_TitleBtn1.png the other
    // one.
    EXPECT_EQ(view->leftTitleButton->getTextureName(), "Story_TitleBtn2.png");
    EXPECT_EQ(view->rightTitleButton->getTextureName(), "Story_TitleBtn1.png");
    EXPECT_EQ(view->leftTitleButton->getPosition(), (fw::Vec2{289, 676}));
    EXPECT_EQ(view->rightTitleButton->getPosition(), (fw::Vec2{720, 676}));
    // An arrow at opacity 255 can be used; at 150 it is dimmed because nothing lies in its
    // direction. On the first page and the first pair both back arrows are dimmed.
    EXPECT_EQ(view->pageNextButton->getOpacity(), 255);
    EXPECT_EQ(view->pagePrevButton->getOpacity(), 150);
    EXPECT_EQ(view->titleNextButton->getOpacity(), 255);
    EXPECT_EQ(view->titlePrevButton->getOpacity(), 150);
    EXPECT_TRUE(view->pageNextButton->isFlippedX());
    EXPECT_TRUE(view->titleNextButton->isFlippedX());
    EXPECT_EQ(view->titleNextButton->getPosition(), (fw::Vec2{950, 654}));
    // Drawn (and dumped) in the order the book is laid out: title buttons, titles, the page,
    // its arrows, then the title arrows.
    const std::vector<fw::Node*> laidOut = {view->leftTitleButton, view->rightTitleButton, view->leftTitleLabel,
                                            view->rightTitleLabel, view->pageLabel,        view->pageNextButton,
                                            view->pagePrevButton,  view->titleNextButton, view->titlePrevButton};
    // Keeps just the nine listed nodes, in child order. Other children of the view may stand
    // between them, but a missing or misplaced one makes the lists differ.
    std::vector<fw::Node*> drawn;
    for (fw::Node* child : view->getChildren())
        if (std::find(laidOut.begin(), laidOut.end(), child) != laidOut.end()) drawn.push_back(child);
    EXPECT_EQ(drawn, laidOut);
    // Story 1 shows, but counts as opened only once its title is tapped.
    EXPECT_FALSE(view->storyOpened[1]);
    // rfind with position 0 matches only at the start of the line, and the comparison adds 1 or 0
    // to the count.
    size_t logged = 0;
    for (const auto& e : h.eventsOf("log")) logged += e.get("text").rfind("Len of ans ", 0) == 0;
    EXPECT_EQ(logged, 5u);
}

// The stories are read one after another in the same scene, so each is opened from wherever the
// one before left the title pairs.
TEST_F(StoryViewTest, EveryStoryReadsToItsLastPageAndBackWithinItsBounds) {
    for (const StoryCase& c : kStories) {
        SCOPED_TRACE("story " + std::to_string(c.story));
        open(c.story);
        // Stops the test here if the wrong story opened; the page checks below would otherwise
        // fail one by one for the same reason.
        ASSERT_EQ(view->selectedStory, c.story);
        for (int page = 1; page <= c.pages; ++page) {
            SCOPED_TRACE("page " + std::to_string(page));
            // pageIndex counts from 0, while the file's keys and this loop count from 1.
            EXPECT_EQ(view->pageIndex, page - 1);
            EXPECT_EQ(view->pageLabel->getString(), fileText(c.story, "Page" + std::to_string(page)));
            EXPECT_FALSE(view->pageLabel->getString().empty());
            EXPECT_EQ(view->pageLabel->getPosition(), c.positions[page - 1]);
            EXPECT_EQ(view->pagePrevButton->getOpacity(), page == 1 ? 150 : 255);
            EXPECT_EQ(view->pageNextButton->getOpacity(), page == c.pages ? 150 : 255);
            // No turn after the last page, so the loop leaves the book there for the check of the
            // dimmed arrow.
            if (page < c.pages) tapAndSettle(kPageNext);
        }
        // Past the last page: the dimmed arrow neither clicks nor turns.
        const size_t before = clicks();
        tapAndSettle(kPageNext);
        EXPECT_EQ(clicks(), before);
        EXPECT_EQ(view->pageIndex, c.pages - 1);
        // One tap fewer than there are pages: a story of five goes from index 4 to 0 in four taps.
        for (int page = c.pages; page > 1; --page) tapAndSettle(kPagePrev);
        EXPECT_EQ(view->pageIndex, 0);
        EXPECT_EQ(view->pagePrevButton->getOpacity(), 150);
        // One more tap back on the first page must not take the index below 0.
        tapAndSettle(kPagePrev);
        EXPECT_EQ(view->pageIndex, 0);
    }
}

TEST_F(StoryViewTest, AQuickDoubleTapOnAPageArrowTurnsOnlyOnePage) {
    tapAndSettle(kLeftTitle);
    // A bare tap, since tapAndSettle would wait out the bounce that this test is about.
    h.tap(kPageNext);
    h.wait(0.2);  // the bounce runs 0.4 s
    h.tap(kPageNext);
    // The first tap turned the page at once, from 0 to 1; the second fell within the bounce and
    // was swallowed.
    EXPECT_EQ(view->pageIndex, 1);
    h.wait(0.5);
    h.tap(kPageNext);
    // Checked without any wait: 0.7 s after the first tap the arrow answers again, and the page
    // turns with the tap itself.
    EXPECT_EQ(view->pageIndex, 2);
    h.wait(0.2);
    h.tap(kPagePrev);  // the other arrow is idle: it turns back at once
    EXPECT_EQ(view->pageIndex, 1);
}

TEST_F(StoryViewTest, TitleArrowsPageThroughThePairsWithoutChangingThePageOnlyTheHighlight) {
    tapAndSettle(kLeftTitle);
    // Moves off the first page, so that a title arrow that wrongly restarted the story would show
    // in pageIndex and in the text.
    tapAndSettle(kPageNext);
    const std::string page = view->pageLabel->getString();

    // The arrow to tap, then the state expected after it: the pair number, the story numbers of
    // the two titles, their button pictures and the opacities of both title arrows.
    struct Pair {
        fw::Vec2 arrow;
        int which;
        int left, right;
        const char *leftButton, *rightButton;
        uint8_t next, prev;
    };
    // The rows are one continuous walk, each starting where the row before ended, so their order
    // matters. The pair number goes 2, 3, 4, 4, 3, 2, 2. Story 1 stays selected, so a highlighted
    // button appears only when its pair is back.
    const Pair pairs[] = {
        {kTitleNext, 3, 3, 4, "Story_TitleBtn1.png", "Story_TitleBtn1.png", 255, 255},
        {kTitleNext, 4, 4, 5, "Story_TitleBtn1.png", "Story_TitleBtn1.png", 150, 255},
        {kTitleNext, 4, 4, 5, "Story_TitleBtn1.png", "Story_TitleBtn1.png", 150, 255},  // dimmed: nothing
        {kTitlePrev, 3, 3, 4, "Story_TitleBtn1.png", "Story_TitleBtn1.png", 255, 255},
        {kTitlePrev, 2, 1, 2, "Story_TitleBtn2.png", "Story_TitleBtn1.png", 255, 150},
        {kTitlePrev, 2, 1, 2, "Story_TitleBtn2.png", "Story_TitleBtn1.png", 255, 150},  // dimmed: nothing
    };
    for (const Pair& p : pairs) {
        SCOPED_TRACE("whichStory " + std::to_string(p.which));
        tapAndSettle(p.arrow);
        EXPECT_EQ(whichStory, p.which);
        EXPECT_EQ(view->leftTitleLabel->getString(), fileText(p.left, "Title"));
        EXPECT_EQ(view->rightTitleLabel->getString(), fileText(p.right, "Title"));
        EXPECT_EQ(view->leftTitleButton->getTextureName(), p.leftButton);
        EXPECT_EQ(view->rightTitleButton->getTextureName(), p.rightButton);
        EXPECT_EQ(view->titleNextButton->getOpacity(), p.next);
        EXPECT_EQ(view->titlePrevButton->getOpacity(), p.prev);
        EXPECT_EQ(view->selectedStory, 1);
        EXPECT_EQ(view->pageIndex, 1);
        EXPECT_EQ(view->pageLabel->getString(), page);
    }
}

TEST_F(StoryViewTest, StoryFourFromEitherPairIsTheSameStoryAndARetappedTitleStartsOverWithABurst) {
    tapAndSettle(kTitleNext);
    tapAndSettle(kRightTitle);  // story 4 in the pair 3 and 4
    EXPECT_EQ(view->selectedStory, 4);
    // Goes to the second page, so that starting over can be told from staying put.
    tapAndSettle(kPageNext);
    tapAndSettle(kTitleNext);
    // In the pair 4 and 5 story 4 stands on the left and keeps the highlight.
    EXPECT_EQ(view->leftTitleButton->getTextureName(), "Story_TitleBtn2.png");
    EXPECT_EQ(view->pageIndex, 1);
    // Drops the sounds made on the way here, so the count below covers the second tap on the title
    // alone.
    h.clearTrace();
    tapAndSettle(kLeftTitle);
    EXPECT_EQ(view->selectedStory, 4);
    EXPECT_EQ(view->pageIndex, 0);
    EXPECT_EQ(view->pageLabel->getString(), fileText(4, "Page1"));
    EXPECT_EQ(view->pageLabel->getPosition(), (fw::Vec2{515, 436}));
    EXPECT_EQ(sparkles(), 1u);
    // Adds the flags as 0 or 1. Story 4 was tapped in two different pairs and must still count as
    // one story.
    int opened = 0;
    for (int n = 1; n <= 5; ++n) opened += view->storyOpened[n];
    EXPECT_EQ(opened, 1);
}

TEST_F(StoryViewTest, TheCelebrationComesOnceOnTheTouchThatOpensTheLastOfTheFiveStories) {
    // Paging through every text opens nothing.
    for (int i = 0; i < 4; ++i) tapAndSettle(kPageNext);
    // Leaves out story 4 and ends with story 2, so the first pair is up and a single step forward
    // brings story 4 to the right title.
    for (int n : {5, 3, 1, 2}) open(n);
    EXPECT_FALSE(view->celebrated);
    EXPECT_EQ(h.findByTexture("Setting_2.png")->getPosition(), (fw::Vec2{60, 720}));

    tapAndSettle(kTitleNext);
    h.clearTrace();
    tapAndSettle(kRightTitle);  // story 4: the last one
    EXPECT_TRUE(view->celebrated);
    h.wait(0.5);
    EXPECT_EQ(h.findByTexture("Setting_2.png")->getPosition(), (fw::Vec2{150, 720}));
    EXPECT_GT(h.findByTexture("Setting_3.png")->getNumberOfRunningActions(), 0);
    // The title's burst is still waiting when the celebration asks for its own full-screen
    // burst, so the two are one sparkle at the page's centre.
    EXPECT_EQ(sparkles(), 1u);

    // Opens all five again with the trace kept: five more bursts join the one already counted, and
    // a second celebration would add to that.
    for (int n = 1; n <= 5; ++n) open(n);
    h.wait(1);
    EXPECT_EQ(sparkles(), 1u + 5u);  // the titles' bursts only
}

TEST_F(StoryViewTest, AStoryMissingPagesShowsEmptyPagesThereAndTurnsOn) {
    // Page 2 of story 2 is emptied before the story is opened, so the label takes the changed text
    // when the page is turned.
    view->stories[2].pages[1].clear();  // as if "Page2" were missing
    tapAndSettle(kRightTitle);
    tapAndSettle(kPageNext);
    EXPECT_EQ(view->pageLabel->getString(), "");
    // An empty page in the middle is not the end of the story: the forward arrow stays bright and
    // page 3 can still be reached.
    EXPECT_EQ(view->pageNextButton->getOpacity(), 255);
    tapAndSettle(kPageNext);
    EXPECT_EQ(view->pageIndex, 2);
    EXPECT_EQ(view->pageLabel->getString(), fileText(2, "Page3"));
}

TEST_F(StoryViewTest, ALineLongerThanThePageWrapsAtASpaceAndStaysOnThePaper) {
    // The text has one line break of its own, which makes two lines, so more than two proves that
    // the long first line was wrapped.
    view->stories[1].pages[1] = "Once upon a time there was a very long line that never ended\nand a short one";
    tapAndSettle(kPageNext);
    EXPECT_GT(view->pageLabel->getLines().size(), 2u);
    EXPECT_LE(view->pageLabel->getTextSize().width, 820.f);
    // The text after the written break keeps its own line and is not run together with the wrapped
    // end of the first.
    EXPECT_EQ(view->pageLabel->getLines().back(), "and a short one");
}

// A word wider than the paper breaks inside the word and every letter is drawn on the page
// (as much ink as the same letters in short words).
TEST_F(StoryViewTest, AWordWiderThanThePageBreaksInsideItAndStaysOnThePaper) {
    installSdlText();
    fw::SdlImageCodec pictures;
    // The cache gets the address of a local object, so the codec must be taken away again before
    // the test returns, as the last line does.
    h.director().textureCache().setCodec(&pictures);
    const std::string word = "Snowflakesfellallnightlongoverthesleepingvillage";
    std::string spaced;
    // Cuts the 48 letters into six groups of eight, "Snowflak esfellal" and so on. Both versions
    // hold the same letters, so their ink can be compared.
    for (size_t i = 0; i < word.size(); i += 8) spaced += word.substr(i, 8) + " ";
    spaced.pop_back();
    // Starts and ends on page 1: it changes page 2 while that is out of sight, turns to it,
    // measures the ink and turns back. Without the turn back the next call would land on page 3.
    auto show = [this](const std::string& text) {
        view->stories[1].pages[1] = "Once " + text + " and then";
        tapAndSettle(kPageNext);
        size_t ink = fwtest::inkOf(view, view->pageLabel);
        tapAndSettle(kPagePrev);
        return ink;
    };
    const size_t inWords = show(spaced);
    const size_t oneWord = show(word);
    // Page 2 still holds the unbroken word from the last call, so this shows it again for the line
    // checks.
    tapAndSettle(kPageNext);
    EXPECT_LE(view->pageLabel->getTextSize().width, 820.f);
    std::string rejoined;  // the spaces where lines break are dropped
    for (const std::string& line : view->pageLabel->getLines()) rejoined += line;
    // Spaces within the lines go too, hence "andthen" below. What remains shows a letter lost or
    // doubled at a break.
    std::erase(rejoined, ' ');
    EXPECT_EQ(rejoined, "Once" + word + "andthen");
    EXPECT_GT(inWords, 0u);
    // At least nine tenths of the ink, in whole numbers: if the short words give 1000, the long
    // word must give 900 or more.
    EXPECT_GE(oneWord * 10, inWords * 9) << "letters of the long word are not drawn";
    h.director().textureCache().setCodec(nullptr);
}

TEST_F(StoryViewTest, ATitleWiderThanItsButtonIsShownSmallerWithinItAndAShortOneAtFullSize) {
    for (fw::Label* title : {view->leftTitleLabel, view->rightTitleLabel}) EXPECT_EQ(title->getScaleX(), 1.f);
    // Story 3 is not in the pair on show, so its label takes the new title when the next pair
    // comes up.
    view->stories[3].title = "A title far too long for its little button";
    tapAndSettle(kTitleNext);
    fw::Label* wide = view->leftTitleLabel;
    ASSERT_EQ(wide->getString(), view->stories[3].title);
    EXPECT_LT(wide->getScaleX(), 1.f);
    EXPECT_EQ(wide->getScaleY(), wide->getScaleX());
    // The bounding box includes the scale, so a title that is too wide is shrunk just enough to
    // fill the allowed width, not further.
    EXPECT_NEAR(wide->getBoundingBox().size.width, story::kTitleTextWidth, 1.f);
    EXPECT_EQ(view->rightTitleLabel->getScaleX(), 1.f);
    tapAndSettle(kTitlePrev);
    // The same label now shows story 1 again, and the scale from the long title must not stay on
    // it.
    EXPECT_EQ(view->leftTitleLabel->getScaleX(), 1.f);
}

// ---- reading story files ------------------------------------------------------------

std::string storyFile(const std::string& entries) {
    // Puts the entries into the smallest complete plist. Nothing is escaped here or in the two
    // helpers below, so a value with & or < in it would break the XML.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict>" + entries + "</dict></plist>";
}
std::string storyEntry(int n, const std::string& body) {
    return "<key>Story" + std::to_string(n) + "</key><dict>" + body + "</dict>";
}
std::string text(const std::string& key, const std::string& value) {
    return "<key>" + key + "</key><string>" + value + "</string>";
}

using Stories = std::array<StoryView::StoryText, story::kStoryCapacity>;

TEST(StoryFileTest, MissingPageKeysReadAsEmptyPages) {
    Stories stories{};
    // Page2 is left out between two pages that exist: page 3 must keep its own place and not move
    // up into the gap.
    StoryView::readStories(fw::plist::parse(storyFile(storyEntry(1, text("Title", "Short") + text("Page1", "One") +
                                                                      text("Page3", "Three")))),
                           stories);
    EXPECT_EQ(stories[1].title, "Short");
    EXPECT_EQ(stories[1].pages[0], "One");
    EXPECT_EQ(stories[1].pages[1], "");
    EXPECT_EQ(stories[1].pages[2], "Three");
    EXPECT_EQ(stories[1].pages[4], "");
}

TEST(StoryFileTest, AMissingStoryEntryIsSkippedAndTheOthersKeepTheirNumbers) {
    Stories stories{};
    // Three root entries, but no "Story2": stories 1 and 3 are read, story 2 stays empty.
    std::string entries = storyEntry(1, text("Title", "A")) + storyEntry(3, text("Title", "C")) +
                          "<key>Notes</key><string>not a story</string>";
    StoryView::readStories(fw::plist::parse(storyFile(entries)), stories);
    EXPECT_EQ(stories[1].title, "A");
    EXPECT_EQ(stories[2].title, "");
    // The number in the key decides the place, not the order in the file: the second entry read
    // lands in stories[3].
    EXPECT_EQ(stories[3].title, "C");
}

TEST(StoryFileTest, AFileWithMoreStoriesThanTheArraysHoldIsReadUpToTheirEnd) {
    Stories stories{};
    std::string entries;
    // The count must stay above story::kStoryCapacity, or nothing would be left over to be
    // refused.
    for (int n = 1; n <= 150; ++n) entries += storyEntry(n, text("Title", "T" + std::to_string(n)));
    StoryView::readStories(fw::plist::parse(storyFile(entries)), stories);
    EXPECT_EQ(stories[1].title, "T1");
    // The index is the story number, so the last one that fits is capacity - 1, and place 0 stays
    // empty.
    EXPECT_EQ(stories[story::kStoryCapacity - 1].title, "T" + std::to_string(story::kStoryCapacity - 1));
    EXPECT_EQ(stories[0].title, "");
}

struct BrokenFile {
    const char* name;
    std::string xml;
};

TEST(StoryFileTest, ABrokenOrStrangeFileLeavesTheStoriesEmptyWithoutACrash) {
    // The cut at 80 characters falls inside the closing tag of the Story1 key, after "</ke", so
    // the XML ends before any story has begun.
    const BrokenFile cases[] = {
        {"not XML", "this is not a story book"},
        {"cut off", storyFile(storyEntry(1, text("Title", "A"))).substr(0, 80)},
        {"an array at the root", "<plist version=\"1.0\"><array><string>x</string></array></plist>"},
        {"a story that is a string", storyFile("<key>Story1</key><string>once upon a time</string>")},
    };
    for (const BrokenFile& c : cases) {
        SCOPED_TRACE(c.name);
        Stories stories{};
        StoryView::readStories(fw::plist::parse(c.xml), stories);
        for (const auto& s : stories) {
            EXPECT_EQ(s.title, "");
            EXPECT_EQ(s.pages[0], "");
        }
    }
}

// Broken data costs no time and says so: a huge text is cut, a number or a dictionary
// where a text belongs stays empty, a story that is no dictionary or a file nested far too
// deep is skipped; the other stories read as they are.
TEST(StoryFileTest, TextsBeyondSaneLimitsAreCutOrSkippedWithAWarning) {
    struct Case {
        const char* name;
        std::string entries;
        // A piece of the log line that must appear; the rest of the wording is free to change.
        const char* warning;
    };
    // Opens 200 dictionaries inside each other, puts one string in the innermost and closes them
    // all. The XML is well formed, so only its depth can be the reason for skipping it.
    std::string deep;
    for (int i = 0; i < 200; ++i) deep += "<dict><key>k</key>";
    deep += "<string>x</string>";
    for (int i = 0; i < 200; ++i) deep += "</dict>";
    const Case cases[] = {
        {"a 10 MB page", storyEntry(1, text("Title", "A") + text("Page1", std::string(10'000'000, 'w'))),
         "longer than"},
        {"an integer title", storyEntry(1, "<key>Title</key><integer>7</integer>" + text("Page1", "One")),
         "not a string"},
        {"a story that is an integer", storyEntry(1, text("Title", "A")) + "<key>Story2</key><integer>3</integer>",
         "not a dictionary"},
        {"nested 200 deep", storyEntry(1, text("Title", "A")) + "<key>Story2</key>" + deep, "deeper than"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case has its own runner, so a warning logged for one cannot satisfy the check of
        // another.
        fw::GameRunner h;
        Stories stories{};
        StoryView::readStories(fw::plist::parse(storyFile(c.entries), "Story.plist"), stories);
        for (const auto& s : stories) {
            // The limit is counted in bytes, not characters, and holds for every title and page
            // whatever the case.
            EXPECT_LE(s.title.size(), 4096u);
            for (const auto& page : s.pages) EXPECT_LE(page.size(), 4096u);
        }
        // Only the integer title ends up empty. In the other cases story 1 must keep its title
        // although its page, or the entry after it, is broken.
        EXPECT_EQ(stories[1].title, std::string(c.name) == "an integer title" ? "" : "A");
        bool warned = false;
        for (const auto& e : h.eventsOf("log")) warned = warned || e.get("text").find(c.warning) != std::string::npos;
        EXPECT_TRUE(warned);
    }
    // The accented letter takes two bytes, number 4096 and 4097, so a cut at exactly 4096 would
    // keep half of it. The text must end at 4095 instead.
    Stories stories{};
    StoryView::readStories(fw::plist::parse(storyFile(storyEntry(
                               1, text("Page1", std::string(4095, 'a') + "\xC3\xA9" + std::string(100, 'b'))))),
                           stories);
    EXPECT_EQ(stories[1].pages[0], std::string(4095, 'a')) << "cut before a character, not inside it";
}

}  // namespace
