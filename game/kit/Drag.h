#pragma once
// Taking a node up, carrying it with the finger and dropping it on a target or sending it
// home. One thing is carried at a time; the frame passes only the finger that began the
// carry, so a second finger never takes it over.
//
//   kit::DragController drag;                             // a member of the activity
//   drag.add({hat, [&] { return hat->getOpacity() == 255; }, kit::dropRect({820, 600}, 120),
//             [&] { wearHat(); }, kit::sendHome(hat, hatHome)});
//   onTouchBegan(p): drag.takeUp(p);  onTouchMoved(p): drag.carry(p);  onTouchEnded(p): drag.release(p);
#include <functional>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Types.h"

namespace kit {

struct Draggable {
    fw::Node* node = nullptr;
    // May it be taken up now (enabled, not busy)? Empty: always.
    std::function<bool()> canTake;
    // Where a drop counts, in the layer's coordinates; tested against the finger's point
    // (or against the node's position with `dropByNode`).
    fw::Rect target;
    // Dropped on the target.
    std::function<void()> onDrop;
    // Let go anywhere else (e.g. kit::sendHome). Empty: the node stays where it was let go.
    std::function<void()> onMiss;
    // Called when taken up, before the first move.
    std::function<void()> onTake;
    bool dropByNode = false;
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
    // Moves the carried node to `p`; false when nothing is carried.
    bool carry(fw::Vec2 p);
    // Ends the carry at `p`: onDrop on the target, onMiss elsewhere. False when nothing
    // was carried.
    bool release(fw::Vec2 p);
    // Forgets the carry without dropping (the node stays where it is).
    void drop();

    bool isCarrying() const { return carried_ != nullptr; }
    fw::Node* carriedNode() const { return carried_ ? carried_->node : nullptr; }

private:
    std::vector<Draggable> items_;
    Draggable* carried_ = nullptr;
};

// The square of side `side` window pixels whose lower-left corner is the design point.
fw::Rect dropRect(fw::Vec2 designCorner, float side);
// A miss handler that moves the node back home in `seconds` with an ease-back-in.
std::function<void()> sendHome(fw::Node* node, fw::Vec2 home, float seconds = 0.5f);

}  // namespace kit
