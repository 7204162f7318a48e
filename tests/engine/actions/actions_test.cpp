// Timed actions: when they start and end, the values they reach, how composites hand time on.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/nodes/SceneDraw.h"
#include "engine/nodes/Sprite.h"
#include "tests/support/EngineTest.h"

namespace fwtest {
namespace {

using namespace fw;

using Values = std::vector<double>;

// Runs timed actions on nodes frame by frame and compares positions, scales, opacities and call
// frames with values worked out by hand. Tables feed the parameterized tests for interval actions,
// instant actions and ease curves, while composites, stopping and drawing have tests of their own.
// The pattern is to note the current frame f, start an action, step to f plus some count and read
// the node back. A second is 60 frames, so 0.5 s ends at f + 30, and an action takes its first
// step in the frame after the one that started it.
struct IntervalCase {
    const char* name;
    // Sets the node's starting value before the action is made and run; the By actions count from
    // it, so moveBy (30, -40) from (10, 20) must end at (40, -20).
    std::function<void(Node*)> prepare;
    // A factory rather than a finished action, because runAction takes over the action it is given
    // while the table itself is const and shared.
    std::function<ActionPtr()> make;
    // Reads just the properties the action should change, in the same order as atHalf and atEnd;
    // the number of values must match too.
    std::function<Values(const Node*)> probe;
    // Value after 15 of 30 frames. Colours and opacity are whole numbers cut downwards: fading in
    // reaches 255 × 0.5 = 127.5, read as 127, and tinting red from 255 to 0 gives 127 likewise.
    Values atHalf;
    Values atEnd;
};

Values position(const Node* n) { return {n->getPositionX(), n->getPositionY()}; }
Values scale(const Node* n) { return {n->getScaleX(), n->getScaleY()}; }
Values rotation(const Node* n) { return {n->getRotation()}; }
Values skew(const Node* n) { return {n->getSkewX(), n->getSkewY()}; }
Values opacity(const Node* n) { return {static_cast<double>(n->getOpacity())}; }
Values color(const Node* n) {
    Color3B c = n->getColor();
    return {static_cast<double>(c.r), static_cast<double>(c.g), static_cast<double>(c.b)};
}

void expectValues(const Values& actual, const Values& expected, const char* when) {
    // A failed ASSERT leaves only this helper, not the calling test; it keeps the loop below from
    // indexing past the shorter list.
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < actual.size(); ++i) EXPECT_NEAR(actual[i], expected[i], 1e-3) << when << ", value " << i;
}

// Every case lasts 0.5 s: started in frame f, it runs in frames f+1 … f+30.
const IntervalCase kIntervalCases[] = {
    {"moveTo", [](Node* n) { n->setPosition(10, 20); }, [] { return ActionPtr(act::moveTo(0.5, {100, 200})); },
     position, {55, 110}, {100, 200}},
    {"moveBy", [](Node* n) { n->setPosition(10, 20); }, [] { return ActionPtr(act::moveBy(0.5, {30, -40})); },
     position, {25, 0}, {40, -20}},
    {"jumpToOneJump", [](Node* n) { n->setPosition(0, 0); }, [] { return ActionPtr(act::jumpTo(0.5, {100, 0}, 50, 1)); },
     position, {50, 50}, {100, 0}},
    {"jumpToTwoJumpsLandsHalfway", [](Node* n) { n->setPosition(0, 10); },
     [] { return ActionPtr(act::jumpTo(0.5, {100, 30}, 50, 2)); }, position, {50, 20}, {100, 30}},
    {"scaleToUniform", [](Node* n) { n->setScale(1); }, [] { return ActionPtr(act::scaleTo(0.5, 3)); }, scale,
     {2, 2}, {3, 3}},
    {"scaleToPerAxis", [](Node* n) { n->setScale(1, 1); }, [] { return ActionPtr(act::scaleTo(0.5, 2, 0.5f)); }, scale,
     {1.5, 0.75}, {2, 0.5}},
    {"rotateToIsPlainLinearNotShortestWay", [](Node* n) { n->setRotation(350); },
     [] { return ActionPtr(act::rotateTo(0.5, 10)); }, rotation, {180}, {10}},
    {"rotateBy", [](Node* n) { n->setRotation(30); }, [] { return ActionPtr(act::rotateBy(0.5, 90)); }, rotation,
     {75}, {120}},
    {"skewTo", [](Node* n) { n->setSkewX(0); }, [] { return ActionPtr(act::skewTo(0.5, 20, 10)); }, skew, {10, 5},
     {20, 10}},
    {"fadeTo", [](Node* n) { n->setOpacity(200); }, [] { return ActionPtr(act::fadeTo(0.5, 100)); }, opacity, {150},
     {100}},
    {"fadeIn", [](Node* n) { n->setOpacity(0); }, [] { return ActionPtr(act::fadeIn(0.5)); }, opacity, {127}, {255}},
    {"fadeOut", [](Node* n) { n->setOpacity(255); }, [] { return ActionPtr(act::fadeOut(0.5)); }, opacity, {127}, {0}},
    {"tintTo", [](Node* n) { n->setColor(Color3B::white()); }, [] { return ActionPtr(act::tintTo(0.5, 0, 128, 255)); },
     color, {127, 191, 255}, {0, 128, 255}},
    {"delayChangesNothing", [](Node* n) { n->setPosition(7, 8); }, [] { return ActionPtr(act::delay(0.5)); }, position,
     {7, 8}, {7, 8}},
};

class IntervalActionTest : public EngineTest, public ::testing::WithParamInterface<IntervalCase> {};

// Checks both sides of the end: at frame 29 the action still counts as running, at frame 30 it has
// set its final value and is gone. The five further frames show that nothing moves the node
// afterwards.
TEST_P(IntervalActionTest, ReachesHalfwayAndEndValueInFrame30AndStopsCounting) {
    const IntervalCase& c = GetParam();
    Node* n = addNode();
    c.prepare(n);
    Values start = c.probe(n);
    uint64_t f = frame();
    n->runAction(c.make());
    expectValues(c.probe(n), start, "in the frame it was started");
    stepTo(f + 15);
    expectValues(c.probe(n), c.atHalf, "at frame 15");
    stepTo(f + 29);
    EXPECT_EQ(n->getNumberOfRunningActions(), 1);
    stepTo(f + 30);
    expectValues(c.probe(n), c.atEnd, "at frame 30");
    EXPECT_EQ(n->getNumberOfRunningActions(), 0) << "a finished action stops counting in the frame it finishes";
    runner.step(5);
    expectValues(c.probe(n), c.atEnd, "after the end");
}

INSTANTIATE_TEST_SUITE_P(Actions, IntervalActionTest, ::testing::ValuesIn(kIntervalCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct InstantCase {
    const char* name;
    std::function<ActionPtr()> make;
    // Must be false before the action runs and true one frame later, so the starting state has to
    // differ from the result.
    std::function<bool(const Node*)> applied;
};

const InstantCase kInstantCases[] = {
    {"place", [] { return act::place({3, 4}); }, [](const Node* n) { return n->getPosition() == Vec2{3, 4}; }},
    {"hide", [] { return act::hide(); }, [](const Node* n) { return !n->isVisible(); }},
    {"show", [] { return act::show(); }, [](const Node* n) { return n->isVisible(); }},
};

class InstantActionTest : public EngineTest, public ::testing::WithParamInterface<InstantCase> {};

TEST_P(InstantActionTest, TakesEffectInTheNextFrame) {
    Node* n = addNode();
    // Only "show" needs a hidden node to have something to change; "hide" needs a visible one. The
    // name is wrapped in std::string so that the letters are compared, not the pointers.
    n->setVisible(std::string(GetParam().name) != "show");
    uint64_t f = frame();
    n->runAction(GetParam().make());
    EXPECT_FALSE(GetParam().applied(n));
    stepTo(f + 1);
    EXPECT_TRUE(GetParam().applied(n));
    EXPECT_EQ(n->getNumberOfRunningActions(), 0);
}

INSTANTIATE_TEST_SUITE_P(Actions, InstantActionTest, ::testing::ValuesIn(kInstantCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Records the frame in which each call-function of a test runs.
class FrameLog {
public:
    explicit FrameLog(Director& d) : director_(d) {}
    // Returns a new action at each call, so one log can be placed at several points of a sequence
    // and collects their frames in the order they run. The action keeps a pointer to this log,
    // which must therefore outlive the frames in which the mark can run.
    ActionPtr mark() {
        return act::callFunc([this] { frames_.push_back(director_.frame()); });
    }
    const std::vector<uint64_t>& frames() const { return frames_; }

private:
    Director& director_;
    std::vector<uint64_t> frames_;
};

using ActionTest = EngineTest;

TEST_F(ActionTest, CallFunctionRunsOnceInTheNextFrame) {
    FrameLog log(director());
    uint64_t f = frame();
    addNode()->runAction(log.mark());
    runner.step(3);
    EXPECT_EQ(log.frames(), (std::vector<uint64_t>{f + 1}));
}

// The first move uses up frames f+1 to f+30, the mark runs in that last frame without taking time,
// and the second move then needs 30 more frames. If a part began only in the frame after its
// predecessor's end, the last mark would come later than f + 60.
TEST_F(ActionTest, SequenceCarriesLeftoverTimeToTheNextAction) {
    Node* n = addNode();
    FrameLog log(director());
    uint64_t f = frame();
    n->runAction(act::sequence(act::moveTo(0.5, {50, 0}), log.mark(), act::moveTo(0.5, {100, 0}), log.mark()));
    stepTo(f + 59);
    EXPECT_EQ(n->getNumberOfRunningActions(), 1);
    stepTo(f + 60);
    EXPECT_EQ(log.frames(), (std::vector<uint64_t>{f + 30, f + 60}));
    EXPECT_FLOAT_EQ(n->getPositionX(), 100);
    EXPECT_EQ(n->getNumberOfRunningActions(), 0);
}

TEST_F(ActionTest, SequenceOfStepsShorterThanAFrameKeepsTheirSum) {
    // 0.125 s is 7.5 frames: two of them end at frame 15, not at frame 16.
    FrameLog log(director());
    uint64_t f = frame();
    addNode()->runAction(act::sequence(act::delay(0.125), log.mark(), act::delay(0.125), log.mark()));
    runner.step(20);
    // The first delay ends half a frame into frame 8, and that half counts towards the second,
    // which then ends after 7.5 + 7.5 = 15 frames.
    EXPECT_EQ(log.frames(), (std::vector<uint64_t>{f + 8, f + 15}));
}

// Once the move ends at frame 30, the scale, the placing and the rotation all finish in that same
// frame. The place comes after the move, so (519, 590) replaces (10, 10).
TEST_F(ActionTest, ZeroTimeStepsInsideASequenceAllHappenInTheSameFrame) {
    Node* n = addNode();
    uint64_t f = frame();
    n->runAction(act::sequence(act::moveTo(0.5, {10, 10}), act::scaleTo(0, 0), act::place({519, 590}),
                               act::rotateTo(0, 0)));
    // Turned after runAction but long before the rotation's turn comes, so that rotateTo(0, 0) has
    // an angle to undo and the final 0 proves that it ran.
    n->setRotation(45);
    stepTo(f + 30);
    EXPECT_EQ(n->getPosition(), (Vec2{519, 590}));
    EXPECT_EQ(n->getScaleX(), 0);
    EXPECT_EQ(n->getRotation(), 0);
    EXPECT_EQ(n->getNumberOfRunningActions(), 0);
}

TEST_F(ActionTest, SpawnRunsTogetherAndEndsWithItsLongestPart) {
    Node* n = addNode();
    FrameLog log(director());
    uint64_t f = frame();
    // The mark follows the spawn, so its frame shows when the spawn as a whole ended: f + 30 from
    // the 0.5 s rotation, not f + 15 from the shorter move.
    n->runAction(act::sequence(act::spawn(act::moveTo(0.25, {40, 0}), act::rotateBy(0.5, 90)), log.mark()));
    stepTo(f + 15);
    EXPECT_FLOAT_EQ(n->getPositionX(), 40);
    EXPECT_NEAR(n->getRotation(), 45, 1e-3);
    stepTo(f + 31);
    EXPECT_EQ(log.frames(), (std::vector<uint64_t>{f + 30}));
    EXPECT_FLOAT_EQ(n->getRotation(), 90);
}

TEST_F(ActionTest, RepeatRunsItsActionNTimesBackToBack) {
    FrameLog log(director());
    Node* n = addNode();
    uint64_t f = frame();
    // One round is 0.25 s, or 15 frames, and the instant mark adds no time, so the rounds end at
    // 15, 30 and 45 with no idle frame between them.
    n->runAction(act::repeat(act::sequence(act::delay(0.25), log.mark()), 3));
    runner.step(60);
    EXPECT_EQ(log.frames(), (std::vector<uint64_t>{f + 15, f + 30, f + 45}));
    EXPECT_EQ(n->getNumberOfRunningActions(), 0);
}

// An action without duration uses up no time, so time alone can't space its rounds; the repeat
// does one round per frame instead of all three at once.
TEST_F(ActionTest, RepeatOfAnInstantActionRunsOnceAFrame) {
    FrameLog log(director());
    uint64_t f = frame();
    addNode()->runAction(act::repeat(log.mark(), 3));
    runner.step(5);
    EXPECT_EQ(log.frames(), (std::vector<uint64_t>{f + 1, f + 2, f + 3}));
}

// A pulse of 0.5 s: 10 000 frames hold 333 whole pulses.
ActionPtr pulse(int& pulses) {
    // The lambda holds a reference to the caller's counter, which must live as long as the action
    // can still step. The counter rises only after both scalings, so an unfinished pulse isn't
    // counted.
    return act::sequence(act::scaleTo(0.25, 0.9f), act::scaleTo(0.25, 1), act::callFunc([&pulses] { ++pulses; }));
}

TEST_F(ActionTest, RepeatMaxCountRunsWithoutOverflowOrDrift) {
    int pulses = 0;
    auto repeat = std::make_unique<Repeat>(pulse(pulses), std::numeric_limits<unsigned>::max());
    // Taken before the repeat is moved into the node, to read its counter later. The pointer stays
    // usable here because the repeat is still running when it is read.
    Repeat* raw = repeat.get();
    // The product needs a floating-point type: 0.5 s times 4294967295 rounds is about 2.1 billion
    // seconds.
    EXPECT_DOUBLE_EQ(raw->duration(), 0.5 * 4294967295.0);
    Node* n = addNode();
    n->runAction(std::move(repeat));
    runner.step(10000);
    EXPECT_EQ(pulses, 333);
    EXPECT_EQ(raw->completed(), 333u);
    EXPECT_EQ(n->getNumberOfRunningActions(), 1);
    // 10 000 = 333 × 30 + 10: ten frames into the shrinking half of a pulse.
    EXPECT_NEAR(n->getScaleX(), 1 - 0.1 * 10 / 15.0, 1e-4);
}

TEST_F(ActionTest, RepeatForeverNeverEnds) {
    int pulses = 0;
    Node* n = addNode();
    ActionPtr forever = act::repeatForever(pulse(pulses));
    // A negative duration marks an action without an end. It has to be read before the move below
    // empties the pointer.
    EXPECT_LT(forever->duration(), 0);
    n->runAction(std::move(forever));
    runner.step(10000);
    EXPECT_EQ(pulses, 333);
    EXPECT_EQ(n->getNumberOfRunningActions(), 1);
}

// Each action counts separately until its own last frame: 0.25 s ends at frame 15 and 0.5 s at
// frame 30, so the count goes from 2 to 1 to 0.
TEST_F(ActionTest, RunningCountDropsAsEachActionFinishes) {
    Node* n = addNode();
    uint64_t f = frame();
    n->runAction(act::delay(0.25));
    n->runAction(act::delay(0.5));
    EXPECT_EQ(n->getNumberOfRunningActions(), 2);
    stepTo(f + 14);
    EXPECT_EQ(n->getNumberOfRunningActions(), 2);
    stepTo(f + 15);
    EXPECT_EQ(n->getNumberOfRunningActions(), 1);
    stepTo(f + 30);
    EXPECT_EQ(n->getNumberOfRunningActions(), 0);
}

TEST_F(ActionTest, StoppingLeavesEveryPropertyWhereItIs) {
    Node* n = addNode();
    n->setOpacity(255);
    uint64_t f = frame();
    // The spawn counts as a single action although it has two parts, which is why one is left
    // after the rotation is stopped.
    n->runAction(act::spawn(act::moveTo(1, {60, 0}), act::fadeTo(1, 0)));
    Action* spin = n->runAction(act::rotateBy(1, 60));
    stepTo(f + 30);
    n->stopAction(spin);
    EXPECT_EQ(n->getNumberOfRunningActions(), 1);
    stepTo(f + 45);
    // The rotation turns one degree a frame and was stopped at frame 30, so it stays at 30 while
    // the move goes on at one unit a frame to x = 45.
    EXPECT_NEAR(n->getRotation(), 30, 1e-3);
    n->stopAllActions();
    EXPECT_EQ(n->getNumberOfRunningActions(), 0);
    Vec2 where = n->getPosition();
    uint8_t alpha = n->getOpacity();
    runner.step(60);
    EXPECT_NEAR(where.x, 45, 1e-3);
    EXPECT_EQ(n->getPosition(), where);
    EXPECT_EQ(n->getOpacity(), alpha);
    EXPECT_NEAR(n->getRotation(), 30, 1e-3);
}

TEST_F(ActionTest, ActionStartedByACallFunctionFirstStepsInTheNextFrame) {
    Node* n = addNode();
    uint64_t f = frame();
    // The new action is added to the node while the node's actions are being stepped. It has to
    // wait for the next frame: x is 0 at f+30, 30/30 = 1 at f+31, and 30 at f+60.
    n->runAction(act::sequence(act::delay(0.5), act::callFunc([n] { n->runAction(act::moveBy(0.5, {30, 0})); })));
    stepTo(f + 30);
    EXPECT_EQ(n->getPositionX(), 0);
    stepTo(f + 31);
    EXPECT_NEAR(n->getPositionX(), 1, 1e-4);
    stepTo(f + 60);
    EXPECT_FLOAT_EQ(n->getPositionX(), 30);
}

// The first call removes the node from its only holder while the node's own sequence is still
// running. The second call must still find it alive, and it must be destroyed by the end of that
// frame rather than be kept for good.
TEST_F(ActionTest, NodeRemovedByItsOwnSequenceLivesUntilTheStepIsOver) {
    bool* destroyed;
    bool aliveForNextStep = false;
    auto* n = watchedNode(destroyed);
    layer->addChild(n);
    runner.step();  // the release pool lets go; the layer alone holds the node now
    n->runAction(act::sequence(act::callFunc([n] { n->removeFromParent(); }),
                               act::callFunc([&] { aliveForNextStep = !*destroyed; })));
    runner.step();
    EXPECT_TRUE(aliveForNextStep);
    EXPECT_TRUE(*destroyed);
}

// ---- frame animation ---------------------------------------------------------------

TEST_F(ActionTest, FrameAnimationShowsEachFrameForItsTimeAndKeepsTheLast) {
    makePicture("a.png", 10, 10);
    makePicture("b.png", 20, 10);
    makePicture("c.png", 30, 10);
    Sprite* s = Sprite::create("a.png");
    layer->addChild(s);
    uint64_t f = frame();
    // 3 frames of 0.1 s, twice: 0.6 s.
    s->runAction(act::animate({"a.png", "b.png", "c.png"}, 0.1, 2));
    struct Expect { uint64_t at; const char* texture; };
    // A picture of 0.1 s lasts 6 frames, so changes fall on 6, 12, 18, 24 and 30. Pairs such as 5
    // and 6 or 17 and 18 test both sides of a change; 36 and 50 lie at and after the end, where
    // the first picture must not return.
    const Expect expected[] = {{1, "a.png"},  {5, "a.png"},  {6, "b.png"},  {12, "c.png"}, {17, "c.png"},
                               {18, "a.png"}, {24, "b.png"}, {30, "c.png"}, {36, "c.png"}, {50, "c.png"}};
    for (const auto& e : expected) {
        stepTo(f + e.at);
        EXPECT_EQ(s->getTextureName(), e.texture) << "frame " << e.at;
    }
    // The content size follows the picture shown last, c.png at 30 × 10, rather than a.png with
    // which the sprite was created.
    EXPECT_EQ(s->getContentSize(), (Size{30, 10}));
    EXPECT_EQ(s->getNumberOfRunningActions(), 0);
}

// ---- orbit camera ------------------------------------------------------------------

TEST_F(ActionTest, OrbitCameraChangesOnlyHowTheNodeIsDrawn) {
    makePicture("card.png", 40, 20);
    Sprite* s = Sprite::create("card.png");
    s->setPosition(200, 100);
    s->setScale(2);
    layer->addChild(s);
    // Kept from before the flip, to show later that the box ignores the turning.
    Rect box = s->getBoundingBox();
    uint64_t f = frame();
    auto flip = act::orbitCamera(1, 1, 0, 0, 180, 0, 0);
    // The reverse has to be made before flip is moved into the sequence, since flip is empty
    // afterwards.
    IntervalPtr back = flip->reverse();
    s->runAction(act::sequence(std::move(flip), std::move(back)));
    auto drawnWidth = [&] {
        DrawList list;
        collectDrawList(s, list);
        // Signed on purpose: the second corner minus the first is 40 × 2 = 80 when drawn normally
        // and -80 when the corners have changed sides.
        return list.quads().at(0).corners[1].x - list.quads().at(0).corners[0].x;
    };
    stepTo(f + 30);
    EXPECT_NEAR(s->getDrawFlipX(), 0, 1e-5) << "edge-on half way";
    stepTo(f + 60);
    EXPECT_FLOAT_EQ(s->getDrawFlipX(), -1);
    EXPECT_NEAR(drawnWidth(), -80, 1e-3) << "drawn mirrored";
    EXPECT_EQ(s->getScaleX(), 2);
    EXPECT_EQ(s->getBoundingBox().origin, box.origin);
    EXPECT_EQ(s->getBoundingBox().size, box.size);
    stepTo(f + 120);
    EXPECT_FLOAT_EQ(s->getDrawFlipX(), 1);
    EXPECT_NEAR(drawnWidth(), 80, 1e-3);
}

// ---- eases -------------------------------------------------------------------------

struct EaseCase {
    const char* name;
    EaseKind kind;
    float rate;
};

const EaseCase kEases[] = {
    {"easeOutRate2", EaseKind::Out, 2}, {"easeOutRate3", EaseKind::Out, 3}, {"backIn", EaseKind::BackIn, 1},
    {"backOut", EaseKind::BackOut, 1},  {"bounceOut", EaseKind::BounceOut, 1},
};

class EaseTest : public ::testing::TestWithParam<EaseCase> {};

// Compares exactly, not nearly, since an eased action should start and land on its values without
// a rounding error; the eased moves below likewise expect exactly 100 in their last frame.
TEST_P(EaseTest, StartsAtZeroAndEndsAtOneExactly) {
    EXPECT_EQ(Ease::apply(GetParam().kind, GetParam().rate, 0.f), 0.f);
    EXPECT_EQ(Ease::apply(GetParam().kind, GetParam().rate, 1.f), 1.f);
}

INSTANTIATE_TEST_SUITE_P(Actions, EaseTest, ::testing::ValuesIn(kEases),
                         [](const auto& info) { return std::string(info.param.name); });

class EasedActionTest : public EngineTest {
protected:
    // Runs an eased 1 s move from x = 0 to x = 100 and returns x at each of its 60 frames.
    std::vector<float> easedPath(IntervalPtr (*ease)(IntervalPtr)) {
        // Adds a fresh node, whose move is expected to begin at x = 0.
        Node* n = addNode();
        n->runAction(ease(act::moveTo(1, {100, 0})));
        std::vector<float> xs;
        for (int i = 0; i < 60; ++i) {
            runner.step();
            // Pushed after the step, so entry i holds x after i + 1 frames: xs[19] belongs to
            // 20/60 of the time and xs.back() to the full second.
            xs.push_back(n->getPositionX());
        }
        return xs;
    }
};

TEST_F(EasedActionTest, BackOutOvershootsThenSettlesOnTheTarget) {
    auto xs = easedPath(act::easeBackOut);
    // The curve goes about a tenth of the way past its target, so a move of 100 peaks near 110;
    // the tolerance of 0.5 allows for the peak falling between two frames.
    EXPECT_NEAR(*std::max_element(xs.begin(), xs.end()), 110, 0.5);
    EXPECT_EQ(xs.back(), 100);
}

TEST_F(EasedActionTest, BackInPullsBackBeforeItGoes) {
    auto xs = easedPath(act::easeBackIn);
    EXPECT_NEAR(*std::min_element(xs.begin(), xs.end()), -10, 0.5);
    EXPECT_EQ(xs.back(), 100);
}

TEST_F(EasedActionTest, BounceOutNeverPassesTheTarget) {
    auto xs = easedPath(act::easeBounceOut);
    EXPECT_LE(*std::max_element(xs.begin(), xs.end()), 100);
    // After a third of the time the fall covers 7.5625 / 9 of the way, about 84.03.
    EXPECT_NEAR(xs[19], 100 * 7.5625 * (20 / 60.0) * (20 / 60.0), 1e-2) << "the first fall, before the bounces";
    EXPECT_EQ(xs.back(), 100);
}

TEST_F(EasedActionTest, EaseOutRateMovesFastFirst) {
    Node* n = addNode();
    n->runAction(act::easeOut(act::moveTo(1, {100, 0}), 2));
    runner.step(15);
    EXPECT_NEAR(n->getPositionX(), 50, 1e-3) << "sqrt(0.25) of the way after a quarter of the time";
    runner.step(45);
    EXPECT_EQ(n->getPositionX(), 100);
}

}  // namespace
}  // namespace fwtest
