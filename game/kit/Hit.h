#pragma once
// Whether a touch hits a node: its bounding box in its parent's coordinates contains the
// point. A node shrunk to nothing (a hidden page of thumbnails, a button at scale 0) has a
// box of no size that would still "contain" a touch dead on its centre; it is never hit.
//
//   #include "game/kit/Place.h"
//   fw::Sprite* slot = kit::addPicture(this, "thumbtext_1.png", {70, 457});
//   bool touched = kit::isHit(slot, p);
#include "engine/nodes/Node.h"

namespace kit {

inline bool isHit(const fw::Node* node, fw::Vec2 p) {
    if (!node || node->getScaleX() == 0.f || node->getScaleY() == 0.f) return false;
    return node->getBoundingBox().containsPoint(p);
}

}  // namespace kit
