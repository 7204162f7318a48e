/*
 * Plays the unwrapping scene as a chain of three taps, with every sprite built up front and the
 * later ones hidden until needed. Each touch is offered to the held box, then the large box, then
 * the replay button; the one that takes it marks itself used and starts the actions and timers
 * that bring in the next. Opacity and visibility therefore hold the progress, while voiceStep
 * tells the shared voice timer which line is due. The last step celebrates, and replay swaps in a
 * new scene instead of resetting this one.
 */
#include "game/activities/gifts/GiftView.h"

#include <vector>

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "game/activities/gifts/GiftLayout.h"
#include "game/kit/Button.h"
#include "game/kit/Finale.h"
#include "game/kit/Place.h"
#include "game/kit/Stages.h"

using namespace giftview;

namespace {

constexpr uint8_t kTappable = 255;
// Five steps below full opacity: hardly visible to the eye, but enough to fail the equality test
// in isTappable.
constexpr uint8_t kUsed = 250;

// Voice lines by voiceStep; step 2 has none.
const kit::SoundList kVoiceLines{
    "Tap on the gift.mp3",
    "",
    "Tap on the gift to unwrap it.mp3",
    "gift_unwrap.mp3",
    "Press retry button to get more gifts.mp3",
};
constexpr int kLastVoiceStep = 5;

// Both ends are included, and numbering starts at 1 because the result goes straight into a
// picture's file name.
int drawNumber(int count) { return fw::Director::getInstance()->random().uniformInt(1, count); }

// Swells to `to` times the window scale and back to `from`, for ever.
fw::ActionPtr pulse(fw::Vec2 windowScale, float from, float to) {
    // scaleTo sets an absolute scale, so the window scale must be multiplied in for each axis.
    // With a window scale of (0.5, 0.75) and `to` 2, the swell peaks at (1, 1.5).
    return fw::act::repeatForever(
        fw::act::sequence(fw::act::scaleTo(kPulseSeconds, to * windowScale.x, to * windowScale.y),
                          fw::act::scaleTo(kPulseSeconds, from * windowScale.x, from * windowScale.y)));
}

bool isTappable(const fw::Node* node) { return node->getOpacity() == kTappable; }

}  // namespace

bool GiftView::buildContent() {
    // Must be drawn before addSanta and addReveal: both build file names from it through boxFrame,
    // which gives the held box and the large box the same design.
    boxNumber = drawNumber(kBoxDesigns);
    addRoom();
    addSanta();
    addReveal();

    scheduleOnce([this] { playEntrySound(); }, kEntrySoundDelay, "playEntrySound");
    // The timer callback reads voiceStep when it fires, not when it is scheduled, so a step set in
    // the meantime is the one spoken.
    voiceStep = 1;
    scheduleOnce([this] { sayVoiceStep(); }, kFirstVoiceDelay, "sayVoiceStep");
    // Nothing here is video-locked: the frame's every-frame check stays idle.
    scheduleUpdate();
    return true;
}

// With boxNumber 3, frame 2 gives "GiftView_box3_2.png". Frame 1 is the closed box; tapBigBox
// plays 2 and 3 as it opens.
std::string GiftView::boxFrame(int frame) const {
    return "GiftView_box" + std::to_string(boxNumber) + "_" + std::to_string(frame) + ".png";
}

void GiftView::addRoom() {
    kit::addBackground(this, "GiftView_Bg.png");
    kit::addPicture(this, "GiftView_Window.png", kWindow);
    fw::Sprite* lights = kit::addPicture(this, "GiftView_Light1.png", kLights);
    lights->runAction(fw::act::animate(kit::numberedFrames("GiftView_Light%d.png", kLightFrames), kLightFrameSeconds,
                                       fw::act::kEndlessLoops));
    kit::addPicture(this, "GiftView_Bell.png", kBell);
    kit::addPicture(this, "GiftView_Gifts.png", kGiftPile);
    kit::addPicture(this, "GiftView_Carpet.png", kCarpet);
}

