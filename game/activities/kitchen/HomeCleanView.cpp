// Building the room, the stage tables, the voice-overs and the changes from stage to stage.
// The touch handling (grabbing, rubbing, carrying, releasing) is in HomeCleanTouches.cpp.
#include "game/activities/kitchen/HomeCleanView.h"

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/particles/ParticleSystem.h"
#include "game/kit/Finale.h"
#include "game/kit/HintArrow.h"
#include "game/kit/Place.h"
#include "game/kit/Snowfall.h"
#include "game/kit/Sound.h"

using namespace homeclean;

namespace {

// Horizontal distance between a prop's waiting place and the room. The basket, at home at x 667,
// waits at 1667 to the right; the trash can, at home at 306, waits at -694 to the left.
constexpr float kOffScreen = 1000;  // window pixels, added after scaling
constexpr float kArrowScale = 0.6f;
constexpr float kArrowRotation = 30;
constexpr float kProbeScale = 0.8f;
constexpr int kProbeZ = 2;

constexpr float kToolLeaveDelay = 0.2f;
constexpr float kFadeSeconds = 0.3f;
constexpr float kEntrySoundDelay = 0.5f;

// How each stage's arrows sit over their targets and bob (offsets in window pixels).
struct ArrowStyle {
    int z;
    // Both are measured from the target's position: the arrow rests at first and swings out to
    // second.
    fw::Vec2 first, second;
};
// Indexed by stage number, which counts from 1, so row 0 stays empty.
constexpr ArrowStyle kArrowStyles[] = {
    {},
    {30, {40, 50}, {60, 80}},  // dust
    {30, {30, 50}, {40, 80}},  // dirt
    {30, {20, 40}, {40, 60}},  // snow
    {30, {20, 40}, {40, 60}},  // laundry
    {100, {20, 40}, {40, 60}},  // trash: over the trash can's front
};

// sayLine looks a line up by stage number, so these must keep the order of the rows in kStages.
const kit::SoundList kVoiceOvers = {
    "1 Remove the mess using broomstick.mp3",
    "2 Wipe the dust from the floor.mp3",
    "3 Remove the snow.mp3",
    "4 Collect the laundry and put them into the basket.mp3",
    "5 Put the trash into the trash can.mp3",
};

// Views an array without its unused element 0, so element 0 of the span is target 1; that is why
// the touch code reads index - 1. The span owns nothing and is valid only as long as the array,
// here a member of the view.
template <typename T, size_t N>
std::span<T* const> fromOne(const std::array<T*, N>& a) {
    return std::span<T* const>(a).subspan(1);
}

}  // namespace

// The order matters. addArrows reads the positions of the spots and items, addDraggables takes the
// finished tools and items out of the stage tables, and the first stage slides in a tool that must
// exist by then.
bool HomeCleanView::buildContent() {
    addBackground();
    addSpots();
    addContainersAndItems();
    addTools();
    addArrows();
    addDraggables();
    stages.begin(1);
    scheduleOnce([this] { playEntrySound(); }, kEntrySoundDelay, "playEntrySound");
    // Nothing here is video-locked: the frame's every-frame check stays idle.
    scheduleUpdate();
    return true;
}

std::string HomeCleanView::entrySoundFile() const { return "Oops! the house is a mess! Let us clean the room.mp3"; }

void HomeCleanView::addBackground() {
    kit::addBackground(this, "HomeCleanView_Bg.png");
    kit::addSnowfall(this);
}

void HomeCleanView::addSpots() {
    // Dust and dirt interleave so that a dirt spot lying over a dust spot is drawn above it.
    for (int i = 1; i <= kDustCount; ++i) {
        floorDust[i] = kit::addPicture(this, kit::numbered("HomeClean_FloorDust%d.png", i), kDustPositions[i]);
        // The loop runs to the larger count, giving dust 1, dirt 1, dust 2, dirt 2, dust 3. If
        // kDirtCount were raised above kDustCount, the extra dirt spots would stay null and
        // addArrows would read through them.
        if (i <= kDirtCount)
            floorDirt[i] = kit::addPicture(this, kit::numbered("HomeClean_FloorDirt%d.png", i), kDirtPositions[i]);
    }
    for (int i = 1; i <= kSnowCount; ++i)
        snowDust[i] = kit::addPicture(this, kit::numbered("HomeClean_SnowDust%d.png", i), kSnowPositions[i]);
}

