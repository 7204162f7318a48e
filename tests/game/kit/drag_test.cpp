// The toolkit's drag controller: what may be taken up, how it follows the finger, and where
// a drop counts, in both of the game's ways of dropping.
#include <gtest/gtest.h>

#include "engine/actions/Actions.h"
#include "game/kit/Drag.h"
#include "tests/support/EngineTest.h"

namespace {

class DragTest : public fwtest::EngineTest {
protected:
    // With its anchor in the middle, the 40-wide box covers 80 to 120 on both axes while it stands
    // at home.
    DragTest() {
        box = addNode({40, 40});
        box->setAnchorPoint({0.5f, 0.5f});
        box->setPosition(home);
    }
    // The target spans 600 to 680 on both axes. The callbacks only count, and the guard reads
    // `allowed` at each call, so a test can change it after the box is added.
    kit::Draggable& addBox(bool onContact) {
        kit::Draggable d;
        d.node = box;
        d.canTake = [this] { return allowed; };
        d.target = {600, 600, 80, 80};
        d.onDrop = [this] { ++drops; };
        d.onMiss = [this] { ++misses; };
        d.dropOnContact = onContact;
        return drag.add(d);
    }

    const fw::Vec2 home{100, 100};
    fw::Node* box = nullptr;
    kit::DragController drag;
    bool allowed = true;
    int drops = 0, misses = 0;
};

TEST_F(DragTest, TakesUpOnlyAHitAllowedNodeAndOneAtATime) {
    addBox(false);
    EXPECT_FALSE(drag.takeUp({300, 300})) << "nothing under the finger";
    allowed = false;
    EXPECT_FALSE(drag.takeUp(home)) << "the guard says no";
    allowed = true;
    // The finger is within 20 of the centre on both axes, so it hits. The box then centres itself
    // on the finger, without keeping the grab offset.
    ASSERT_TRUE(drag.takeUp(home + fw::Vec2{10, 5}));
    EXPECT_EQ(box->getPosition(), home + fw::Vec2(10, 5)) << "jumps to the finger";
    EXPECT_FALSE(drag.takeUp(home)) << "a carry is already on";
    EXPECT_TRUE(drag.carry({200, 220}));
    EXPECT_EQ(box->getPosition(), fw::Vec2(200, 220));
}

TEST_F(DragTest, ReleaseOnTheTargetDropsElsewhereMisses) {
    addBox(false);
    struct Case {
        fw::Vec2 releaseAt;
        int drops, misses;
    };
    for (const Case& c : {Case{{620, 620}, 1, 0}, Case{{500, 500}, 0, 1}}) {
        // A release leaves the box where it was carried, so it has to go back home before the next
        // case can take it up there.
        drops = misses = 0;
        box->setPosition(home);
        ASSERT_TRUE(drag.takeUp(home));
        drag.carry(c.releaseAt);
        EXPECT_TRUE(drag.release(c.releaseAt));
        EXPECT_EQ(drops, c.drops);
        EXPECT_EQ(misses, c.misses);
        EXPECT_FALSE(drag.isCarrying());
        EXPECT_FALSE(drag.release(c.releaseAt)) << "nothing left to release";
    }
}

TEST_F(DragTest, ContactDropHappensWhileCarriedAndOnlyOnce) {
    addBox(true);
    ASSERT_TRUE(drag.takeUp(home));
    drag.carry({500, 500});
    EXPECT_EQ(drops, 0) << "the box (40 wide) does not reach the target yet";
    // Half the box is 20: at 500 it reaches 520, short of 600, while at 585 it reaches 605. The
    // finger itself is still outside the target.
    drag.carry({585, 585});
    EXPECT_EQ(drops, 1) << "its edge touches the target";
    EXPECT_FALSE(drag.isCarrying());
    EXPECT_FALSE(drag.carry({620, 620}));
    EXPECT_FALSE(drag.release({620, 620}));
    EXPECT_EQ(drops, 1);
    EXPECT_EQ(misses, 0);
}

TEST_F(DragTest, ContactDropLetGoShortOfTheTargetIsAMiss) {
    addBox(true);
    ASSERT_TRUE(drag.takeUp(home));
    // At 400 the box reaches only 420. A release does not move it to the finger, so the release
    // point has no say in this mode.
    drag.carry({400, 400});
    drag.release({620, 620});  // the finger, not the box, ends over the target
    EXPECT_EQ(drops, 0);
    EXPECT_EQ(misses, 1);
}

TEST_F(DragTest, ACarriedNodeStaysInsideTheWindowWhereverTheFingerGoes) {
    addBox(false);
    struct Case {
        fw::Vec2 finger, node;
    };
    // Each axis is held on its own, x between 0 and 1024 and y between 0 and 768. It is the box's
    // position, its centre, that is held, so half of it may stick out.
    const Case cases[] = {
        {{300, 200}, {300, 200}},    // inside: exactly under the finger
        {{0, 768}, {0, 768}},        // on the edge
        {{-250, 400}, {0, 400}},     // beyond the left edge
        {{1300, 900}, {1024, 768}},  // beyond the top right corner
        {{512, -40}, {512, 0}},      // below the bottom
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.finger.x) + ", " + std::to_string(c.finger.y));
        box->setPosition(home);
        ASSERT_TRUE(drag.takeUp(home));
        drag.carry(c.finger);
        EXPECT_EQ(box->getPosition(), c.node);
        drag.release(c.finger);  // let go out there: it stays where it was stopped
        EXPECT_EQ(box->getPosition(), c.node);
    }
    // Taken up by a finger already beyond the edge: it jumps to the edge, not the finger.
    box->setPosition({10, 10});
    // At 10 the box covers -10 to 30, so a finger at -5 still hits it.
    ASSERT_TRUE(drag.takeUp({-5, 12}));
    EXPECT_EQ(box->getPosition(), fw::Vec2(0, 12));
    drag.drop();
}

TEST_F(DragTest, SendHomeReturnsInHalfASecond) {
    box->setPosition({400, 400});
    kit::sendHome(box, home)();
    runner.wait(0.25);
    EXPECT_NE(box->getPosition(), home);
    runner.wait(0.25);
    EXPECT_EQ(box->getPosition(), home);
}

TEST_F(DragTest, ANodeThatChangesIsAskedAtEachTouchAndAnotherNodeMayMove) {
    fw::Node* carton = addNode({40, 40});
    carton->setAnchorPoint({0.5f, 0.5f});
    carton->setPosition({300, 300});
    fw::Node* current = box;
    kit::Draggable d;
    // Both lambdas capture by reference, so the controller sees whichever node `current` holds at
    // the touch. The box is what gets hit, the carton what moves, and a null `current` means
    // nothing can be taken.
    d.nodeNow = [&] { return current; };
    d.moves = [&] { return carton; };
    d.stayUntilMoved = true;
    drag.add(d);
    current = nullptr;
    EXPECT_FALSE(drag.takeUp(home));
    current = box;
    ASSERT_TRUE(drag.takeUp(home));
    EXPECT_EQ(carton->getPosition(), fw::Vec2(300, 300)) << "stays until the first move";
    EXPECT_EQ(drag.carriedNode(), carton);
    drag.carry({250, 250});
    EXPECT_EQ(carton->getPosition(), fw::Vec2(250, 250));
    EXPECT_EQ(box->getPosition(), home);
}

}  // namespace
