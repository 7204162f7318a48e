// The postcard to Santa: the panels of kinds and thumbnails, the video locks, the pictures
// on the card, the text pop-up with its two fields, and the celebration once everything is
// done.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backends/sdl/SdlImageCodec.h"
#include "backends/sdl/SdlText.h"
#include "engine/core/RenderTexture.h"
#include "engine/input/TextInput.h"
#include "engine/render/TextureCache.h"
#include "engine/text/Font.h"
#include "engine/text/Label.h"
#include "game/activities/gifts/InvitationLayout.h"
#include "game/activities/gifts/InvitationView.h"
#include "hosts/desktop/DesktopHost.h"
#include "tests/game/activities/decorating/PhotoCodec.h"
#include "tests/game/activities/gifts/TextInk.h"
#include "tests/support/ActivityTest.h"

namespace {

// Index 0 is filler so that kinds 1 to 4 index the table directly; chooseKind(0) has no button to
// press.
const fw::Vec2 kKindButtons[] = {{}, {71, 574}, {70, 457}, {69, 341}, {71, 203}};
// These are the same points as the buttons of kinds 2, 3 and 4, because the two panels take turns
// at the same place. What a tap here does depends on which panel stands there, so a test has to
// wait out the swap first.
const fw::Vec2 kThumbRows[] = {{70, 457}, {69, 341}, {71, 203}};  // top, middle, bottom
const fw::Vec2 kSubClose{139, 643};
const fw::Vec2 kNext{65, 120};
const fw::Vec2 kPrev{67, 645};
const fw::Vec2 kNameLine{750, 384};
const fw::Vec2 kMessageLine{840, 294};
const fw::Vec2 kPopupClose{845, 623};
// Where the name field stands while the pop-up is at rest. With the pop-up lifted for the message
// the box is at y 680 instead.
const fw::Vec2 kNameField{483, 480};
const fw::Vec2 kMessageField{543, 268};
const fw::Vec2 kNowhere{600, 60};

// The tests drive the view through taps on fixed points, let time pass with wait and step, and
// then read the view's members and the events recorded by h. The helpers leave the scene settled:
// chooseKind ends with the thumbnail panel in place, closeKinds with the kind panel, openPopup
// with the pop-up open. Each chooseKind therefore needs a closeKinds before the next kind can be
// chosen.
class InvitationTest : public fwtest::ActivityTest<InvitationView> {
protected:
    InvitationTest() : ActivityTest(10) { h.step(); }

