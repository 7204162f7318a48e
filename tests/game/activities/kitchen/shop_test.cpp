// The shop: which taps buy, which only click, the tick-offs and the hand-over to the kitchen.
// Pictures are made by the test at known sizes, so the hit tests do not depend on the art.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "app/run/GameRunner.h"
#include "engine/core/Director.h"
#include "game/activities/kitchen/ShopView.h"
#include "game/shell/GameState.h"
#include "tests/support/ActivityTest.h"
#include "tests/support/EngineTest.h"

namespace {

// Indexed by the goods' own numbers, so slot 0 stays empty. Numbers 1 to 7 are the ingredients
// that can be bought, 8 to 13 the distractors. The points serve as tap targets and as the place
// where a distractor must still lie afterwards.
const fw::Vec2 kItemAt[14] = {{},         {844, 588}, {402, 599}, {867, 411}, {232, 596},
                              {111, 591}, {700, 555}, {549, 569}, {888, 248}, {291, 428},
                              {427, 427}, {730, 421}, {295, 222}, {774, 235}};
const fw::Vec2 kFrontLeftOfBasket{786, 144};
const fw::Vec2 kBackRightOfBasket{887, 215};

// Bases are constructed in the order listed, so the assets base exists before ActivityTest's
// constructor runs. StartLater leaves the scene unstarted until build() has written the pictures.
class ShopTest : protected fwtest::OwnAssets, public fwtest::ActivityTest<ShopView> {
protected:
    ShopTest() : ActivityTest(1, fwtest::StartLater{}, withOwnAssets()) {}

    // Shelf goods are 80 × 80 unless a test asks for another size.
    void build(const std::map<int, fw::Size>& itemSizes = {}) {
        // The pictures have to be on disk before start(), because their sizes decide what a tap
        // hits.
        for (int n = 1; n <= 13; ++n) {
            fw::Size s{80, 80};
            if (auto it = itemSizes.find(n); it != itemSizes.end()) s = it->second;
            fwtest::writePngHeader(assets.file("shopview_ShopItem" + std::to_string(n) + ".png"),
                                   static_cast<int>(s.width), static_cast<int>(s.height));
        }
        start();
        ASSERT_NE(view, nullptr);
        h.step();
    }

    size_t played(const std::string& file) const { return h.eventsWith("effect", "file", file).size(); }
    std::vector<std::string> effectFiles() const {
        return fwtest::effectFiles(h);
    }
    // Gives the frame of the latest playback, or 0 if the file was never played, so a comparison
    // with a positive frame also fails when the sound is missing.
    uint64_t frameOf(const std::string& file) const {
        auto ev = h.eventsWith("effect", "file", file);
        return ev.empty() ? 0 : ev.back().f;
    }
    size_t handOvers() const { return h.eventsWith("scene", "name", "CookieView").size(); }

