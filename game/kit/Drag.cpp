#include "game/kit/Drag.h"

#include "engine/actions/Actions.h"
#include "game/kit/Place.h"

namespace kit {

Draggable& DragController::add(Draggable draggable) {
    // Taken-up pointers stay valid: items are only added while the scene is built.
    items_.push_back(std::move(draggable));
    return items_.back();
}

bool DragController::takeUp(fw::Vec2 p) {
    if (carried_) return false;
    for (Draggable& item : items_) {
        if (!item.node || !item.node->getBoundingBox().containsPoint(p)) continue;
        if (item.canTake && !item.canTake()) continue;
        return takeUp(item, p);
    }
    return false;
}

bool DragController::takeUp(Draggable& draggable, fw::Vec2 p) {
    if (carried_ || !draggable.node) return false;
    carried_ = &draggable;
    if (draggable.onTake) draggable.onTake();
    draggable.node->setPosition(p);
    return true;
}

bool DragController::carry(fw::Vec2 p) {
    if (!carried_) return false;
    carried_->node->setPosition(p);
    return true;
}

bool DragController::release(fw::Vec2 p) {
    if (!carried_) return false;
    Draggable* item = carried_;
    carried_ = nullptr;
    fw::Vec2 probe = item->dropByNode ? item->node->getPosition() : p;
    if (item->target.containsPoint(probe)) {
        if (item->onDrop) item->onDrop();
    } else if (item->onMiss) {
        item->onMiss();
    }
    return true;
}

void DragController::drop() { carried_ = nullptr; }

fw::Rect dropRect(fw::Vec2 designCorner, float side) {
    fw::Vec2 corner = toLayer(designCorner);
    return fw::Rect(corner.x, corner.y, side, side);
}

std::function<void()> sendHome(fw::Node* node, fw::Vec2 home, float seconds) {
    return [node, home, seconds] { node->runAction(fw::act::easeBackIn(fw::act::moveTo(seconds, home))); };
}

}  // namespace kit
