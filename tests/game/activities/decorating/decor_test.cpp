// Tree decorating: the scene as built, decorations placed where their category puts them,
// taken up and dragged, edited with the bar at the top, the lights, the category pages and
// the photo. The picker's own rules are tested with the picker.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/run/GameRunner.h"
#include "engine/core/Director.h"
#include "engine/core/RenderTexture.h"
#include "game/activities/decorating/DecorPickerLayout.h"
#include "game/activities/decorating/DecorView.h"
#include "game/shell/GameState.h"
#include "game/shell/HostActivity.h"
#include "hosts/recording/RecordingHost.h"
#include "tests/game/activities/decorating/PhotoCodec.h"
#include "tests/support/TraceReading.h"

namespace {

// Buttons are numbered from 1, so entry 0 is a filler. The points are in window coordinates with y
// growing upwards, which puts this row near the top of the 768 high window.
const fw::Vec2 kEditButtonAt[6] = {{}, {664, 721}, {724, 722}, {783, 722}, {838, 721}, {892, 722}};
constexpr int kBalls = 1, kCandies = 2, kCookies = 3, kGifts = 4, kLights = 6, kStars = 9;
const fw::Vec2 kBallSpot{410, 479};
// A point with neither a decoration nor a control on it, for touches that must take up nothing.
const fw::Vec2 kEmptySky{200, 700};
// The four rows of the slot column, top row first. Every page reuses them, so slots 1, 5 and 9 all
// stand in the first row.
const fw::Vec2 kSlotRows[4] = {{971, 631}, {970, 499}, {967, 366}, {970, 244}};
// Categories 1 to 5 are on the first page and 6 to 9 on the second, where they stand in nearly the
// same places. A tap therefore reaches the wanted category only while its page is showing.
const fw::Vec2 kCategoryButtonAt[10] = {{},         {47, 646}, {52, 543}, {53, 441}, {55, 334},
                                        {54, 223}, {50, 651}, {56, 544}, {53, 441}, {55, 334}};
const fw::Vec2 kCategoryNext{49, 135}, kCategoryPrev{49, 722};
const fw::Vec2 kSlotNext{979, 135}, kSlotPrev{979, 722};
// Items per category and the first decoration number less one.
const int kItems[10] = {0, 24, 9, 9, 27, 11, 7, 14, 6, 8};
// Running totals of kItems: the candies follow 24 balls, the cookies 24 + 9 = 33 earlier
// decorations. Gift 27 is thus decoration 42 + 27 = 69. The two tables must be changed together.
const int kOffsets[10] = {0, 0, 24, 33, 42, 69, 80, 87, 101, 107};

// Starts a DecorView for every test, with the KeepingCodec already in place. Some tests call
// applyItem() on the view to look at placing and editing alone; the later ones tap the picker, so
// that locks, pages and the celebration take part as well.
class DecorTest : public fwtest::PhotoActivityTest<DecorView> {
protected:
    // The base constructor only installs the codec and leaves the scene unstarted, so start() has
    // to be called here. A test body begins one frame after that.
    DecorTest() : PhotoActivityTest(5) {  // as the cut scene leaves it
        start();
        h.step();
        entered = enteredFrame();
    }