    // Waits out the voice-overs so that a test sees only what its taps play.
    void settle() {
        // Four seconds outlast the second voice-over, due at 3.5 s; clearing the trace earlier
        // would let it turn up among the sounds of a test's taps.
        h.wait(4);
        h.clearTrace();
    }
};

TEST_F(ShopTest, VoiceOversCome05And35SecondsAfterBuilding) {
    build();  // the scene enters before frame 1, so 0.5 s is frame 30
    h.wait(4);
    EXPECT_EQ(effectFiles(), (std::vector<std::string>{"Let us buy ingredients for baking cookies.mp3",
                                                       "Drop the required ingredients into the basket.mp3"}));
    EXPECT_EQ(frameOf("Let us buy ingredients for baking cookies.mp3"), 30u);
    EXPECT_EQ(frameOf("Drop the required ingredients into the basket.mp3"), 210u);
}

TEST_F(ShopTest, SantaSlidesInFromTheRight) {
    build();
    EXPECT_FLOAT_EQ(view->santaSprite->getPositionX(), 567 + 800);
    h.wait(1.4);
    EXPECT_FLOAT_EQ(view->santaSprite->getPositionX(), 567);
    EXPECT_FLOAT_EQ(view->santaSprite->getPositionY(), 262);
}

TEST_F(ShopTest, TapsOnEmptySpaceTableListOrBasketAreSilent) {
    build();
    settle();
    // The trace is not cleared between taps, so after one unexpected sound the later points fail
    // too; the first reported tap is the culprit. The point 818,230 lies in the gap between
    // distractor 13, whose right edge is at 774 + 40 = 814, and distractor 8, whose left edge is
    // at 888 - 40 = 848.
    for (fw::Vec2 p : {fw::Vec2{512, 720}, fw::Vec2{514, 93}, fw::Vec2{133, 302}, fw::Vec2{818, 230},
                       fw::Vec2{145, 392}}) {
        h.tap(p);
        EXPECT_TRUE(h.eventsOf("effect").empty()) << "tap at " << p.x << "," << p.y;
    }
    EXPECT_EQ(view->boughtCount, 0);
}

TEST_F(ShopTest, DistractorsOnlyClickHoweverOftenTapped) {
    build();
    settle();
    for (int n = 8; n <= 13; ++n) {
        for (int i = 0; i < 3; ++i) h.tap(kItemAt[n]);
        // Long enough for a jump or a half-second tick-off to show, had a tap bought the
        // distractor.
        h.wait(1);
        EXPECT_EQ(view->shopItems[n]->getOpacity(), 255) << n;
        EXPECT_EQ(view->shopItems[n]->getPosition(), kItemAt[n]) << n;
    }
    // Six distractors tapped three times give 18 clicks; comparing the whole list also rules out
    // drop and scratch sounds.
    EXPECT_EQ(effectFiles(), std::vector<std::string>(18, "tool_select.mp3"));
    EXPECT_EQ(view->boughtCount, 0);
}

TEST_F(ShopTest, EachIngredientJumpsToItsSideOfTheBasket) {
    build();
    const fw::Vec2 spot[8] = {{},
                              kBackRightOfBasket,
                              kBackRightOfBasket,
                              kFrontLeftOfBasket,
                              kBackRightOfBasket,
                              kBackRightOfBasket,
                              kFrontLeftOfBasket,
                              kFrontLeftOfBasket};
    for (int n = 1; n <= 7; ++n) {
        h.tap(kItemAt[n]);
        fw::Sprite* item = view->shopItems[n];
        // Checked before any waiting: the lower opacities and the new z-order belong to the tap
        // itself, while the position is only right after the jump, within 0.6 s.
        EXPECT_EQ(item->getOpacity(), 250) << n;
        EXPECT_EQ(item->getLocalZOrder(), 11) << n;  // inside the basket: behind its front half
        EXPECT_EQ(view->listEntries[n]->getOpacity(), 254) << n;
        h.wait(0.6);
        EXPECT_EQ(item->getPosition(), spot[n]) << n;
    }
    EXPECT_EQ(view->basketBack->getLocalZOrder(), 10);
    EXPECT_EQ(view->basketFront->getLocalZOrder(), 12);
}

TEST_F(ShopTest, PurchaseClicksDropsAndTicksOffHalfASecondLater) {
    build();
    settle();
    // Buying happens on touch-down, so down() is used alone and the frame read right after it is
    // the one the delays count from.
    h.down(kItemAt[4]);
    const uint64_t bought = h.director().frame();
    EXPECT_EQ(effectFiles(), (std::vector<std::string>{"tool_select.mp3", "drop_into_basket.mp3"}));
    EXPECT_EQ(view->boughtCount, 1);
    EXPECT_EQ(view->listEntries[4]->getTextureName(), "shopview_ListItem4.png");
    h.wait(1);
    EXPECT_EQ(frameOf("scratch_ingredient.mp3"), bought + 30);
    EXPECT_EQ(view->listEntries[4]->getTextureName(), "shopview_DoneListItem4.png");
    // The small burst at the basket.
    EXPECT_EQ(frameOf("success_particle_4.mp3"), bought + 30);
    EXPECT_EQ(view->particleLayer->particlePos, kBackRightOfBasket);
}

TEST_F(ShopTest, TwoQuickPurchasesAreBothTickedOff) {
    build();
    settle();
    h.tap(kItemAt[1]);
    h.tap(kItemAt[2]);  // two frames later, well inside the first half second
    h.wait(1);
    // Both tick-offs are pending at once, so each has to keep its own ingredient; one shared index
    // would be overwritten by the second tap and leave entry 1 unticked.
    EXPECT_EQ(played("scratch_ingredient.mp3"), 2u);
    EXPECT_EQ(view->listEntries[1]->getTextureName(), "shopview_DoneListItem1.png");
    EXPECT_EQ(view->listEntries[2]->getTextureName(), "shopview_DoneListItem2.png");
}

TEST_F(ShopTest, AnIngredientInTheBasketIsNotHitAgain) {
    build();
    h.tap(kItemAt[3]);
    h.wait(1);
    settle();
    h.tap(kFrontLeftOfBasket);
    EXPECT_TRUE(h.eventsOf("effect").empty());
    EXPECT_EQ(view->boughtCount, 1);
}

TEST_F(ShopTest, TheScanGoesOnPastABoughtItemUnderTheSamePoint) {
    // Ingredient 7 is big enough to reach behind the basket, where ingredient 1 lands.
    build({{7, {720, 740}}});
    // Centred on 700,555, ingredient 7 spans x 340 to 1060 and y 185 to 925. It covers this point
    // too, yet the lower index 1 is bought; it also covers 887,215, so the second tap passes over
    // the bought ingredient 1 and reaches 7.
    h.tap(kItemAt[1]);
    h.wait(1);
    ASSERT_EQ(view->shopItems[1]->getPosition(), kBackRightOfBasket);
    h.tap(kBackRightOfBasket);
    EXPECT_EQ(view->boughtCount, 2);
    EXPECT_EQ(view->shopItems[7]->getOpacity(), 250);
}

TEST_F(ShopTest, WhereGoodsOverlapTheLowerIndexIsTaken) {
    // Ingredient 1 reaches over ingredient 6.
    build({{1, {320, 80}}});
    settle();
    // The point is inside both: ingredient 1 spans x 684 to 1004 and y 548 to 628, ingredient 6
    // spans x 660 to 740 and y 515 to 595.
    h.tap({710, 560});
    EXPECT_EQ(view->shopItems[1]->getOpacity(), 250);
    EXPECT_EQ(view->shopItems[6]->getOpacity(), 255);
    EXPECT_EQ(view->boughtCount, 1);
}

class ShopOrderTest : public ShopTest, public ::testing::WithParamInterface<std::vector<int>> {};

TEST_P(ShopOrderTest, TheSeventhPurchaseCelebratesAndHandsOverOnceASecondLater) {
    build();
    settle();
    const std::vector<int>& order = GetParam();
    for (size_t i = 0; i + 1 < order.size(); ++i) {
        h.tap(kItemAt[order[i]]);
        h.wait(0.2);
    }
    // Outlasts the one-second delay, showing that six purchases start neither the celebration nor
    // the hand-over.
    h.wait(2);
    EXPECT_EQ(played("success_particle_1.mp3"), 0u);
    EXPECT_EQ(handOvers(), 0u);

    h.down(kItemAt[order.back()]);
    const uint64_t last = h.director().frame();
    h.up(kItemAt[order.back()]);
    EXPECT_EQ(view->boughtCount, 7);
    // In the last second the distractors still click.
    h.tap(kItemAt[8]);
    // Seven purchases plus the one distractor make eight clicks.
    EXPECT_EQ(played("tool_select.mp3"), 8u);
    h.wait(3);
    EXPECT_EQ(played("success_particle_1.mp3"), 1u);
    EXPECT_EQ(frameOf("success_particle_1.mp3"), last + 60);
    ASSERT_EQ(handOvers(), 1u);
    EXPECT_EQ(h.eventsWith("scene", "name", "CookieView")[0].f, last + 60);
    EXPECT_EQ(h.runningSceneName(), "CookieView");
    EXPECT_FLOAT_EQ(whichLevel, 1.2f);
}

INSTANTIATE_TEST_SUITE_P(AnyOrder, ShopOrderTest,
                         ::testing::Values(std::vector<int>{1, 2, 3, 4, 5, 6, 7}, std::vector<int>{7, 6, 5, 4, 3, 2, 1},
                                           std::vector<int>{3, 1, 6, 2, 7, 4, 5}),
                         [](const ::testing::TestParamInfo<std::vector<int>>& info) {
                             // GoogleTest needs a unique name without spaces or punctuation for
                             // each order; the first becomes Buying1234567.
                             std::string name = "Buying";
                             for (int n : info.param) name += std::to_string(n);
                             return name;
                         });

}  // namespace
