// The item picker's rules, as one table per scene that uses it (snowman, tree decorating,
// snow globe): item counts, last pages, locked items, blank slots; then the same rules played
// through real touches on a stand-in activity configured with each scene's layout.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/run/GameRunner.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/nodes/Sprite.h"
#include "game/activities/decorating/CrystalBallLayout.h"
#include "game/activities/decorating/DecorPickerLayout.h"
#include "game/activities/decorating/SnowmanLayout.h"
#include "game/shell/GameState.h"
#include "game/shell/HostActivity.h"
#include "hosts/recording/RecordingHost.h"
#include "tests/game/activities/decorating/DecoratingTest.h"
#include "tests/game/kit/picker/PickerProbe.h"
#include "tests/support/ActivityTest.h"

namespace {

using picker::PickerLayout;
using picker::PickerRules;
using fwtest::PickerProbe;

// Steps by two from `from` up to and including `to`, so `from` must itself be even. evens(2, 14,
// {12}) gives 2, 4, 6, 8, 10, 14.
std::vector<int> evens(int from, int to, std::vector<int> except = {}) {
    std::vector<int> out;
    for (int k = from; k <= to; k += 2)
        if (std::find(except.begin(), except.end(), k) == except.end()) out.push_back(k);
    return out;
}

// What each category offers, written down from the scenes' descriptions, apart from the
// layouts the game uses.
struct CategoryCase {
    int items;
    // Counted from 0 with four slots to a page: 9 items fill pages 0 to 2, so the last page is 2.
    int lastPage;
    // In ascending order, because the tests compare it with a list collected slot by slot.
    std::vector<int> lockedAtStart;
    // With 9 items the last page holds slots 9 to 12, which leaves 10, 11 and 12 blank. Slots that
    // do not exist are not listed: 19 items in 19 slots leave none, although page 4 could hold a
    // slot 20.
    std::vector<int> blankSlots;  // slots of the last page beyond the items
};
struct SceneCase {
    const char* name;
    const PickerLayout* layout;
    bool pollFromStart;
    // One set of slots serves all categories of a scene, so this equals the item count of its
    // largest category.
    int slots;
    int slotBusyFrames;  // after a touch a slot ignores touches this long (0: never busy)
    // Categories are numbered from 1 in the game, so category c is found at index c - 1.
    std::vector<CategoryCase> categories;
};

// Both suites below draw their cases from this one table, which is built on the first call.
const std::vector<SceneCase>& sceneCases() {
    static const std::vector<SceneCase> cases = {
        {"Snowman", &snowman::kPickerLayout, true, 19, 42,
         {
             {8, 1, {2, 4, 6}, {}},
             {8, 1, {2, 4}, {}},
             {19, 4, evens(2, 18), {}},
             {16, 3, evens(2, 14), {}},
             {19, 4, evens(2, 18), {}},
             {19, 4, evens(2, 18), {}},
             {16, 3, evens(2, 14), {}},
             {16, 3, evens(2, 14), {}},
             {8, 1, {2, 4, 6, 8}, {}},
         }},
        {"Decor", &decor::kPickerLayout, false, 27, 0,
         {
             {24, 5, evens(2, 24, {12}), {}},
             {9, 2, {2, 4, 6, 8}, {10, 11, 12}},
             {9, 2, {2, 4, 6, 8}, {10, 11, 12}},
             {27, 6, evens(2, 26, {12}), {}},
             {11, 2, {2, 4, 6, 8, 10}, {12}},
             {7, 1, {2, 4, 6}, {8}},
             {14, 3, evens(2, 14, {12}), {15, 16}},
             {6, 1, {2, 4, 6}, {7, 8}},
             {8, 1, {2, 4, 6, 8}, {}},
         }},
        {"CrystalBall", &crystalball::kPickerLayout, true, 26, 60,
         {
             {10, 2, {2, 4, 6, 8, 10}, {11, 12}},
             {8, 1, {2, 4, 6, 8}, {}},
             {26, 6, evens(2, 26), {}},
         }},
    };
    return cases;
}

// The name becomes part of the test name, so it must be unique and made of letters and digits
// only.
std::string sceneName(const testing::TestParamInfo<SceneCase>& info) { return info.param.name; }

// ---- the rules alone --------------------------------------------------------------

class PickerRulesTable : public testing::TestWithParam<SceneCase> {};

TEST_P(PickerRulesTable, CountsPagesAndLocksMatchTheScene) {
    const SceneCase& scene = GetParam();
    const PickerLayout& layout = *scene.layout;
    PickerRules rules(layout.categories, picker::kSlotsPerPage);
    ASSERT_EQ(rules.categoryCount(), static_cast<int>(scene.categories.size()));
    EXPECT_EQ(layout.slotCount, scene.slots);
    for (int c = 1; c <= rules.categoryCount(); ++c) {
        const CategoryCase& expected = scene.categories[c - 1];
        SCOPED_TRACE("category " + std::to_string(c));
        EXPECT_EQ(rules.itemCount(c), expected.items);
        EXPECT_EQ(rules.lastPage(c), expected.lastPage);
        // The last page exists among the slots, and no item lies beyond it.
        EXPECT_LE(rules.firstSlotOfPage(expected.lastPage), scene.slots);
        std::vector<int> locked, blank;
        // Walks all slots, not just the category's items, so a slot beyond the items that claims
        // to be locked makes the lists differ.
        for (int k = 1; k <= scene.slots; ++k) {
            if (rules.isLocked(c, k)) locked.push_back(k);
            if (rules.isOnPage(k, expected.lastPage) && !rules.isItem(c, k)) blank.push_back(k);
        }
        EXPECT_EQ(locked, expected.lockedAtStart);
        EXPECT_EQ(blank, expected.blankSlots);
        for (int k = 1; k <= expected.items; k += 2) EXPECT_FALSE(rules.isLocked(c, k)) << "odd item " << k;
    }
}

TEST_P(PickerRulesTable, PagesStayBetweenTheFirstAndTheLast) {
    const SceneCase& scene = GetParam();
    PickerRules rules(scene.layout->categories, picker::kSlotsPerPage);
    for (int c = 1; c <= rules.categoryCount(); ++c) {
        rules.chooseCategory(c);
        EXPECT_FALSE(rules.prevEnabled());
        rules.turnPage(-1);
        EXPECT_EQ(rules.slotPage, 0);
        // Ten turns are more than the longest category needs (its last page is 6), so the upper
        // stop is reached in each one.
        for (int i = 0; i < 10; ++i) rules.turnPage(1);
        EXPECT_EQ(rules.slotPage, scene.categories[c - 1].lastPage);
        EXPECT_FALSE(rules.nextEnabled());
        // Holds because each category in the table has at least two pages; a category with a
        // single page would fail here.
        EXPECT_TRUE(rules.prevEnabled());
        rules.chooseCategory(c);  // again: back to page 0
        EXPECT_EQ(rules.slotPage, 0);
    }
}

TEST_P(PickerRulesTable, VideoUnlocksTheSlotTouchedLastInTheCategoryShownThen) {
    const SceneCase& scene = GetParam();
    PickerRules rules(scene.layout->categories, picker::kSlotsPerPage);
    // Item 2 is touched in category 1, then item 4 in category 2. Only the later touch is
    // remembered, so (1, 2) stays locked, and unlocks are kept per category, so (1, 4) does too.
    // The table must keep items 2 and 4 locked in the first two categories for this to prove
    // anything.
    rules.chooseCategory(1);
    rules.select(2);
    rules.chooseCategory(2);
    rules.select(4);
    EXPECT_EQ(rules.unlockSelected(), 4);
    EXPECT_FALSE(rules.isLocked(2, 4));
    EXPECT_TRUE(rules.isLocked(1, 2));
    EXPECT_TRUE(rules.isLocked(1, 4));
    // It stays unlocked when another category was shown in between.
    rules.chooseCategory(1);
    rules.chooseCategory(2);
    EXPECT_FALSE(rules.isLocked(2, 4));
}

TEST_P(PickerRulesTable, AnUnlockWithoutATouchedItemUnlocksNothing) {
    const SceneCase& scene = GetParam();
    PickerRules rules(scene.layout->categories, picker::kSlotsPerPage);
    // A copy, so that it still shows the state from before the unlock attempts.
    auto before = rules.unlockedItems;
    EXPECT_EQ(rules.unlockSelected(), 0);  // nothing touched yet: slot 0
    EXPECT_EQ(rules.unlockedItems, before);
    // A slot beyond the category's items (touched while another category was shown).
    const int beyond = rules.itemCount(rules.categoryCount()) + 1;
    rules.chooseCategory(rules.categoryCount());
    rules.select(beyond);
    EXPECT_EQ(rules.unlockSelected(), 0);
    EXPECT_EQ(rules.unlockedItems, before);
}

TEST_P(PickerRulesTable, CelebratesOnceWhenTheLastCategoryIsFirstUsed) {
    const SceneCase& scene = GetParam();
    PickerRules rules(scene.layout->categories, picker::kSlotsPerPage);
    // Goes down from the last category and marks each one twice: a repeated mark must not stand in
    // for category 1, which is still unused.
    for (int c = rules.categoryCount(); c >= 2; --c) {
        rules.markUsed(c);
        rules.markUsed(c);
        EXPECT_FALSE(rules.celebrateOnce()) << "with category " << c;
    }
    rules.markUsed(1);
    EXPECT_TRUE(rules.celebrateOnce());
    rules.markUsed(1);
    EXPECT_FALSE(rules.celebrateOnce());
}

INSTANTIATE_TEST_SUITE_P(Scenes, PickerRulesTable, testing::ValuesIn(sceneCases()), sceneName);

// ---- the picker played by touches -------------------------------------------------

// The probe is no screen of the game: it runs with the launch state's screen code.
class ItemPickerPlay : public fwtest::ActivityTest<PickerProbe>, public testing::WithParamInterface<SceneCase> {
protected:
    // The base must not start the scene yet: the probe's constructor reads the config, and that is
    // filled in only here, after the base is built.
    ItemPickerPlay() : ActivityTest(game::kTitleCode, fwtest::StartLater{}) {
        PickerProbe::config = {GetParam().layout, GetParam().pollFromStart};
    }
    // Called by each test itself, so that a test can prepare state before the scene exists.
    void start() {
        ActivityTest::start();
        ASSERT_NE(view, nullptr);
        h.step();
        probe = view;
        h.wait(1);
    }
    const PickerLayout& layout() const { return *GetParam().layout; }
    picker::ItemPicker& pick() { return probe->picker; }
    // The four positions repeat on each page: slots 1 and 5 share the first, slots 4 and 8 the
    // last. A tap therefore reaches slot k only while its page is shown.
    fw::Vec2 slotAt(int k) const { return layout().slotRows[(k - 1) % 4]; }
    void tapAndSettle(fw::Vec2 p) { fwtest::tapAndSettle(h, p); }
    void showCategory(int c) { fwtest::showCategory(h, pick(), c); }
    size_t videoRequests() { return fwtest::videoRequests(h); }
    // The scale is compared exactly, so ask only once the animations have settled.
    bool shown(int slot) { return pick().slots[slot]->getScaleX() == 1.f; }

