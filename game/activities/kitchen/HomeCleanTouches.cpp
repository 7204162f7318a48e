// Touch handling of the house-cleaning level: grabbing a tool or an item, rubbing spots,
// carrying items into their container, and sending things home on release.
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "game/activities/kitchen/HomeCleanLayout.h"
#include "game/activities/kitchen/HomeCleanView.h"

using namespace homeclean;

namespace {

fw::Audio& audio() { return fw::Director::getInstance()->audio(); }
unsigned playOnce(const char* file) { return audio().playEffect(file, false, 1.f, 0.f, 1.f); }

}  // namespace

// ---- grab ---------------------------------------------------------------------------

void HomeCleanView::onTouchBegan(fw::Vec2 p) {
    if (grabTool(p)) return;
    grabItem(p);
}

bool HomeCleanView::grabTool(fw::Vec2 p) {
    for (int stage = 1; stage <= 3; ++stage) {
        fw::Sprite* tool = rubbingStage(stage).tool;
        if (!tool->getBoundingBox().containsPoint(p)) continue;
        // A tool that has done its work is still under the finger while it fades out;
        // taking it back then would drop the game into a finished stage for good.
        if (stage != cleaningStage) continue;
        cleaningStage = stage;
        isDragging = true;
        playOnce("tool_select.mp3");
        return true;
    }
    return false;
}

bool HomeCleanView::isPutAway(const CarryingStage& stage, int index) const {
    // A stored item keeps falling and shrinking inside the container for half a second;
    // taken out then, it would be dropped and counted a second time. Its arrow went to
    // scale 0 when it was dropped.
    return stage.arrows[index - 1]->getScaleX() == 0.f;
}

bool HomeCleanView::grabItem(fw::Vec2 p) {
    if (cleaningStage != 4 && cleaningStage != 5) return false;
    CarryingStage stage = carryingStage(cleaningStage);
    for (int i = 1; i <= static_cast<int>(stage.items.size()); ++i) {
        if (!stage.items[i - 1]->getBoundingBox().containsPoint(p) || isPutAway(stage, i)) continue;
        *stage.selected = i;
        stage.arrows[i - 1]->setVisible(false);
        isDragging = true;
        playOnce("tool_select.mp3");
        return true;
    }
    return false;
}

// ---- move ---------------------------------------------------------------------------

void HomeCleanView::onTouchMoved(fw::Vec2 p) {
    if (!isDragging) return;
    if (isRubbingStage())
        rub(p);
    else
        carry(p);
}

void HomeCleanView::rub(fw::Vec2 p) {
    RubbingStage stage = rubbingStage(cleaningStage);
    stage.tool->setPosition(p);
    rubProbe->setPosition(p + stage.tipOffset);
    for (int i = 1; i <= static_cast<int>(stage.targets.size()); ++i) rubTarget(stage, i);
}

void HomeCleanView::rubTarget(RubbingStage& stage, int index) {
    fw::Sprite* spot = stage.targets[index - 1];
    if (spot->getOpacity() == 0 || !rubProbe->getBoundingBox().intersectsRect(spot->getBoundingBox())) return;

    if (stage.sways && stage.tool->getNumberOfRunningActions() == 0) {
        stage.tool->runAction(fw::act::repeatForever(fw::act::sequence(
            fw::act::rotateTo(kSwaySeconds, kSwayDegrees), fw::act::rotateTo(kSwaySeconds, -kSwayDegrees))));
    }
    spot->setOpacity(static_cast<uint8_t>(spot->getOpacity() - kRubStep));
    if (!rubSoundPlaying) playRubSound(stage.rubSound);
    if (spot->getOpacity() <= kFinishedAtOrBelow) finishSpot(stage, index);
}

void HomeCleanView::playRubSound(const char* file) {
    rubSoundPlaying = true;
    rubSoundId = playOnce(file);
    scheduleOnce([this] { resetSFX(); }, kRubSoundGap, "resetSFX");
}

void HomeCleanView::finishSpot(RubbingStage& stage, int index) {
    fw::Sprite* spot = stage.targets[index - 1];
    particleLayer->showParticle(spot->getPosition(), false, 0);
    stage.arrows[index - 1]->setScale(0);
    spot->setOpacity(0);
    if (stage.sways) {
        stage.tool->stopAllActions();
        stage.tool->setRotation(0);
    }
    *stage.cleaned += 1;
    if (*stage.cleaned != stage.goal) return;

    *stage.cleaned = stage.pastGoal;
    isDragging = false;
    putToolAway(stage.tool);
    startStage(stage.number + 1);
}

void HomeCleanView::carry(fw::Vec2 p) {
    CarryingStage stage = carryingStage(cleaningStage);
    fw::Sprite* item = stage.items[*stage.selected - 1];
    item->setPosition(p);
    if (item->getBoundingBox().intersectsRect(stage.dropRect)) drop(stage);
}

void HomeCleanView::drop(CarryingStage& stage) {
    int index = *stage.selected;
    fw::Sprite* item = stage.items[index - 1];
    isDragging = false;
    item->setPosition(stage.fallFrom);
    item->runAction(fw::act::spawn(fw::act::moveTo(kFallSeconds, stage.fallTo), fw::act::scaleTo(kFallSeconds, 0)));
    stage.arrows[index - 1]->setScale(0);
    *stage.stored += 1;
    playOnce(stage.dropSound);
    particleLayer->showParticle(stage.burstAt, false, kDropBurstDelay);
    if (*stage.stored != stage.goal) return;

    *stage.stored = stage.pastGoal;
    startStage(stage.number + 1);
}

// ---- release ------------------------------------------------------------------------

void HomeCleanView::onTouchEnded(fw::Vec2 /*p*/) {
    if (!isDragging) return;
    isDragging = false;
    sendHome();
}

void HomeCleanView::sendHome() {
    if (isRubbingStage()) {
        RubbingStage stage = rubbingStage(cleaningStage);
        if (stage.sways) {
            stage.tool->stopAllActions();
            stage.tool->setRotation(0);
        }
        stage.tool->runAction(fw::act::easeBackIn(fw::act::moveTo(kGoHomeSeconds, stage.home)));
        return;
    }
    CarryingStage stage = carryingStage(cleaningStage);
    int index = *stage.selected;
    stage.items[index - 1]->runAction(fw::act::easeBackIn(fw::act::moveTo(kGoHomeSeconds, stage.homes[index - 1])));
    scheduleOnce([this] { showToolHint(); }, kHintAfterReturn, "showToolHint");
}
