#pragma once
// The item picker the dress-up scenes share: a column of category buttons on a panel at the
// left edge, a column of item slots on a panel at the right edge showing four items a page,
// page buttons above and below each column, and every second item locked behind a rewarded
// video. A scene configures it with numbers (a PickerLayout) and an apply step, builds it
// where its nodes belong in the scene's drawing order, and calls its touch steps in the
// scene's own order:
//
//   static constexpr picker::PickerCategory kHats[] = {
//       {.itemCount = 6, .thumbPattern = "Snowman_HatThumb%d.png", .buttonImage = "Snowman_HatButton.png"}};
//   static constexpr picker::PickerLayout kLayout{.categories = kHats, .slotCount = 6,
//                                                 .slotStartPattern = "Snowman_HatThumb%d.png"};
//   picker::ItemPicker picker{*this, kLayout, [](int /*category*/, int /*item*/) {}};  // a member
//   picker.addPanels();   // in buildContent, where the panels are drawn; then the scene's own
//   picker.addColumns();  // pictures, then the columns, which end with page 0 popping in
//   picker.touchCategoryButtons(p);  // in onTouchBegan(p), in the scene's own order
//   picker.touchSlots(p);
//   picker.celebrateIfComplete();    // last in onTouchBegan
//   picker.unlockSelected();         // in unlockRecordedItem: the frame's reward poll
//   std::vector<fw::Node*> hidden = picker.photoHiddenNodes();  // what photoHiddenNodes returns
//
// The paging, lock and celebration rules live in PickerRules (`rules`), apart from the nodes.
#include <array>
#include <functional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Types.h"
#include "engine/nodes/Sprite.h"
#include "game/kit/picker/PickerRules.h"

class ActivityView;

namespace picker {

inline constexpr int kMaxSlots = 40;
inline constexpr int kSlotsPerPage = 4;
inline constexpr float kPressDelay = 0.6f;         // category and slot page buttons
inline constexpr float kCategoryPageDelay = 0.2f;  // category page buttons

// A pair of page buttons: forward below a column, back above it.
struct PageButtons {
    const char* nextImage = nullptr;
    fw::Vec2 next{};
    bool nextFlippedY = false;
    const char* prevImage = nullptr;
    fw::Vec2 prev{};
    bool prevFlippedY = false;
};

// Everything a scene's picker differs in, as numbers and names (design units).
struct PickerLayout {
    std::span<const PickerCategory> categories{};

    // Category buttons per page of the category column, first page first; empty: the
    // column does not page and has no page buttons.
    std::span<const int> categoryPageSizes{};
    PageButtons categoryPager{};
    bool categoryPagerSounds = true;  // the tree's category page buttons are silent

    const char* leftPanelImage = nullptr;
    fw::Vec2 leftPanel{};
    const char* rightPanelImage = nullptr;
    fw::Vec2 rightPanel{};

    int slotCount = 0;                       // S
    std::array<fw::Vec2, 4> slotRows{};      // slot k stands at row (k − 1) mod 4, top first
    const char* slotStartPattern = nullptr;  // slot k is first made from it with slotStartOffset + k
    int slotStartOffset = 0;
    // The blank picture of slot k (blankOffset + k), set on every slot before the category's
    // thumbnails; null: no blank picture, and thumbsOnEverySlot decides what slots beyond
    // the count show.
    const char* blankPattern = nullptr;
    int blankOffset = 0;
    bool thumbsOnEverySlot = false;  // re-texture all S slots from the category's pattern
    PageButtons slotPager{};

    float slotPressDelay = 0.5f;
    // A slot still running its bounce or scale animation ignores touches.
    bool slotsWaitForAnimation = true;
    // A touch on a locked slot asks for its video and goes on to the next slot it hits.
    bool scanPastLockedSlot = false;
};

class ItemPicker {
public:
    // Applies item `item` of category `category` to the scene (and shows its burst).
    using ApplyItem = std::function<void(int category, int item)>;

    ItemPicker(ActivityView& scene, const PickerLayout& layout, ApplyItem apply);
    ItemPicker(const ItemPicker&) = delete;
    ItemPicker& operator=(const ItemPicker&) = delete;

    // Building, in the scene's drawing order.
    void addPanels();
    // Category buttons, category page buttons, slots with lock icons, slot page buttons,
    // then showCategory so page 0 pops in as the scene starts.
    void addColumns();

    // Touch steps, each on the touch-began point in the layer's coordinates. They return
    // whether they acted.
    bool touchCategoryButtons(fw::Vec2 p);
    bool touchCategoryPageButtons(fw::Vec2 p);
    bool touchSlotPageButtons(fw::Vec2 p);
    bool touchSlots(fw::Vec2 p);
    // At the end of every touch-began: the celebration, once, when every category is used.
    void celebrateIfComplete();
    // The frame's poll saw a finished video: unlock the slot touched last in the category
    // shown now. A selection that names no item (nothing touched yet) unlocks nothing.
    void unlockSelected();

    // Loads the current category's slots and shows its page 0.
    void showCategory();
    // Shows page rules.slotPage of the current category.
    void showSlotPage();
    // Shows page categoryPage of the category buttons.
    void showCategoryPage();

    // Panels, buttons and slots: none of them belongs in the photo.
    std::vector<fw::Node*> photoHiddenNodes() const;

    const PickerLayout& layout() const { return layout_; }
    int categoryCount() const { return rules.categoryCount(); }
    int slotCount() const { return layout_.slotCount; }
    int categoryPageCount() const { return static_cast<int>(layout_.categoryPageSizes.size()); }
    // The category buttons page `page` shows (first, last).
    std::pair<int, int> categoriesOfPage(int page) const;

    PickerRules rules;
    int categoryPage = 0;

    // Nodes, indices from 1 as the scenes number them; owned by the scene graph.
    std::array<fw::Sprite*, kMaxCategories + 1> categoryButtons{};
    std::array<fw::Sprite*, kMaxSlots + 1> slots{};
    std::array<fw::Sprite*, kMaxSlots + 1> slotLocks{};
    std::array<fw::Vec2, kMaxSlots + 1> slotPositions{};
    fw::Sprite* slotNextButton = nullptr;
    fw::Sprite* slotPrevButton = nullptr;
    fw::Sprite* categoryNextButton = nullptr;
    fw::Sprite* categoryPrevButton = nullptr;
    fw::Sprite* leftPanel = nullptr;
    fw::Sprite* rightPanel = nullptr;

private:
    fw::Sprite* addPicture(const std::string& file, fw::Vec2 design);
    void addCategoryButtons();
    void addSlots();
    std::pair<fw::Sprite*, fw::Sprite*> addPageButtons(const PageButtons& buttons);
    // Lock icon k shows exactly while item k of the current category is locked.
    void refreshLock(int slot);

    ActivityView& scene_;
    const PickerLayout& layout_;
    ApplyItem apply_;
};

}  // namespace picker
