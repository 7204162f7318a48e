// The postcard: the card and its pictures, the panel of kinds and the panel of thumbnails
// that swap in and out, the video locks, the voices and the celebration. The card's two
// text lines and the pop-up where they are typed are in InvitationText.cpp.
#include "game/activities/gifts/InvitationView.h"

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "game/kit/Button.h"
#include "game/kit/Finale.h"
#include "game/kit/Hit.h"
#include "game/kit/Place.h"
#include "game/kit/Snowfall.h"
#include "game/kit/picker/LockedThumbnail.h"
#include "game/kit/picker/PageMotion.h"

using namespace invitation;
namespace act = fw::act;

namespace {

// Numbered from step 1; step 3 is silent. The praise draw goes up to step 8, past this list's end,
// so only steps 4 and 5 have praise to say.
const kit::SoundList kVoiceLines = {"popup_open.mp3", "popup_close.mp3", "", "Looks good!.mp3", "Wow! Looks Nice!.mp3"};

}  // namespace

InvitationView::InvitationView() : rules(kKindRules, kThumbsPerPage) {}

// ---- building -----------------------------------------------------------------------------

bool InvitationView::buildContent() {
    kit::addBackground(this, "InvitationView_Bg.png");
    kit::addSnowfall(this);
    addCard();
    addCardLines();
    addKindPanel();
    addCardPictures();
    addThumbnailPanel();
    addThumbnails();
    addPopup();
    scheduleOnce([this] { playEntrySound(); }, kEntrySoundDelay, "playEntrySound");
    return true;
}

void InvitationView::addCard() {
    kit::addPicture(this, "bg_card.png", kCardPosition);
    kit::addPicture(this, "IV_Lines.png", kLinesPosition);
    kit::addPicture(this, "IV_Stamps.png", kStampsPosition);
}

void InvitationView::addKindPanel() {
    kindPanel = fw::Layer::create();
    addChild(kindPanel);
    kit::addPicture(kindPanel, kPanelImage, kPanelPosition);
    for (int kind = 1; kind <= kKinds; ++kind)
        kindButtons[kind] =
            kit::addPicture(kindPanel, kit::numbered(kKindIconPattern, kind), kKindRules[kind - 1].buttonPosition);
}

// These starting pictures do not count as used: a kind is marked only when applyThumbnail puts
// something on the card.
void InvitationView::addCardPictures() {
    // The card starts with the first picture of every kind.
    for (int kind = 1; kind <= kKinds; ++kind)
        cardPictures[kind] =
            kit::addPicture(this, kit::numbered(kKindLooks[kind].cardPattern, 1), kKindLooks[kind].cardPosition);
}

void InvitationView::addThumbnailPanel() {
    thumbnailPanel = fw::Layer::create();
    thumbnailPanel->setPosition({kPanelAwayX, 0});
    addChild(thumbnailPanel);
    kit::addPicture(thumbnailPanel, kPanelImage, kPanelPosition);
    thumbnailPanelClose = kit::addPicture(thumbnailPanel, "btn_close.png", kCloseButtonPosition);
    kit::scaleToWindow(thumbnailPanelClose, kCloseButtonScale);
    thumbnailPanelIcon = kit::addPicture(thumbnailPanel, kit::numbered(kKindIconPattern, 1), kHeaderIconPosition);
}

void InvitationView::addThumbnails() {
    for (int k = 1; k <= kThumbs; ++k) {
        auto [thumb, lock] =
            kit::addLockedThumbnail(thumbnailPanel, kit::numbered("thumbtext_%d.png", k),
                                    kThumbRows[static_cast<size_t>((k - 1) % kThumbsPerPage)], k % 2 == 0);
        if (k > 4) thumb->setScale(0);
        thumbnails[k] = thumb;
        thumbnailLocks[k] = lock;
    }
    pageNextButton = kit::addPicture(thumbnailPanel, "Next.png", kNextPosition);
    pagePrevButton = kit::addPicture(thumbnailPanel, "Prev.png", kPrevPosition);
    kit::setEnabled(pagePrevButton, false);
}

// ---- voices -------------------------------------------------------------------------------

void InvitationView::sayVoiceStep() { voice.say(kVoiceLines.at(voiceStep)); }

// ---- touches ------------------------------------------------------------------------------

void InvitationView::onTouchBegan(fw::Vec2 p) {
    touchTextParts(p);
    if (thumbnailPanelInPlace()) {
        touchThumbnails(p);
        touchThumbnailPanelButtons(p);
    } else {
        touchKindButtons(p);
    }
    celebrateWhenComplete();
}

bool InvitationView::thumbnailPanelInPlace() const { return thumbnailPanel->getPositionX() == 0.f; }