    PickerProbe* probe = nullptr;
};

TEST_P(ItemPickerPlay, EveryItemOfEveryCategoryCanBeAppliedAfterItsVideo) {
    start();
    const SceneCase& scene = GetParam();
    // Grows across all categories, and its size is compared with the whole log, so one item
    // applied too many or too few anywhere is noticed.
    std::vector<std::pair<int, int>> expected;
    for (int c = 1; c <= pick().categoryCount(); ++c) {
        SCOPED_TRACE("category " + std::to_string(c));
        const CategoryCase& cat = scene.categories[c - 1];
        showCategory(c);
        for (int page = 0; page <= cat.lastPage; ++page) {
            if (page > 0) tapAndSettle(layout().slotPager.next);
            ASSERT_EQ(pick().rules.slotPage, page);
            // Opacity 150 marks a pager button that has nowhere to go: the previous one on page 0,
            // the next one on the last page.
            EXPECT_EQ(pick().slotPrevButton->getOpacity(), page == 0 ? 150 : 255);
            EXPECT_EQ(pick().slotNextButton->getOpacity(), page == cat.lastPage ? 150 : 255);
            for (int k = 1; k <= scene.slots; ++k)
                EXPECT_EQ(shown(k), k >= 4 * page + 1 && k <= 4 * page + 4) << "slot " << k << " on page " << page;
            // The last page may be cut short: with 19 slots, page 4 covers 17 to 19 instead of 17
            // to 20.
            for (int k = 4 * page + 1; k <= std::min(4 * page + 4, scene.slots); ++k) {
                SCOPED_TRACE("slot " + std::to_string(k));
                const bool blank = k > cat.items;
                const bool locked = std::count(cat.lockedAtStart.begin(), cat.lockedAtStart.end(), k) > 0;
                EXPECT_EQ(pick().slotLocks[k]->isVisible(), locked);
                size_t applies = probe->applied.size();
                size_t videos = videoRequests();
                // Cleared before the tap, so any effect found afterwards was caused by this tap.
                h.clearTrace();
                tapAndSettle(slotAt(k));
                if (blank) {
                    EXPECT_EQ(probe->applied.size(), applies) << "a blank slot gave an item";
                    EXPECT_TRUE(h.eventsOf("effect").empty()) << "a blank slot answered";
                    continue;
                }
                // The first tap on a locked item only asks for a video. The reward is picked up in
                // the next step and removes the lock, but does not apply the item; that takes a
                // second tap.
                if (locked) {
                    EXPECT_EQ(probe->applied.size(), applies) << "a locked item was applied";
                    EXPECT_EQ(videoRequests(), videos + 1);
                    h.reward();
                    h.step();
                    EXPECT_FALSE(pick().slotLocks[k]->isVisible());
                    tapAndSettle(slotAt(k));
                }
                expected.emplace_back(c, k);
                // Stops the test on a mismatch, since back() on an empty log would be undefined
                // and later comparisons would be out of step.
                ASSERT_EQ(probe->applied.size(), expected.size());
                EXPECT_EQ(probe->applied.back(), expected.back());
            }
        }
        // Paging past the last page does nothing.
        tapAndSettle(layout().slotPager.next);
        EXPECT_EQ(pick().rules.slotPage, cat.lastPage);
    }
    // By now each category has had an item applied, which is what the celebration waits for.
    EXPECT_TRUE(pick().rules.celebrated);
    EXPECT_EQ(h.findByTexture("Setting_2.png")->getPosition(), (fw::Vec2{150, 720}));
}

TEST_P(ItemPickerPlay, ASlotAnswersAgainOnlyWhenItsBounceIsOver) {
    start();
    const int busy = GetParam().slotBusyFrames;
    h.tap(slotAt(1));  // the touch begins in the first of the tap's two frames
    ASSERT_EQ(probe->applied.size(), 1u);
    if (busy > 0) {
        // With 42 busy frames and the first touch in frame t, the tap uses t and t + 1, and 39
        // steps lead to t + 40. The next tap begins in t + 41, one before the end at t + 42, and
        // the last one in t + 43. That last tap also shows that a refused touch does not prolong
        // the wait.
        h.step(busy - 3);  // the next tap begins one frame before the bounce ends
        h.tap(slotAt(1));
        EXPECT_EQ(probe->applied.size(), 1u) << "a bouncing slot took a touch";
    }
    h.tap(slotAt(1));  // begins one frame after the bounce ended (or at once: never busy)
    EXPECT_EQ(probe->applied.size(), 2u);
}

TEST_P(ItemPickerPlay, UnlockedItemsStayUnlockedAcrossCategoriesAndVideoGoesToTheLastTouch) {
    start();
    tapAndSettle(slotAt(2));  // locked item 2 of category 1
    showCategory(2);
    tapAndSettle(slotAt(4));  // locked item 4 of category 2: the slot touched last
    h.reward();
    h.step();
    // The lock pictures belong to slots, not items, so these two speak for category 2 only. The
    // table in the rules tells the categories apart.
    EXPECT_FALSE(pick().slotLocks[4]->isVisible());
    EXPECT_TRUE(pick().slotLocks[2]->isVisible());
    EXPECT_EQ(pick().rules.unlockedItems[2][4], 1);
    EXPECT_EQ(pick().rules.unlockedItems[1][2], 0);
    // Showing a category has to set the shared lock pictures anew: slot 4 is locked again here and
    // open once category 2 returns.
    showCategory(1);
    EXPECT_TRUE(pick().slotLocks[2]->isVisible());
    EXPECT_TRUE(pick().slotLocks[4]->isVisible());
    showCategory(2);
    EXPECT_FALSE(pick().slotLocks[4]->isVisible());
    // The reward unlocked an item but must not apply it.
    EXPECT_TRUE(probe->applied.empty());
    EXPECT_FALSE(pick().rules.isUsed(1)) << "a locked touch marked its category used";
}

TEST_P(ItemPickerPlay, ARewardLeftFromAnEarlierVideoIsConsumedAndUnlocksNothing) {
    // Without polling from the start nothing would read the early flag, so it would still be set
    // at the check below.
    if (!GetParam().pollFromStart) GTEST_SKIP() << "this scene polls only after asking for a video";
    h.reward();  // the flag is set before the scene exists
    start();
    EXPECT_FALSE(fw::Director::getInstance()->settings().getBoolForKey(game::kRewardFlagKey));
    // An empty value of the same type, which stands for nothing unlocked in any category.
    auto none = decltype(pick().rules.unlockedItems){};
    EXPECT_EQ(pick().rules.unlockedItems, none);
    EXPECT_TRUE(pick().slotLocks[2]->isVisible());
    EXPECT_TRUE(pick().slotLocks[4]->isVisible());
}

TEST_P(ItemPickerPlay, ACategoryButtonOnAHiddenPageCannotBeHitEvenDeadOnItsCentre) {
    if (layout().categoryPageSizes.empty()) GTEST_SKIP() << "one page of categories";
    start();
    tapAndSettle(layout().categoryPager.prev);  // disabled on page 0
    EXPECT_EQ(pick().categoryPage, 0);
    tapAndSettle(layout().categoryPager.next);
    ASSERT_EQ(pick().categoryPage, 1);
    EXPECT_EQ(pick().categoryPrevButton->getOpacity(), 255);
    // The page's first category number, counted from 1, hence the - 1 when its button position is
    // looked up.
    const int second = pick().categoriesOfPage(1).first;
    // The first button of page 1 stands where button 1 stood, which is now at scale 0.
    EXPECT_EQ(pick().categoryButtons[1]->getScaleX(), 0.f);
    // Two buttons share this spot, so the result tells which one took the touch: it must be the
    // one on the page shown, not button 1.
    tapAndSettle(layout().categories[second - 1].buttonPosition);
    EXPECT_EQ(pick().rules.currentCategory, second);
}

INSTANTIATE_TEST_SUITE_P(Scenes, ItemPickerPlay, testing::ValuesIn(sceneCases()), sceneName);

}  // namespace
