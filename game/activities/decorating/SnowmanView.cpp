#include "game/activities/decorating/SnowmanView.h"

#include "game/kit/Place.h"
#include "game/kit/Snowfall.h"

using namespace snowman;

SnowmanView::SnowmanView()
    : picker(*this, kPickerLayout, [this](int category, int item) { applyItem(category, item); }) {}

bool SnowmanView::buildContent() {
    addLandscape();
    addSnowman();
    picker.addPanels();
    picker.addColumns();
    for (int k = 1; k <= kObjectCount; ++k) objectPositions[k] = kit::toLayer(kObjectPositions[k]);
    scheduleUpdate();  // the reward poll runs from the start
    return true;
}

void SnowmanView::addLandscape() {
    snowmanBackground = kit::addPicture(this, kParts[kBackground].startImage, kBackgroundPosition);
    backgroundFront = kit::addPicture(this, "SnowmanView_BgFront.png", kFrontPosition);
    kit::addSnowfall(this);
}

void SnowmanView::addSnowman() {
    // The hands reach out from behind the body; the face and clothes go over it.
    handsSprite = kit::addPicture(this, kParts[kHands].startImage, kParts[kHands].position);
    snowmanBody = kit::addPicture(this, "SnowmanView_Snowman.png", kBodyPosition);
    objectSprite = kit::addPicture(this, kParts[kObject].startImage, kParts[kObject].position);
    objectSprite->setVisible(false);
    kit::Draggable object;
    object.node = objectSprite;
    object.canTake = [this] { return objectSprite->isVisible(); };
    object.stayUntilMoved = true;
    objectDrag.add(object);
    parts[kBackground] = snowmanBackground;
    parts[kObject] = objectSprite;
    parts[kHands] = handsSprite;
    for (int c : kWornOverBody) parts[c] = kit::addPicture(this, kParts[c].startImage, kParts[c].position);
    eyesSprite = parts[kEyes];
    noseSprite = parts[kNose];
    mouthSprite = parts[kMouth];
    scarfSprite = parts[kScarf];
    clothSprite = parts[kCloth];
    hatSprite = parts[kHat];
}

void SnowmanView::applyItem(int category, int item) {
    fw::Sprite* part = parts[category];
    const bool isBackground = category == kBackground;
    // The burst marks where the part was before it changed (an object bursts where it
    // stood, then jumps to its own place).
    particleLayer->showParticle(part->getPosition(), isBackground, 0);
    if (category == kObject) {
        objectSprite->setVisible(true);
        objectSprite->setPosition(objectPositions[item]);
    }
    part->setTexture(kit::numbered(kParts[category].itemPattern, item));
}

void SnowmanView::onTouchBegan(fw::Vec2 p) {
    picker.touchCategoryButtons(p);
    picker.touchCategoryPageButtons(p);
    picker.touchSlots(p);
    const bool paged = picker.touchSlotPageButtons(p);
    // The object may lie under a page button; a press there never picks it up.
    if (!paged) objectDrag.takeUp(p);
    picker.celebrateIfComplete();
}

void SnowmanView::onTouchMoved(fw::Vec2 p) {
    objectDrag.carry(p);
}

void SnowmanView::onTouchEnded(fw::Vec2 p) { objectDrag.release(p); }