void InvitationView::touchThumbnails(fw::Vec2 p) {
    // Every thumbnail under the finger counts; a tap plays no click and no bounce. One
    // shrunk to nothing is off its page and cannot be touched, even dead on its centre.
    for (int k = 1; k <= kThumbs; ++k) {
        if (!kit::isHit(thumbnails[k], p)) continue;
        voiceStep = fw::Director::getInstance()->random().uniformInt(kFirstPraiseStep, kLastPraiseStep);
        scheduleOnce([this] { sayVoiceStep(); }, kPraiseDelay, "sayVoiceStep");
        rules.select(k);
        if (thumbnailLocks[k]->isVisible()) showVideoAd();
        else
            applyThumbnail(k);
    }
}

void InvitationView::applyThumbnail(int item) {
    const int kind = rules.currentCategory;
    // A thumbnail beyond the kind's pictures shows nothing and puts nothing on the card.
    if (!rules.isItem(kind, item)) return;
    rules.markUsed(kind);
    fw::Sprite* onCard = cardPictures[kind];
    particleLayer->showParticle(onCard->getPosition(), false, 0);
    onCard->setTexture(kit::numbered(kKindLooks[kind].cardPattern, item));
}

void InvitationView::touchThumbnailPanelButtons(fw::Vec2 p) {
    if (kit::isHit(thumbnailPanelClose, p)) closeThumbnailPanel();
    if (kit::pressIfReady(pageNextButton, p, kBounceRest)) turnPage(+1);
    else if (kit::pressIfReady(pagePrevButton, p, kBounceRest)) turnPage(-1);
}

void InvitationView::closeThumbnailPanel() {
    kit::playSound(kit::kClickSound);
    thumbnailPanel->runAction(act::easeBackIn(act::moveTo(kPanelMoveSeconds, {kPanelAwayX, 0})));
    kindPanel->runAction(
        act::sequence(act::delay(kPanelMoveSeconds), act::easeBackOut(act::moveTo(kPanelMoveSeconds, {0, 0}))));
}

void InvitationView::turnPage(int delta) {
    rules.turnPage(delta);
    showPage();
}

void InvitationView::showPage() {
    kit::setEnabled(pageNextButton, rules.nextEnabled());
    kit::setEnabled(pagePrevButton, rules.prevEnabled());
    for (int k = 1; k <= kThumbs; ++k) {
        kit::leavePage(thumbnails[k]);
        if (rules.isOnPage(k, rules.slotPage)) kit::enterPage(thumbnails[k]);
    }
}

void InvitationView::touchKindButtons(fw::Vec2 p) {
    if (kindPanel->getNumberOfRunningActions() > 0) return;
    for (int kind = 1; kind <= kKinds; ++kind) {
        if (!kit::isHit(kindButtons[kind], p)) continue;
        chooseKind(kind);
        return;
    }
}

void InvitationView::chooseKind(int kind) {
    kit::playSound(kit::kClickSound);
    kindChosen = true;
    rules.chooseCategory(kind);
    thumbnailPanelIcon->setTexture(kit::numbered(kKindIconPattern, kind));
    kit::setEnabled(pagePrevButton, false);
    kit::setEnabled(pageNextButton, true);

    kindPanel->runAction(act::sequence(act::easeBackIn(act::moveTo(kPanelMoveSeconds, {kPanelAwayX, 0})),
                                       act::delay(kPanelMoveSeconds)));
    thumbnailPanel->runAction(
        act::sequence(act::delay(kPanelMoveSeconds), act::easeBackOut(act::moveTo(kPanelMoveSeconds, {0, 0}))));

    for (int k = 1; k <= kThumbs; ++k) {
        // A blank slot past the kind's pictures keeps the plain even-number lock; it never
        // grows onto a page, so no one sees it.
        thumbnailLocks[k]->setVisible(rules.isItem(kind, k) ? rules.isLocked(kind, k) : k % 2 == 0);
        thumbnails[k]->stopAllActions();  // the last page turn of the kind before
        thumbnails[k]->setScale(0);
        if (rules.isOnPage(k, 0)) kit::scaleToWindow(thumbnails[k]);
        // The clipart kind has six pictures: its last three thumbnails stay blank and away.
        if (rules.isItem(kind, k)) thumbnails[k]->setTexture(kit::numbered(kKindLooks[kind].thumbPattern, k));
    }
}

void InvitationView::unlockRecordedItem() {
    if (int unlocked = rules.unlockSelected()) thumbnailLocks[unlocked]->setVisible(false);
}

void InvitationView::celebrateWhenComplete() {
    if (celebrated || !rules.allUsed() || !nameEntered || !messageEntered) return;
    celebrated = true;
    kit::celebrate(*this);
}
