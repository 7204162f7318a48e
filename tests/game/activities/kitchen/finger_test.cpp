// A carried object belongs to the finger that picked it up: other fingers neither move nor
// drop it, and a drag cut short by the app going to the background ends there.
#include <gtest/gtest.h>

#include "app/run/GameRunner.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "game/activities/kitchen/CookieView.h"
#include "game/activities/kitchen/HomeCleanView.h"
#include "game/shell/GameState.h"
#include "tests/support/ActivityTest.h"
#include "tests/support/EngineTest.h"

namespace {

constexpr int kFirst = 0, kSecond = 1;

fw::Vec2 centreOf(const fw::Node* n) {
    fw::Rect box = n->getBoundingBox();
    return {box.midX(), box.midY()};
}

// ---- house cleaning: the broom ---------------------------------------------------------

class HouseCleaningFingersTest : public fwtest::ActivityTest<HomeCleanView> {
protected:
    HouseCleaningFingersTest() : ActivityTest(2) {
        h.step();
        h.wait(3);  // the broom has slid in and rests
    }
    fw::Node* broom() const { return h.findByTexture("HomeCleanView_DustRemover.png"); }
    // Picks the broom up with the first finger and carries it a little way.
    fw::Vec2 pickUpBroom() {
        fw::Vec2 at = centreOf(broom());
        h.down(at, kFirst);
        EXPECT_TRUE(view->isDragging());
        for (int i = 1; i <= 3; ++i) h.move(at + fw::Vec2{10.f * i, 0}, kFirst);
        return broom()->getPosition();
    }
};

TEST_F(HouseCleaningFingersTest, ASecondFingerNeitherMovesNorDropsTheBroom) {
    fw::Vec2 carried = pickUpBroom();
    h.down({800, 600}, kSecond);
    h.move({820, 620}, kSecond);
    EXPECT_EQ(broom()->getPosition(), carried) << "the broom jumped to the second finger";
    h.up({820, 620}, kSecond);
    h.wait(1);
    EXPECT_TRUE(view->isDragging()) << "lifting the second finger dropped the broom";
    EXPECT_EQ(broom()->getPosition(), carried) << "lifting the second finger sent the broom home";

    fw::Vec2 before = broom()->getPosition();
    h.move(centreOf(broom()) + fw::Vec2{30, 0}, kFirst);
    EXPECT_NE(broom()->getPosition(), before) << "the first finger still carries it";
    h.up(centreOf(broom()), kFirst);
    EXPECT_FALSE(view->isDragging());
}

TEST_F(HouseCleaningFingersTest, TheAppGoingAwayMidDragLeavesNoGhostDrag) {
    fw::Vec2 carried = pickUpBroom();
    h.background();
    h.foreground();
    EXPECT_FALSE(view->isDragging()) << "the drag did not end with the background";
    h.wait(2);  // the broom has gone home
    fw::Vec2 home = broom()->getPosition();
    EXPECT_NE(home, carried);
    // The next touch, far from the broom, must not carry it.
    h.down({900, 700}, kFirst);
    h.move({910, 690}, kFirst);
    EXPECT_EQ(broom()->getPosition(), home);
    h.up({910, 690}, kFirst);
}

TEST_F(HouseCleaningFingersTest, AFingerLiftedWhileInputWasOffDoesNotBlockTheNextOne) {
    pickUpBroom();
    h.director().eventDispatcher().setEnabled(false);
    h.up(centreOf(broom()), kFirst);  // never heard
    h.director().eventDispatcher().setEnabled(true);
    h.wait(2);
    fw::Vec2 at = centreOf(broom());
    h.down(at, kSecond);
    h.move(at + fw::Vec2{40, 0}, kSecond);
    EXPECT_EQ(broom()->getPosition().x, at.x + 40) << "the new finger is not followed";
    h.up(at + fw::Vec2{40, 0}, kSecond);
}

// ---- kitchen: butter over the bowl -----------------------------------------------------

// Every picture a 64 × 64 placeholder.
class KitchenFingersTest : protected fwtest::OwnAssets, public fwtest::ActivityTest<CookieView> {
protected:
    KitchenFingersTest() : ActivityTest(1, withOwnAssets()) {
        h.step();
        h.wait(1.5);  // tool 1 has slid in
    }
    // What tool 1 leaves in the bowl shows.
    bool butterPoured() const { return h.findByTexture("KitchenTool_BowlIndgre1.png")->getOpacity() > 0; }

    const fw::Vec2 kTool1{553, 203};
    const fw::Vec2 kBowl{235, 394};
};

TEST_F(KitchenFingersTest, ASecondFingerOnTheBowlDoesNotPour) {
    h.down(kTool1, kFirst);
    ASSERT_TRUE(view->isDragging());
    h.down(kBowl, kSecond);
    h.move(kBowl + fw::Vec2{2, 0}, kSecond);
    h.up(kBowl, kSecond);
    h.wait(4.5);
    EXPECT_TRUE(view->isDragging()) << "the second finger dropped the butter";
    EXPECT_FALSE(butterPoured());

    for (int i = 1; i <= 10; ++i) h.move(kTool1 + (kBowl - kTool1) * (i / 10.f), kFirst);
    h.up(kBowl, kFirst);
    h.wait(4.5);
    EXPECT_TRUE(butterPoured()) << "the finger that holds the butter pours it";
}

TEST_F(KitchenFingersTest, ATouchOnTheBowlAfterTheAppCameBackDoesNotPour) {
    h.down(kTool1, kFirst);
    h.move(kTool1 + fw::Vec2{0, 20}, kFirst);
    ASSERT_TRUE(view->isDragging());
    h.background();
    h.up(kTool1, kFirst);  // lifted while the app is away: never seen
    h.foreground();
    EXPECT_FALSE(view->isDragging());
    h.wait(2);
    h.tap(kBowl);
    h.wait(4.5);
    EXPECT_FALSE(butterPoured()) << "a ghost drag poured the butter";
}

}  // namespace
