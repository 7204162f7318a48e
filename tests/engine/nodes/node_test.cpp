// The scene graph: child order, tags, bounding boxes, drawing order and visibility, ownership.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/nodes/SceneDraw.h"
#include "engine/nodes/Sprite.h"
#include "tests/support/EngineTest.h"

namespace fwtest {
namespace {

using namespace fw;

using NodeTest = EngineTest;

// Reads the tags in the order the parent keeps its children, so that one comparison checks the
// whole order.
std::vector<int> tagsOf(const Node* parent) {
    std::vector<int> tags;
    for (const Node* c : parent->getChildren()) tags.push_back(c->getTag());
    return tags;
}

TEST_F(NodeTest, ChildrenAreKeptByZThenByOrderOfAdding) {
    const int zs[] = {2, 0, 1, 0, -1, 2};
    // The tag is the order of adding. Sorted by z this gives 4 (z -1), 1 and 3 (z 0), 2 (z 1), 0
    // and 5 (z 2); equals stay in the order they were added.
    for (int i = 0; i < 6; ++i) layer->addChild(Node::create(), zs[i], i);
    EXPECT_EQ(tagsOf(layer), (std::vector<int>{4, 1, 3, 2, 0, 5}));
}

TEST_F(NodeTest, NewZOrderPutsTheNodeInFrontOfItsNewEquals) {
    // Tags 0 and 1 start at z 0, tags 2 and 3 at z 1. Raising tag 0 to z 1 places it after 2 and
    // 3, as if it had just been added there.
    for (int i = 0; i < 4; ++i) layer->addChild(Node::create(), i < 2 ? 0 : 1, i);
    layer->getChildByTag(0)->setLocalZOrder(1);
    EXPECT_EQ(tagsOf(layer), (std::vector<int>{1, 2, 3, 0}));
    layer->getChildByTag(2)->setLocalZOrder(1);  // unchanged z keeps its place
    EXPECT_EQ(tagsOf(layer), (std::vector<int>{1, 2, 3, 0}));
    layer->getChildByTag(3)->setLocalZOrder(-5);
    EXPECT_EQ(tagsOf(layer), (std::vector<int>{3, 1, 2, 0}));
}

TEST_F(NodeTest, TagLookupFindsTheFirstDirectChildWithTheTag) {
    Node* a = Node::create();
    Node* b = Node::create();
    Node* grandchild = Node::create();
    // `a` is added first but has the higher z, so finding `b` shows that the search follows the
    // sorted order and not the order of adding.
    layer->addChild(a, 5, 7);
    layer->addChild(b, 0, 7);
    a->addChild(grandchild, 0, 9);
    EXPECT_EQ(layer->getChildByTag(7), b) << "b sorts first (lower z)";
    EXPECT_EQ(layer->getChildByTag(9), nullptr) << "lookups do not descend";
    EXPECT_EQ(a->getChildByTag(9), grandchild);
}

// One way of changing the base node, with the box it must then have. For example, "scaled" doubles
// 100 × 50 to 200 × 100 about its centre at (200, 100), so the box starts at (100, 50). "skewedX"
// by 45 degrees widens the node by its height, 100 + 50 = 150, and starts at 200 - 75 = 125.
struct BoxCase {
    // Becomes part of the test's name, so it must be unique and hold no spaces or punctuation.
    const char* name;
    std::function<void(Node*)> setup;
    Rect expected;
};

// A 100 × 50 node at (200, 100).
const BoxCase kBoxes[] = {
    {"anchorCentre", [](Node* n) { n->setAnchorPoint({0.5f, 0.5f}); }, {150, 75, 100, 50}},
    {"anchorBottomLeft", [](Node*) {}, {200, 100, 100, 50}},
    {"anchorTopRight", [](Node* n) { n->setAnchorPoint({1, 1}); }, {100, 50, 100, 50}},
    {"scaled", [](Node* n) { n->setAnchorPoint({0.5f, 0.5f}); n->setScale(2); }, {100, 50, 200, 100}},
    {"scaledPerAxis", [](Node* n) { n->setScale(3, 0.5f); }, {200, 100, 300, 25}},
    {"mirroredByNegativeScale", [](Node* n) { n->setScale(-1, 1); }, {100, 100, 100, 50}},
    {"rotatedQuarterTurn", [](Node* n) { n->setAnchorPoint({0.5f, 0.5f}); n->setRotation(90); }, {175, 50, 50, 100}},
    // Clockwise on screen: the top edge's far end swings down to the right.
    {"rotatedClockwiseAboutOrigin", [](Node* n) { n->setRotation(90); }, {200, 0, 50, 100}},
    {"rotatedEighthTurn", [](Node* n) { n->setAnchorPoint({0.5f, 0.5f}); n->setContentSize({100, 100}); n->setRotation(45); },
     {200 - 70.7107f, 100 - 70.7107f, 141.421f, 141.421f}},
    {"skewedX", [](Node* n) { n->setAnchorPoint({0.5f, 0.5f}); n->setSkewX(45); }, {125, 75, 150, 50}},
    {"skewedY", [](Node* n) { n->setSkewY(45); }, {200, 100, 100, 150}},
    {"ignoresAnchorLikeALayer", [](Node* n) { n->setAnchorPoint({0.5f, 0.5f}); n->setIgnoreAnchorPoint(true); },
     {200, 100, 100, 50}},
};

class BoundingBoxTest : public EngineTest, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(BoundingBoxTest, IsTheAxisAlignedBoxOfTheTransformedContent) {
    Node* n = addNode({100, 50});
    n->setPosition(200, 100);
    // Runs after the base size and position are set, so that a case can override them;
    // "rotatedEighthTurn" makes the node 100 × 100, whose diagonal of 141.421 is the expected
    // width and height.
    GetParam().setup(n);
    Rect box = n->getBoundingBox();
    const Rect& e = GetParam().expected;
    // Rotation and skew go through rounded trigonometry, so the box is compared with a small
    // tolerance instead of exactly.
    EXPECT_NEAR(box.minX(), e.minX(), 1e-3);
    EXPECT_NEAR(box.minY(), e.minY(), 1e-3);
    EXPECT_NEAR(box.size.width, e.size.width, 1e-3);
    EXPECT_NEAR(box.size.height, e.size.height, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Node, BoundingBoxTest, ::testing::ValuesIn(kBoxes),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(NodeTest, BoundingBoxIsInTheParentsCoordinatesAndIgnoresVisibility) {
    Node* parent = addNode({10, 10});
    parent->setPosition(500, 500);
    parent->setScale(2);
    Node* child = Node::create();
    child->setContentSize({20, 20});
    child->setPosition(5, 5);
    parent->addChild(child);
    parent->setVisible(false);
    child->setVisible(false);
    Rect box = child->getBoundingBox();
    // The parent's scale and position do not enter: the box is the child's own position and size,
    // in the space its parent lays it out in.
    EXPECT_EQ(box.origin, (Vec2{5, 5}));
    EXPECT_EQ(box.size, (Size{20, 20}));
    // The parent's space is the world moved by 500 and halved, so (520, 520) becomes (10, 10),
    // inside the box from 5 to 25. The other way round, the child's origin (5, 5) lands at 500 + 2
    // * 5 = 510.
    EXPECT_TRUE(box.containsPoint(child->getParent()->convertToNodeSpace({520, 520})));
    EXPECT_EQ(child->convertToWorldSpace({0, 0}), (Vec2{510, 510}));
}

TEST_F(NodeTest, SpriteTakesThePicturesSizeWhenReTextured) {
    makePicture("small.png", 30, 20);
    makePicture("wide.png", 300, 40);
    Sprite* s = Sprite::create("small.png");
    EXPECT_EQ(s->getContentSize(), (Size{30, 20}));
    EXPECT_EQ(s->getAnchorPoint(), (Vec2{0.5f, 0.5f}));
    s->setTexture("wide.png");
    EXPECT_EQ(s->getContentSize(), (Size{300, 40}));
    EXPECT_EQ(s->getTextureName(), "wide.png");
}

TEST_F(NodeTest, MissingPictureGivesAPlaceholderAndOneReport) {
    Sprite* a = Sprite::create("nowhere.png");
    Sprite* b = Sprite::create("nowhere.png");
    // The placeholder measures 64 × 64, while the sprite keeps the name it was asked for.
    EXPECT_EQ(a->getContentSize(), (Size{64, 64}));
    EXPECT_EQ(b->getTextureName(), "nowhere.png");
    // Two sprites ask for the same missing file, yet the event and the log line come once for the
    // name, not once per sprite.
    EXPECT_EQ(runner.eventsWith("missingAsset", "file", "nowhere.png").size(), 1u);
    EXPECT_EQ(logLines().size(), 1u);
}

// Sprites in the draw list, by their picture names.
std::vector<std::string> drawnPictures(const Node* root) {
    DrawList list;
    collectDrawList(root, list);
    std::vector<std::string> names;
    // A quad without a texture is listed as an empty name, so an unexpected plain quad makes the
    // comparison fail instead of going unnoticed.
    for (const auto& q : list.quads()) names.push_back(q.texture ? q.texture->name : "");
    return names;
}

TEST_F(NodeTest, DrawingGoesParentFirstThenChildrenByZ) {
    for (const char* name : {"p.png", "a.png", "b.png", "c.png"}) makePicture(name, 8, 8);
    Sprite* p = Sprite::create("p.png");
    layer->addChild(p);
    p->addChild(Sprite::create("a.png"), 1);
    p->addChild(Sprite::create("b.png"), -1);
    p->addChild(Sprite::create("c.png"), 1);
    // z orders siblings only: `b` at -1 comes before `a` and `c` but still after its parent. `a`
    // and `c` share z 1 and keep the order of adding.
    EXPECT_EQ(drawnPictures(scene), (std::vector<std::string>{"p.png", "b.png", "a.png", "c.png"}));
}

TEST_F(NodeTest, HiddenNodeHidesItsSubtreeFromDrawing) {
    for (const char* name : {"p.png", "kid.png", "other.png"}) makePicture(name, 8, 8);
    Sprite* p = Sprite::create("p.png");
    Sprite* kid = Sprite::create("kid.png");
    layer->addChild(p);
    layer->addChild(Sprite::create("other.png"));
    p->addChild(kid);
    p->setVisible(false);
    // `kid` is itself still visible here; it is left out because its parent is hidden. Below,
    // hiding `kid` alone leaves the parent drawn.
    EXPECT_EQ(drawnPictures(scene), (std::vector<std::string>{"other.png"}));
    p->setVisible(true);
    kid->setVisible(false);
    EXPECT_EQ(drawnPictures(scene), (std::vector<std::string>{"p.png", "other.png"}));
}

TEST_F(NodeTest, TransformsCascadeButOpacityAndColourDoNot) {
    makePicture("p.png", 10, 10);
    makePicture("kid.png", 10, 10);
    Sprite* p = Sprite::create("p.png");
    p->setPosition(100, 100);
    p->setScale(2);
    p->setOpacity(100);
    p->setColor({255, 0, 0});
    Sprite* kid = Sprite::create("kid.png");
    // Positions count from the parent's lower left corner, not from its anchor, so in a 10 × 10
    // picture the centre is (5, 5).
    kid->setPosition(5, 5);  // the parent's centre
    p->addChild(kid);
    layer->addChild(p);
    DrawList list;
    collectDrawList(scene, list);
    ASSERT_EQ(list.quads().size(), 2u);
    const DrawQuad& k = list.quads()[1];
    // The child's centre falls on the parent's, at (100, 100), and its 10 × 10 picture is doubled
    // by the parent's scale, so it reaches 10 to each side: from 90 to 110.
    EXPECT_EQ(k.corners[0], (Vec2{90, 90}));
    EXPECT_EQ(k.corners[3], (Vec2{110, 110}));
    // The child keeps full alpha although the parent has 100, and full green although the parent's
    // colour has none.
    EXPECT_EQ(k.color.a, 255);
    EXPECT_EQ(k.color.g, 255);
    EXPECT_EQ(list.quads()[0].color.a, 100);
}

TEST_F(NodeTest, UnadoptedNodesAreFreedAtTheEndOfTheFrame) {
    bool *orphanGone, *adoptedGone;
    watchedNode(orphanGone);
    layer->addChild(watchedNode(adoptedGone));
    // The end of this frame drops the hold that a new node starts with. The orphan has no other
    // and is freed; the adopted one is still held by the layer.
    runner.step();
    EXPECT_TRUE(*orphanGone);
    EXPECT_FALSE(*adoptedGone);
}

TEST_F(NodeTest, RemovedNodeIsFreedAndItsCallsAndActionsStop) {
    bool* gone;
    auto* n = watchedNode(gone);
    layer->addChild(n);
    // After this step the layer alone holds the node, so removeFromParent() below frees it at
    // once, without waiting for the end of a frame.
    runner.step();
    int fired = 0;
    n->scheduleOnce([&] { ++fired; }, 0.1f, "k");
    n->runAction(act::sequence(act::delay(0.1), act::callFunc([&] { ++fired; })));
    n->removeFromParent();
    EXPECT_TRUE(*gone);
    // The call and the action were due after 0.1 s, six frames; 20 frames pass that point, so a
    // count of 0 means they were stopped with the node.
    runner.step(20);
    EXPECT_EQ(fired, 0);
}

TEST_F(NodeTest, AddingANodeToAnotherParentMovesIt) {
    bool* gone;
    auto* n = watchedNode(gone);
    Node* first = addNode();
    Node* second = addNode();
    first->addChild(n);
    runner.step();  // only `first` holds it now
    // `first` has the last hold on the node, so the move must keep it alive between leaving one
    // parent and joining the other. The z given here takes the place of the one it had.
    second->addChild(n, 3);
    EXPECT_FALSE(*gone);
    EXPECT_EQ(n->getParent(), second);
    EXPECT_TRUE(first->getChildren().empty());
    EXPECT_EQ(second->getChildren(), (std::vector<Node*>{n}));
    EXPECT_EQ(n->getLocalZOrder(), 3);
}

// Outside a run (no director yet, or after it) only a stand-in answers a node: what it would
// run goes nowhere, and it still builds, answers and goes away.
TEST(NodeOutsideARunTest, RunsNothingAndCleansUpWithoutADirector) {
    Director::reset();
    {
        // Lives in an inner block so that its destructor, too, runs while there is no director.
        Node node;
        Node* child = new Node();
        node.addChild(child);
        // Gives back the hold that came with `new`, leaving the parent as the child's owner, so
        // that removing the child later is what frees it.
        child->release();
        // With nothing to run the action, null is returned in place of a running action, so code
        // that may run outside a run must not use the result unchecked.
        EXPECT_EQ(node.runAction(act::moveTo(1, {10, 10})), nullptr);
        EXPECT_EQ(node.getNumberOfRunningActions(), 0);
        node.scheduleOnce([] {}, 0, "k");
        // The call was not kept for a later director either: it is dropped when asked for, and the
        // key stays unknown.
        EXPECT_FALSE(node.isScheduled("k"));
        node.scheduleUpdate();
        node.removeAllChildren();
        EXPECT_TRUE(node.getChildren().empty());
    }
}

}  // namespace
}  // namespace fwtest
