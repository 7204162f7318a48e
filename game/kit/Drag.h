#pragma once
// Taking a node up, carrying it with the finger and dropping it on a target or sending it
// home. One thing is carried at a time; the frame passes only the finger that began the
// carry, so a second finger never takes it over. A carried node stays inside the visible
// frame wherever the finger goes (a mouse dragged out of the window, a drop beyond its
// edge): nothing a child moves can be lost off the screen.
//
//   #include "game/kit/Place.h"
//   const fw::Vec2 hatHome{820, 600};
//   fw::Sprite* hat = kit::addPicture(this, "Snowman_Hat1.png", hatHome);
//   kit::DragController drag;                             // a member of the activity
//   drag.add({.node = hat,
//             .canTake = [hat] { return hat->getOpacity() == 255; },
//             .target = kit::dropRect({500, 600}, 120),   // the snowman's head
//             .onDrop = [hat] { hat->setOpacity(250); },  // worn: not taken up again
//             .onMiss = kit::sendHome(hat, hatHome)});
//   drag.takeUp(p);   // in onTouchBegan(p); drag.carry(p) when it moves, drag.release(p) when it ends
#include <functional>
#include <vector>

#include "engine/base/Types.h"
#include "engine/nodes/Node.h"

namespace kit {

struct Draggable {
    // What a touch must hit to take it up (and what moves, unless `moves` says otherwise).
    fw::Node* node = nullptr;
    // For a draggable whose node changes (the tool of the current step): asked at each
    // touch instead of `node`. Null: nothing to take now.
    std::function<fw::Node*()> nodeNow{};
    // What follows the finger when it differs from what was touched (an egg taken out of
    // its carton). Empty: the touched node.
    std::function<fw::Node*()> moves{};
    // May it be taken up now (enabled, not busy)? Empty: always.
    std::function<bool()> canTake{};
    // Where a drop counts, in the layer's coordinates; tested against the finger's point
    // (or against the node's position with `dropByNode`).
    fw::Rect target{};
    // Dropped on the target.
    std::function<void()> onDrop{};
    // Let go anywhere else (e.g. kit::sendHome). Empty: the node stays where it was let go.
    std::function<void()> onMiss{};
    // Called when taken up, before the first move.
    std::function<void()> onTake{};
    bool dropByNode = false;
    // Drop as soon as the carried node's box touches the target while it is carried (the
    // kitchen and the house drop things this way); a release elsewhere is a miss.
    bool dropOnContact = false;
    // Leave the node where it is when taken up, and let it follow from the first move on
    // (otherwise it jumps to the finger at once).
    bool stayUntilMoved = false;
    // Called after every move of the carried node (before the contact test).
    std::function<void()> onCarry{};
};

class DragController {
public:
    // Adds a draggable; touches test them in the order they were added.
    Draggable& add(Draggable draggable);
    // Takes up the first draggable whose node is hit at `p` and may be taken; the node
    // jumps to the finger. False when nothing was taken or a carry is already on.
    bool takeUp(fw::Vec2 p);
    // Takes up a given draggable whatever lies under the finger (e.g. an object that
    // appears under the finger when a picture is touched).
    bool takeUp(Draggable& draggable, fw::Vec2 p);
    // Moves the carried node to `p`; with `dropOnContact`, drops it when it touches its
    // target. False when nothing is carried.
    bool carry(fw::Vec2 p);
    // Ends the carry at `p`: onDrop on the target, onMiss elsewhere. False when nothing
    // was carried.
    bool release(fw::Vec2 p);
    // Forgets the carry without dropping (the node stays where it is).
    void drop();

    bool isCarrying() const { return carried_ != nullptr; }
    fw::Node* carriedNode() const { return carriedNode_; }
    // The draggable being carried, or null.
    const Draggable* carried() const { return carried_; }

private:
    static fw::Node* touchTarget(const Draggable& item);
    void finishDrop(Draggable& item);

    std::vector<Draggable> items_;
    Draggable* carried_ = nullptr;
    fw::Node* carriedNode_ = nullptr;
};

// The point nearest to `p` inside the visible frame (the window), in the node's parent's
// coordinates: where a carried node may stand. Within the window it is the finger's point,
// so nothing changes there; beyond it the node stops at the edge, the point it is held by
// still on the screen and within the child's reach.
fw::Vec2 insideFrame(const fw::Node* node, fw::Vec2 p);

// The square of side `side` window pixels whose lower-left corner is the design point.
fw::Rect dropRect(fw::Vec2 designCorner, float side);
// A miss handler that moves the node back home in `seconds` with an ease-back-in.
std::function<void()> sendHome(fw::Node* node, fw::Vec2 home, float seconds = 0.5f);

}  // namespace kit