void HomeCleanView::addContainersAndItems() {
    fw::Vec2 basketWaits = kBasketHome + fw::Vec2{kOffScreen, 0};
    fw::Vec2 trashCanWaits = kTrashCanHome - fw::Vec2{kOffScreen, 0};
    basketBack = kit::addPicture(this, "HomeCleanView_Basket1.png", basketWaits);
    trashCanBack = kit::addPicture(this, "HomeCleanView_Trash1.png", trashCanWaits);

    for (int i = 1; i <= kLaundryCount; ++i) {
        // The home is stored apart from the sprite, because the sprite moves with the finger and
        // sendItemHome needs the place to return it to.
        laundryPositions[i] = kit::toLayer(kLaundryHomes[i]);
        laundryItems[i] = kit::addPicture(this, kit::numbered("HomeClean_LaundryObj%d.png", i), kLaundryHomes[i]);
        // The trash shares the laundry's loop, which works only while kTrashCount (6) is no larger
        // than kLaundryCount (11).
        if (i <= kTrashCount) {
            trashPositions[i] = kit::toLayer(kTrashHomes[i]);
            trashItems[i] = kit::addPicture(this, kit::numbered("HomeClean_TrashObj%d.png", i), kTrashHomes[i]);
        }
    }

    // Added after the items, so that a dropped item falls between a container's back and front.
    basketFront = kit::addPicture(this, "HomeCleanView_Basket2.png", basketWaits);
    trashCanFront = kit::addPicture(this, "HomeCleanView_Trash2.png", trashCanWaits);
}

void HomeCleanView::addTools() {
    dustRemover = kit::addPicture(this, "HomeCleanView_DustRemover.png", kBroomHome + fw::Vec2{kOffScreen, 0});
    floorCleaner = kit::addPicture(this, "HomeCleanView_FloorCleaner.png", kFloorCleanerWaits + fw::Vec2{kOffScreen, 0});
    snowRemover = kit::addPicture(this, "HomeCleanView_SnowRemover.png", kSnowRemoverHome - fw::Vec2{kOffScreen, 0});
    // The position now means a point on the lower edge, 40% of the way across. The home place and
    // the tip offset of stage 3 are measured from that point, so changing the anchor shifts where
    // the tool rubs.
    snowRemover->setAnchorPoint({0.4f, 0.f});

    // Only the bounding box of this sprite matters: rub moves it to the tool's tip and rubTarget
    // tests it against the spots. A larger kProbeScale therefore widens the reach of all three
    // tools.
    rubProbe = fw::Sprite::create("dot.png");
    kit::scaleToWindow(rubProbe, kProbeScale);
    rubProbe->setPosition(fw::kParkingPoint);
    rubProbe->setVisible(false);
    addChild(rubProbe, kProbeZ);
}

void HomeCleanView::addArrows() {
    addArrowRow(dustArrows, fromOne(floorDust), 1);
    addArrowRow(dirtArrows, fromOne(floorDirt), 2);
    addArrowRow(snowArrows, fromOne(snowDust), 3);
    addArrowRow(laundryArrows, fromOne(laundryItems), 4);
    addArrowRow(trashArrows, fromOne(trashItems), 5);
}

// The two spans start differently: arrows is the whole array with its unused element 0, while
// targets begins at target 1. The number in stage picks the arrow style.
void HomeCleanView::addArrowRow(std::span<fw::Sprite*> arrows, std::span<fw::Sprite* const> targets, int stage) {
    const ArrowStyle& style = kArrowStyles[stage];
    for (size_t i = 0; i < targets.size(); ++i) {
        // Read once, while the items are still at home. The arrow does not follow a carried item,
        // so takeItem hides it and sendItemHome has it shown again.
        fw::Vec2 target = targets[i]->getPosition();
        fw::Sprite* arrow = kit::addHintArrow(this, style.z, kArrowScale, kArrowRotation);
        // It rests for half a second at the first offset, then swings out to the second
        // and back; it stays hidden until its stage points at what is left to do.
        kit::pointArrow(arrow, target + style.first, target + style.second, true);
        arrow->setVisible(false);
        arrows[i + 1] = arrow;
    }
}

void HomeCleanView::slideIn(fw::Sprite* node, fw::Vec2 designTarget, float delay) {
    node->runAction(kit::slideInAfter(delay, kit::toLayer(designTarget)));
}

// ---- stage tables -----------------------------------------------------------------

HomeCleanView::RubbingStage HomeCleanView::rubbingStage(int stage) {
    const Stage& row = stages.at(stage);
    const RubbingRule& rule = row.rubbing;
    // A generic lambda, since each stage's arrays have another size. The counter is bound by
    // address: the struct is rebuilt on each call, yet finishSpot must change the view's own
    // count. In stage 2 the second spot takes dirtCleaned from 1 to 2, the goal, and it is then
    // set to 3.
    auto bound = [&](fw::Sprite* tool, auto& targets, auto& arrows, int& cleaned) {
        return RubbingStage{.number = stage,
                            .tool = tool,
                            .tipOffset = kit::toLayer(rule.tipOffset),
                            .targets = fromOne(targets),
                            .arrows = fromOne(arrows),
                            .cleaned = &cleaned,
                            .goal = rule.goal,
                            .pastGoal = rule.pastGoal,
                            .rubSound = rule.rubSound,
                            .sways = rule.sways,
                            .home = kit::toLayer(row.home)};
    };
    switch (stage) {
        case 1: return bound(dustRemover, floorDust, dustArrows, dustCleaned);
        case 2: return bound(floorCleaner, floorDirt, dirtArrows, dirtCleaned);
        // Callers must pass 1 to 3; a carrying stage would get the snow remover with an empty
        // rule, whose goal is 0.
        default: return bound(snowRemover, snowDust, snowArrows, snowCleaned);
    }
}

