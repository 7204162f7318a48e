// One-shot calls and every-frame updates: when they fire, keys, cancelling, the frame order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/input/EventDispatcher.h"
#include "tests/support/EngineTest.h"

namespace fwtest {
namespace {

using namespace fw;

using SchedulerTest = EngineTest;

// Pins down the exact frame in which one-shot calls and every-frame updates run, with the runner
// advancing 1/60 second a frame. Tests schedule work on nodes in the layer, step the runner, then
// compare what the callbacks recorded: frame numbers, labels or counts. Most callbacks write to
// locals of the test through reference captures, so they rely on running while the test body is
// still active. A touch sent with runner.down runs a frame of its own, so the steps after it count
// from the frame after the touch.
struct DelayCase {
    double delay;
    uint64_t firesInFrame;  // counted from the frame it was scheduled in
};

class DelayTest : public EngineTest, public ::testing::WithParamInterface<DelayCase> {};

// The due frame is the delay times 60, rounded up, and at least 1: 0.35 s gives 21, 0.51 s gives
// 30.6 and so 31, and a delay of 0 still waits for the next frame.
TEST_P(DelayTest, FiresInTheFirstFrameWhoseTimeReachesTheDelay) {
    Node* n = addNode();
    runner.step(7);  // not from time 0, so that the due time is measured from the scheduling frame
    uint64_t f = frame();
    std::vector<uint64_t> fired;
    n->scheduleOnce([&] { fired.push_back(frame()); }, static_cast<float>(GetParam().delay), "k");
    // The five frames past the due one would show a second firing as an extra entry in the list.
    runner.step(static_cast<int>(GetParam().firesInFrame) + 5);
    EXPECT_EQ(fired, (std::vector<uint64_t>{f + GetParam().firesInFrame}));
}

// Frame sums of 1/60 miss 0.1, 0.3 or 1.0 by float error; the tolerance absorbs that.
INSTANTIATE_TEST_SUITE_P(Scheduler, DelayTest,
                         ::testing::Values(DelayCase{0, 1}, DelayCase{0.001, 1}, DelayCase{1 / 60.0, 1},
                                           DelayCase{0.1, 6}, DelayCase{0.3, 18}, DelayCase{0.35, 21},
                                           DelayCase{0.5, 30}, DelayCase{0.51, 31}, DelayCase{1.0, 60},
                                           DelayCase{6.0, 360}));

// Delays run from the touch's own frame: 0 fires one frame later, not within the touch frame, and
// 0.5 s fires 30 frames later.
TEST_F(SchedulerTest, CallScheduledFromATouchFiresInALaterFrame) {
    Node* n = addNode();
    std::vector<uint64_t> fired;
    uint64_t touchFrame = 0;
    TouchListener l;
    l.onBegan = [&](const Touches&) {
        touchFrame = frame();
        n->scheduleOnce([&] { fired.push_back(frame()); }, 0, "now");
        n->scheduleOnce([&] { fired.push_back(frame()); }, 0.5f, "later");
    };
    director().eventDispatcher().addTouchListener(n, l);
    runner.step(3);
    runner.down({1, 1});
    runner.step(40);
    // Zero still here would mean the listener never ran, and the expected frames below would be
    // meaningless.
    ASSERT_NE(touchFrame, 0u);
    EXPECT_EQ(fired, (std::vector<uint64_t>{touchFrame + 1, touchFrame + 30}));
}

// Input comes before updates within a frame, yet an update switched on by input must not join the
// frame already under way.
TEST_F(SchedulerTest, UpdateTurnedOnFromATouchStartsInTheNextFrame) {
    struct Counter : Node {
        std::vector<uint64_t> frames;
        void update(float) override { frames.push_back(Director::getInstance()->frame()); }
    };
    auto* n = createNode<Counter>();
    layer->addChild(n);
    uint64_t touchFrame = 0;
    TouchListener l;
    l.onBegan = [&](const Touches&) {
        touchFrame = frame();
        n->scheduleUpdate();
    };
    director().eventDispatcher().addTouchListener(n, l);
    runner.down({1, 1});
    runner.step(2);
    EXPECT_EQ(n->frames, (std::vector<uint64_t>{touchFrame + 1, touchFrame + 2}));
}

TEST_F(SchedulerTest, SchedulingAWaitingKeyKeepsTheFirstTime) {
    Node* n = addNode();
    uint64_t f = frame();
    std::vector<std::string> fired;
    n->scheduleOnce([&] { fired.push_back("first"); }, 0.5f, "k");
    stepTo(f + 10);
    // If this replaced the waiting call, "second" would fire around f + 16; the empty list at f +
    // 29 shows the request was dropped.
    n->scheduleOnce([&] { fired.push_back("second"); }, 0.1f, "k");
    EXPECT_TRUE(n->isScheduled("k"));
    stepTo(f + 29);
    EXPECT_TRUE(fired.empty());
    stepTo(f + 30);
    EXPECT_EQ(fired, (std::vector<std::string>{"first"}));
    EXPECT_FALSE(n->isScheduled("k"));
    // Once the call has fired its key is free, so the same key is accepted again.
    n->scheduleOnce([&] { fired.push_back("again"); }, 0, "k");
    runner.step(2);
    EXPECT_EQ(fired, (std::vector<std::string>{"first", "again"}));
}

TEST_F(SchedulerTest, KeysBelongToTheirNode) {
    Node* a = addNode();
    Node* b = addNode();
    int calls = 0;
    a->scheduleOnce([&] { ++calls; }, 0, "k");
    b->scheduleOnce([&] { ++calls; }, 0, "k");
    a->scheduleOnce([&] { ++calls; }, 0, "other");
    runner.step();
    EXPECT_EQ(calls, 3);
}

// The key must already be free when its call runs, or the request made inside would be dropped as
// a duplicate. Each new call lands one frame on, even with delay 0, so the chain cannot loop
// within a frame.
TEST_F(SchedulerTest, ACallMayScheduleItsOwnKeyAgain) {
    Node* n = addNode();
    std::vector<uint64_t> fired;
    std::function<void()> tick = [&] {
        fired.push_back(frame());
        if (fired.size() < 3) n->scheduleOnce(tick, 0, "tick");
    };
    uint64_t f = frame();
    n->scheduleOnce(tick, 0, "tick");
    runner.step(5);
    EXPECT_EQ(fired, (std::vector<uint64_t>{f + 1, f + 2, f + 3}));
}

TEST_F(SchedulerTest, UnscheduleCancelsOneKeyAndUnscheduleAllCancelsEverything) {
    struct Counter : Node {
        int updates = 0;
        void update(float) override { ++updates; }
    };
    auto* n = createNode<Counter>();
    layer->addChild(n);
    std::vector<std::string> fired;
    n->scheduleOnce([&] { fired.push_back("a"); }, 0.2f, "a");
    n->scheduleOnce([&] { fired.push_back("b"); }, 0.2f, "b");
    n->scheduleOnce([&] { fired.push_back("c"); }, 0.2f, "c");
    n->scheduleUpdate();
    n->unschedule("a");
    runner.step(5);
    // Only 5 of the 12 frames that 0.2 s takes have passed, so "b" and "c" are still waiting here.
    // The update stops as well, which keeps its count at 5 through the next 60 frames.
    n->unscheduleAllCallbacks();
    EXPECT_FALSE(n->isScheduled("b"));
    runner.step(60);
    EXPECT_TRUE(fired.empty());
    EXPECT_EQ(n->updates, 5);
}

TEST_F(SchedulerTest, EveryFrameUpdateGetsTheFrameStepWhileOn) {
    struct Recorder : Node {
        std::vector<float> steps;
        void update(float dt) override { steps.push_back(dt); }
    };
    auto* n = createNode<Recorder>();
    layer->addChild(n);
    n->scheduleUpdate();
    n->scheduleUpdate();  // twice is still once a frame
    runner.step(3);
    n->unscheduleUpdate();
    runner.step(3);
    ASSERT_EQ(n->steps.size(), 3u);
    for (float dt : n->steps) EXPECT_FLOAT_EQ(dt, 1 / 60.f);
}

TEST_F(SchedulerTest, AFrameRunsInputThenActionsThenUpdatesThenCalls) {
    struct Recorder : Node {
        std::vector<std::string>* order = nullptr;
        void update(float) override { order->push_back("update"); }
    };
    std::vector<std::string> order;
    auto* n = createNode<Recorder>();
    // Must be set before updates are switched on, since update dereferences it unchecked.
    n->order = &order;
    layer->addChild(n);
    TouchListener l;
    l.onBegan = [&](const Touches&) { order.push_back("input"); };
    director().eventDispatcher().addTouchListener(n, l);
    runner.step();
    n->runAction(act::callFunc([&] { order.push_back("action"); }));
    // Registered before the update but expected after it, so the result reflects the frame's order
    // and not the order of registration.
    n->scheduleOnce([&] { order.push_back("call"); }, 0, "k");
    n->scheduleUpdate();
    runner.down({1, 1});
    EXPECT_EQ(order, (std::vector<std::string>{"input", "action", "update", "call"}));
}

// A call timed to an action's length runs after the action's last step: the stage it starts
// begins where the action ended, and every-frame updates of that frame see it ended too.
TEST_F(SchedulerTest, ACallDueAsAnActionEndsSeesItEnded) {
    struct Watcher : Node {
        Node* mover = nullptr;
        std::vector<int> running;
        void update(float) override { running.push_back(mover->getNumberOfRunningActions()); }
    };
    auto* w = createNode<Watcher>();
    layer->addChild(w);
    Node* mover = addNode();
    w->mover = mover;
    runner.step();
    mover->runAction(act::moveTo(0.5f, {150, 0}));
    w->scheduleUpdate();
    // Starting values that a call would overwrite, so a call that never ran fails the checks
    // below.
    Vec2 atCall{-1, -1};
    int runningAtCall = -1;
    w->scheduleOnce(
        [&] {
            atCall = mover->getPosition();
            runningAtCall = mover->getNumberOfRunningActions();
        },
        0.5f, "next stage");
    // 0.5 s is 30 frames, so the move's last step, the 30th update and the call all fall in the
    // final frame.
    runner.step(30);
    EXPECT_FLOAT_EQ(atCall.x, 150) << "the move has arrived when the call runs";
    EXPECT_EQ(runningAtCall, 0);
    // Guards the indexing below; entry 28 belongs to the 29th frame and entry 29 to the 30th.
    ASSERT_EQ(w->running.size(), 30u);
    EXPECT_EQ(w->running[28], 1) << "one frame earlier the move still runs";
    EXPECT_EQ(w->running[29], 0) << "the update of the last frame sees it ended";
}

}  // namespace
}  // namespace fwtest
