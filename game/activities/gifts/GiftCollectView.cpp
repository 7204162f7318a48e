#include "game/activities/gifts/GiftCollectView.h"

#include <vector>

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "game/kit/Finale.h"
#include "game/kit/Place.h"
#include "game/kit/Snowfall.h"
#include "game/kit/Stages.h"

using namespace giftcollect;

bool GiftCollectView::buildContent() {
    addLandscape();
    addPlane();
    addCartAndGifts();
    for (int k = 1; k <= kDropTargetCount; ++k) dropTargets[k] = kit::toLayer(kDropTargets[k].landing);

    scheduleOnce([this] { dropNextGift(); }, kFirstDropDelay, "dropNextGift");
    // Nothing here is video-locked: the frame's every-frame check stays idle.
    scheduleUpdate();
    return true;
}

void GiftCollectView::addLandscape() {
    scrollLayer = fw::Layer::create();
    addChild(scrollLayer);
    scrollLayer->setPositionX(kStripStart);

    for (int i = 1; i <= kBackgroundCount; ++i) {
        fw::Sprite* strip = fw::Sprite::create("GiftCollectView_Bg.png");
        kit::scaleToWindow(strip);
        strip->setPosition(kit::toLayer({kStripSpacing * i - kStripFirstCentre, 384}));
        scrollLayer->addChild(strip);
        backgroundSprites[i] = strip;
        fw::log("Background[%d] is %f", i, strip->getPositionX());
    }

    kit::addSnowfall(this);

    // The landscape slides to the right and jumps back every 20 s, for the whole visit.
    scrollLayer->runAction(fw::act::sequence(
        fw::act::delay(kStripDelay),
        fw::act::repeat(fw::act::sequence(fw::act::moveTo(kStripSeconds, {0, 0}), fw::act::place({kStripStart, 0})),
                        fw::act::kEndlessLoops)));
}

void GiftCollectView::addPlane() {
    planeSprite = kit::addPicture(this, "GiftCollect_Plane1.png", kPlanePosition);

    fanSprite = fw::Sprite::create("GiftCollect_Fan1.png");
    fanSprite->setPosition(kFanInPlane);
    planeSprite->addChild(fanSprite);
    fanSprite->runAction(fw::act::animate(kit::numberedFrames("GiftCollect_Fan%d.png", kFanFrames), kFanFrameSeconds,
                                          fw::act::kEndlessLoops));
}

void GiftCollectView::addCartAndGifts() {
    cartSprite = kit::addPicture(this, "GiftCollectView_Cart.png", kCartPosition);

    for (int n = 1; n <= kGiftCount; ++n) giftImageNames[n] = kGiftImages[n];
    for (int n = 1; n <= kGiftCount; ++n) {
        cartGifts[n] = fw::Sprite::create(giftImageNames[n]);
        cartSprite->addChild(cartGifts[n]);
        cartGifts[n]->setVisible(false);

        fallingGifts[n] = fw::Sprite::create(giftImageNames[n]);
        fallingGifts[n]->setScale(0);
        fallingGifts[n]->setPosition(kit::toLayer(kHatch));
        addChild(fallingGifts[n]);
    }
    for (int n = 1; n <= kGiftCount; ++n) cartGifts[n]->setPosition(kCartSlots[n]);
}

void GiftCollectView::dropNextGift() {
    ++fallIndex;
    if (fallIndex > kGiftCount)
        fallIndex = 0;  // the empty tick
    else
        dropGift(fallIndex);

    checkCatch();

    // The drop clock runs on the first landscape copy for the whole life of the scene,
    // also after the level is complete.
    kit::after(backgroundSprites[1], kDropInterval, [this] { dropNextGift(); });
}

void GiftCollectView::dropGift(int gift) {
    int k = fw::Director::getInstance()->random().uniformInt(1, kDropTargetCount);
    fw::Sprite* g = fallingGifts[gift];
    g->setScale(scaleX, scaleY);  // live from now until it is caught or back at the hatch

    fw::Vec2 landing = dropTargets[k];
    fw::Vec2 offBottom{landing.x + kDropTargets[k].drift, kFallToY};
    // The two turns start together, so the later one sets the angle: the gift leans to 15°.
    g->runAction(fw::act::sequence(
        fw::act::jumpTo(kHopSeconds, landing, kHopHeight, 1),
        fw::act::spawn(fw::act::moveTo(kFallSeconds, offBottom),
                       fw::act::rotateTo(kWobbleSeconds, -kWobbleDegrees),
                       fw::act::rotateTo(kWobbleSeconds, kWobbleDegrees)),
        fw::act::scaleTo(0, 0), fw::act::place(kit::toLayer(kHatch)), fw::act::rotateTo(0, 0)));
}

void GiftCollectView::checkCatch() {
    const fw::Rect cart = cartSprite->getBoundingBox();
    for (int i = 1; i <= kGiftCount; ++i) {
        fw::Sprite* gift = fallingGifts[i];
        if (!gift->getBoundingBox().intersectsRect(cart) || !isLive(gift)) continue;
        ++caughtCount;
        if (caughtCount <= kGiftCount) {
            catchGift(i);
            return;  // at most one counted catch per check
        }
        popGift(gift);  // the level is complete: a catch only pops
    }
}

void GiftCollectView::catchGift(int gift) {
    popGift(fallingGifts[gift]);
    fw::Sprite* slot = cartGifts[caughtCount];
    slot->setVisible(true);
    slot->setTexture(giftImageNames[gift]);  // the gift caught, not the one the slot was made with
    if (caughtCount == kGiftCount) kit::celebrate(*this);
}

void GiftCollectView::popGift(fw::Sprite* gift) {
    particleLayer->showParticle(gift->getPosition(), false, 0);
    gift->setScale(0);  // its flight goes on unseen and brings it back to the hatch
}

void GiftCollectView::onTouchMoved(fw::Vec2 p) {
    if (p.x >= kCartMinX && p.x <= kCartMaxX) cartSprite->setPositionX(p.x);
    checkCatch();
}
