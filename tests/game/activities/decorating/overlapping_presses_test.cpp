// Two presses close together on a picker (the second within the first's 0.3 s page change):
// for every dress-up scene and every pair of page, category and slot presses, once things
// have settled exactly one page of slots and one page of category buttons is drawn, the
// page the picker says it shows, and a touch on a slot reaches the slot the child sees.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "app/run/GameRunner.h"
#include "engine/core/Scene.h"
#include "engine/nodes/Sprite.h"
#include "game/activities/decorating/CrystalBallLayout.h"
#include "game/activities/decorating/CrystalBallView.h"
#include "game/activities/decorating/DecorPickerLayout.h"
#include "game/activities/decorating/DecorView.h"
#include "game/activities/decorating/SnowmanLayout.h"
#include "game/activities/decorating/SnowmanView.h"
#include "game/shell/GameState.h"

namespace {

using picker::ItemPicker;
using picker::PickerLayout;

enum class Press { Category2, SlotNext, SlotPrev, CategoryNext, CategoryPrev, TopSlot };

const char* nameOf(Press p) {
    switch (p) {
        case Press::Category2: return "Category2";
        case Press::SlotNext: return "SlotNext";
        case Press::SlotPrev: return "SlotPrev";
        case Press::CategoryNext: return "CategoryNext";
        case Press::CategoryPrev: return "CategoryPrev";
        case Press::TopSlot: return "TopSlot";
    }
    return "?";
}

fw::Vec2 whereIs(Press p, const PickerLayout& layout) {
    switch (p) {
        case Press::Category2: return layout.categories[1].buttonPosition;
        case Press::SlotNext: return layout.slotPager.next;
        case Press::SlotPrev: return layout.slotPager.prev;
        case Press::CategoryNext: return layout.categoryPager.next;
        case Press::CategoryPrev: return layout.categoryPager.prev;
        case Press::TopSlot: return layout.slotRows[0];
    }
    return {};
}

struct PickerScene {
    const char* name;
    float level;
    const PickerLayout* layout;
    std::function<fw::Scene*()> create;
    std::function<ItemPicker*(fw::Node*)> pickerOf;
};

template <typename View>
PickerScene sceneOf(const char* name, float level, const PickerLayout& layout) {
    return {name, level, &layout, [] { return View::createScene(); },
            [](fw::Node* node) {
                auto* view = dynamic_cast<View*>(node);
                return view ? &view->picker : nullptr;
            }};
}

const std::vector<PickerScene>& scenes() {
    static const std::vector<PickerScene> all = {
        sceneOf<SnowmanView>("Snowman", 3, snowman::kPickerLayout),
        sceneOf<DecorView>("Decor", 5, decor::kPickerLayout),
        sceneOf<CrystalBallView>("CrystalBall", 7, crystalball::kPickerLayout),
    };
    return all;
}

// Where the pair leaves the picker: category shown, slot page, category page.
struct Pair {
    Press first, second;
    int category, slotPage, categoryPage;
};
const std::vector<Pair> kPairs = {
    {Press::SlotNext, Press::Category2, 2, 0, 0},
    {Press::SlotNext, Press::SlotPrev, 1, 0, 0},
    {Press::Category2, Press::SlotNext, 2, 1, 0},
    {Press::SlotNext, Press::TopSlot, 1, 1, 0},  // the slot the page is leaving
    {Press::TopSlot, Press::SlotNext, 1, 1, 0},  // a bouncing slot the page leaves
    {Press::TopSlot, Press::Category2, 2, 0, 0},
    {Press::Category2, Press::TopSlot, 2, 0, 0},
    {Press::CategoryNext, Press::Category2, 1, 0, 1},  // its button is on its way out
    {Press::CategoryNext, Press::CategoryPrev, 1, 0, 0},
    {Press::CategoryNext, Press::SlotNext, 1, 1, 1},
    {Press::SlotNext, Press::CategoryNext, 1, 1, 1},
};
const double kGaps[] = {0.05, 0.15, 0.25};

struct Case {
    size_t scene;
    Pair pair;
    double gap;
};

bool usesCategoryPages(Press p) { return p == Press::CategoryNext || p == Press::CategoryPrev; }

// Every pair the scene has buttons for (the snow globe's categories have one page).
std::vector<Case> allCases() {
    std::vector<Case> cases;
    for (size_t s = 0; s < scenes().size(); ++s)
        for (const Pair& pair : kPairs) {
            const bool pagesCategories = usesCategoryPages(pair.first) || usesCategoryPages(pair.second);
            if (pagesCategories && scenes()[s].layout->categoryPageSizes.empty()) continue;
            for (double gap : kGaps) cases.push_back({s, pair, gap});
        }
    return cases;
}

std::string caseName(const testing::TestParamInfo<Case>& info) {
    const Case& c = info.param;
    return std::string(scenes()[c.scene].name) + "_" + nameOf(c.pair.first) + "_" + nameOf(c.pair.second) + "_" +
           std::to_string(static_cast<int>(std::lround(c.gap * 1000))) + "ms";
}

class OverlappingPresses : public testing::TestWithParam<Case> {
protected:
    void start() {
        const PickerScene& scene = scenes()[GetParam().scene];
        game::resetGameState();
        whichLevel = scene.level;
        h.director().runWithScene(scene.create());
        h.step();
        for (fw::Node* child : h.director().getRunningScene()->getChildren())
            if (ItemPicker* p = scene.pickerOf(child)) {
                view = child;
                pick = p;
            }
        ASSERT_NE(pick, nullptr);
        h.wait(1);  // page 0 has popped in
    }

