#pragma once
// The rules of a paged item picker with video-locked items, apart from any node: which
// items a category has, which of them are locked, which slots a page shows, which page
// buttons are enabled, what a finished video unlocks and when the scene celebrates.
//
// Categories and items count from 1, as the scenes number them; the item in slot k is item
// k of the category shown (the slot number, not a place within the page). Every even item
// is locked behind a rewarded video unless the category lists it as free or a video has
// unlocked it during this visit; odd items are never locked. Nothing is stored: a new
// visit builds new rules, so everything is locked again.
//
//   #include "game/kit/Finale.h"
//   static constexpr picker::PickerCategory kCategories[] = {{.itemCount = 6}, {.itemCount = 9, .freeItems = {8}}};
//   picker::PickerRules rules(kCategories, 4);  // four slots a page
//   rules.chooseCategory(2);                    // page 0 of category 2
//   rules.select(4);                            // the slot touched
//   if (rules.isLocked(2, 4)) showVideoAd();
//   rules.unlockSelected();                     // the poll saw the reward flag
//   rules.markUsed(2);
//   if (rules.celebrateOnce()) kit::celebrate(*this);
//
// The postcard uses the same rules with its own layout (three thumbnails a page).
#include <array>
#include <span>
#include <vector>

#include "engine/base/Types.h"

namespace picker {

inline constexpr int kMaxCategories = 9;  // unlockedItems has rows 0..9, row 0 unused
inline constexpr int kMaxItems = 49;      // and columns 0..49, column 0 unused
inline constexpr int kMaxFreeItems = 4;

// One category of a picker, as data. The picker's node layout reads the pictures; the rules
// read only the count and the free items.
struct PickerCategory {
    int itemCount = 0;                           // N(c)
    std::array<int, kMaxFreeItems> freeItems{};  // even items never locked; 0 = none
    const char* thumbPattern = nullptr;          // thumbnail of item k: %d = thumbOffset + k
    int thumbOffset = 0;
    const char* buttonImage = nullptr;  // the category's button
    fw::Vec2 buttonPosition{};          // design units
};

class PickerRules {
public:
    PickerRules(std::span<const PickerCategory> categories, int slotsPerPage);

    int categoryCount() const { return static_cast<int>(itemCounts_.size()) - 1; }
    int itemCount(int category) const;
    int slotsPerPage() const { return slotsPerPage_; }

    // Item k exists in the category (1 ≤ k ≤ N). Slots beyond the count are blank.
    bool isItem(int category, int item) const;
    bool isFree(int category, int item) const;
    // An existing even item that is neither free nor unlocked by a video this visit.
    bool isLocked(int category, int item) const;
    bool isUnlocked(int category, int item) const;

    // The last page of a category: ⌈N / slots a page⌉ − 1 (page 0 for an empty category).
    int lastPage(int category) const;
    // The first and last slot page p shows, as far as `slotCount` slots exist.
    int firstSlotOfPage(int page) const { return page * slotsPerPage_ + 1; }
    int lastSlotOfPage(int page, int slotCount) const;
    bool isOnPage(int slot, int page) const;

    // ---- the state of a visit ---------------------------------------------------------
    // Shows page 0 of the category (also when it is already the current one).
    void chooseCategory(int category);
    // One page on or back, kept within 0 .. last page of the current category.
    void turnPage(int delta);
    bool prevEnabled() const { return slotPage > 0; }
    bool nextEnabled() const { return slotPage < lastPage(currentCategory); }
    // The slot touched most recently (what a finished video unlocks).
    void select(int slot) { selectedSlot = slot; }
    // A finished video: unlocks the selected item of the category shown now. Returns the
    // slot unlocked, or 0 when the selection names no item of that category (nothing
    // touched yet in this visit, or a slot beyond its count): then nothing is unlocked.
    int unlockSelected();
    void markUsed(int category);
    bool isUsed(int category) const;
    bool allUsed() const;
    // True exactly once: the first time every category has been used.
    bool celebrateOnce();

    int currentCategory = 1;
    int slotPage = 0;
    int selectedSlot = 0;
    bool celebrated = false;
    // Entry [c][k] is 1 once a video unlocked item k of category c.
    std::array<std::array<int, kMaxItems + 1>, kMaxCategories + 1> unlockedItems{};

private:
    bool isCategory(int category) const { return category >= 1 && category <= categoryCount(); }

    int slotsPerPage_;
    std::vector<int> itemCounts_;                            // index 0 unused
    std::vector<std::array<int, kMaxFreeItems>> freeItems_;  // index 0 unused
    std::vector<bool> categoryUsed_;                         // index 0 unused
};

}  // namespace picker