void GiftView::addSanta() {
    santaLayer = fw::Layer::create();
    // The pictures inside are placed as if the layer stood at the origin, so the slide to {0, 0}
    // brings them all to their places together.
    santaLayer->setPosition({kSantaStartX, 0});
    addChild(santaLayer);
    santaLayer->runAction(kit::slideInAfter(kSantaSlideDelay, {0, 0}, kSantaSlideSeconds));

    kit::addPicture(santaLayer, "GiftView_SantaBody.png", kSantaBody);
    fw::Sprite* face = kit::addPicture(santaLayer, "GV_SantaFace.png", kSantaFace);
    face->runAction(fw::act::repeatForever(fw::act::sequence(fw::act::rotateTo(kFaceSwaySeconds, -kFaceSwayDegrees),
                                                             fw::act::rotateTo(kFaceSwaySeconds, kFaceSwayDegrees))));
    // Eyes and glasses are children of the face, placed in its own coordinates, so they sway with
    // it.
    fw::Sprite* eyes = fw::Sprite::create("GV_SantaEyes.png");
    eyes->setPosition(kEyesInFace);
    eyes->setVisible(false);
    face->addChild(eyes);
    // The closed eyes show for a moment every 1.2 s: a blink.
    eyes->runAction(fw::act::repeatForever(fw::act::sequence(fw::act::delay(kBlinkOpenSeconds), fw::act::show(),
                                                             fw::act::delay(kBlinkShutSeconds), fw::act::hide())));
    fw::Sprite* specs = fw::Sprite::create("GV_SantaSpecs.png");
    specs->setPosition(kSpecsInFace);
    face->addChild(specs);

    heldBox = kit::addPicture(santaLayer, boxFrame(1), kHeldBox);
    kit::scaleToWindow(heldBox, kHeldBoxScale);
    heldBox->runAction(pulse({scaleX, scaleY}, kHeldBoxScale, kHeldBoxPulseScale));
    // As a child of the box, the ribbon pulses, flies and disappears with it and needs no actions
    // of its own.
    heldBoxThread = fw::Sprite::create("GiftView_boxThread1.png");
    heldBoxThread->setPosition(kThreadInBox);
    heldBox->addChild(heldBoxThread);
    // Added after the box: the hand holds it from the front.
    santaHand = kit::addPicture(santaLayer, "GiftView_SantaHand.png", kSantaHand);
}

fw::Sprite* GiftView::addHidden(fw::Node* parent, const std::string& file, fw::Vec2 design, int z) {
    fw::Sprite* sprite = kit::addPicture(parent, file, design, z);
    sprite->setVisible(false);
    return sprite;
}

void GiftView::addReveal() {
    shiner = addHidden(this, "GiftView_Shiner.png", kShiner);
    // Actions run on hidden sprites too, so the shine is already turning when highlightGift shows
    // it.
    shiner->runAction(fw::act::repeatForever(fw::act::rotateBy(kShinerTurnSeconds, kShinerTurnDegrees)));
    presentNumber = drawNumber(kPresents);
    giftItem = addHidden(this, kit::numbered("GiftView_GiftItem%d.png", presentNumber), kGiftItem);
    // Added after the present, so the present lies hidden behind the box until it jumps out.
    bigBox = addHidden(this, boxFrame(1), kBigBox);
    bigBox->runAction(pulse({scaleX, scaleY}, 1, kBigBoxPulseScale));
    bigBoxThread = fw::Sprite::create("GiftView_boxThread1.png");
    bigBoxThread->setPosition(kThreadInBox);
    // Hidden separately from its parent, so showing bigBox is not enough: tapSmallBox must show
    // the ribbon as well.
    bigBoxThread->setVisible(false);
    bigBox->addChild(bigBoxThread);
    dimOverlay = addHidden(this, "transparent.png", kit::kScreenCentre, kOverlayZ);
    // Added after the overlay at the same z: drawn above it.
    replayButton = addHidden(this, "GiftView_replay.png", kReplayButton, kOverlayZ);
}

void GiftView::sayVoiceStep() {
    voice.say(kVoiceLines.at(voiceStep));
    // The celebration hangs on the step, so it starts with the last line, kLastVoiceDelay after
    // the highlight.
    if (voiceStep == kLastVoiceStep) kit::celebrate(*this);
}

void GiftView::playWhoosh() { kit::playSound("gift_whoosh.mp3"); }

// One touch serves at most one target. A used target returns false, so the touch passes on to the
// next even where the two overlap.
void GiftView::onTouchBegan(fw::Vec2 p) {
    if (tapSmallBox(p)) return;
    if (tapBigBox(p)) return;
    tapReplay(p);
}