    // The nodes drawn in a column: the layer's sprites standing on one of `spots` at a
    // scale above nothing (hidden slots and buttons stay in the scene at scale 0).
    std::set<const fw::Node*> drawnAt(const std::vector<fw::Vec2>& spots) const {
        std::set<const fw::Node*> drawn;
        for (const fw::Node* child : view->getChildren()) {
            if (!dynamic_cast<const fw::Sprite*>(child) || !child->isVisible()) continue;
            if (child->getScaleX() <= 0.f || child->getScaleY() <= 0.f) continue;
            for (fw::Vec2 spot : spots)
                if (child->getPosition() == spot) drawn.insert(child);
        }
        return drawn;
    }

    fw::GameRunner h;
    fw::Node* view = nullptr;
    ItemPicker* pick = nullptr;
};

TEST_P(OverlappingPresses, LeaveExactlyOnePageShowing) {
    const Case& c = GetParam();
    start();
    const PickerLayout& layout = pick->layout();

    const int gapFrames = static_cast<int>(std::lround(c.gap * 60));
    h.tap(whereIs(c.pair.first, layout));  // the touch begins in the first of its two frames
    h.step(gapFrames - 2);
    h.tap(whereIs(c.pair.second, layout));
    h.wait(1.5);  // every page change and bounce is over

    EXPECT_EQ(pick->rules.currentCategory, c.pair.category);
    EXPECT_EQ(pick->rules.slotPage, c.pair.slotPage);
    EXPECT_EQ(pick->categoryPage, c.pair.categoryPage);

    std::vector<fw::Vec2> slotSpots(layout.slotRows.begin(), layout.slotRows.end());
    std::set<const fw::Node*> pageSlots;
    for (int k = pick->rules.firstSlotOfPage(pick->rules.slotPage);
         k <= pick->rules.lastSlotOfPage(pick->rules.slotPage, pick->slotCount()); ++k)
        pageSlots.insert(pick->slots[k]);
    EXPECT_EQ(drawnAt(slotSpots), pageSlots) << "the slots drawn are not the page's";

    std::vector<fw::Vec2> buttonSpots;
    for (const picker::PickerCategory& category : layout.categories) buttonSpots.push_back(category.buttonPosition);
    std::set<const fw::Node*> pageButtons;
    auto [first, last] = pick->categoriesOfPage(pick->categoryPage);
    for (int i = first; i <= last; ++i) pageButtons.insert(pick->categoryButtons[i]);
    EXPECT_EQ(drawnAt(buttonSpots), pageButtons) << "the category buttons drawn are not the page's";

    // The top slot the child sees is the one a touch there takes.
    h.tap(layout.slotRows[0]);
    EXPECT_EQ(pick->rules.selectedSlot, pick->rules.firstSlotOfPage(pick->rules.slotPage));
}

INSTANTIATE_TEST_SUITE_P(EveryPicker, OverlappingPresses, testing::ValuesIn(allCases()), caseName);

}  // namespace
