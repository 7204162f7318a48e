// Touch handling of the house-cleaning level: the tools and items the finger can take up,
// rubbing spots, carrying items into their container, and sending things home on release.
#include "engine/actions/Actions.h"
#include "game/activities/kitchen/HomeCleanView.h"
#include "game/kit/Sound.h"

using namespace homeclean;

// ---- what can be taken up -----------------------------------------------------------

void HomeCleanView::addDraggables() {
    // A touch tests the tools first, then the items, each in their order.
    for (int stage = 1; stage <= kRubbingStages; ++stage) addTool(stage);
    for (int stage = kRubbingStages + 1; stage <= stages.count(); ++stage) {
        const int count = static_cast<int>(carryingStage(stage).items.size());
        for (int i = 1; i <= count; ++i) addItem(stage, i);
    }
}

void HomeCleanView::addTool(int stage) {
    kit::Draggable tool;
    tool.node = rubbingStage(stage).tool;
    // A tool that has done its work is still under the finger while it fades out; taking
    // it back then would drop the game into a finished stage for good.
    tool.canTake = [this, stage] { return stages.isOn(stage); };
    tool.onTake = [] { kit::playSound("tool_select.mp3"); };
    tool.stayUntilMoved = true;
    tool.onCarry = [this] { rub(); };
    tool.onMiss = [this] { sendToolHome(); };
    drag.add(tool);
}

void HomeCleanView::addItem(int stage, int index) {
    CarryingStage rules = carryingStage(stage);
    kit::Draggable item;
    item.node = rules.items[index - 1];
    item.canTake = [this, stage, index] { return stages.isOn(stage) && !isPutAway(carryingStage(stage), index); };
    item.onTake = [this, stage, index] { takeItem(stage, index); };
    item.stayUntilMoved = true;
    item.target = rules.dropRect;
    item.dropOnContact = true;
    item.onDrop = [this, stage] {
        CarryingStage current = carryingStage(stage);
        drop(current);
    };
    item.onMiss = [this, stage, index] { sendItemHome(stage, index); };
    drag.add(item);
}

bool HomeCleanView::isPutAway(const CarryingStage& stage, int index) const {
    // A stored item keeps falling and shrinking inside the container for half a second;
    // taken out then, it would be dropped and counted a second time. Its arrow went to
    // scale 0 when it was dropped.
    return stage.arrows[index - 1]->getScaleX() == 0.f;
}

void HomeCleanView::takeItem(int stage, int index) {
    CarryingStage rules = carryingStage(stage);
    *rules.selected = index;
    rules.arrows[index - 1]->setVisible(false);
    kit::playSound("tool_select.mp3");
}

// ---- touches ------------------------------------------------------------------------

void HomeCleanView::onTouchBegan(fw::Vec2 p) { drag.takeUp(p); }

void HomeCleanView::onTouchMoved(fw::Vec2 p) { drag.carry(p); }

void HomeCleanView::onTouchEnded(fw::Vec2 p) { drag.release(p); }

// ---- rubbing ------------------------------------------------------------------------

void HomeCleanView::rub() {
    RubbingStage stage = rubbingStage(cleaningStage());
    rubProbe->setPosition(stage.tool->getPosition() + stage.tipOffset);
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
    rubSoundId = kit::playSound(file);
    scheduleOnce([this] { stopRubSound(); }, kRubSoundGap, "stopRubSound");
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
    drag.drop();
    putToolAway(stage.tool);
    stages.next();
}

// ---- carrying -----------------------------------------------------------------------

void HomeCleanView::drop(CarryingStage& stage) {
    int index = *stage.selected;
    fw::Sprite* item = stage.items[index - 1];
    item->setPosition(stage.fallFrom);
    item->runAction(fw::act::spawn(fw::act::moveTo(kFallSeconds, stage.fallTo), fw::act::scaleTo(kFallSeconds, 0)));
    stage.arrows[index - 1]->setScale(0);
    *stage.stored += 1;
    kit::playSound(stage.dropSound);
    particleLayer->showParticle(stage.burstAt, false, kDropBurstDelay);
    if (*stage.stored != stage.goal) return;

    *stage.stored = stage.pastGoal;
    stages.next();
}

// ---- let go -------------------------------------------------------------------------

void HomeCleanView::sendToolHome() {
    RubbingStage stage = rubbingStage(cleaningStage());
    if (stage.sways) {
        stage.tool->stopAllActions();
        stage.tool->setRotation(0);
    }
    kit::sendHome(stage.tool, stage.home, kGoHomeSeconds)();
}

void HomeCleanView::sendItemHome(int stage, int index) {
    CarryingStage rules = carryingStage(stage);
    kit::sendHome(rules.items[index - 1], rules.homes[index - 1], kGoHomeSeconds)();
    scheduleOnce([this] { showArrows(); }, kHintAfterReturn, "showArrows");
}
