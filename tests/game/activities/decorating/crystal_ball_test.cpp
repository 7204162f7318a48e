// The snow-globe scene's own rules: the globe it starts with, its greeting, which part each
// category changes, the second it takes before a slot answers again, the ball's blank slots,
// the celebration after one item of each part in any order, and the photo.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "game/activities/decorating/CrystalBallView.h"
#include "tests/game/activities/decorating/DecoratingTest.h"

namespace {

using crystalball::kBall;
using crystalball::kBottoms;
using crystalball::kInsideObject;

// Runs CrystalBallView on the shared decorating fixture, which gives the tests start(), choose(),
// slotAt() and the picker. They judge the scene by its state and by the sound and video events the
// harness traces.
class CrystalBallTest : public fwtest::DecoratingTest<CrystalBallView> {
protected:
    CrystalBallTest() : DecoratingTest(7) {}
    // Counts the plays still in the trace, so a test that wants the plays of one step clears the
    // trace just before it.
    size_t count(const std::string& file) const { return h.eventsWith("effect", "file", file).size(); }
};

TEST_F(CrystalBallTest, StartsWithBallThreeStandOneAndFigureTwentyFourAndGreetsAfterHalfASecond) {
    h.director().runWithScene(CrystalBallView::createScene());
    // Frame of the last event traced while the scene was built, or 0 if there was none. The
    // greeting must come 30 frames later, which is half a second at 60 frames a second, give or
    // take one frame.
    const uint64_t built = h.events().empty() ? 0 : h.events().back().f;
    h.wait(1);
    auto voice = h.eventsWith("effect", "file", "Let us decorate the crystal ball.mp3");
    ASSERT_EQ(voice.size(), 1u);
    EXPECT_NEAR(static_cast<double>(voice[0].f - built), 30, 1);
    // The scene was run directly here, so the view has to be looked up among the scene's children
    // before its sprites can be read.
    for (fw::Node* child : h.director().getRunningScene()->getChildren())
        if (auto* v = dynamic_cast<CrystalBallView*>(child)) view = v;
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->ballSprite->getTextureName(), "CBV_BallUse3.png");
    EXPECT_EQ(view->bottomsSprite->getTextureName(), "CBV_BottomsUse1.png");
    EXPECT_EQ(view->insideObjectSprite->getTextureName(), "CBV_InsideObjectUse24.png");
    EXPECT_EQ(view->ballSprite->getPosition(), (fw::Vec2{521, 405}));
    EXPECT_EQ(view->bottomsSprite->getPosition(), (fw::Vec2{517, 184}));
    EXPECT_EQ(view->insideObjectSprite->getPosition(), (fw::Vec2{524, 440}));
    // The figure over the ball, the ball over the stand.
    const auto& kids = view->getChildren();
    // Index in the child list; a lower index means drawn earlier, and so underneath.
    auto order = [&](fw::Node* n) { return std::find(kids.begin(), kids.end(), n) - kids.begin(); };
    EXPECT_LT(order(view->bottomsSprite), order(view->ballSprite));
    EXPECT_LT(order(view->ballSprite), order(view->insideObjectSprite));
}

TEST_F(CrystalBallTest, EachCategoryChangesItsOwnPartInPlace) {
    start();
    // Indexed by category number. Categories count from 1, so entry 0 is only a filler, here and
    // in item5.
    const std::array<fw::Sprite* CrystalBallView::*, 4> parts = {
        nullptr, &CrystalBallView::ballSprite, &CrystalBallView::bottomsSprite, &CrystalBallView::insideObjectSprite};
    const char* const item5[] = {nullptr, "CBV_BallUse5.png", "CBV_BottomsUse5.png", "CBV_InsideObjectUse5.png"};
    for (int c = kBall; c <= kInsideObject; ++c) {
        fw::Sprite* part = view->*parts[c];
        const fw::Vec2 before = part->getPosition();
        // Cleared in each round, so that the burst sound counts 1 for every part instead of adding
        // up.
        h.clearTrace();
        choose(c, 5);
        EXPECT_EQ(part->getTextureName(), item5[c]);
        EXPECT_EQ(part->getPosition(), before);
        EXPECT_EQ(count("success_particle_4.mp3"), 1u);
        // The third part's choice celebrates, which moves the stored burst to the centre.
        if (!pick().rules.celebrated) {
            EXPECT_EQ(view->particleLayer->particlePos, before);
        }
    }
}

