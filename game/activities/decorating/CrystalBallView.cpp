/*
 * Builds the snow globe from three sprites and hands touches to the picker. When the player
 * chooses a free item, the picker calls back applyItem, which swaps the picture of that category's
 * sprite. The sprites are kept in parts by category number from 1, so entry 0 stays null.
 */
#include "game/activities/decorating/CrystalBallView.h"

#include "game/kit/Place.h"
#include "game/kit/Snowfall.h"

using namespace crystalball;

namespace {
constexpr float kEntrySoundDelay = 0.5f;
}  // namespace

CrystalBallView::CrystalBallView()
    : picker(*this, kPickerLayout, [this](int category, int item) { applyItem(category, item); }) {}

bool CrystalBallView::buildContent() {
    crystalBackground = kit::addBackground(this, "CrystalBallView_Bg.png");
    kit::addSnowfall(this);
    for (int c : kAddOrder) parts[c] = kit::addPicture(this, kParts[c].startImage, kParts[c].position);
    ballSprite = parts[kBall];
    bottomsSprite = parts[kBottoms];
    insideObjectSprite = parts[kInsideObject];
    picker.addPanels();
    picker.addColumns();

    scheduleOnce([this] { playEntrySound(); }, kEntrySoundDelay, "playEntrySound");
    scheduleUpdate();  // the reward poll runs from the start
    return true;
}

// Item 5 of category 2, for example, loads CBV_BottomsUse5.png; the sprite keeps its place.
void CrystalBallView::applyItem(int category, int item) {
    fw::Sprite* part = parts[category];
    particleLayer->showParticle(part->getPosition(), false, 0);
    part->setTexture(kit::numbered(kParts[category].itemPattern, item));
}

void CrystalBallView::onTouchBegan(fw::Vec2 p) {
    picker.touchCategoryButtons(p);
    picker.touchSlots(p);
    picker.touchSlotPageButtons(p);
    // Comes last so that an item chosen by this same touch already counts.
    picker.celebrateIfComplete();
}