HomeCleanView::CarryingStage HomeCleanView::carryingStage(int stage) {
    const CarryingRule& rule = stages.at(stage).carrying;
    // Serves both as the origin of the drop rectangle and as the place of the particle burst.
    const fw::Vec2 dropOrigin = kit::toLayer(rule.dropOrigin);
    auto bound = [&](auto& items, auto& arrows, const auto& homes, int& stored, int& selected) {
        return CarryingStage{
            .number = stage,
            .items = fromOne(items),
            .arrows = fromOne(arrows),
            .homes = std::span<const fw::Vec2>(homes).subspan(1),
            .stored = &stored,
            .selected = &selected,
            .goal = rule.goal,
            .pastGoal = rule.pastGoal,
            .dropRect = fw::Rect(dropOrigin.x, dropOrigin.y, rule.dropSize.width, rule.dropSize.height),
            .fallFrom = kit::toLayer(rule.fallFrom),
            .fallTo = kit::toLayer(rule.fallTo),
            .dropSound = rule.dropSound,
            .burstAt = dropOrigin};
    };
    // Stage 4 carries the laundry, stage 5 the trash.
    if (stage == 4) return bound(laundryItems, laundryArrows, laundryPositions, laundryStored, selectedLaundry);
    return bound(trashItems, trashArrows, trashPositions, trashStored, selectedTrash);
}

std::span<fw::Sprite* const> HomeCleanView::arrowsOfStage(int stage) {
    switch (stage) {
        case 1: return fromOne(dustArrows);
        case 2: return fromOne(dirtArrows);
        case 3: return fromOne(snowArrows);
        case 4: return fromOne(laundryArrows);
        case 5: return fromOne(trashArrows);
        // An empty span lets showArrows loop over nothing.
        default: return {};
    }
}

// ---- hints and voice-overs --------------------------------------------------------

void HomeCleanView::showArrows() {
    // Finished targets keep their arrows at scale 0, so showing them changes nothing.
    for (fw::Sprite* arrow : arrowsOfStage(cleaningStage())) arrow->setVisible(true);
}

// The stage is read when the call runs, not when it was scheduled, so a player who finishes stage
// 1 before its 4.5 seconds are up does not hear the old line.
void HomeCleanView::sayLine() { voice.say(kVoiceOvers.at(stages.number())); }

// Runs half a second after playRubSound. Until the flag is cleared, rubTarget starts no new sound,
// so steady rubbing restarts it about twice a second instead of on every touch-move.
void HomeCleanView::stopRubSound() {
    kit::stopSound(rubSoundId);
    rubSoundPlaying = false;
}

// ---- stage changes ----------------------------------------------------------------

// The container of the stage before fades away, what the stage needs slides in, and its
// arrows and line come after a while.
void HomeCleanView::beginStage(const Stage& stage) {
    // A row that names no leaving prop yields an empty list. In stage 5 the basket starts to fade
    // after 1 second and takes 0.3, so it is gone at 1.3, just when the trash can's delay ends.
    for (fw::Sprite* sprite : spritesOf(stage.leaves)) fadeAway(sprite, kContainerLeaveDelay);
    for (fw::Sprite* sprite : spritesOf(stage.arrives)) slideIn(sprite, stage.home, stage.arrivalDelay);
    scheduleOnce([this] { showArrows(); }, stage.hintAfter, "showArrows");
    scheduleOnce([this] { sayLine(); }, stage.lineAfter, "sayLine");
}

std::vector<fw::Sprite*> HomeCleanView::spritesOf(Prop prop) const {
    switch (prop) {
        case Prop::None: return {};
        case Prop::Broom: return {dustRemover};
        case Prop::FloorCleaner: return {floorCleaner};
        case Prop::SnowRemover: return {snowRemover};
        case Prop::Basket: return {basketBack, basketFront};
        case Prop::TrashCan: return {trashCanBack, trashCanFront};
    }
    return {};
}

// The tool is parked only after the fade, 0.5 seconds in all, so it does not vanish abruptly.
// finishSpot must stop the swaying before calling this, as stopAllActions would cancel this
// sequence too.
void HomeCleanView::putToolAway(fw::Sprite* tool) {
    tool->runAction(fw::act::sequence(fw::act::delay(kToolLeaveDelay), fw::act::fadeOut(kFadeSeconds),
                                      fw::act::place(fw::kParkingPoint)));
}

// Unlike putToolAway, this leaves the node where it stands at opacity 0; the containers it is used
// on are never registered as draggable.
void HomeCleanView::fadeAway(fw::Sprite* node, float delay) {
    node->runAction(fw::act::sequence(fw::act::delay(delay), fw::act::fadeOut(kFadeSeconds)));
}

void HomeCleanView::celebrate() {
    // No stage follows to name the trash can as leaving, so it is faded here. The 1 second delay
    // outlasts the last item's half-second fall.
    for (fw::Sprite* sprite : spritesOf(Prop::TrashCan)) fadeAway(sprite, kContainerLeaveDelay);
    kit::celebrate(*this);
}