    // The swap lasts one second and the moving panels ignore touches, so 1.1 seconds lets the next
    // tap land. A kind opens on page 0.
    void chooseKind(int kind) {
        h.tap(kKindButtons[kind]);
        h.wait(1.1);
    }
    void closeKinds() {
        h.tap(kSubClose);
        h.wait(1.1);
    }
    // Thumbnail k of the page shown (1-based over all pages).
    void tapThumb(int k) {
        // Thumbnail 4 gives (4 - 1) % 3 = 0, the top row, and 6 gives 2, the bottom row. Just the
        // row is tapped, so without turnTo first this hits whatever thumbnail the current page has
        // there.
        h.tap(kThumbRows[(k - 1) % 3]);
        h.wait(0.7);
    }
    void turnTo(int page) {
        // Turns forward only and returns at once if the page is already reached or passed. A page
        // beyond the last, such as 2 for kind 4, would loop forever, because slotPage stops rising
        // there.
        while (view->rules.slotPage < page) {
            h.tap(kNext);
            h.wait(0.7);
        }
    }
    void openPopup() {
        h.tap(kNameLine);
        h.wait(0.6);
    }
    // Gives the field the keyboard, types and confirms with enter. Nothing is erased first, so a
    // test that writes to a field twice has to deal with the text already in it.
    void write(fw::Vec2 field, const std::string& text) {
        h.tap(field);
        if (!text.empty()) fw::TextInput::instance().type(text);
        fw::TextInput::instance().enter();
        h.step();
    }
    // Every kind gets one picture: the first of each.
    void useEveryKind() {
        // The first thumbnail has an odd number and so no lock, which means no video comes between
        // the tap and the card. One round takes 1.1 + 0.7 + 1.1 = 2.9 seconds, the four kinds
        // 11.6.
        for (int kind = 1; kind <= 4; ++kind) {
            chooseKind(kind);
            tapThumb(1);
            closeKinds();
        }
    }
    // Counts the videos asked of the host since the trace was last cleared, whether or not a
    // reward followed.
    size_t videos() const { return h.eventsWith("host", "method", "ApplovinInterstitial").size(); }
    std::string onCard(int kind) const { return view->cardPictures[kind]->getTextureName(); }
};

TEST_F(InvitationTest, StartsWithTheFirstPictureOfEveryKindAndTheSecondPanelAway) {
    EXPECT_EQ(onCard(1), "border_1.png");
    EXPECT_EQ(onCard(2), "text_1.png");
    EXPECT_EQ(onCard(3), "char_1.png");
    EXPECT_EQ(onCard(4), "clipart_1.png");
    EXPECT_EQ(view->nameLabel->getString(), "Tap To Add Text");
    EXPECT_EQ(view->messageLabel->getString(), "Tap To Add Text");
    // At x -500 a panel is parked out of view, at 0 it is in place. The pop-up is closed at scale
    // 0 and open at 1.
    EXPECT_EQ(view->thumbnailPanel->getPositionX(), -500.f);
    EXPECT_EQ(view->popupLayer->getScaleX(), 0.f);
    EXPECT_FALSE(view->kindChosen);
    h.wait(0.5);
    EXPECT_EQ(fwtest::effectCount(h, "1 Let us design a postcard and send it to Santa.mp3"), 1u);
}

TEST_F(InvitationTest, AKindSwapsThePanelsInOneSecondAndThumbnailsAnswerOnlyOnceInPlace) {
    h.tap(kKindButtons[3]);
    EXPECT_EQ(view->rules.currentCategory, 3);
    EXPECT_EQ(view->thumbnailPanelIcon->getTextureName(), "IV_Icon3.png");
    h.wait(0.5);
    h.tap(kKindButtons[1]);  // the first panel is still moving out
    EXPECT_EQ(view->rules.currentCategory, 3);
    // The same point is the button of kind 2 on the leaving panel. Had that panel taken the tap,
    // the thumbnails checked below would not be the ones of kind 3.
    h.tap(kThumbRows[0]);  // the second panel is still coming in
    EXPECT_EQ(onCard(3), "char_1.png");
    EXPECT_FALSE(view->rules.isUsed(3));
    // Together with the half second above this passes the one second of the swap.
    h.wait(0.6);
    EXPECT_EQ(view->thumbnailPanel->getPositionX(), 0.f);
    EXPECT_EQ(view->kindPanel->getPositionX(), -500.f);
    for (int k = 1; k <= 9; ++k)
        EXPECT_EQ(view->thumbnails[k]->getTextureName(), "thumbchar_" + std::to_string(k) + ".png");
    tapThumb(3);
    EXPECT_EQ(onCard(3), "char_3.png");
    EXPECT_TRUE(view->rules.isUsed(3));
    closeKinds();
    EXPECT_EQ(view->thumbnailPanel->getPositionX(), -500.f);
    EXPECT_EQ(view->kindPanel->getPositionX(), 0.f);
}

TEST_F(InvitationTest, KindsOneToThreeHaveThreePagesTheCliparts) {
    // lastPage counts from 0, so 2 means three pages of three thumbnails and 1 means two pages.
    struct Case {
        int kind, lastPage;
    };
    for (Case c : {Case{1, 2}, Case{2, 2}, Case{3, 2}, Case{4, 1}}) {
        SCOPED_TRACE(c.kind);
        chooseKind(c.kind);
        // Opacity 150 marks an arrow that leads nowhere. The arrow can still be tapped, so the
        // taps below check that the page really stays.
        EXPECT_EQ(view->pagePrevButton->getOpacity(), 150);
        h.tap(kPrev);
        h.wait(0.7);
        EXPECT_EQ(view->rules.slotPage, 0) << "page back on page 0 does nothing";
        turnTo(c.lastPage);
        EXPECT_EQ(view->pageNextButton->getOpacity(), 150);
        h.tap(kNext);
        h.wait(0.7);
        EXPECT_EQ(view->rules.slotPage, c.lastPage) << "page forward on the last page does nothing";
        // Page p holds thumbnails 3p + 1 to 3p + 3. For the cliparts, ending on page 1, thumbnails
        // 4 to 6 have scale 1 and the other six are shrunk to 0.
        for (int k = 1; k <= 9; ++k)
            EXPECT_FLOAT_EQ(view->thumbnails[k]->getScaleX(), view->rules.isOnPage(k, c.lastPage) ? 1.f : 0.f) << k;
        closeKinds();
    }
}

// Two page presses within the 0.3 s page change: once it settles, exactly the thumbnails
// of the page the panel says it shows are drawn, and the top one is what a touch takes.
TEST_F(InvitationTest, TwoPagePressesCloseTogetherLeaveOnePageOfThumbnails) {
    struct Case {
        int fromPage;
        fw::Vec2 first, second;
        int page;
    };
    // The two presses cancel out, so the page expected at the end is the one started from. Page 0
    // can only go forward first; page 1 is tried in both directions.
    const Case cases[] = {{0, kNext, kPrev, 0}, {1, kNext, kPrev, 1}, {1, kPrev, kNext, 1}};
    for (const Case& c : cases) {
        // At 60 frames a second the page change lasts 18 frames, so the second press falls near
        // its start, in its middle and near its end.
        for (int gapFrames : {3, 9, 15}) {
            SCOPED_TRACE(std::to_string(c.fromPage) + " after " + std::to_string(gapFrames) + " frames");
            chooseKind(1);
            turnTo(c.fromPage);
            h.tap(c.first);
            h.step(gapFrames - 2);
            h.tap(c.second);
            h.wait(1);
            ASSERT_EQ(view->rules.slotPage, c.page);
            std::vector<int> drawn, onPage;
            for (int k = 1; k <= 9; ++k) {
                // A thumbnail counts as drawn only when it is both visible and larger than 0,
                // since pages are hidden by shrinking their thumbnails.
                if (view->thumbnails[k]->isVisible() && view->thumbnails[k]->getScaleX() > 0) drawn.push_back(k);
                if (view->rules.isOnPage(k, c.page)) onPage.push_back(k);
            }
            EXPECT_EQ(drawn, onPage);
            tapThumb(1);
            // On page 1 the top row is thumbnail 4. It is locked for this kind, yet the touch
            // still makes it the selected slot, so the check works for locked and free thumbnails
            // alike.
            EXPECT_EQ(view->rules.selectedSlot, 3 * c.page + 1);
            closeKinds();
        }
    }
}

TEST_F(InvitationTest, EvenThumbnailsAreLockedButBorderEightAndAVideoUnlocksTheOneTouchedLast) {
    chooseKind(1);
    for (int k = 1; k <= 9; ++k) EXPECT_EQ(view->thumbnailLocks[k]->isVisible(), k % 2 == 0 && k != 8) << k;
    turnTo(1);
    tapThumb(4);  // locked: a video, nothing applied
    EXPECT_EQ(videos(), 1u);
    EXPECT_EQ(onCard(1), "border_1.png");
    EXPECT_FALSE(view->rules.isUsed(1));
    tapThumb(6);  // another locked one, touched last
    EXPECT_EQ(videos(), 2u);
    // One reward after two videos: it goes to slot 6, the last one touched, and slot 4 stays
    // locked.
    h.reward();
    h.step();
    EXPECT_FALSE(view->thumbnailLocks[6]->isVisible());
    EXPECT_TRUE(view->thumbnailLocks[4]->isVisible());
    EXPECT_EQ(onCard(1), "border_1.png") << "the player taps it again";
    tapThumb(6);
    EXPECT_EQ(onCard(1), "border_6.png");
    // Still unlocked after another kind, and that kind's sixth is not.
    closeKinds();
    // Locks are kept per kind, and the nine lock sprites are shared by all kinds, so changing the
    // kind has to refresh them both ways.
    chooseKind(2);
    EXPECT_TRUE(view->thumbnailLocks[6]->isVisible());
    closeKinds();
    chooseKind(1);
    EXPECT_FALSE(view->thumbnailLocks[6]->isVisible());
    // Only border 8 is free: every even clipart slot carries its lock, the blank eighth too.
    closeKinds();
    chooseKind(4);
    for (int k = 1; k <= 9; ++k) EXPECT_EQ(view->thumbnailLocks[k]->isVisible(), k % 2 == 0) << k;
}

TEST_F(InvitationTest, AVideoThatEndsAfterAKindChangeUnlocksThatItemInTheKindShownThen) {
    chooseKind(2);
    tapThumb(2);
    closeKinds();
    chooseKind(3);
    // The reward arrives after the panel has moved from kind 2 to kind 3. The item number still
    // comes from the earlier touch and the kind from the panel now shown, so entry [3][2] is set
    // and [2][2] is not.
    h.reward();
    h.step();
    EXPECT_EQ(view->rules.unlockedItems[3][2], 1);
    EXPECT_EQ(view->rules.unlockedItems[2][2], 0);
    EXPECT_FALSE(view->thumbnailLocks[2]->isVisible());
}

TEST_F(InvitationTest, ThumbnailsOfTheOtherPagesTakeNoTouchEvenOnTheirCentre) {
    chooseKind(2);
    tapThumb(1);  // thumbnails 4 and 7 stand shrunk at the same point
    // Thumbnail 4 is locked and would have started a video. Thumbnail 7 is odd and would not, so
    // the selected slot is checked as well.
    EXPECT_EQ(videos(), 0u);
    EXPECT_EQ(view->rules.selectedSlot, 1);
    EXPECT_EQ(onCard(2), "text_1.png");
}

TEST_F(InvitationTest, PraiseIsDrawnFromFourToEightAndOnlyFourAndFiveSpeak) {
    struct Case {
        int step;
        const char* line;  // null: only stops the line playing
    };
    for (Case c : {Case{1, "popup_open.mp3"}, Case{2, "popup_close.mp3"}, Case{4, "Looks good!.mp3"},
                   Case{5, "Wow! Looks Nice!.mp3"}, Case{6, nullptr}, Case{7, nullptr}, Case{8, nullptr}}) {
        // The step is set by hand and the line asked for directly, which avoids depending on the
        // random draw. Clearing the trace first leaves just the sounds of this one call to be
        // counted.
        h.clearTrace();
        view->voiceStep = c.step;
        view->sayVoiceStep();
        auto played = h.eventsOf("effect");
        if (c.line) {
            ASSERT_EQ(played.size(), 1u) << c.step;
            EXPECT_EQ(played[0].get("file"), c.line);
        } else {
            EXPECT_TRUE(played.empty()) << c.step;
        }
    }
    chooseKind(1);
    // Slot 1 is free, so each tap applies a picture and draws a new step. Twenty draws check the
    // bounds of the range, not that each value in it turns up.
    for (int i = 0; i < 20; ++i) {
        tapThumb(1);
        EXPECT_GE(view->voiceStep, 4);
        EXPECT_LE(view->voiceStep, 8);
    }
}

TEST_F(InvitationTest, TheFieldsCountCharactersAndTheCardShowsWhatWasWritten) {
    openPopup();
    // Fifteen two-byte letters: fourteen fit.
    write(kNameField, "ééééééééééééééé");
    // Fourteen of these letters take 28 bytes; a limit counted in bytes would have stopped after
    // seven.
    EXPECT_EQ(view->nameText, "éééééééééééééé");
    EXPECT_EQ(view->nameLabel->getString(), "éééééééééééééé");
    EXPECT_TRUE(view->nameEntered);
    // Fifty-three characters are typed and the last three are dropped.
    std::string fifty(50, 'a'), longer = fifty + "bcd";
    write(kMessageField, longer);
    EXPECT_EQ(view->messageText, fifty);
    EXPECT_TRUE(view->messageEntered);
    // Erasing brings the line back, but what was written once still counts.
    h.tap(kNameField);
    // Exactly the fourteen letters the field holds, which leaves it empty for the typing further
    // down.
    fw::TextInput::instance().erase(14);
    fw::TextInput::instance().enter();
    h.step();
    EXPECT_EQ(view->nameLabel->getString(), "Tap To Add Text");
    EXPECT_TRUE(view->nameEntered);
    // Backspace takes a whole character.
    h.tap(kNameField);
    fw::TextInput::instance().type("Noël");
    // The l and the ë go. Removing two bytes instead would have left a broken piece of the ë
    // behind.
    fw::TextInput::instance().erase(2);
    fw::TextInput::instance().enter();
    h.step();
    EXPECT_EQ(view->nameText, "No");
}

TEST_F(InvitationTest, TheLimitsAndBackspaceCountWhatAChildSeesAsOneCharacter) {
    openPopup();
    // Two regional indicators, eight bytes, shown as one flag.
    const std::string flag = "\U0001F1EB\U0001F1F7";
    // Three emoji held together by two zero-width joiners: five code points and 18 bytes, but one
    // character to the reader.
    const std::string family = "\U0001F468\u200D\U0001F469\u200D\U0001F467";
    std::string fifteenFlags, fourteenFlags;
    for (int i = 0; i < 15; ++i) fifteenFlags += flag;
    for (int i = 0; i < 14; ++i) fourteenFlags += flag;
    write(kNameField, fifteenFlags);
    EXPECT_EQ(view->nameText, fourteenFlags);
    std::string fifty;
    // Each round adds two visible characters, an e with a combining accent and a family, so 25
    // rounds make exactly 50. That is 25 * (3 + 18) = 525 bytes, and the x typed after them is the
    // 51st character.
    for (int i = 0; i < 25; ++i) fifty += "e\u0301" + family;
    write(kMessageField, fifty + "x");
    EXPECT_EQ(view->messageText, fifty);
    // One backspace a character: a joined family, a letter with its accent, a flag.
    h.tap(kMessageField);
    fw::TextInput::instance().erase(2);
    fw::TextInput::instance().enter();
    h.step();
    // The two characters erased are the last family, 18 bytes, and the accented e before it, 3
    // bytes, which leaves 504 of the 525.
    EXPECT_EQ(view->messageText, fifty.substr(0, fifty.size() - (family.size() + 3)));
    h.tap(kNameField);
    // Fourteen flags were kept, so one is left.
    fw::TextInput::instance().erase(13);
    fw::TextInput::instance().enter();
    h.step();
    EXPECT_EQ(view->nameText, flag);
}

// The message field lifts the pop-up while it has the keyboard, so the name box stands 200
// higher; one tap on it there gives the name the keyboard.
TEST_F(InvitationTest, OneTapOnTheRaisedNameBoxMovesTheKeyboardFromTheMessage) {
    openPopup();
    h.tap(kMessageField);
    fw::TextInput::instance().type("Dear Santa");
    h.step();
    ASSERT_EQ(fw::TextInput::instance().attached(), view->messageField);
    // The tap goes to y 680, where the box stands while the pop-up is lifted. Losing the keyboard
    // makes the message field lower the pop-up and hand its text to the card within this same tap.
    h.tap(kNameField + fw::Vec2{0, 200});
    EXPECT_EQ(fw::TextInput::instance().attached(), view->nameField);
    EXPECT_EQ(view->nameField->getPositionY(), kNameField.y) << "the pop-up came down";
    EXPECT_EQ(view->messageLabel->getString(), "Dear Santa") << "the message went onto the card";
    fw::TextInput::instance().type("Lea");
    fw::TextInput::instance().enter();
    h.step();
    EXPECT_EQ(view->nameLabel->getString(), "Lea");
}

// A word wider than its line breaks inside the word: in the field while it is typed and on
// the card, every letter is drawn (as much ink as the same letters in short words).
TEST_F(InvitationTest, AWordWiderThanItsLineIsDrawnWholeInTheFieldAndOnTheCard) {
    // The game's own text renderer and pictures, as its runs draw them.
    installSdlText();
    fw::SdlImageCodec pictures;
    h.director().textureCache().setCodec(&pictures);
    const std::string word = "Merrychristmasandahappynewyeartoyouandyourreindeer";
    ASSERT_EQ(word.size(), 50u);
    std::string spaced;
    // Puts a space after each ten letters except the last ten, giving five short words that wrap
    // without being broken.
    for (size_t i = 0; i < word.size(); i += 10) spaced += word.substr(i, 10) + (i + 10 < word.size() ? " " : "");
    openPopup();
    struct Drawn {
        size_t field, card;
    };
    auto typeAndMeasure = [this](const std::string& text) {
        h.tap(kMessageField);
        // Sixty is more than the fifty characters the field can hold, so it is empty whatever the
        // previous call typed.
        fw::TextInput::instance().erase(60);
        fw::TextInput::instance().type(text);
        h.step();
        Drawn d{};
        // Measured before enter, while the field still has the keyboard and shows the text being
        // typed.
        d.field = fwtest::inkOf(view, view->messageField->getTextRenderer());
        fw::TextInput::instance().enter();
        h.step();
        view->popupLayer->setVisible(false);  // the card as it shows once the pop-up is closed
        d.card = fwtest::inkOf(view, view->messageLabel);
        view->popupLayer->setVisible(true);
        return d;
    };
    const Drawn inWords = typeAndMeasure(spaced);
    // The unbroken word has to be measured last: the checks of messageText and of the lines below
    // read what this call left in the field and on the card.
    const Drawn oneWord = typeAndMeasure(word);
    EXPECT_EQ(view->messageText, word);
    EXPECT_GT(inWords.field, 0u);
    EXPECT_GT(inWords.card, 0u);
    // Nine tenths of the ink is enough, since breaking the text elsewhere shifts the letters a
    // little. The products keep the comparison in whole numbers: 1000 pixels in words ask for at
    // least 900 here.
    EXPECT_GE(oneWord.field * 10, inWords.field * 9) << "the field cut the word";
    EXPECT_GE(oneWord.card * 10, inWords.card * 9) << "the card cut the word";
    for (const fw::Label* label : {view->messageField->getTextRenderer(), view->messageLabel}) {
        EXPECT_GT(label->getLines().size(), 1u);
        std::string rejoined;
        // The lines are joined with nothing between them, so a hyphen added at a break would fail
        // the check just as a lost letter would.
        for (const std::string& line : label->getLines()) rejoined += line;
        EXPECT_EQ(rejoined, word) << "a letter fell out of the lines";
    }
    // The codec is a local of this test and is destroyed before the fixture, so the cache must not
    // keep pointing at it.
    h.director().textureCache().setCodec(nullptr);
}

TEST_F(InvitationTest, ClosingThePopupWithoutTypingWritesNothing) {
    openPopup();
    // The field gets the keyboard but no text, and is still attached when the pop-up closes.
    // Losing the keyboard alone must not count as having written.
    h.tap(kNameField);
    h.step();
    h.tap(kPopupClose);
    h.wait(0.6);
    EXPECT_EQ(view->popupLayer->getScaleX(), 0.f);
    EXPECT_FALSE(view->nameEntered);
    EXPECT_FALSE(view->messageEntered);
    EXPECT_EQ(view->nameLabel->getString(), "Tap To Add Text");
    EXPECT_EQ(fwtest::effectCount(h, "popup_open.mp3"), 1u);
    EXPECT_EQ(fwtest::effectCount(h, "popup_close.mp3"), 1u);
}

TEST_F(InvitationTest, OnlyTheMessageFieldLiftsThePopupWhileItHasTheKeyboard) {
    openPopup();
    auto clicks = [this] { return h.eventsWith("log", "text", "Clicked").size(); };
    const float backgroundY = view->popupBackground->getPositionY();
    const float nameY = view->nameField->getPositionY();
    h.tap(kNameField);
    h.step();
    EXPECT_EQ(clicks(), 1u) << "each field logs its attach";
    EXPECT_EQ(view->popupBackground->getPositionY(), backgroundY);
    // Two rounds show that the lift does not add up: starting from a wrong resting height, the
    // second round would miss backgroundY + 200. The name field's click is already counted, so the
    // rounds expect 2 and then 3.
    for (int round = 0; round < 2; ++round) {
        h.tap(kMessageField);
        h.step();
        EXPECT_EQ(clicks(), 2u + round);
        EXPECT_EQ(view->popupBackground->getPositionY(), backgroundY + 200);
        EXPECT_EQ(view->nameField->getPositionY(), nameY + 200);
        fw::TextInput::instance().enter();
        h.step();
        EXPECT_EQ(view->popupBackground->getPositionY(), backgroundY);
        EXPECT_EQ(view->messageField->getPositionY(), 268.f);
    }
}

TEST_F(InvitationTest, WhereNoKeyboardCoversTheScreenThePopupStaysWhereItIs) {
    // The host is replaced before any field gets the keyboard, so the field asks this one whether
    // to lift the pop-up.
    h.setHost(std::make_unique<fw::DesktopHost>());
    openPopup();
    const float backgroundY = view->popupBackground->getPositionY();
    const float closeY = view->popupCloseButton->getPositionY();
    h.tap(kMessageField);
    h.step();
    // Without this check, a tap that missed the field would also leave the pop-up unmoved and the
    // test would pass for the wrong reason.
    ASSERT_TRUE(view->messageField->isAttachedWithIME());
    EXPECT_EQ(view->popupBackground->getPositionY(), backgroundY);
    EXPECT_EQ(view->popupCloseButton->getPositionY(), closeY);
    EXPECT_EQ(view->nameField->getPositionY(), 480.f);
    EXPECT_EQ(view->messageField->getPositionY(), 268.f);
    fw::TextInput::instance().type("Dear Santa");
    fw::TextInput::instance().enter();
    h.step();
    EXPECT_EQ(view->messageField->getPositionY(), 268.f);
    EXPECT_EQ(view->messageText, "Dear Santa");
}

TEST_F(InvitationTest, ThePopupClosesOnlyWhenFullyOpenAndALineRestartsTheOpening) {
    h.tap(kNameLine);
    h.wait(0.2);
    h.tap(kPopupClose);  // still opening: the close button does not answer
    h.wait(0.1);
    // The one click is that of the name line; the tap on the close button added none.
    EXPECT_EQ(fwtest::effectCount(h, "button.mp3"), 1u);
    h.tap(kMessageLine);  // either line opens the same pop-up again
    h.wait(0.6);
    EXPECT_EQ(view->popupLayer->getScaleX(), 1.f);
    EXPECT_EQ(fwtest::effectCount(h, "button.mp3"), 2u);
    h.tap(kPopupClose);
    h.wait(0.6);
    EXPECT_EQ(view->popupLayer->getScaleX(), 0.f);
}

// The two orders in which the conditions of the celebration can be met. Whichever part comes last
// has to trigger it, so both are run.
struct Order {
    const char* name;
    bool textsFirst;
};

class InvitationOrderTest : public InvitationTest, public ::testing::WithParamInterface<Order> {};

TEST_P(InvitationOrderTest, CelebratesOnceWhenEveryKindIsUsedAndBothTextsAreWritten) {
    auto writeTexts = [this] {
        openPopup();
        write(kNameField, "Léa");
        write(kMessageField, "Joyeux Noël");
        h.tap(kPopupClose);
        h.wait(0.6);
    };
    if (GetParam().textsFirst) {
        writeTexts();
        // One half alone is not enough. The check sits between the halves, so a celebration that
        // came too early cannot pass as one caused by the second.
        EXPECT_FALSE(view->celebrated);
        useEveryKind();
    } else {
        useEveryKind();
        EXPECT_FALSE(view->celebrated);
        writeTexts();
    }
    EXPECT_TRUE(view->celebrated);
    h.wait(1.5);
    EXPECT_TRUE(fwtest::celebrationShown(h));
    EXPECT_EQ(fwtest::effectCount(h, "success_particle_1.mp3"), 1u);
    // All conditions hold again after this second round, so the count staying at 1 shows that the
    // celebration is remembered and not worked out afresh.
    useEveryKind();
    h.tap(kNowhere);
    h.wait(1);
    EXPECT_EQ(fwtest::effectCount(h, "success_particle_1.mp3"), 1u) << "once per visit";
}

// The generator turns each name into the end of a test name, so it may contain only letters,
// digits and underscores and must be unique.
INSTANTIATE_TEST_SUITE_P(Orders, InvitationOrderTest,
                         ::testing::Values(Order{"TextsFirst", true}, Order{"PicturesFirst", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(InvitationTest, TheCelebrationNeedsBothTexts) {
    useEveryKind();
    openPopup();
    write(kNameField, "Léa");
    h.tap(kPopupClose);
    h.wait(0.6);
    // One more touch on an empty spot, so that a celebration waiting for the next touch would show
    // itself too.
    h.tap(kNowhere);
    EXPECT_FALSE(view->celebrated) << "no message yet";
}

// The postcard drawn as the player sees it and as the photo keeps it, with SDL_ttf drawing.
class InvitationLettersTest : public InvitationTest {
protected:
    InvitationLettersTest() {
        installSdlText();
        h.director().textureCache().setCodec(&codec);
    }
    // Members are destroyed after this body has run, so waiting here keeps codec alive until the
    // pending photo saves are done with it.
    ~InvitationLettersTest() override { fw::RenderTexture::waitForSaves(); }

    // Goes through the view's own saving path, so the picture is what a saved photo would hold,
    // and takes the one the codec received last.
    fw::Image photo() {
        view->capturePhotoToSave();
        h.step(2);
        return codec.last;
    }
    // Pixels that differ between two pictures of the same size within world columns
    // [x0, x1) and rows [y0, y1) (y up).
    static int differing(const fw::Image& a, const fw::Image& b, float x0, float x1, float y0, float y1) {
        int n = 0;
        // Image rows count downwards while world y counts upwards, so y from 200 up to 230 becomes
        // rows 538 to 567. The bounds are clamped to the 1024 by 768 picture.
        for (int row = std::max(0, 768 - static_cast<int>(y1)); row < std::min(768, 768 - static_cast<int>(y0)); ++row)
            for (int x = std::max(0, static_cast<int>(x0)); x < std::min(1024, static_cast<int>(x1)); ++x) {
                const uint8_t *p = a.pixel(x, row), *q = b.pixel(x, row);
                // The comparison applies to the sum of the three channel differences and adds 0 or
                // 1. A pixel off by 20 in each channel sums to 60 and does not count; 61 does.
                // This keeps slight colour noise out.
                n += std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]) > 60;
            }
        return n;
    }
    // Ink of `label` in the photo within its columns [from, to) counted from its left edge:
    // the photo against one with the label hidden.
    int inkInPhoto(fw::Label* label, float from, float to) {
        fw::Image with = photo();
        label->setVisible(false);
        fw::Image without = photo();
        label->setVisible(true);
        // The box is used as world coordinates without conversion, which suits the labels on the
        // card. The text inside a field needs convertToWorldSpace first, as the test below does.
        fw::Rect box = label->getBoundingBox();
        return differing(with, without, box.minX() + from, box.minX() + to, box.minY(), box.maxY());
    }

    fwtest::KeepingCodec codec;
};

TEST_F(InvitationLettersTest, EveryTypedLetterIsDrawnInTheFieldOnTheCardAndInThePhoto) {
    openPopup();
    h.tap(kNameField);
    fw::TextInput::instance().type("Zoé Noël Łucj");
    // In the field: Ł has ink between "Noël " and "ucj".
    fw::Font fieldFont = fw::Font::get(invitation::kCardFont, invitation::kFieldFontSize);
    // The width of the text before the Ł gives its left edge, and its own width the right one, so
    // a missing glyph cannot be hidden by the ink of its neighbours.
    const float fieldBefore = fieldFont.width("Zoé Noël "), fieldLetter = fieldFont.width("Ł");
    fw::Label* fieldText = view->nameField->getTextRenderer();
    ASSERT_TRUE(fieldText->isShowingText());
    fw::TextInput::instance().enter();
    h.step();
    write(kMessageField, "Привет, Ωμέγα!");
    h.tap(kPopupClose);
    h.wait(0.6);
    ASSERT_EQ(view->nameLabel->getString(), "Zoé Noël Łucj");
    fw::Font cardFont = fw::Font::get(invitation::kCardFont, invitation::kCardFontSize);
    const float before = cardFont.width("Zoé Noël "), letter = cardFont.width("Ł");
    // The column range below is cut by a pixel on both sides; a letter without width would leave
    // it empty and say nothing about the drawing.
    ASSERT_GT(letter, 5);
    EXPECT_GT(inkInPhoto(view->nameLabel, before + 1, before + letter - 1), 25) << "Ł is missing from the photo";
    EXPECT_GT(inkInPhoto(view->nameLabel, 0, before), 150);
    EXPECT_GT(inkInPhoto(view->messageLabel, 0, invitation::kMessageBox.width), 300)
        << "the Cyrillic and Greek message is missing from the photo";
    // The field, drawn as shown in the open pop-up.
    openPopup();
    // The photo shows the pop-up while it is open, so the same comparison with the text hidden
    // works for the field.
    fw::Image field = photo();
    fieldText->setVisible(false);
    fw::Image empty = photo();
    fieldText->setVisible(true);
    fw::Rect box = fieldText->getBoundingBox();
    // The text's box is relative to the field, so the field converts both corners.
    fw::Vec2 left = view->nameField->convertToWorldSpace({box.minX(), box.minY()});
    fw::Vec2 top = view->nameField->convertToWorldSpace({box.maxX(), box.maxY()});
    EXPECT_GT(differing(field, empty, left.x + fieldBefore + 2, left.x + fieldBefore + fieldLetter - 2, left.y, top.y),
              40)
        << "Ł is missing from the field";
}

TEST_F(InvitationLettersTest, EmojiShowInColourOnTheCardAndInThePhoto) {
    openPopup();
    write(kMessageField, "Ho ho 🎄🎅");
    h.tap(kPopupClose);
    h.wait(0.6);
    ASSERT_EQ(view->messageText, "Ho ho 🎄🎅");
    // The photo against one without the message: where they differ, the emoji's green and
    // red show (the card's own ink is blue).
    fw::Image with = photo();
    view->messageLabel->setVisible(false);
    fw::Image without = photo();
    view->messageLabel->setVisible(true);
    fw::Rect box = view->messageLabel->getBoundingBox();
    int green = 0, red = 0;
    for (int row = 768 - static_cast<int>(box.maxY()); row < 768 - static_cast<int>(box.minY()); ++row)
        for (int x = static_cast<int>(box.minX()); x < static_cast<int>(box.maxX()); ++x) {
            const uint8_t *p = with.pixel(x, row), *q = without.pixel(x, row);
            if (std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]) < 60) continue;
            // Green has to lead red by more than 40 and blue by more than 20: (40, 140, 60)
            // counts. Red has to lead by more than 80 and 60: (200, 40, 50) counts. A blue such as
            // (20, 40, 160) counts as neither.
            green += p[1] > p[0] + 40 && p[1] > p[2] + 20;
            red += p[0] > p[1] + 80 && p[0] > p[2] + 60;
        }
    EXPECT_GT(green, 30) << "the tree is not green in the photo";
    EXPECT_GT(red, 30) << "Santa is not red in the photo";
}

TEST_F(InvitationLettersTest, WhatNoFontDrawsIsRefusedAndDoesNotCountTowardTheLimit) {
    openPopup();
    write(kNameField, "🦖");  // not among the bundled emoji
    EXPECT_EQ(view->nameText, "");
    EXPECT_EQ(view->nameLabel->getString(), "Tap To Add Text") << "an emoji alone leaves the line asking";
    EXPECT_FALSE(view->nameEntered);
    // Both emoji are refused, then 14 of the 16 letters fit. Had the refused ones used up places,
    // only 12 letters would be left.
    write(kNameField, "🦖👍🏽" + std::string(16, 'a'));
    EXPECT_EQ(view->nameText, std::string(14, 'a'));
    // The joined family goes as a whole, with no single person or joiner left behind, while the
    // spaces on both sides stay. That is why two spaces remain.
    write(kMessageField, "Ho 👨‍👩‍👧 ho");
    EXPECT_EQ(view->messageText, "Ho  ho");
}

}  // namespace