bool GiftView::tapSmallBox(fw::Vec2 p) {
    // The box's box is taken in Santa's layer, the touch in the view: while Santa slides in
    // the target is offset by the layer's position, as the player sees it slide.
    if (!heldBox->getBoundingBox().containsPoint(p) || !isTappable(heldBox)) return false;
    scheduleOnce([this] { playWhoosh(); }, kWhooshDelay, "playWhoosh");
    kit::playClick();
    // Must come before the flight is started, or it would stop that too. The box keeps whatever
    // size the pulse had reached.
    heldBox->stopAllActions();
    // tapSmallBox does not test visibility, so this mark alone keeps the box inert in flight and
    // after it is hidden.
    heldBox->setOpacity(kUsed);
    heldBox->runAction(fw::act::sequence(
        fw::act::jumpTo(kFlightJumpSeconds, kit::toLayer(kFlightTop), kJumpHeight, 1),
        fw::act::moveTo(kFlightDropSeconds, kit::toLayer(kFlightEnd)), fw::act::hide()));
    santaHand->setVisible(false);
    particleLayer->showParticle(bigBox->getPosition(), false, kBigBoxShowDelay);
    // Present, box and ribbon appear in the same moment as the particles. The show action runs
    // beside the pulse already on bigBox and does not end it.
    for (fw::Sprite* shown : {giftItem, bigBox, bigBoxThread})
        shown->runAction(fw::act::sequence(fw::act::delay(kBigBoxShowDelay), fw::act::show()));
    voiceStep = 3;
    scheduleOnce([this] { sayVoiceStep(); }, kSecondVoiceDelay, "sayVoiceStep");
    return true;
}

// The visibility test matters because the box has full opacity from the start: without it, a tap
// on the bare carpet would open a box not yet shown. The delays below all count from this tap, not
// from one another.
bool GiftView::tapBigBox(fw::Vec2 p) {
    if (!bigBox->getBoundingBox().containsPoint(p) || !bigBox->isVisible() || !isTappable(bigBox)) return false;
    voiceStep = 4;
    scheduleOnce([this] { sayVoiceStep(); }, 0, "sayVoiceStep");
    kit::playClick();
    // The pulse ends wherever it is: the opened box may stay a little larger.
    bigBox->stopAllActions();
    bigBox->setOpacity(kUsed);
    bigBoxThread->runAction(
        fw::act::animate({"GiftView_boxThread1.png", "GiftView_boxThread2.png"}, kThreadFrameSeconds));
    bigBox->runAction(fw::act::sequence(fw::act::delay(kLidDelay),
                                        fw::act::animate({boxFrame(2), boxFrame(3)}, kLidFrameSeconds)));
    particleLayer->showParticle(shiner->getPosition(), false, kHighlightDelay);
    // The hidden shine serves as the landing point, so the present ends centred on it. The scaleTo
    // of zero seconds sets the final size at once on landing.
    giftItem->runAction(fw::act::sequence(
        fw::act::delay(kPresentJumpDelay),
        fw::act::jumpTo(kPresentJumpSeconds, shiner->getPosition(), kJumpHeight, 1),
        fw::act::scaleTo(0, kRevealedScale)));
    // Not chained to the jump: if the lid or jump timings change, kHighlightDelay has to be
    // adjusted with them.
    scheduleOnce([this] { highlightGift(); }, kHighlightDelay, "highlightGift");
    return true;
}

bool GiftView::tapReplay(fw::Vec2 p) {
    if (!replayButton->getBoundingBox().containsPoint(p) || !replayButton->isVisible() || !isTappable(replayButton))
        return false;
    kit::press(replayButton, kPressRest);
    // Set at once, so a second tap during kReplayDelay cannot ask for another restart.
    replayButton->setOpacity(kUsed);
    scheduleOnce([this] { unwrapAgain(); }, kReplayDelay, "unwrapAgain");
    return true;
}

void GiftView::highlightGift() {
    voiceStep = kLastVoiceStep;
    scheduleOnce([this] { sayVoiceStep(); }, kLastVoiceDelay, "sayVoiceStep");
    dimOverlay->setVisible(true);
    shiner->setVisible(true);
    shiner->setScale(kRevealedScale);
    // Shine and present share one z, so the order of adding and raising them, shine first, keeps
    // the present in front.
    shiner->setLocalZOrder(kRevealedZ);
    giftItem->setLocalZOrder(kRevealedZ);
    replayButton->setVisible(true);
}

// Nothing is reset here: the new view starts with fresh opacities, voiceStep and drawn numbers.
void GiftView::unwrapAgain() { kit::handOverTo(&GiftView::createScene); }
