/*
 * Shows a column of category buttons and pages of item slots, and turns touches into choices for
 * the scene. The scene calls addPanels and addColumns once, then passes touches to the touch
 * methods, which use the sprites made there. A touch first changes rules, which holds the current
 * category, slot page, selection and locks; the show methods then redraw from it. A free item goes
 * to the scene through apply_, while a locked one asks for a video and waits for unlockSelected.
 * Slots of every page exist all the time: a page change only scales them between 0 and 1.
 */
#include "game/activities/decorating/ItemPicker.h"

#include <algorithm>
#include <cassert>
#include <string>
#include <tuple>

#include "engine/actions/Actions.h"
#include "game/kit/Finale.h"
#include "game/kit/Hit.h"
#include "game/kit/Place.h"
#include "game/kit/Sound.h"
#include "game/shell/ActivityView.h"

namespace picker {

namespace {

// Used for shrinking, for the wait before growing and for growing, so a page change takes 0.6 s in
// all.
constexpr float kAnimationSeconds = 0.3f;
constexpr float kBounceSeconds = 0.1f;
constexpr float kBounceScale = 0.8f;
constexpr fw::Vec2 kLockOffset{5, -5};  // from the slot's centre, in its own coordinates

}  // namespace

ItemPicker::ItemPicker(ActivityView& scene, const PickerLayout& layout, ApplyItem apply)
    : rules(layout.categories, kSlotsPerPage), scene_(scene), layout_(layout), apply_(std::move(apply)) {
    assert(layout.slotCount >= 0 && layout.slotCount <= kMaxSlots);
}

// ---- shared animations ------------------------------------------------------------

void ItemPicker::scaleOut(fw::Node* node) {
    node->runAction(fw::act::easeBackIn(fw::act::scaleTo(kAnimationSeconds, 0.f)));
}

// Also runs on nodes already at scale 0, where shrinking shows nothing, so callers need not know
// which page was in view.
void ItemPicker::leavePage(fw::Node* node) {
    // Whatever the node still runs (the page change before, its press bounce) would end
    // after this one and leave it at the wrong scale: the newest page change alone decides.
    node->stopAllActions();
    scaleOut(node);
}

void ItemPicker::scaleIn(fw::Node* node) {
    // The delay lets a scale-out started at the same moment finish first.
    node->runAction(fw::act::sequence(fw::act::delay(kAnimationSeconds),
                                      fw::act::easeBackOut(fw::act::scaleTo(kAnimationSeconds, 1.f))));
}

void ItemPicker::pressBounce(fw::Node* node, float delay) {
    // The closing delay keeps the node busy, and so deaf to touches, a little longer.
    node->runAction(fw::act::sequence(fw::act::scaleTo(kBounceSeconds, kBounceScale),
                                      fw::act::scaleTo(kBounceSeconds, 1.f), fw::act::delay(delay)));
}

bool ItemPicker::isHit(const fw::Node* node, fw::Vec2 p) { return kit::isHit(node, p); }

// ---- building ---------------------------------------------------------------------

fw::Sprite* ItemPicker::addPicture(const std::string& file, fw::Vec2 design) {
    return kit::addPicture(&scene_, file, design);
}

void ItemPicker::addPanels() {
    leftPanel = addPicture(layout_.leftPanelImage, layout_.leftPanel);
    rightPanel = addPicture(layout_.rightPanelImage, layout_.rightPanel);
}

void ItemPicker::addColumns() {
    addCategoryButtons();
    // Without category pages both buttons stay null, which is why the category page methods return
    // early.
    if (categoryPageCount() > 0) std::tie(mainNextButton, mainPrevButton) = addPageButtons(layout_.categoryPager);
    addSlots();
    std::tie(subNextButton, subPrevButton) = addPageButtons(layout_.slotPager);
    showSubThumb();
}

// Gives the first and last category of a page, both included. With page sizes {5, 4}, page 0 is 1
// to 5 and page 1 is 6 to 9; page 2 gives {10, 9}, an empty range that loops skip.
std::pair<int, int> ItemPicker::categoriesOfPage(int page) const {
    if (categoryPageCount() == 0) return {1, categoryCount()};
    int first = 1;
    for (int p = 0; p < page && p < categoryPageCount(); ++p) first += layout_.categoryPageSizes[p];
    int size = page >= 0 && page < categoryPageCount() ? layout_.categoryPageSizes[page] : 0;
    return {first, std::min(first + size - 1, categoryCount())};
}

void ItemPicker::addCategoryButtons() {
    auto [first, last] = categoriesOfPage(0);
    for (int c = 1; c <= categoryCount(); ++c) {
        const PickerCategory& category = layout_.categories[c - 1];
        mainThumbs[c] = addPicture(category.buttonImage, category.buttonPosition);
        if (c < first || c > last) mainThumbs[c]->setScale(0.f);
    }
}

void ItemPicker::addSlots() {
    for (int k = 1; k <= slotCount(); ++k) {
        // Slots of different pages share the rows: with four to a page, slots 1, 5 and 9 all stand
        // in row 0.
        subThumbPositions[k] = layout_.slotRows[(k - 1) % kSlotsPerPage];
        fw::Sprite* slot =
            addPicture(kit::numbered(layout_.slotStartPattern, layout_.slotStartOffset + k), subThumbPositions[k]);
        fw::Sprite* lock = fw::Sprite::create(kLockIconFile);
        fw::Size size = slot->getContentSize();
        // The lock is a child of the slot, so its position counts from the slot's corner, and it
        // shrinks and grows with the slot.
        lock->setPosition(fw::Vec2{size.width / 2, size.height / 2} + kLockOffset);
        // Only a starting state: showSubThumb, at the end of addColumns, sets every lock from
        // rules.
        lock->setVisible(k % 2 == 0);
        slot->addChild(lock);
        subThumbs[k] = slot;
        videoLockIcons[k] = lock;
    }
}

std::pair<fw::Sprite*, fw::Sprite*> ItemPicker::addPageButtons(const PageButtons& buttons) {
    fw::Sprite* next = addPicture(buttons.nextImage, buttons.next);
    next->setFlippedY(buttons.nextFlippedY);
    fw::Sprite* prev = addPicture(buttons.prevImage, buttons.prev);
    prev->setFlippedY(buttons.prevFlippedY);
    // The first page is in view, so nothing comes before it. The opacity is also the on/off state
    // that pressPageButton reads.
    prev->setOpacity(kDisabled);
    return {next, prev};
}

// ---- showing pages ----------------------------------------------------------------

void ItemPicker::refreshLock(int slot) {
    videoLockIcons[slot]->setVisible(rules.isLocked(rules.currentCategory, slot));
}

void ItemPicker::showSubThumb() {
    rules.chooseCategory(rules.currentCategory);
    subPrevButton->setOpacity(kDisabled);
    subNextButton->setOpacity(kEnabled);

    const int category = rules.currentCategory;
    const PickerCategory& items = layout_.categories[category - 1];
    // Without thumbsOnEverySlot, the globe's stand with 8 items in 26 slots gives 8, and slots 9
    // to 26 take the blank pictures 124 to 141.
    const int textured = layout_.thumbsOnEverySlot ? slotCount() : std::min(rules.itemCount(category), slotCount());
    for (int k = 1; k <= slotCount(); ++k) {
        fw::Sprite* slot = subThumbs[k];
        if (k <= textured)
            slot->setTexture(kit::numbered(items.thumbPattern, items.thumbOffset + k));
        else if (layout_.blankPattern)
            slot->setTexture(kit::numbered(layout_.blankPattern, layout_.blankOffset + k));
        leavePage(slot);
        if (rules.isOnPage(k, 0)) scaleIn(slot);
        refreshLock(k);
    }
}

void ItemPicker::showSubNextPrev() {
    subNextButton->setOpacity(kEnabled);
    subPrevButton->setOpacity(kEnabled);
    // All slots leave, not just the last page's: rules already holds the new page, and after quick
    // turns slots of earlier pages may still be moving. The pictures stay, as the category is the
    // same.
    for (int k = 1; k <= slotCount(); ++k) leavePage(subThumbs[k]);
    const int page = rules.subPage;
    for (int k = rules.firstSlotOfPage(page); k <= rules.lastSlotOfPage(page, slotCount()); ++k) {
        scaleIn(subThumbs[k]);
        refreshLock(k);  // free items and blank slots come into view without a lock
    }
    if (!rules.prevEnabled()) subPrevButton->setOpacity(kDisabled);
    if (!rules.nextEnabled()) subNextButton->setOpacity(kDisabled);
}

void ItemPicker::showMainNextPrev() {
    if (categoryPageCount() == 0) return;
    mainPage = std::clamp(mainPage, 0, categoryPageCount() - 1);
    mainNextButton->setOpacity(kEnabled);
    mainPrevButton->setOpacity(kEnabled);
    for (int c = 1; c <= categoryCount(); ++c) leavePage(mainThumbs[c]);
    auto [first, last] = categoriesOfPage(mainPage);
    for (int c = first; c <= last; ++c) scaleIn(mainThumbs[c]);
    if (mainPage == 0) mainPrevButton->setOpacity(kDisabled);
    if (mainPage == categoryPageCount() - 1) mainNextButton->setOpacity(kDisabled);
}

// ---- touches ----------------------------------------------------------------------

bool ItemPicker::touchCategoryButtons(fw::Vec2 p) {
    for (int c = 1; c <= categoryCount(); ++c) {
        fw::Sprite* button = mainThumbs[c];
        // Buttons of two pages can share a place, as cookies and candles do at {53, 441}; the idle
        // test passes over one that is still shrinking or growing.
        if (!isHit(button, p) || !isIdle(button)) continue;
        kit::playSound(kButtonSound);
        rules.chooseCategory(c);
        pressBounce(button, kPressDelay);
        // Pressing the current category again also comes here and brings its first page back.
        showSubThumb();
        return true;
    }
    return false;
}

bool ItemPicker::pressPageButton(fw::Sprite* button, fw::Vec2 p, bool withSound, float delay) {
    // A touch during the bounce or on a dimmed button is ignored, so quick tapping turns at most
    // one page per bounce.
    if (!isHit(button, p) || !isIdle(button) || button->getOpacity() != kEnabled) return false;
    if (withSound) kit::playSound(kButtonSound);
    pressBounce(button, delay);
    return true;
}

bool ItemPicker::touchCategoryPageButtons(fw::Vec2 p) {
    if (categoryPageCount() == 0) return false;
    const bool sounds = layout_.categoryPagerSounds;
    int delta = 0;
    if (pressPageButton(mainNextButton, p, sounds, kCategoryPageDelay))
        delta = 1;
    else if (pressPageButton(mainPrevButton, p, sounds, kCategoryPageDelay))
        delta = -1;
    if (delta == 0) return false;
    mainPage += delta;
    showMainNextPrev();
    return true;
}

bool ItemPicker::touchSlotPageButtons(fw::Vec2 p) {
    int delta = 0;
    if (pressPageButton(subNextButton, p, true, kPressDelay))
        delta = 1;
    else if (pressPageButton(subPrevButton, p, true, kPressDelay))
        delta = -1;
    if (delta == 0) return false;
    // rules must move first: showSubNextPrev reads the page from it.
    rules.turnPage(delta);
    showSubNextPrev();
    return true;
}

// True when a slot took the touch, even a locked one. Slots are scanned from 1 up and a free item
// ends the scan; with scanPastLockedSlot a locked one does not, so a slot behind it can still be
// chosen.
bool ItemPicker::touchSlots(fw::Vec2 p) {
    const int category = rules.currentCategory;
    bool acted = false;
    for (int k = 1; k <= slotCount(); ++k) {
        fw::Sprite* slot = subThumbs[k];
        if (!isHit(slot, p)) continue;
        if (layout_.slotsWaitForAnimation && !isIdle(slot)) continue;
        // A blank slot beyond the category's items has nothing to give.
        if (!rules.isItem(category, k)) continue;
        kit::playSound(kButtonSound);
        // A slot the page has just left keeps shrinking: a bounce would end it at full size
        // over the new page's slot.
        if (rules.isOnPage(k, rules.subPage)) pressBounce(slot, layout_.slotPressDelay);
        // Selected before the lock is tested, since unlockSelected later works on the selected
        // item.
        rules.select(k);
        acted = true;
        if (rules.isLocked(category, k)) {
            scene_.showVideoAd();
            if (layout_.scanPastLockedSlot) continue;
            return true;
        }
        rules.markUsed(category);
        if (apply_) apply_(category, k);
        return true;
    }
    return acted;
}

void ItemPicker::celebrateIfComplete() {
    if (rules.celebrateOnce()) kit::celebrate(scene_);
}

void ItemPicker::unlockSelected() {
    int slot = rules.unlockSelected();
    // The icon is hidden by hand because no page is redrawn here; later redraws ask rules. The
    // range test skips a result that is no slot number.
    if (slot >= 1 && slot <= slotCount()) videoLockIcons[slot]->setVisible(false);
}

std::vector<fw::Node*> ItemPicker::photoHiddenNodes() const {
    std::vector<fw::Node*> nodes{leftPanel, rightPanel};
    for (int c = 1; c <= categoryCount(); ++c) nodes.push_back(mainThumbs[c]);
    if (mainNextButton) nodes.push_back(mainNextButton);
    if (mainPrevButton) nodes.push_back(mainPrevButton);
    for (int k = 1; k <= slotCount(); ++k) nodes.push_back(subThumbs[k]);
    nodes.push_back(subNextButton);
    nodes.push_back(subPrevButton);
    // Drops whatever has not been built. The locks need no entry, being children of their slots.
    std::erase(nodes, nullptr);
    return nodes;
}

}  // namespace picker