    // The cast is unchecked, so pass only nodes known to be sprites, such as decorations and the
    // tree lights.
    std::string textureOf(const fw::Node* node) const { return static_cast<const fw::Sprite*>(node)->getTextureName(); }
    // Sounds of the frames after `frame`.
    std::vector<std::string> effectsSince(uint64_t frame) const { return fwtest::effectsFromFrame(h, frame + 1); }
    // Each tap is a full press and lift on the button. It works on whatever decoration is
    // selected, so select one first.
    void pressEditButton(int button, int times = 1) {
        for (int i = 0; i < times; ++i) h.tap(kEditButtonAt[button]);
    }
    // A tap, then time for every bounce and page animation to end.
    void tapAndSettle(fw::Vec2 p) {
        h.tap(p);
        h.wait(0.9);
    }
    // The row depends only on the place within a page: slot 6 gives (6 - 1) % 4 = 1, the second
    // row. The caller must have the slot's page showing.
    fw::Vec2 slotAt(int k) const { return kSlotRows[(k - 1) % 4]; }
    // Shows category c, turning the category column where needed.
    void showCategory(int c) {
        const bool secondPage = c > 5;
        // Turns the column only if the wanted category is on the other page. With two pages, the
        // direction follows from the page wanted.
        if (secondPage != (view->picker.categoryPage == 1)) tapAndSettle(secondPage ? kCategoryNext : kCategoryPrev);
        tapAndSettle(kCategoryButtonAt[c]);
    }
    // Taps item k of the shown category (on its page), watching its video first if locked.
    void chooseItem(int k) {
        while (view->picker.rules.slotPage < (k - 1) / 4) tapAndSettle(kSlotNext);
        // The pages above are turned forwards only, so item k must not lie on a page before the
        // one showing. On a locked item the first tap merely asks for the video; the reward then
        // needs a frame to be noticed, and the tap below does the choosing.
        if (view->picker.slotLocks[k]->isVisible()) {
            tapAndSettle(slotAt(k));
            h.reward();
            h.step();
        }
        tapAndSettle(slotAt(k));
    }
    size_t videoRequests() { return fwtest::videoRequests(h); }