TEST_F(CrystalBallTest, ASlotAnswersAgainOnlyOneSecondAfterItsTouch) {
    start();
    h.clearTrace();
    h.tap(slotAt(1));  // the touch began in the first of these two frames
    EXPECT_EQ(count("success_particle_4.mp3"), 1u);
    h.wait(58.0 / 60);  // 0.98 s after the touch: still bouncing
    h.tap(slotAt(1));
    EXPECT_EQ(count("success_particle_4.mp3"), 1u);
    // The refused touch gives no click either; the one counted here belongs to the first touch.
    EXPECT_EQ(count("button.mp3"), 1u);
    // A refused touch does not start the second over: the wait still runs from the first touch, so
    // one more frame is enough.
    h.step(1);  // now 1.0 s after the first touch
    h.tap(slotAt(1));
    EXPECT_EQ(count("success_particle_4.mp3"), 2u) << "the same item again replays its burst";
    EXPECT_EQ(view->ballSprite->getTextureName(), "CBV_BallUse1.png");
}

TEST_F(CrystalBallTest, TheBallsBlankSlotsShowNoLockAndLeaveTheBallAlone) {
    start();
    showPageOf(12);
    ASSERT_EQ(pick().rules.slotPage, 2);
    // The dimmed arrow shows that this is the last page. Item 12 is on page (12 - 1) / 4 = 2,
    // which holds slots 9 to 12.
    EXPECT_EQ(pick().slotNextButton->getOpacity(), 150);
    for (int k : {11, 12}) {
        EXPECT_EQ(pick().slots[k]->getTextureName(), "DV_AllThumbs" + std::to_string(115 + k) + ".png");
        EXPECT_FALSE(pick().slotLocks[k]->isVisible());
        h.clearTrace();
        tapAndSettle(slotAt(k));
        EXPECT_EQ(view->ballSprite->getTextureName(), "CBV_BallUse3.png");
        EXPECT_TRUE(h.eventsOf("effect").empty());
        EXPECT_EQ(videoRequests(), 0u);
    }
    // A blank slot must not mark the category as used, or it would count towards the celebration.
    EXPECT_FALSE(pick().rules.isUsed(kBall));
}

TEST_F(CrystalBallTest, OneItemOfEachPartInAnyOrderCelebratesAtTheEndOfTheThirdTouch) {
    // Sorted ascending, as next_permutation needs to pass through all six orders before it returns
    // false.
    std::array<int, 3> order = {kBall, kBottoms, kInsideObject};
    do {
        SCOPED_TRACE(std::to_string(order[0]) + std::to_string(order[1]) + std::to_string(order[2]));
        start();
        choose(order[0], 1);
        choose(order[1], 3);
        showCategory(order[2]);
        EXPECT_FALSE(pick().rules.celebrated);
        EXPECT_EQ(h.findByTexture("Setting_3.png")->getNumberOfRunningActions(), 0);
        h.clearTrace();
        // Pressed and lifted separately to show that the celebration is recorded, and the level
        // button pulsing, while the finger is still down.
        h.down(slotAt(1));
        EXPECT_TRUE(pick().rules.celebrated);
        EXPECT_GT(h.findByTexture("Setting_3.png")->getNumberOfRunningActions(), 0) << "the level button pulses";
        h.up(slotAt(1));
        h.wait(0.5);
        EXPECT_EQ(count("success_particle_1.mp3"), 1u);
        EXPECT_EQ(h.findByTexture("Setting_2.png")->getPosition(), (fw::Vec2{150, 720}));
        // More choices change the globe but never celebrate again.
        choose(order[0], 5);
        // Longer than the half second allowed above for the celebration's sound, so a second one
        // would be heard by now.
        h.wait(1);
        EXPECT_EQ(count("success_particle_1.mp3"), 1u);
        // The next round's start() runs a new scene, so the pointer to this round's view is
        // dropped first.
        view = nullptr;
    } while (std::next_permutation(order.begin(), order.end()));
}

TEST_F(CrystalBallTest, ThePhotoShowsTheGlobeWithoutPanelsOrPicker) {
    start();
    auto shots = takePhoto();
    ASSERT_EQ(shots.photo.width, 1024);
    // Each point lies on a control, so the photo must differ there from the scene drawn with its
    // controls. The globe's points further down must match.
    for (fw::Vec2 onPicker : {fw::Vec2{942, 381}, fw::Vec2{80, 381}, slotAt(1), fw::Vec2{58, 519},
                              fw::Vec2{969, 720}, fw::Vec2{970, 116}})
        EXPECT_NE(fwtest::pixelAt(shots.photo, onPicker), fwtest::pixelAt(shots.scene, onPicker))
            << onPicker.x << ", " << onPicker.y;
    for (fw::Vec2 onGlobe : {fw::Vec2{521, 405}, fw::Vec2{517, 184}})
        EXPECT_EQ(fwtest::pixelAt(shots.photo, onGlobe), fwtest::pixelAt(shots.scene, onGlobe));
    for (fw::Node* node : pick().photoHiddenNodes()) EXPECT_TRUE(node->isVisible());
}

}  // namespace
