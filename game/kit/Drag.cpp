/*
 * Carries one node at a time from touch to release. takeUp sets carried_ and carriedNode_, carry
 * moves the node and may end the carry on contact, and release settles what is left as a drop or a
 * miss. Both pointers are cleared before onDrop or onMiss runs, so a handler can start a new
 * carry.
 */
#include "game/kit/Drag.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "game/kit/Hit.h"
#include "game/kit/Place.h"

namespace kit {

// The returned reference holds only until the next add, because a growing vector may move its
// elements.
Draggable& DragController::add(Draggable draggable) {
    // A carried pointer must stay valid: items are added only while the scene is built,
    // before any touch.
    items_.push_back(std::move(draggable));
    return items_.back();
}

fw::Node* DragController::touchTarget(const Draggable& item) { return item.nodeNow ? item.nodeNow() : item.node; }

bool DragController::takeUp(fw::Vec2 p) {
    if (carried_) return false;
    for (Draggable& item : items_) {
        fw::Node* node = touchTarget(item);
        if (!isHit(node, p)) continue;
        // A refused item doesn't end the search; a later one under the same point can still be
        // taken.
        if (item.canTake && !item.canTake()) continue;
        return takeUp(item, p);
    }
    return false;
}

// canTake is not asked here, so a direct caller has to decide that itself.
bool DragController::takeUp(Draggable& draggable, fw::Vec2 p) {
    fw::Node* touched = touchTarget(draggable);
    if (carried_ || !touched) return false;
    carried_ = &draggable;
    carriedNode_ = draggable.moves ? draggable.moves() : touched;
    if (draggable.onTake) draggable.onTake();
    if (!draggable.stayUntilMoved) carriedNode_->setPosition(insideFrame(carriedNode_, p));
    return true;
}

bool DragController::carry(fw::Vec2 p) {
    if (!carried_ || !carriedNode_) return false;
    Draggable& item = *carried_;
    carriedNode_->setPosition(insideFrame(carriedNode_, p));
    if (item.onCarry) item.onCarry();
    // The carry may have ended inside onCarry (a stage finished under the finger).
    if (carried_ != &item) return true;
    if (item.dropOnContact && carriedNode_->getBoundingBox().intersectsRect(item.target)) finishDrop(item);
    return true;
}

void DragController::finishDrop(Draggable& item) {
    drop();
    if (item.onDrop) item.onDrop();
}

bool DragController::release(fw::Vec2 p) {
    if (!carried_) return false;
    Draggable& item = *carried_;
    fw::Vec2 probe = item.dropByNode && carriedNode_ ? carriedNode_->getPosition() : p;
    // For a dropOnContact item a release counts as a miss, since carry drops it at the moment of
    // contact. The test has to precede drop(), which clears carriedNode_.
    bool onTarget = !item.dropOnContact && item.target.containsPoint(probe);
    drop();
    if (onTarget) {
        if (item.onDrop) item.onDrop();
    } else if (item.onMiss) {
        item.onMiss();
    }
    return true;
}

void DragController::drop() {
    carried_ = nullptr;
    carriedNode_ = nullptr;
}

fw::Vec2 insideFrame(const fw::Node* node, fw::Vec2 p) {
    const fw::Size window = fw::Director::getInstance()->getWinSize();
    fw::Rect frame(0, 0, window.width, window.height);
    // setPosition takes parent coordinates, so the window is converted first. With an unscaled
    // parent at the origin and a 1024 × 768 window, {1100, -20} becomes {1024, 0}.
    if (const fw::Node* parent = node->getParent()) frame = parent->worldToNodeTransform().applyToRect(frame);
    return {std::clamp(p.x, frame.minX(), frame.maxX()), std::clamp(p.y, frame.minY(), frame.maxY())};
}

fw::Rect dropRect(fw::Vec2 designCorner, float side) {
    fw::Vec2 corner = toLayer(designCorner);
    return fw::Rect(corner.x, corner.y, side, side);
}

// The node is captured as a plain pointer, so it must still exist when the handler runs.
std::function<void()> sendHome(fw::Node* node, fw::Vec2 home, float seconds) {
    return [node, home, seconds] { node->runAction(fw::act::easeBackIn(fw::act::moveTo(seconds, home))); };
}

}  // namespace kit
