// The snowman scene's own rules: what it starts wearing, which sprite each category dresses
// and with which burst, the object that jumps beside the snowman and can be dragged, the
// video a worn locked item still asks for, and the photo without the picker.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "game/activities/decorating/SnowmanView.h"
#include "game/shell/HostActivity.h"
#include "tests/game/activities/decorating/DecoratingTest.h"

namespace {

// Drives the snowman scene through the shared decorating fixture and reads the outcome from the
// view's sprites, the picker's rules and the recorded effects. Each test calls start() first,
// since the constructor only passes 3 to the fixture. From there a test picks a category and taps
// a slot, or drags the object directly, then compares textures, positions and sounds. Tests that
// check sounds after a tap clear the trace just before it, so that earlier sounds don't count.
class SnowmanTest : public fwtest::DecoratingTest<SnowmanView> {
protected:
    SnowmanTest() : DecoratingTest(3) {}
    std::string texture(fw::Sprite* s) const { return s->getTextureName(); }
};

TEST_F(SnowmanTest, StartsDressedWithTheObjectHiddenAndNoVoiceOver) {
    start();
    struct Worn {
        fw::Sprite* sprite;
        const char* texture;
        fw::Vec2 position;
    };
    // The starting outfit. The scarf row ties in with the locked item test below, which taps scarf
    // 12 because it is the one already worn.
    const Worn worn[] = {
        {view->snowmanBackground, "SnowmanView_Bg6.png", {511, 392}},
        {view->backgroundFront, "SnowmanView_BgFront.png", {513, 195}},
        {view->handsSprite, "SnowmanView_HandUse15.png", {493, 498}},
        {view->snowmanBody, "SnowmanView_Snowman.png", {496, 367}},
        {view->eyesSprite, "SnowmanView_EyeUse2.png", {485, 508}},
        {view->mouthSprite, "SnowmanView_MouthUse18.png", {491, 465}},
        {view->noseSprite, "SnowmanView_NoseUse5.png", {516, 484}},
        {view->clothSprite, "SnowmanView_ClothUse7.png", {489, 357}},
        {view->hatSprite, "SnowmanView_HatUse1.png", {492, 594}},
        {view->scarfSprite, "SnowmanView_ScarfUse12.png", {499, 337}},
    };
    for (const Worn& w : worn) {
        EXPECT_EQ(texture(w.sprite), w.texture);
        EXPECT_EQ(w.sprite->getPosition(), w.position) << w.texture;
    }
    // The hands behind the body, the scarf over cloth and hat.
    auto order = [&](fw::Node* n) {
        // A node's index in the child list stands for its depth: the lower index is taken as
        // further back.
        const auto& kids = view->getChildren();
        return std::find(kids.begin(), kids.end(), n) - kids.begin();
    };
    EXPECT_LT(order(view->handsSprite), order(view->snowmanBody));
    EXPECT_GT(order(view->scarfSprite), order(view->hatSprite));
    EXPECT_GT(order(view->scarfSprite), order(view->clothSprite));
    EXPECT_FALSE(view->objectSprite->isVisible());
    // Three seconds pass before the check, so that a line played with a delay would be caught as
    // well as one played on entry.
    h.wait(3);
    EXPECT_TRUE(effects().empty()) << "the snowman scene has no voice-over";
}

TEST_F(SnowmanTest, EachCategoryDressesItsOwnPartWithItsBurst) {
    start();
    struct Case {
        int category;
        // A pointer to member, so the table can name a sprite without holding one; it is resolved
        // against the live view inside the loop.
        fw::Sprite* SnowmanView::*part;
        const char* item1;
        const char* burst;
    };
    const Case cases[] = {
        {1, &SnowmanView::snowmanBackground, "SnowmanView_Bg1.png", "success_particle_1.mp3"},
        {2, &SnowmanView::objectSprite, "SnowmanView_ObjectUse1.png", "success_particle_4.mp3"},
        {3, &SnowmanView::eyesSprite, "SnowmanView_EyeUse1.png", "success_particle_4.mp3"},
        {4, &SnowmanView::noseSprite, "SnowmanView_NoseUse1.png", "success_particle_4.mp3"},
        {5, &SnowmanView::mouthSprite, "SnowmanView_MouthUse1.png", "success_particle_4.mp3"},
        {6, &SnowmanView::scarfSprite, "SnowmanView_ScarfUse1.png", "success_particle_4.mp3"},
        {7, &SnowmanView::handsSprite, "SnowmanView_HandUse1.png", "success_particle_4.mp3"},
        {8, &SnowmanView::clothSprite, "SnowmanView_ClothUse1.png", "success_particle_4.mp3"},
        {9, &SnowmanView::hatSprite, "SnowmanView_HatUse1.png", "success_particle_4.mp3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("category " + std::to_string(c.category));
        showCategory(c.category);
        fw::Sprite* part = view->*c.part;
        fw::Vec2 before = part->getPosition();
        // Cleared after the category is shown and right before the tap, so the list below holds
        // the tap's own sounds, in order: the button first, then the burst.
        h.clearTrace();
        h.tap(slotAt(1));
        EXPECT_EQ(effects(), (std::vector<std::string>{"button.mp3", c.burst}));
        EXPECT_EQ(texture(part), c.item1);
        // Only the object changes place when chosen; the other parts swap their texture where they
        // stand.
        if (c.category != 2) {
            EXPECT_EQ(part->getPosition(), before) << "a part moved";
        }
        h.wait(1.1);
    }
    // Read after the loop, when all nine categories have had an item applied.
    EXPECT_TRUE(pick().rules.celebrated);
}

TEST_F(SnowmanTest, ObjectsJumpBesideTheSnowmanAndCanBeDraggedAnywhere) {
    start();
    // Places of objects 1 to 5, indexed by k - 1. Objects with a higher number are held only to
    // the general bounds checked in the loop.
    const fw::Vec2 expected[] = {{286, 271}, {691, 244}, {679, 303}, {304, 273}, {619, 260}};
    const fw::Rect body = view->snowmanBody->getBoundingBox();
    const fw::Rect leftPanel = pick().leftPanel->getBoundingBox();
    const fw::Rect rightPanel = pick().rightPanel->getBoundingBox();
    for (int k = 1; k <= snowman::kObjectCount; ++k) {
        SCOPED_TRACE("object " + std::to_string(k));
        choose(snowman::kObject, k);
        ASSERT_TRUE(view->objectSprite->isVisible());
        EXPECT_EQ(view->objectSprite->getTextureName(), "SnowmanView_ObjectUse" + std::to_string(k) + ".png");
        fw::Vec2 at = view->objectSprite->getPosition();
        if (k <= 5) {
            EXPECT_EQ(at, expected[k - 1]);
        }
        // Beside the snowman, on the snow, clear of both panels: never in the corner.
        EXPECT_GT(std::abs(at.x - body.midX()), 120.f) << at.x;
        // The limits leave little room sideways: object 5 stands at x 619, about 123 from a body
        // placed at x 496, just over the 120 required.
        EXPECT_GT(at.y, 150.f);
        EXPECT_LT(at.y, 320.f);
        fw::Rect box = view->objectSprite->getBoundingBox();
        EXPECT_GT(box.minX(), leftPanel.maxX());
        EXPECT_LT(box.maxX(), rightPanel.minX());
        // Dragged away, and back to its place with the next choice.
        h.drag(at, {450, 120}, 10);
        EXPECT_EQ(view->objectSprite->getPosition(), (fw::Vec2{450, 120}));
        EXPECT_FALSE(view->isDraggingObject());
        h.wait(1.1);
    }
    tapAndSettle(slotAt(1));  // object 5 on the second page of objects
    // The loop's last round left the object at 450, 120, so this match shows that choosing an item
    // sets the place anew and doesn't keep the dragged one.
    EXPECT_EQ(view->objectSprite->getPosition(), expected[4]);
}

TEST_F(SnowmanTest, TheHiddenObjectCannotBeDragged) {
    start();
    // Noted before the touch, because even a hidden object has a position that a press could hit.
    const fw::Vec2 where = view->objectSprite->getPosition();
    h.down(where);
    EXPECT_FALSE(view->isDraggingObject());
    h.move({400, 150});
    h.up({400, 150});
    EXPECT_EQ(view->objectSprite->getPosition(), where);
}

TEST_F(SnowmanTest, APressOnASlotPageButtonNeverDragsTheObjectUnderIt) {
    start();
    choose(snowman::kObject, 1);
    const fw::Vec2 next = layout().slotPager.next;
    // Parks the object right on the next-page button, so that the following press lands on both.
    h.drag(view->objectSprite->getPosition(), next, 10);
    h.wait(1.1);
    h.down(next);
    // Checked before the finger lifts: the page turns on touch down, and slotPage counts from 0,
    // so 1 is the second page.
    EXPECT_EQ(pick().rules.slotPage, 1);
    EXPECT_FALSE(view->isDraggingObject());
    h.move({500, 200});
    h.up({500, 200});
    // The object is still where it was parked, so the move to 500, 200 had no hold on it.
    EXPECT_EQ(view->objectSprite->getPosition(), next);
    // Off the page buttons the same touch takes it.
    h.wait(1.1);
    // The press is off the object's centre, yet the object ends exactly at 500, 200: its centre
    // goes to the finger and the grab offset is not kept.
    h.drag({900, 60}, {500, 200}, 5);
    EXPECT_EQ(view->objectSprite->getPosition(), (fw::Vec2{500, 200}));
}

TEST_F(SnowmanTest, TheObjectDraggedBeyondTheWindowStopsAtItsEdge) {
    start();
    choose(snowman::kObject, 1);
    const fw::Vec2 from = view->objectSprite->getPosition();
    h.drag(from, {-300, -200}, 6);  // let go beyond the lower left corner
    // Each coordinate is limited by itself, -300 to 0 and -200 to 0. It is the object's centre
    // that stops at the corner, so part of the picture stays in the window to be grabbed again.
    EXPECT_EQ(view->objectSprite->getPosition(), (fw::Vec2{0, 0}));
    h.drag({2, 2}, from, 6);  // still within reach
    EXPECT_EQ(view->objectSprite->getPosition(), from);
}

TEST_F(SnowmanTest, ALockedItemTheSnowmanWearsStillAsksForItsVideo) {
    start();
    showCategory(snowman::kScarf);
    showPageOf(12);
    // A precondition: without a lock on item 12 the tap would be an ordinary choice and the checks
    // below would mean nothing.
    ASSERT_TRUE(pick().slotLocks[12]->isVisible());
    h.clearTrace();
    tapAndSettle(slotAt(12));
    EXPECT_EQ(videoRequests(), 1u);
    EXPECT_EQ(effects(), std::vector<std::string>{"button.mp3"}) << "a locked item was applied";
    // Wearing a scarf from the start doesn't count as using the category, and neither does a tap
    // that only asked for the video.
    EXPECT_FALSE(pick().rules.isUsed(snowman::kScarf));
}

TEST_F(SnowmanTest, TheRewardPollRunsFromTheStart) {
    start();
    EXPECT_FALSE(h.director().settings().getBoolForKey(game::kRewardFlagKey));
    h.reward();  // a video finished while nothing was touched: consumed, nothing unlocked
    EXPECT_FALSE(h.director().settings().getBoolForKey(game::kRewardFlagKey));
    // Item 2 stands for the locked items: its lock must outlast a reward that no tap had asked
    // for.
    EXPECT_TRUE(pick().slotLocks[2]->isVisible());
}

TEST_F(SnowmanTest, ThePhotoShowsTheSnowmanWithoutPanelsOrPicker) {
    start();
    choose(snowman::kObject, 1);
    auto shots = takePhoto();
    // Stops here if no full-width photo was taken, since the pixel comparisons below read from it.
    ASSERT_EQ(shots.photo.width, 1024);
    // Points on the panels, a slot and the buttons: each must differ between photo and scene,
    // which shows that the picker was left out.
    for (fw::Vec2 onPicker : {fw::Vec2{942, 381}, fw::Vec2{80, 381}, slotAt(1), fw::Vec2{60, 559},
                              fw::Vec2{969, 720}, fw::Vec2{60, 720}, fw::Vec2{970, 116}})
        EXPECT_NE(fwtest::pixelAt(shots.photo, onPicker), fwtest::pixelAt(shots.scene, onPicker))
            << onPicker.x << ", " << onPicker.y;
    // The body, the hat and the chosen object must look the same in both, so hiding the picker
    // took nothing of the scene with it.
    for (fw::Vec2 onScene : {fw::Vec2{496, 367}, fw::Vec2{492, 594}, view->objectSprite->getPosition()})
        EXPECT_EQ(fwtest::pixelAt(shots.photo, onScene), fwtest::pixelAt(shots.scene, onScene))
            << onScene.x << ", " << onScene.y;
    for (fw::Node* node : pick().photoHiddenNodes()) EXPECT_TRUE(node->isVisible());
    EXPECT_TRUE(view->settingsPanel->isVisible());
    // Slots are shown and hidden by scale, so visibility alone wouldn't tell: slot 1 on the
    // current page is back at 1, while slot 5 on the next page must stay at 0.
    EXPECT_EQ(pick().slots[1]->getScaleX(), 1.f);
    EXPECT_EQ(pick().slots[5]->getScaleX(), 0.f);
}

}  // namespace
