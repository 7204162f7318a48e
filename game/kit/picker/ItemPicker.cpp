/*
 * Turns touches on category buttons, page buttons and slots into changes of the rules' state, then
 * redraws the nodes from that state. Pages switch by scale: slots of different pages stand on the
 * same rows, so all of them shrink and those of the wanted page grow back. addColumns has to run
 * before the touch steps and page changes, which use the nodes it creates. A touched item is
 * either applied, which marks its category used, or answered with a video; the reward comes later
 * through unlockSelected, which relies on the slot recorded by the touch.
 */
#include "game/kit/picker/ItemPicker.h"

#include <algorithm>
#include <cassert>
#include <string>
#include <tuple>

#include "engine/actions/Actions.h"
#include "game/kit/Button.h"
#include "game/kit/Finale.h"
#include "game/kit/Hit.h"
#include "game/kit/Place.h"
#include "game/kit/Sound.h"
#include "game/kit/picker/LockedThumbnail.h"
#include "game/kit/picker/PageMotion.h"
#include "game/shell/ActivityView.h"

namespace picker {

// The layout is kept by reference and read again on touches and page changes, so it must outlive
// the picker. The rules copy the counts and free items they need.
ItemPicker::ItemPicker(ActivityView& scene, const PickerLayout& layout, ApplyItem apply)
    : rules(layout.categories, kSlotsPerPage), scene_(scene), layout_(layout), apply_(std::move(apply)) {
    // The slot arrays have kMaxSlots + 1 entries with index 0 unused, so slot 40 is the last that
    // fits.
    assert(layout.slotCount >= 0 && layout.slotCount <= kMaxSlots);
}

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
    // Without category pages both pointers stay null, which photoHiddenNodes checks for.
    if (categoryPageCount() > 0)
        std::tie(categoryNextButton, categoryPrevButton) = addPageButtons(layout_.categoryPager);
    addSlots();
    std::tie(slotNextButton, slotPrevButton) = addPageButtons(layout_.slotPager);
    // Comes last because it retextures the slots, sets their locks and switches the slot page
    // buttons, which must all exist by now.
    showCategory();
}

// Adds up the sizes of the pages before this one. With sizes {5, 4} and 9 categories, page 1
// starts at 1 + 5 = 6 and ends at min(6 + 4 - 1, 9) = 9. A page outside the list has size 0, so
// last is first - 1 and loops over the range do nothing.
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
        categoryButtons[c] = addPicture(category.buttonImage, category.buttonPosition);
        // Buttons of later pages exist from the start at scale 0, so that showCategoryPage only
        // has to grow them.
        if (c < first || c > last) categoryButtons[c]->setScale(0.f);
    }
}

void ItemPicker::addSlots() {
    for (int k = 1; k <= slotCount(); ++k) {
        // With four slots a page, slot 6 gets row (6 - 1) % 4 = 1, the same place as slot 2.
        slotPositions[k] = layout_.slotRows[(k - 1) % kSlotsPerPage];
        auto [slot, lock] =
            kit::addLockedThumbnail(&scene_, kit::numbered(layout_.slotStartPattern, layout_.slotStartOffset + k),
                                    slotPositions[k], k % 2 == 0);
        slots[k] = slot;
        slotLocks[k] = lock;
    }
}

std::pair<fw::Sprite*, fw::Sprite*> ItemPicker::addPageButtons(const PageButtons& buttons) {
    fw::Sprite* next = addPicture(buttons.nextImage, buttons.next);
    next->setFlippedY(buttons.nextFlippedY);
    fw::Sprite* prev = addPicture(buttons.prevImage, buttons.prev);
    prev->setFlippedY(buttons.prevFlippedY);
    // The column starts on page 0, where there is nothing to go back to.
    kit::setEnabled(prev, false);
    return {next, prev};
}

// ---- showing pages ----------------------------------------------------------------

void ItemPicker::refreshLock(int slot) { slotLocks[slot]->setVisible(rules.isLocked(rules.currentCategory, slot)); }

void ItemPicker::showCategory() {
    // Choosing the category already current is what resets the slot page to 0.
    rules.chooseCategory(rules.currentCategory);
    kit::setEnabled(slotPrevButton, false);
    kit::setEnabled(slotNextButton, true);

    const int category = rules.currentCategory;
    const PickerCategory& items = layout_.categories[category - 1];
    // With 6 items, 8 slots and thumbsOnEverySlot off, slots 1 to 6 get thumbnails; 7 and 8 get
    // the blank picture, or keep their present one when there is no blankPattern.
    const int textured = layout_.thumbsOnEverySlot ? slotCount() : std::min(rules.itemCount(category), slotCount());
    for (int k = 1; k <= slotCount(); ++k) {
        fw::Sprite* slot = slots[k];
        if (k <= textured) slot->setTexture(kit::numbered(items.thumbPattern, items.thumbOffset + k));
        else if (layout_.blankPattern) slot->setTexture(kit::numbered(layout_.blankPattern, layout_.blankOffset + k));
        // Must come before enterPage: leavePage stops all actions of the node and would cancel the
        // growing as well.
        kit::leavePage(slot);
        if (rules.isOnPage(k, 0)) kit::enterPage(slot);
        refreshLock(k);
    }
}

