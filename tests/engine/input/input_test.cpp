// Touch and key dispatch: who hears an event, in which order, and the global switch.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/EventDispatcher.h"
#include "tests/support/EngineTest.h"

namespace fwtest {
namespace {

using namespace fw;

// Listeners made by listen() append one line per touch event to `heard`, so a single comparison
// checks who heard an event, in which phase, where, and in what order. Tests that need other
// callbacks fill in a TouchListener or KeyListener of their own and add it to the same dispatcher.
class InputTest : public EngineTest {
protected:
    EventDispatcher& dispatcher() { return director().eventDispatcher(); }
    // A listener on `node` that writes "<name> <phase> x,y" for every touch event.
    void listen(Node* node, const std::string& name) {
        // Makes one callback per phase. The callbacks outlive this call, so they hold `name` by
        // value; `phase` may stay a bare pointer because it points to a string literal.
        auto record = [this, name](const char* phase) {
            return [this, name, phase](const Touches& t) {
                Vec2 p = t.at(0)->getLocation();
                // Coordinates are cut to whole numbers, so tests should use positions that are
                // whole at every step.
                heard.push_back(name + " " + phase + " " + std::to_string(int(p.x)) + "," + std::to_string(int(p.y)));
            };
        };
        TouchListener l;
        l.onBegan = record("began");
        l.onMoved = record("moved");
        l.onEnded = record("ended");
        dispatcher().addTouchListener(node, l);
    }
    std::vector<std::string> heard;
};

TEST_F(InputTest, EveryListenerHearsEveryTouchFrontMostFirst) {
    Node* back = addNode();
    Node* front = addNode();
    front->setLocalZOrder(5);
    Node* frontChild = Node::create();
    // The negative z does not put the child behind its parent for input: it still hears the touch
    // before `front` does.
    front->addChild(frontChild, -1);
    listen(layer, "layer");
    listen(back, "back");
    listen(front, "front");
    listen(frontChild, "frontChild");
    runner.down({10, 20});
    EXPECT_EQ(heard, (std::vector<std::string>{"frontChild began 10,20", "front began 10,20", "back began 10,20",
                                               "layer began 10,20"}));
}

TEST_F(InputTest, TouchPhasesCarryLocationsAndMoves) {
    listen(layer, "l");
    Vec2 delta;
    TouchListener watchDelta;
    watchDelta.onMoved = [&](const Touches& t) { delta = t[0]->getDelta(); };
    dispatcher().addTouchListener(layer, watchDelta);
    // Two moves cover (30, -40), so each goes (15, -20): to 115,80 and then to 130,60, where the
    // touch is lifted. The delta of the last move is measured from the move before it, not from
    // where the touch began.
    runner.drag({100, 100}, {130, 60}, 2);
    EXPECT_EQ(heard, (std::vector<std::string>{"l began 100,100", "l moved 115,80", "l moved 130,60", "l ended 130,60"}));
    EXPECT_EQ(delta, (Vec2{15, -20}));
}

// listen() sets no onCancelled, and the cancel then arrives through onEnded. A listener that does
// set onCancelled gets it there instead, as the background test below shows.
TEST_F(InputTest, CancelledTouchIsHandledAsEnded) {
    listen(layer, "l");
    runner.down({5, 5});
    runner.cancel({6, 6});
    EXPECT_EQ(heard, (std::vector<std::string>{"l began 5,5", "l ended 6,6"}));
}

TEST_F(InputTest, TouchThatNeverBeganIsNotDelivered) {
    listen(layer, "l");
    runner.move({5, 5});
    runner.up({5, 5});
    EXPECT_TRUE(heard.empty());
}

TEST_F(InputTest, ListenerRemovedByAnEarlierOneMissesTheEvent) {
    Node* back = addNode();
    Node* front = addNode();
    listen(back, "back");
    TouchListener remover;
    // `front` was added later at the same z and so hears first. The removal must count at once,
    // within the event being dispatched, or `back` would be called after it left the tree.
    remover.onBegan = [&](const Touches&) { back->removeFromParent(); };
    dispatcher().addTouchListener(front, remover);
    runner.down({1, 1});
    EXPECT_TRUE(heard.empty());
}

TEST_F(InputTest, KeyListenersGetTheReleasedKeyCode) {
    std::vector<int> codes;
    KeyListener keys;
    keys.onReleased = [&](int code) { codes.push_back(code); };
    dispatcher().addKeyListener(layer, keys);
    runner.back();
    runner.key(42);
    // The back key reaches listeners as code 6, through the same callback as other keys.
    EXPECT_EQ(codes, (std::vector<int>{6, 42}));
}

TEST_F(InputTest, GlobalSwitchStopsAllDispatchAndOutlivesTheScene) {
    std::vector<int> codes;
    dispatcher().setEnabled(false);
    Layer* next = nullptr;
    director().replaceScene(makeScene(&next));
    // Brings the new scene in while the switch is off, so its listeners meet a switch that was set
    // before the scene existed.
    runner.step();
    listen(next, "next");
    KeyListener keys;
    keys.onReleased = [&](int code) { codes.push_back(code); };
    dispatcher().addKeyListener(next, keys);
    // Input that comes while the switch is off is lost, not kept for later: after switching on,
    // the lists hold the tap at 2,2 and the second back key, and nothing of these.
    runner.tap({1, 1});
    runner.back();
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(codes.empty());
    EXPECT_FALSE(dispatcher().isEnabled());
    dispatcher().setEnabled(true);
    runner.tap({2, 2});
    runner.back();
    EXPECT_EQ(heard, (std::vector<std::string>{"next began 2,2", "next ended 2,2"}));
    EXPECT_EQ(codes, (std::vector<int>{6}));
    auto switches = runner.eventsOf("input");
    // One report for switching off and one for switching on; replacing the scene in between adds
    // none.
    ASSERT_EQ(switches.size(), 2u);
    EXPECT_EQ(switches[0].get("enabled"), "false");
    EXPECT_EQ(switches[1].get("enabled"), "true");
}

TEST_F(InputTest, ListenersOfRemovedNodesHearNothing) {
    Node* n = addNode();
    listen(n, "gone");
    n->removeFromParent();
    runner.tap({1, 1});
    EXPECT_TRUE(heard.empty());
}


TEST_F(InputTest, GoingToTheBackgroundCancelsEveryTouchInProgress) {
    Node* n = addNode();
    std::vector<std::string> cancelled;
    TouchListener l;
    l.onCancelled = [&](const Touches& t) { cancelled.push_back(std::to_string(t.at(0)->id)); };
    l.onMoved = [&](const Touches& t) { heard.push_back("moved " + std::to_string(t.at(0)->id)); };
    l.onEnded = [&](const Touches& t) { heard.push_back("ended " + std::to_string(t.at(0)->id)); };
    dispatcher().addTouchListener(n, l);
    runner.down({10, 10}, 0);
    runner.down({20, 20}, 1);
    runner.background();
    // Each finger is reported in a call of its own, in the order they went down, and no onEnded
    // comes with it.
    EXPECT_EQ(cancelled, (std::vector<std::string>{"0", "1"}));
    EXPECT_EQ(dispatcher().touchesInProgress(), 0u);
    // The lift in the background and a late move of the same finger are not news.
    runner.up({10, 10}, 0);
    runner.foreground();
    // Finger 1 was forgotten when the game left the foreground, so without a new down its move and
    // lift count as those of a touch that never began.
    runner.move({30, 30}, 1);
    runner.up({30, 30}, 1);
    // The message is built only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(heard.empty()) << heard.front();
    EXPECT_EQ(cancelled.size(), 2u);
}

}  // namespace
}  // namespace fwtest
