/*
 * Keeps the scene tree: a node holds a counted reference to each child in a list sorted by z, and
 * world transforms are built by walking up the parents. Adding ends in insertChild and placeChild,
 * and removal in removeChild, which gives back the reference that insertChild took. Actions, timed
 * calls and updates are not stored here; requests go to whatever runNodeServices() returns at that
 * moment.
 */
#include "engine/nodes/Node.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/nodes/NodeServices.h"

namespace fw {

namespace {
unsigned long long g_arrivalCounter = 0;
constexpr float kDegToRad = 3.14159265358979323846f / 180.f;
}  // namespace

Node* Node::create() { return createNode<Node>(); }

Node::Node() = default;

// Runs cleanup while the list is still full, so the services forget the whole subtree. A child
// retained elsewhere outlives this node, so its parent pointer is cleared before the release. No
// onExit is sent from here.
Node::~Node() {
    cleanup();
    for (Node* child : children_) {
        child->parent_ = nullptr;
        child->release();
    }
    children_.clear();
}

void Node::retain() { ++refCount_; }

void Node::release() {
    assert(refCount_ > 0);
    if (--refCount_ == 0) delete this;
}

void Node::addChild(Node* child) { addChild(child, child ? child->localZ_ : 0); }

void Node::addChild(Node* child, int localZOrder) {
    if (!child) return;
    child->localZ_ = localZOrder;
    insertChild(child);
}

void Node::addChild(Node* child, int localZOrder, int tag) {
    if (!child) return;
    // Set before the insertion, because a running parent calls the child's onEnter from there,
    // which may read tag and z.
    child->tag_ = tag;
    addChild(child, localZOrder);
}

void Node::insertChild(Node* child) {
    // Our reference comes first: moving a node from another parent must not free it on the way.
    child->retain();
    // Goes through removeChild, so a node that changes parents loses its actions, timed calls and
    // listeners.
    if (child->parent_) child->removeFromParent();
    child->parent_ = this;
    placeChild(child);
    if (running_) child->onEnter();
}

void Node::placeChild(Node* child) {
    // The newest arrival goes after every child of its z or lower; the list stays sorted
    // without sorting it again, which big scenes would pay for on every add.
    child->orderOfArrival_ = ++g_arrivalCounter;
    // Finds the first child with a greater z: with z values 0, 0, 5, a new 0 lands at index 2,
    // just before the 5.
    auto at = std::upper_bound(children_.begin(), children_.end(), child->localZ_,
                               [](int z, const Node* c) { return z < c->localZ_; });
    children_.insert(at, child);
}

void Node::setLocalZOrder(int z) {
    if (z == localZ_) return;
    localZ_ = z;
    if (!parent_) return;
    // Like a fresh arrival at its new depth: it goes in front of its new equals.
    auto& siblings = parent_->children_;
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    parent_->placeChild(this);
}

void Node::removeChild(Node* child) {
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it == children_.end()) return;
    // Taken out of the list before onExit runs, so callbacks already see the tree without it. The
    // release comes last because it may delete the child.
    children_.erase(it);
    if (child->running_) child->onExit();
    child->cleanup();
    child->parent_ = nullptr;
    child->release();
}

void Node::removeFromParent() {
    if (parent_) parent_->removeChild(this);
}

void Node::removeAllChildren() {
    while (!children_.empty()) removeChild(children_.back());
}

Node* Node::getChildByTag(int tag) const {
    for (Node* child : children_)
        if (child->tag_ == tag) return child;
    return nullptr;
}

// A node without a parent returns itself, so the result is not null.
Node* Node::getRootNode() {
    Node* n = this;
    while (n->parent_) n = n->parent_;
    return n;
}

void Node::setPosition(Vec2 p) { position_ = p; }

// The rightmost factor acts first. With size 100 by 40, anchor (0.5, 0.5), scale 2, no turn or
// skew and position (200, 100), the corner (0, 0) becomes (-50, -20), then (-100, -40), then (100,
// 60).
Affine Node::nodeToParentTransform() const {
    // position · rotation · skew · scale · (−anchor), with rotation clockwise for positive
    // angles in a y-up frame.
    Vec2 anchorPts{anchor_.x * contentSize_.width, anchor_.y * contentSize_.height};
    if (ignoreAnchor_) anchorPts = {0, 0};
    float r = -rotation_ * kDegToRad;
    float cr = std::cos(r), sr = std::sin(r);
    Affine rot{cr, sr, -sr, cr, 0, 0};
    Affine skew{1, std::tan(skewY_ * kDegToRad), std::tan(skewX_ * kDegToRad), 1, 0, 0};
    Affine scale{scaleX_, 0, 0, scaleY_, 0, 0};
    Affine toAnchor{1, 0, 0, 1, -anchorPts.x, -anchorPts.y};
    Affine move{1, 0, 0, 1, position_.x, position_.y};
    return move * rot * skew * scale * toAnchor;
}

Affine Node::nodeToWorldTransform() const {
    Affine t = nodeToParentTransform();
    for (const Node* p = parent_; p; p = p->parent_) t = p->nodeToParentTransform() * t;
    return t;
}

Rect Node::getBoundingBox() const {
    return nodeToParentTransform().applyToRect({0, 0, contentSize_.width, contentSize_.height});
}

Action* Node::runAction(ActionPtr&& action) {
    if (!action) return nullptr;
    return runNodeServices().runAction(this, std::move(action));
}

void Node::stopAllActions() { runNodeServices().stopAllActions(this); }

void Node::stopAction(Action* action) { runNodeServices().stopAction(action); }

int Node::getNumberOfRunningActions() const { return runNodeServices().runningActionCount(this); }

void Node::scheduleOnce(std::function<void()> fn, float delay, const std::string& key) {
    runNodeServices().scheduleOnce(this, key, std::move(fn), delay);
}

void Node::unschedule(const std::string& key) { runNodeServices().unschedule(this, key); }

bool Node::isScheduled(const std::string& key) const { return runNodeServices().isScheduled(this, key); }

void Node::scheduleUpdate() { runNodeServices().scheduleUpdate(this); }

void Node::unscheduleUpdate() { runNodeServices().unscheduleUpdate(this); }

void Node::unscheduleAllCallbacks() { runNodeServices().unscheduleAll(this); }

void Node::onEnter() {
    // Set before the children are visited: a child added meanwhile is missing from the copy and
    // gets its onEnter from insertChild instead.
    running_ = true;
    // Copy: a child's onEnter may add siblings.
    auto kids = children_;
    for (Node* child : kids) child->onEnter();
}

void Node::onExit() {
    // Cleared first, so a child added during the walk is not entered.
    running_ = false;
    auto kids = children_;
    for (Node* child : kids) child->onExit();
}

void Node::cleanup() {
    runNodeServices().forget(this);
    for (Node* child : children_) child->cleanup();
}

}  // namespace fw
