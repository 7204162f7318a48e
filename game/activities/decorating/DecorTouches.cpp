// The decorating scene's touches: the picker, taking up and dragging a decoration, and the
// edit bar; and what choosing an item does to the tree.
#include "game/activities/decorating/DecorView.h"
#include "game/kit/Drag.h"
#include "game/kit/Place.h"
#include "game/kit/Sound.h"

using namespace decor;

// Every step looks at every touch, so one touch can act on two things where they overlap.
void DecorView::onTouchBegan(fw::Vec2 p) {
    picker.touchCategoryPageButtons(p);
    picker.touchCategoryButtons(p);
    picker.touchSlotPageButtons(p);
    picker.touchSlots(p);
    selectDecoration(p);
    picker.celebrateIfComplete();
}

// The earliest placed decoration under the finger is taken, although later ones draw above
// it; the selection outlasts the touch.
bool DecorView::selectDecoration(fw::Vec2 p) {
    for (int tag = 1; tag <= placedCount; ++tag) {
        if (!placed_[tag - 1]->getBoundingBox().containsPoint(p)) continue;
        selectedDecoration = tag;
        draggingDecoration = true;
        kit::playSound("tool_select.mp3");
        return true;
    }
    return false;
}

void DecorView::onTouchMoved(fw::Vec2 p) {
    if (!draggingDecoration || selectedDecoration == 0) return;
    fw::Sprite* carried = decoration(selectedDecoration);
    carried->setPosition(kit::insideFrame(carried, p));
}

void DecorView::onTouchEnded(fw::Vec2 p) {
    editSelected(p);
    draggingDecoration = false;
}

void DecorView::editSelected(fw::Vec2 p) {
    for (int button = 1; button <= kEditButtonCount; ++button) {
        if (!editButtons[button]->getBoundingBox().containsPoint(p)) continue;
        fw::Sprite* selected = decoration(selectedDecoration);
        // A removed decoration is out of the child's sight: the buttons leave it alone.
        if (selected && selected->getPosition() != fw::kParkingPoint) edit(selected, button);
        return;
    }
}

void DecorView::edit(fw::Sprite* decoration, int button) {
    switch (button) {
        case kEnlarge:
            decoration->setScale(decoration->getScale() + kScaleStep);
            break;
        case kShrink:
            if (decoration->getScale() >= kSmallestShrinkable) decoration->setScale(decoration->getScale() - kScaleStep);
            break;
        case kTurnRight:
            decoration->setRotation(decoration->getRotation() + kTurnStep);
            break;
        case kTurnLeft:
            decoration->setRotation(decoration->getRotation() - kTurnStep);
            break;
        case kRemove:
            // Out of the visible world; it stays a child with its tag and stays selected, but
            // no button acts on it any more.
            decoration->setPosition(fw::kParkingPoint);
            break;
    }
}

void DecorView::applyItem(int category, int item) {
    const int number = kItemOffsets[category] + item;
    if (category == kLights) {
        showLights(number);
        particleLayer->showParticle(treeLights->getPosition(), false, 0);
        return;
    }
    fw::Sprite* placedNow = placeDecoration(number, kSpots[category]);
    particleLayer->showParticle(placedNow->getPosition(), false, 0);
}

// A new decoration is not selected: the child touches it to move or edit it.
fw::Sprite* DecorView::placeDecoration(int number, fw::Vec2 spot) {
    fw::Sprite* sprite = kit::addPicture(this, kit::numbered(kDecorationPattern, 1), kNewDecorationAt, kDecorationZ);
    placed_.push_back(sprite);
    sprite->setTag(++placedCount);
    sprite->setTexture(kit::numbered(kDecorationPattern, number));
    sprite->setPosition(kit::toLayer(spot));
    return sprite;
}

// One set of lights at a time: a later choice replaces the earlier one.
void DecorView::showLights(int number) {
    treeLights->setVisible(true);
    treeLights->setTexture(kit::numbered(kDecorationPattern, number));
}