void ItemPicker::showSlotPage() {
    for (int k = 1; k <= slotCount(); ++k) kit::leavePage(slots[k]);
    const int page = rules.slotPage;
    // The last page may be short: with 6 slots, page 1 covers 5 to min(8, 6) = 6.
    for (int k = rules.firstSlotOfPage(page); k <= rules.lastSlotOfPage(page, slotCount()); ++k) {
        kit::enterPage(slots[k]);
        refreshLock(k);  // free items and blank slots come into view without a lock
    }
    kit::setEnabled(slotPrevButton, rules.prevEnabled());
    kit::setEnabled(slotNextButton, rules.nextEnabled());
}

void ItemPicker::showCategoryPage() {
    if (categoryPageCount() == 0) return;
    // touchCategoryPageButtons adds its step unchecked; this clamp keeps the page within the list.
    categoryPage = std::clamp(categoryPage, 0, categoryPageCount() - 1);
    for (int c = 1; c <= categoryCount(); ++c) kit::leavePage(categoryButtons[c]);
    auto [first, last] = categoriesOfPage(categoryPage);
    for (int c = first; c <= last; ++c) kit::enterPage(categoryButtons[c]);
    kit::setEnabled(categoryPrevButton, categoryPage > 0);
    kit::setEnabled(categoryNextButton, categoryPage < categoryPageCount() - 1);
}

// ---- touches ----------------------------------------------------------------------

bool ItemPicker::touchCategoryButtons(fw::Vec2 p) {
    for (int c = 1; c <= categoryCount(); ++c) {
        fw::Sprite* button = categoryButtons[c];
        if (!kit::isHit(button, p) || !kit::isIdle(button)) continue;
        kit::press(button, kPressDelay);
        // The rules change first, since showCategory draws whatever category they hold. Touching
        // the current category's button returns it to page 0.
        rules.chooseCategory(c);
        showCategory();
        return true;
    }
    return false;
}

bool ItemPicker::touchCategoryPageButtons(fw::Vec2 p) {
    if (categoryPageCount() == 0) return false;
    const kit::Click click = layout_.categoryPagerSounds ? kit::Click::Sound : kit::Click::Silent;
    int delta = 0;
    // The back button is tried only when the forward one did not take the touch, so one touch
    // moves one page at most.
    if (kit::pressIfReady(categoryNextButton, p, kCategoryPageDelay, click)) delta = 1;
    else if (kit::pressIfReady(categoryPrevButton, p, kCategoryPageDelay, click)) delta = -1;
    if (delta == 0) return false;
    categoryPage += delta;
    showCategoryPage();
    return true;
}

bool ItemPicker::touchSlotPageButtons(fw::Vec2 p) {
    int delta = 0;
    if (kit::pressIfReady(slotNextButton, p, kPressDelay)) delta = 1;
    else if (kit::pressIfReady(slotPrevButton, p, kPressDelay)) delta = -1;
    if (delta == 0) return false;
    rules.turnPage(delta);
    showSlotPage();
    return true;
}

// Goes through the slots of all pages in number order and stops at the first unlocked item hit. A
// locked one also ends the scan unless scanPastLockedSlot is set; acted then remembers that the
// touch did something even if no later slot takes it.
bool ItemPicker::touchSlots(fw::Vec2 p) {
    const int category = rules.currentCategory;
    bool acted = false;
    for (int k = 1; k <= slotCount(); ++k) {
        fw::Sprite* slot = slots[k];
        if (!kit::isHit(slot, p)) continue;
        if (layout_.slotsWaitForAnimation && !kit::isIdle(slot)) continue;
        // A blank slot beyond the category's items has nothing to give.
        if (!rules.isItem(category, k)) continue;
        kit::playSound(kit::kClickSound);
        // A slot the page has just left keeps shrinking: a bounce would end it at full size
        // over the new page's slot.
        if (rules.isOnPage(k, rules.slotPage)) kit::pressBounce(slot, layout_.slotPressDelay);
        // Recorded before the lock check, because unlockSelected needs the slot once the video has
        // finished.
        rules.select(k);
        acted = true;
        if (rules.isLocked(category, k)) {
            scene_.showVideoAd();
            if (layout_.scanPastLockedSlot) continue;
            return true;
        }
        // Reached only for an item that is not locked, so asking for a video does not count
        // towards the celebration.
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
    // The rules return 0 when nothing was unlocked, and slotLocks[0] holds no node.
    if (slot >= 1 && slot <= slotCount()) slotLocks[slot]->setVisible(false);
}

std::vector<fw::Node*> ItemPicker::photoHiddenNodes() const {
    std::vector<fw::Node*> nodes{leftPanel, rightPanel};
    for (int c = 1; c <= categoryCount(); ++c) nodes.push_back(categoryButtons[c]);
    if (categoryNextButton) nodes.push_back(categoryNextButton);
    if (categoryPrevButton) nodes.push_back(categoryPrevButton);
    for (int k = 1; k <= slotCount(); ++k) nodes.push_back(slots[k]);
    nodes.push_back(slotNextButton);
    nodes.push_back(slotPrevButton);
    // Drops the pointers of nodes that have not been built.
    std::erase(nodes, nullptr);
    return nodes;
}

}  // namespace picker