    // Frame at which the scene was entered, the zero point for timing the opening line.
    uint64_t entered = 0;
};

TEST_F(DecorTest, BuildingSetsTheScreenCodeAndSpeaksAfterHalfASecond) {
    // The fixture passed 5 as the screen code, so the 5.2 was set while the scene was built.
    EXPECT_EQ(whichLevel, 5.2f);
    h.wait(1);
    auto voice = h.eventsWith("effect", "file", "Let us decorate the Christmas tree.mp3");
    ASSERT_EQ(voice.size(), 1u);
    // Thirty frames are half a second at 60 frames a second.
    EXPECT_EQ(voice[0].f, entered + 30);
    EXPECT_EQ(view->placedCount, 0);
    EXPECT_EQ(view->selectedDecoration, 0);
    EXPECT_FALSE(view->treeLights->isVisible());
    EXPECT_GT(view->treeLights->getNumberOfRunningActions(), 0);  // it blinks even while hidden
}

TEST_F(DecorTest, SettingsPanelStandsFurtherRightWithItsCameraBelowTheEditBar) {
    fw::Sprite* camera = view->settingsPanel->cameraButton;
    // The point handed over is in the sprite's own space, measured from its corner, so half the
    // size gives the camera's centre on the screen.
    EXPECT_EQ(camera->convertToWorldSpace({camera->getContentSize().width / 2, camera->getContentSize().height / 2}),
              (fw::Vec2{869, 640}));
    fw::Sprite* toggle = view->settingsPanel->toggleButton;
    // A node's position is given in its parent's space, so it is the parent that has to convert
    // it.
    EXPECT_FLOAT_EQ(toggle->getParent()->convertToWorldSpace(toggle->getPosition()).x, 160);
}

TEST_F(DecorTest, RewardFlagIsNotPolledUntilAVideoIsAsked) {
    h.reward();  // a flag left over from another scene's video
    h.step(10);
    // The default is false, so this holds only if the flag is still stored as true after ten
    // frames, untouched by the scene.
    EXPECT_TRUE(h.director().settings().getBoolForKey(game::kRewardFlagKey, false));
}

// Each row: an item and where its decoration goes.
struct Placing {
    // The item counts from 1 within its category, while the number below runs on through all of
    // them: cookie 9 is decoration 33 + 9 = 42.
    int category, item;
    int number;  // across all categories
    fw::Vec2 spot;
};

TEST_F(DecorTest, ChosenItemBecomesADecorationOnItsCategorysSpot) {
    // First and last items are among the rows, since that is where a wrong offset would show.
    // Lights are left out because they place no decoration.
    const Placing rows[] = {
        {1, 1, 1, {410, 479}},    {1, 24, 24, {410, 479}},  {2, 3, 27, {385, 233}},  {3, 9, 42, {519, 358}},
        {4, 27, 69, {775, 164}},  {5, 11, 80, {514, 188}},  {7, 14, 101, {627, 275}}, {8, 6, 107, {208, 183}},
        {9, 8, 115, {492, 660}},
    };
    // Decorations are tagged 1, 2, 3 and so on in the order they are placed, so the tag always
    // equals the number placed so far.
    int tag = 0;
    for (const Placing& row : rows) {
        SCOPED_TRACE(row.number);
        // Taken before the item is applied, so that effectsSince() leaves out the sounds of
        // earlier rows.
        uint64_t now = h.director().frame();
        view->applyItem(row.category, row.item);
        ++tag;
        ASSERT_EQ(view->placedCount, tag);
        fw::Node* placed = view->getChildByTag(tag);
        ASSERT_NE(placed, nullptr);
        EXPECT_EQ(placed, view->decoration(tag));
        EXPECT_EQ(textureOf(placed), "DV_AllDecorUse" + std::to_string(row.number) + ".png");
        EXPECT_EQ(placed->getPosition(), row.spot);
        EXPECT_EQ(placed->getLocalZOrder(), 10);
        EXPECT_EQ(view->selectedDecoration, 0) << "a new decoration is not selected";
        h.step();
        // The whole list is compared: the burst is the only sound, with no button click, because
        // the picker was not used.
        EXPECT_EQ(effectsSince(now), std::vector<std::string>{"success_particle_4.mp3"});
        EXPECT_EQ(view->particleLayer->particlePos, row.spot);
    }
}

TEST_F(DecorTest, LightsReplaceEachOtherOverTheTreeAndPlaceNothing) {
    view->applyItem(kLights, 3);
    EXPECT_TRUE(view->treeLights->isVisible());
    // Lights follow the same numbering: 80 + 3 = 83, and 80 + 7 = 87 for the next ones. Both
    // pictures go onto the one treeLights sprite, which is why placedCount stays 0.
    EXPECT_EQ(textureOf(view->treeLights), "DV_AllDecorUse83.png");
    EXPECT_EQ(view->particleLayer->particlePos, (fw::Vec2{486, 411}));
    h.step();
    view->applyItem(kLights, 7);
    EXPECT_EQ(textureOf(view->treeLights), "DV_AllDecorUse87.png");
    EXPECT_EQ(view->placedCount, 0);
    h.step();
    EXPECT_EQ(h.eventsWith("effect", "file", "success_particle_4.mp3").size(), 2u);
}

TEST_F(DecorTest, SameItemTwiceGivesTwoDecorationsOneOverTheOther) {
    view->applyItem(kCandies, 1);
    // Choosing an item again neither moves nor replaces the first copy; a second node is placed on
    // the same spot.
    view->applyItem(kCandies, 1);
    ASSERT_EQ(view->placedCount, 2);
    EXPECT_EQ(view->decoration(1)->getPosition(), view->decoration(2)->getPosition());
    EXPECT_NE(view->decoration(1), view->decoration(2));
}

TEST_F(DecorTest, TouchTakesUpTheEarliestPlacedDecorationAndDragsIt) {
    view->applyItem(kBalls, 1);
    // Both balls share the category's spot. A touch there looks through the decorations in the
    // order they were placed, so it takes number 1 although number 2 covers it.
    view->applyItem(kBalls, 3);  // drawn over the first
    h.step();
    uint64_t before = h.director().frame();
    h.down(kBallSpot);
    EXPECT_EQ(view->selectedDecoration, 1);
    EXPECT_TRUE(view->draggingDecoration);
    EXPECT_EQ(effectsSince(before), std::vector<std::string>{"tool_select.mp3"});
    h.move({300, 400});
    h.move({250, 380});
    // The decoration stands where the finger was last, and the ball that was not taken up has not
    // moved.
    EXPECT_EQ(view->decoration(1)->getPosition(), (fw::Vec2{250, 380}));
    EXPECT_EQ(view->decoration(2)->getPosition(), kBallSpot);
    h.up({250, 380});
    EXPECT_FALSE(view->draggingDecoration);
    EXPECT_EQ(view->selectedDecoration, 1) << "the selection outlasts the touch";

    // Moving a finger that took up nothing moves nothing; the selection stays.
    h.down(kEmptySky);
    // This touch began on empty sky. The selection left from the earlier touch must not be enough
    // to make a move drag the decoration.
    h.move({600, 300});
    h.up({600, 300});
    EXPECT_EQ(view->selectedDecoration, 1);
    EXPECT_EQ(view->decoration(1)->getPosition(), (fw::Vec2{250, 380}));
    // Now the second one is alone at the spot.
    h.tap(kBallSpot);
    EXPECT_EQ(view->selectedDecoration, 2);
}

TEST_F(DecorTest, ADecorationDraggedOutOfTheWindowStopsAtItsEdgeAndCanBeTakenAgain) {
    view->applyItem(kBalls, 1);
    h.step();
    h.down(kBallSpot);
    h.move({-400, 300});
    // Each coordinate is held within the window by itself: x goes from -400 to 0 while y keeps its
    // 300. Beyond the opposite corner, 1500 and 1200 become 1024 and 768.
    EXPECT_EQ(view->decoration(1)->getPosition(), (fw::Vec2{0, 300}));
    h.move({1500, 1200});
    h.up({1500, 1200});  // let go beyond the top right corner
    const fw::Vec2 corner{1024, 768};
    EXPECT_EQ(view->decoration(1)->getPosition(), corner);
    // Still on the screen, so the child can bring it back.
    h.down({1020, 764});
    EXPECT_EQ(view->selectedDecoration, 1);
    // The grab was 4 points off the decoration's position in both directions, yet it ends exactly
    // at the finger: the offset of the touch is not kept.
    h.move({500, 400});
    h.up({500, 400});
    EXPECT_EQ(view->decoration(1)->getPosition(), (fw::Vec2{500, 400}));
}

// Each row: an edit button, how often it is pressed, the scale and rotation it leaves.
struct Edit {
    // Numbered from 1, as in kEditButtonAt.
    int button;
    int presses;
    // Values after all the presses, starting from scale 1 and rotation 0; each row gets a new
    // star.
    float scale, rotation;
};

TEST_F(DecorTest, EditButtonsActOnTheSelectedDecorationAtTouchEnd) {
    // Steps are added, not multiplied: ten presses of button 1 give 1 + 10 x 0.1 = 2.0, where
    // multiplying by 1.1 would give about 2.59. Buttons 3 and 4 turn by one degree a press, in
    // opposite directions.
    const Edit edits[] = {
        {1, 1, 1.1f, 0},  {1, 10, 2.0f, 0},   // enlarging has no limit
        {2, 1, 0.9f, 0},  {2, 9, 0.1f, 0},    // nine steps down to about 0.1 ...
        {2, 20, 0.1f, 0},                     // ... and no further
        {3, 2, 1, 2},     {4, 3, 1, -3},
    };
    // Otherwise the voice could fall into a row's frames and break the check that editing is
    // silent.
    h.wait(1);  // past the opening line
    for (const Edit& e : edits) {
        SCOPED_TRACE(testing::Message() << "button " << e.button << " x" << e.presses);
        view->applyItem(kStars, 1);
        h.tap({492, 660});
        // Makes sure the tap took this row's star; the presses would otherwise change another one.
        ASSERT_EQ(view->selectedDecoration, view->placedCount);
        fw::Node* star = view->decoration(view->placedCount);
        uint64_t before = h.director().frame();
        pressEditButton(e.button, e.presses);
        // Compared with a tolerance because repeated steps of 0.1 gather rounding errors in a
        // float.
        EXPECT_NEAR(star->getScaleX(), e.scale, 1e-4);
        EXPECT_NEAR(star->getScaleY(), e.scale, 1e-4);
        EXPECT_NEAR(star->getRotation(), e.rotation, 1e-4);
        EXPECT_GT(star->getScaleX(), 0.f);
        EXPECT_EQ(effectsSince(before), std::vector<std::string>{}) << "the edit buttons make no sound";
        // A touch takes the earliest placed decoration, so an old star left on the spot would be
        // selected again in the next row.
        star->setPosition(fw::kParkingPoint);  // out of the next row's way
    }
}

TEST_F(DecorTest, EditButtonsActOnlyWhereTheFingerIsLifted) {
    view->applyItem(kCookies, 1);
    h.tap({519, 358});
    h.down(kEditButtonAt[1]);
    // The press began on the button but ends off it, so nothing happens. The reverse follows
    // below: a press begun elsewhere counts when it is lifted on the button.
    h.up({512, 100});
    EXPECT_FLOAT_EQ(view->decoration(1)->getScaleX(), 1);
    h.down({512, 100});
    h.up(kEditButtonAt[1]);
    EXPECT_FLOAT_EQ(view->decoration(1)->getScaleX(), 1.1f);
}

TEST_F(DecorTest, RemovedDecorationStaysSelectedButNoEditButtonActsOnItAnyMore) {
    view->applyItem(kGifts, 2);
    view->applyItem(kGifts, 3);
    // Both gifts stand on this spot and the tap takes the first of them.
    h.tap({775, 164});
    ASSERT_EQ(view->selectedDecoration, 1);
    pressEditButton(5);
    fw::Node* removed = view->decoration(1);
    // Removing only moves the node to the parking point. It stays a child of the view, so the tags
    // of the other decorations still hold and decoration(2) is the second gift.
    EXPECT_EQ(removed->getPosition(), fw::kParkingPoint);
    EXPECT_EQ(removed->getParent(), view);
    EXPECT_EQ(view->selectedDecoration, 1);
    for (int button = 1; button <= 5; ++button) pressEditButton(button);
    EXPECT_EQ(removed->getPosition(), fw::kParkingPoint);
    EXPECT_FLOAT_EQ(removed->getScaleX(), 1);
    EXPECT_FLOAT_EQ(removed->getRotation(), 0);
    // The presses must not pass on to the gift that now lies uncovered at the spot either.
    EXPECT_FLOAT_EQ(view->decoration(2)->getScaleX(), 1);
    // The one that was under it can be touched now, and the buttons act on it.
    h.tap({775, 164});
    EXPECT_EQ(view->selectedDecoration, 2);
    pressEditButton(1);
    EXPECT_FLOAT_EQ(view->decoration(2)->getScaleX(), 1.1f);
}

TEST_F(DecorTest, EditButtonWithNothingSelectedDoesNothing) {
    view->applyItem(kBalls, 1);
    // Placing does not select, so selectedDecoration is still 0 here. Button 5 is included: the
    // ball must not be removed.
    for (int button = 1; button <= 5; ++button) pressEditButton(button);
    EXPECT_EQ(view->decoration(1)->getPosition(), kBallSpot);
    EXPECT_FLOAT_EQ(view->decoration(1)->getScaleX(), 1);
    EXPECT_FLOAT_EQ(view->decoration(1)->getRotation(), 0);
}

TEST_F(DecorTest, PhotoShowsTheTreeAndDecorationsWithoutPanelsButtonsOrSlots) {
    view->applyItem(kBalls, 1);
    view->applyItem(kLights, 1);
    h.wait(1);
    view->capturePhotoToSave();
    // Gathers the panel and each sprite child of the view whose picture is not on the scenery
    // list. A control sprite added to the view later is thus checked without a change here, but
    // new scenery must be added to the list.
    const std::vector<fw::Node*> controls = [&] {
        std::vector<fw::Node*> nodes = {view->settingsPanel};
        for (fw::Node* child : view->getChildren()) {
            auto* sprite = dynamic_cast<fw::Sprite*>(child);
            if (!sprite) continue;
            std::string t = sprite->getTextureName();
            // The rfind call at position 0 is a prefix test, which takes in the decorations as
            // well as the lights.
            bool scenery = t == "DecorView_Bg.png" || t == "snowflakes.png" || t == "santa_sleigh.png" ||
                           t == "DV_Tree.png" || t.rfind("DV_AllDecorUse", 0) == 0;
            if (!scenery) nodes.push_back(sprite);
        }
        return nodes;
    }();
    for (fw::Node* node : controls) EXPECT_TRUE(node->isVisible()) << "shown again at once";
    // The same frame drawn by hand without the controls, and without the ball as well.
    for (fw::Node* node : controls) node->setVisible(false);
    // No frame is stepped between the capture and these two drawings, so whatever moves or blinks
    // is in the same state in all three pictures.
    auto scenery = fw::RenderTexture::create(1024, 768);
    scenery->draw(view);
    view->decoration(1)->setVisible(false);
    auto withoutBall = fw::RenderTexture::create(1024, 768);
    withoutBall->draw(view);
    view->decoration(1)->setVisible(true);
    // Gives the photo's event time to reach the trace before it is read.
    h.step(2);
    auto photo = h.eventsOf("photo");
    ASSERT_EQ(photo.size(), 1u);
    EXPECT_EQ(photo[0].get("file"), "SantaPhoto.png");
    // Stops here if the codec was given no picture of full width, since the comparisons below
    // would mean little.
    ASSERT_EQ(codec.last.width, 1024);
    // Compared inside EXPECT_TRUE, so that a failure prints the message rather than every byte of
    // both pictures.
    EXPECT_TRUE(codec.last.rgba == scenery->image().rgba) << "the photo shows a control or misses scenery";
    // Shows that the comparison can tell the difference: a picture lacking only the ball must not
    // match.
    EXPECT_FALSE(codec.last.rgba == withoutBall->image().rgba) << "the decoration is not in the photo";
    for (fw::Node* node : controls) node->setVisible(true);
}

// ---- through the picker -------------------------------------------------------------

TEST_F(DecorTest, CategoryPageButtonsAreSilentAndSwapTheCategoryButtons) {
    h.wait(1);
    // The opening line has been spoken during the wait; clearing it away lets the test ask for no
    // sound at all.
    h.clearTrace();
    tapAndSettle(kCategoryNext);
    EXPECT_TRUE(h.eventsOf("effect").empty());
    // Buttons of the other page stay in the scene at scale 0, so scale tells which page is
    // showing.
    for (int c = 1; c <= 9; ++c) EXPECT_FLOAT_EQ(view->picker.categoryButtons[c]->getScaleX(), c > 5 ? 1 : 0) << c;
    EXPECT_EQ(view->picker.categoryNextButton->getOpacity(), 150);
    EXPECT_EQ(view->picker.categoryPrevButton->getOpacity(), 255);
    // Candles stand where cookies stood; the touch chooses the candles.
    tapAndSettle(kCategoryButtonAt[8]);
    EXPECT_EQ(view->picker.rules.currentCategory, 8);
    tapAndSettle(kCategoryNext);  // disabled on the last page
    EXPECT_FLOAT_EQ(view->picker.categoryButtons[6]->getScaleX(), 1);
    tapAndSettle(kCategoryPrev);
    EXPECT_EQ(h.eventsWith("effect", "file", "button.mp3").size(), 1u) << "only the candles button clicked";
    for (int c = 1; c <= 9; ++c) EXPECT_FLOAT_EQ(view->picker.categoryButtons[c]->getScaleX(), c <= 5 ? 1 : 0) << c;
}

TEST_F(DecorTest, EveryItemOfEveryCategoryGoesOnTheTreeAfterItsVideoWhereLocked) {
    h.wait(1);
    // Counts tree decorations only; the lights leave the loop before it is raised.
    int placed = 0;
    for (int c = 1; c <= 9; ++c) {
        showCategory(c);
        for (int k = 1; k <= kItems[c]; ++k) {
            SCOPED_TRACE(testing::Message() << "category " << c << " item " << k);
            chooseItem(k);
            const std::string picture = "DV_AllDecorUse" + std::to_string(kOffsets[c] + k) + ".png";
            if (c == kLights) {
                EXPECT_EQ(textureOf(view->treeLights), picture);
                continue;
            }
            ASSERT_EQ(view->placedCount, ++placed);
            EXPECT_EQ(textureOf(view->decoration(placed)), picture);
        }
    }
    // All 115 items less the 7 lights, which gives 108.
    EXPECT_EQ(placed, 115 - 7);
    EXPECT_TRUE(view->picker.rules.celebrated);
}

TEST_F(DecorTest, BlankSlotsOnALastPageGiveNothing) {
    h.wait(1);
    // Cookies' last page shows item 9 and three blank slots; balls and stars lie beyond them.
    showCategory(kCookies);
    // Nine items fill two pages of four and leave item 9 alone on page 2, so two turns are needed.
    tapAndSettle(kSlotNext);
    tapAndSettle(kSlotNext);
    size_t videos = videoRequests();
    h.clearTrace();
    // Without a check on the item count, slot 10 would give number 33 + 10 = 43, which is the
    // first gift.
    for (int k = 10; k <= 12; ++k) {
        EXPECT_FALSE(view->picker.slotLocks[k]->isVisible()) << k;
        tapAndSettle(slotAt(k));
    }
    EXPECT_EQ(view->placedCount, 0);
    EXPECT_TRUE(h.eventsOf("effect").empty());
    EXPECT_EQ(videoRequests(), videos);
    EXPECT_FALSE(view->picker.rules.isUsed(kCookies));
}

TEST_F(DecorTest, SlotCanBeChosenWhileItsPageIsTurning) {
    h.wait(1);
    h.tap(kSlotNext);  // slot 1 starts shrinking away
    // The tap before this took two frames, so the page is still changing and slot 1 still takes
    // the touch.
    h.tap(slotAt(1));
    ASSERT_EQ(view->placedCount, 1);
    EXPECT_EQ(textureOf(view->decoration(1)), "DV_AllDecorUse1.png");
}

// Its press bounce outlasts the page's 0.3 s scale-out: the slot still ends hidden, and the
// slot the child then sees there is the one a touch takes.
TEST_F(DecorTest, ASlotChosenWhileItsPageTurnsAwayEndsHidden) {
    h.wait(1);
    // Frames from the touch on the arrow to the touch on the slot: 0.1 to 0.25 s, all within the
    // 18 frames of the page change. The arrow's tap uses up two of them, hence the subtraction
    // below.
    for (int framesAfter : {6, 9, 12, 15}) {
        SCOPED_TRACE(framesAfter);
        // Read again in each round, because a round places two decorations.
        const int placed = view->placedCount;
        h.tap(kSlotNext);
        h.step(framesAfter - 2);
        h.tap(slotAt(1));
        h.wait(1);
        ASSERT_EQ(view->placedCount, placed + 1);
        EXPECT_EQ(textureOf(view->decoration(placed + 1)), "DV_AllDecorUse1.png");
        // Compared exactly: a slot left even slightly above zero would still be drawn over slot 5,
        // which shares its row.
        EXPECT_EQ(view->picker.slots[1]->getScaleX(), 0.f);
        EXPECT_EQ(view->picker.slots[5]->getScaleX(), 1.f);
        h.tap(slotAt(1));
        EXPECT_EQ(textureOf(view->decoration(placed + 2)), "DV_AllDecorUse5.png");
        h.wait(1);
        // Back to the first page, so that the next round also starts with slot 1 showing.
        tapAndSettle(kSlotPrev);
    }
}

TEST_F(DecorTest, LockedItemAsksForAVideoAndIsChosenOnlyAfterIt) {
    h.wait(1);
    tapAndSettle(slotAt(2));
    EXPECT_EQ(videoRequests(), 1u);
    EXPECT_EQ(view->placedCount, 0);
    EXPECT_FALSE(view->picker.rules.isUsed(kBalls));
    h.reward();
    // The reward only sets a flag; the scene finds it in its next frame and takes the lock away.
    h.step();
    EXPECT_FALSE(view->picker.slotLocks[2]->isVisible());
    EXPECT_EQ(view->placedCount, 0) << "the video unlocks, it does not choose";
    tapAndSettle(slotAt(2));
    ASSERT_EQ(view->placedCount, 1);
    EXPECT_EQ(textureOf(view->decoration(1)), "DV_AllDecorUse2.png");
    // Item 12 of the balls is free: its page shows it without a lock.
    chooseItem(12);
    // Still the single request for item 2, so item 12 was chosen without a video.
    EXPECT_EQ(videoRequests(), 1u);
    EXPECT_EQ(textureOf(view->decoration(2)), "DV_AllDecorUse12.png");
}

TEST_F(DecorTest, VideoFinishingAfterASwitchToAShorterCategoryUnlocksNothing) {
    h.wait(1);
    showCategory(kGifts);
    // Gift 26 is on page (26 - 1) / 4 = 6, six turns from the first.
    for (int page = 1; page <= 6; ++page) tapAndSettle(kSlotNext);
    tapAndSettle(slotAt(26));  // locked gift 26 asks for its video
    ASSERT_EQ(videoRequests(), 1u);
    showCategory(8);  // the candles have six items: there is no item 26 to unlock
    h.reward();
    h.step();
    // The default is true here, so this passes only if false has really been stored, not if the
    // key is merely absent.
    EXPECT_FALSE(h.director().settings().getBoolForKey(game::kRewardFlagKey, true)) << "the flag is consumed";
    for (int c = 1; c <= 9; ++c)
        for (int k = 1; k <= 49; ++k) EXPECT_EQ(view->picker.rules.unlockedItems[c][k], 0) << c << " " << k;
    showCategory(kGifts);
    EXPECT_TRUE(view->picker.slotLocks[26]->isVisible());
}

TEST_F(DecorTest, LightsCountForTheCelebrationWhichComesOnce) {
    h.wait(1);
    // Every category except the lights, which are kept for last so that they are what completes
    // the set.
    for (int c : {1, 2, 3, 4, 5, 7, 8, 9}) {
        showCategory(c);
        chooseItem(1);
    }
    EXPECT_FALSE(view->picker.rules.celebrated);
    showCategory(kLights);
    h.clearTrace();
    uint64_t chosen = h.director().frame();
    tapAndSettle(slotAt(1));
    EXPECT_TRUE(view->picker.rules.celebrated);
    auto sparkle = h.eventsWith("effect", "file", "success_particle_1.mp3");
    ASSERT_EQ(sparkle.size(), 1u);
    // The touch begins in the frame after the one noted, and the sound follows 30 frames, or half
    // a second, later.
    EXPECT_EQ(sparkle[0].f, chosen + 1 + 30);
    // The burst moves to the middle of the 1024 by 768 window instead of staying over the tree's
    // lights.
    EXPECT_EQ(view->particleLayer->particlePos, (fw::Vec2{512, 384}));
    EXPECT_EQ(view->settingsPanel->homeButton->getPosition(), (fw::Vec2{150, 720}));
    EXPECT_GT(view->settingsPanel->levelButton->getNumberOfRunningActions(), 0);
    // Decorating goes on; there is no second celebration.
    chooseItem(3);
    showCategory(kStars);
    chooseItem(3);
    // The trace has not been cleared since the celebration, so the one sound counted is the first.
    EXPECT_EQ(h.eventsWith("effect", "file", "success_particle_1.mp3").size(), 1u);
    EXPECT_EQ(h.runningSceneName(), "DecorView");
}

}  // namespace
