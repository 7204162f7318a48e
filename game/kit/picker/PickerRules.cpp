/*
 * Keeps the state of one visit as plain numbers and answers the picker's questions from it. Counts
 * and free items are copied once at construction; choosing, paging, selecting, unlocking and
 * marking then change the state, and the lock and page queries are worked out from it on each
 * call. Category and item numbers are checked before they index a table, so a number out of range
 * gives "no" or 0.
 */
#include "game/kit/picker/PickerRules.h"

#include <algorithm>
#include <cassert>

namespace picker {

PickerRules::PickerRules(std::span<const PickerCategory> categories, int slotsPerPage)
    : slotsPerPage_(slotsPerPage > 0 ? slotsPerPage : 1) {
    // The unlock table has fixed bounds; a layout beyond them is a programming error.
    assert(static_cast<int>(categories.size()) <= kMaxCategories);
    // A filler for index 0 lets categories be indexed from 1; categoryCount subtracts it again.
    itemCounts_.push_back(0);
    freeItems_.push_back({});
    for (const PickerCategory& category : categories) {
        assert(category.itemCount >= 0 && category.itemCount <= kMaxItems);
        // Where asserts are compiled out, the clamp still keeps item numbers within the columns of
        // unlockedItems.
        itemCounts_.push_back(std::clamp(category.itemCount, 0, kMaxItems));
        freeItems_.push_back(category.freeItems);
    }
    categoryUsed_.assign(itemCounts_.size(), false);
}

int PickerRules::itemCount(int category) const { return isCategory(category) ? itemCounts_[category] : 0; }

bool PickerRules::isItem(int category, int item) const { return item >= 1 && item <= itemCount(category); }

bool PickerRules::isFree(int category, int item) const {
    // Unused entries of freeItems are 0, so item 0 would otherwise be found as free.
    if (!isCategory(category) || item <= 0) return false;
    const auto& free = freeItems_[category];
    return std::find(free.begin(), free.end(), item) != free.end();
}

bool PickerRules::isUnlocked(int category, int item) const {
    return isItem(category, item) && unlockedItems[category][item] == 1;
}

bool PickerRules::isLocked(int category, int item) const {
    return isItem(category, item) && item % 2 == 0 && !isFree(category, item) && !isUnlocked(category, item);
}

int PickerRules::lastPage(int category) const {
    int n = itemCount(category);
    // The formula would give -1 here, an upper bound below the 0 that turnPage clamps from.
    if (n == 0) return 0;
    // Rounds up: with four a page, 9 items give 12 / 4 - 1 = 2, and 8 items give 11 / 4 - 1 = 1.
    return (n + slotsPerPage_ - 1) / slotsPerPage_ - 1;
}

int PickerRules::lastSlotOfPage(int page, int slotCount) const {
    return std::min(firstSlotOfPage(page) + slotsPerPage_ - 1, slotCount);
}

bool PickerRules::isOnPage(int slot, int page) const {
    return slot >= firstSlotOfPage(page) && slot < firstSlotOfPage(page) + slotsPerPage_;
}

void PickerRules::chooseCategory(int category) {
    if (!isCategory(category)) return;
    currentCategory = category;
    slotPage = 0;
}

void PickerRules::turnPage(int delta) { slotPage = std::clamp(slotPage + delta, 0, lastPage(currentCategory)); }

int PickerRules::unlockSelected() {
    // The selection outlives a change of category, so it is checked against the category shown
    // now.
    if (!isItem(currentCategory, selectedSlot)) return 0;
    unlockedItems[currentCategory][selectedSlot] = 1;
    return selectedSlot;
}

void PickerRules::markUsed(int category) {
    if (isCategory(category)) categoryUsed_[category] = true;
}

bool PickerRules::isUsed(int category) const { return isCategory(category) && categoryUsed_[category]; }

bool PickerRules::allUsed() const {
    for (int c = 1; c <= categoryCount(); ++c)
        if (!categoryUsed_[c]) return false;
    // Without categories the loop finds nothing unused; this keeps an empty picker from
    // celebrating.
    return categoryCount() > 0;
}

bool PickerRules::celebrateOnce() {
    if (celebrated || !allUsed()) return false;
    celebrated = true;
    return true;
}

}  // namespace picker
