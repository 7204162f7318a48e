/*
 * Plays the cut scene as two independent action sequences, one on the car and one on the tree,
 * while a one-shot timer started alongside them ends the scene without waiting for either.
 */
#include "game/activities/decorating/TreeFallView.h"

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/particles/ParticleSystem.h"
#include "game/activities/decorating/DecorView.h"
#include "game/activities/decorating/TreeLayout.h"
#include "game/kit/Finale.h"
#include "game/kit/Place.h"
#include "game/kit/Snowfall.h"

using namespace treefall;
namespace act = fw::act;

bool TreeFallView::buildContent() {
    fallBackground = kit::addBackground(this, "TreeFallView_Bg.png");
    kit::addSnowfall(this);
    treeSprite = kit::addPicture(this, "TreeFallView_Tree.png", kTreeStart);
    carSprite = kit::addPicture(this, "TreeFallView_Car.png", kCarStart);  // over the tree
    warmUpNextHalf("DecorView");

    playEntrySound();
    driveCar();
    carryTree();
    // The tree is at rest after 0.5 + 3 + 0.5 = 4 s, so it lies still for about a second; the car
    // would need 6.5 s to finish.
    scheduleOnce([this] { handOverToDecorating(); }, kHandOverAt, "handOverToDecorating");
    // The frame's every-frame update has nothing to unlock here; it runs as in every activity.
    scheduleUpdate();
    return true;
}

void TreeFallView::driveCar() {
    carSprite->runAction(act::sequence(act::delay(kDriveInDelay), act::moveTo(kDriveSeconds, kit::toLayer(kCarStops)),
                                       act::moveTo(kDriveSeconds, kit::toLayer(kCarLeaves))));
}

// The tree is not a child of the car: only the shared delay and drive time bring both to their
// stops together, at 3.5 s, so change them for both.
void TreeFallView::carryTree() {
    treeSprite->runAction(act::sequence(
        act::delay(kDriveInDelay), act::moveTo(kDriveSeconds, kit::toLayer(kTreeRides)),
        act::spawn(act::rotateBy(kTipSeconds, kTipDegrees), act::moveTo(kTipSeconds, kit::toLayer(kTreeLies)))));
}

void TreeFallView::handOverToDecorating() {
    // This cuts off every effect still playing, not just the car's.
    fw::Director::getInstance()->audio().stopAllEffects();
    kit::handOverTo(&DecorView::createScene);
}
