// Touch and key dispatch: who hears an event, in which order, and the global switch.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/EventDispatcher.h"
#include "tests/support/EngineTest.h"

namespace fwtest {
namespace {

using namespace fw;

class InputTest : public EngineTest {
protected:
    EventDispatcher& dispatcher() { return director().eventDispatcher(); }
    // A listener on `node` that writes "<name> <phase> x,y" for every touch event.
    void listen(Node* node, const std::string& name) {
        auto record = [this, name](const char* phase) {
            return [this, name, phase](const Touches& t) {
                Vec2 p = t.at(0)->getLocation();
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
    front->addChild(frontChild, -1);
    listen(layer, "layer");
    listen(back, "back");
    listen(front, "front");
    listen(frontChild, "frontChild");
    harness.down({10, 20});
    EXPECT_EQ(heard, (std::vector<std::string>{"frontChild began 10,20", "front began 10,20", "back began 10,20",
                                               "layer began 10,20"}));
}

TEST_F(InputTest, TouchPhasesCarryLocationsAndMoves) {
    listen(layer, "l");
    Vec2 delta;
    TouchListener watchDelta;
    watchDelta.onMoved = [&](const Touches& t) { delta = t[0]->getDelta(); };
    dispatcher().addTouchListener(layer, watchDelta);
    harness.drag({100, 100}, {130, 60}, 2);
    EXPECT_EQ(heard, (std::vector<std::string>{"l began 100,100", "l moved 115,80", "l moved 130,60", "l ended 130,60"}));
    EXPECT_EQ(delta, (Vec2{15, -20}));
}

TEST_F(InputTest, CancelledTouchIsHandledAsEnded) {
    listen(layer, "l");
    harness.down({5, 5});
    harness.cancel({6, 6});
    EXPECT_EQ(heard, (std::vector<std::string>{"l began 5,5", "l ended 6,6"}));
}

TEST_F(InputTest, TouchThatNeverBeganIsNotDelivered) {
    listen(layer, "l");
    harness.move({5, 5});
    harness.up({5, 5});
    EXPECT_TRUE(heard.empty());
}

TEST_F(InputTest, ListenerRemovedByAnEarlierOneMissesTheEvent) {
    Node* back = addNode();
    Node* front = addNode();
    listen(back, "back");
    TouchListener remover;
    remover.onBegan = [&](const Touches&) { back->removeFromParent(); };
    dispatcher().addTouchListener(front, remover);
    harness.down({1, 1});
    EXPECT_TRUE(heard.empty());
}

TEST_F(InputTest, KeyListenersGetTheReleasedKeyCode) {
    std::vector<int> codes;
    KeyListener keys;
    keys.onReleased = [&](int code) { codes.push_back(code); };
    dispatcher().addKeyListener(layer, keys);
    harness.back();
    harness.key(42);
    EXPECT_EQ(codes, (std::vector<int>{6, 42}));
}

TEST_F(InputTest, GlobalSwitchStopsAllDispatchAndOutlivesTheScene) {
    std::vector<int> codes;
    dispatcher().setEnabled(false);
    Layer* next = nullptr;
    director().replaceScene(makeScene(&next));
    harness.step();
    listen(next, "next");
    KeyListener keys;
    keys.onReleased = [&](int code) { codes.push_back(code); };
    dispatcher().addKeyListener(next, keys);
    harness.tap({1, 1});
    harness.back();
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(codes.empty());
    EXPECT_FALSE(dispatcher().isEnabled());
    dispatcher().setEnabled(true);
    harness.tap({2, 2});
    harness.back();
    EXPECT_EQ(heard, (std::vector<std::string>{"next began 2,2", "next ended 2,2"}));
    EXPECT_EQ(codes, (std::vector<int>{6}));
    auto switches = harness.eventsOf("input");
    ASSERT_EQ(switches.size(), 2u);
    EXPECT_EQ(switches[0].get("enabled"), "false");
    EXPECT_EQ(switches[1].get("enabled"), "true");
}

TEST_F(InputTest, ListenersOfRemovedNodesHearNothing) {
    Node* n = addNode();
    listen(n, "gone");
    n->removeFromParent();
    harness.tap({1, 1});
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
    harness.down({10, 10}, 0);
    harness.down({20, 20}, 1);
    harness.background();
    EXPECT_EQ(cancelled, (std::vector<std::string>{"0", "1"}));
    EXPECT_EQ(dispatcher().touchesInProgress(), 0u);
    // The lift in the background and a late move of the same finger are not news.
    harness.up({10, 10}, 0);
    harness.foreground();
    harness.move({30, 30}, 1);
    harness.up({30, 30}, 1);
    EXPECT_TRUE(heard.empty()) << heard.front();
    EXPECT_EQ(cancelled.size(), 2u);
}

}  // namespace
}  // namespace fwtest
