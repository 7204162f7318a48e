// Level 1 played through the real game with the bundled pictures, by touches alone: from the
// level map into the shop, all seven ingredients into the basket, over to the kitchen and
// every drag of the bake up to the finale.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/run/GameRunner.h"
#include "engine/nodes/Sprite.h"
#include "game/activities/kitchen/CookieView.h"
#include "game/shell/GameApplication.h"
#include "game/shell/GameState.h"
#include "game/shell/SettingsPanel.h"
#include "tests/support/PlayToLevel.h"
#include "tests/support/ScenarioTest.h"
#include "tests/support/TapPoints.h"
#include "tests/support/TraceReading.h"

namespace {

const fw::Vec2 kBadge1{132, 431};

// The seven ingredients on the shelves, in the order of the shopping list.
const fw::Vec2 kIngredients[] = {{844, 588}, {402, 599}, {867, 411}, {232, 596}, {111, 591}, {700, 555}, {549, 569}};

// The bake: grab at the object's place, drag into its drop place, wait for what comes next.
struct Drag {
    fw::Vec2 from, to;
    double thenWait;
};
const fw::Vec2 kBowl{235, 394};
const fw::Vec2 kTool{544, 231};
const fw::Vec2 kBlender{561, 241};
const fw::Vec2 kCarton{835, 204};
const fw::Vec2 kEggBowl{566, 362};
const Drag kBake[] = {
    {{553, 203}, kBowl, 4.5},             // butter
    {kTool, kBowl, 4.5},                  // tool 2
    {kTool, kBowl, 4.5},                  // tool 3, then the blender
    {kBlender, kBowl, 4.0},               // first mix, then the eggs
    {kCarton, kEggBowl, 2.0},             // three eggs
    {kCarton, kEggBowl, 2.0},             //
    {kCarton, kEggBowl, 4.5},             // whisked into tool 4
    {{520, 230}, kBowl, 4.5},             // tool 4
    {kTool, kBowl, 4.5},                  // tool 5
    {kTool, kBowl, 4.5},                  // tool 6
    {kTool, kBowl, 4.5},                  // tool 7, then the blender
    {kBlender, kBowl, 4.0},               // second mix, then tool 8
    {kTool, kBowl, 4.5},                  // tool 8, then the blender
    {kBlender, kBowl, 4.0},               // third mix, then plate and spoon
    {{898, 151}, kBowl, 20.0},            // the spoon fills the plate, then the oven comes
    {{742, 297}, {280, 329}, 6.0},        // the plate into the oven, baked
    {{227, 269}, {928, 317}, 1.6},        // the tray out, then the plucker
    {{910, 149}, {786, 357}, 23.0},       // the plucker serves, then the finale
};

class LevelOneTest : public fwtest::HeadlessScenarioTest {
protected:
    void toTheMap() {
        fwtest::playToMap(h);
        ASSERT_EQ(h.runningSceneName(), "LevelScreen");
    }

    std::vector<std::string> sceneNames() const { return fwtest::sceneNames(h); }
    // Index of the trace event at which scene `name` entered.
    size_t entered(const std::string& name) const {
        size_t at = fwtest::enteredAt(h, name);
        if (at == h.events().size()) ADD_FAILURE() << name << " never entered";
        return at;
    }
    std::vector<std::string> effectsFrom(size_t firstEvent) const { return fwtest::effectsFrom(h, firstEvent); }
    static bool inOrder(const std::vector<std::string>& all, const std::vector<std::string>& wanted) {
        return fwtest::inOrder(all, wanted);
    }
    uint64_t frameOfScene(const std::string& name) const { return fwtest::frameOfScene(h, name); }
    std::vector<uint64_t> framesOf(const std::string& file) const { return fwtest::effectFrames(h, file); }
    size_t count(const std::vector<std::string>& all, const std::string& file) const {
        return static_cast<size_t>(std::count(all.begin(), all.end(), file));
    }
};

TEST_F(LevelOneTest, FromTheMapThroughTheShopAndTheKitchenToTheFinale) {
    toTheMap();
    h.tap(kBadge1);
    EXPECT_EQ(whichLevel, 1.f);
    h.wait(6.5);
    ASSERT_EQ(h.runningSceneName(), "ShopView");

    h.wait(4);
    for (fw::Vec2 p : kIngredients) {
        h.tap(p);
        h.wait(0.7);
    }
    h.wait(1);
    ASSERT_EQ(h.runningSceneName(), "CookieView");
    const std::vector<std::string> shop = effectsFrom(entered("ShopView"));
    EXPECT_TRUE(inOrder(shop, {"Let us buy ingredients for baking cookies.mp3",
                               "Drop the required ingredients into the basket.mp3", "tool_select.mp3",
                               "drop_into_basket.mp3", "scratch_ingredient.mp3", "success_particle_1.mp3"}));
    EXPECT_EQ(count(shop, "drop_into_basket.mp3"), 7u);
    EXPECT_EQ(count(shop, "scratch_ingredient.mp3"), 7u);
    EXPECT_EQ(count(shop, "success_particle_1.mp3"), 1u);
    EXPECT_FLOAT_EQ(whichLevel, 1.2f);

    h.wait(1.5);
    for (const Drag& d : kBake) {
        h.drag(d.from, d.to, 20);
        h.wait(d.thenWait);
    }
    const std::vector<std::string> kitchen = effectsFrom(entered("CookieView"));
    EXPECT_TRUE(inOrder(kitchen, {"1 Drop butter into the bowl.mp3", "add_butter.mp3", "3 Now, mix the batter.mp3",
                                  "mixer.mp3", "4 Put some eggs into the bowl.mp3", "crack_egg.mp3",
                                  "2 Add some flour.mp3", "drop_sound.mp3", "3 Now, mix the batter.mp3", "mixer.mp3",
                                  "3 Now, mix the batter.mp3", "mixer.mp3", "spoon_pickup.mp3",
                                  "5 Put the plate into the oven.mp3", "oven_close.mp3", "oven_done.mp3",
                                  "spoon_pickup.mp3", "success_particle_1.mp3"}));
    EXPECT_EQ(count(kitchen, "crack_egg.mp3"), 3u);
    EXPECT_EQ(count(kitchen, "mixer.mp3"), 3u);
    EXPECT_EQ(count(kitchen, "spoon_pickup.mp3"), 9u + 8u);  // nine spoon trips, eight plucker trips
    EXPECT_EQ(count(kitchen, "success_particle_1.mp3"), 1u);

    EXPECT_EQ(sceneNames(), fwtest::roadFromLaunch({"ShopView", "CookieView"}));

    // The end: the menu folded out and the level-map button pulsing.
    auto* panel = dynamic_cast<SettingsPanel*>(h.findByClass("setting_penal"));
    ASSERT_NE(panel, nullptr);
    EXPECT_FLOAT_EQ(panel->homeButton->getPositionX(), 150);
    EXPECT_FLOAT_EQ(panel->levelButton->getPositionX(), 240);
    EXPECT_FLOAT_EQ(panel->moreAppsButton->getPositionX(), 330);
    EXPECT_GT(panel->levelButton->getNumberOfRunningActions(), 0);
    EXPECT_NE(h.findByTexture("CookieColor.png"), nullptr);
    EXPECT_EQ(h.findByTexture("CookieColor.png")->getOpacity(), 255);
    EXPECT_EQ(h.findByTexture("PlateCookieColorPaste.png")->getOpacity(), 255);

    // And the pulsing button leads back to the map.
    h.tap(fwtest::panel::kLevelMap);
    h.wait(1);
    EXPECT_EQ(h.runningSceneName(), "LevelScreen");
}

// The times a scripted play sees in the trace, with the real pictures deciding every hit:
// the shop's voices and tick-offs, the single hand-over a second after the last purchase,
// and the kitchen's first voice and first tool sound.
TEST_F(LevelOneTest, TheTraceKeepsTheShopAndKitchenTimesToTheFrame) {
    toTheMap();
    h.tap(kBadge1);
    h.wait(6.5);
    ASSERT_EQ(h.runningSceneName(), "ShopView");
    h.wait(4);  // past the fade and both voices
    const uint64_t shop = frameOfScene("ShopView");
    EXPECT_EQ(framesOf("Let us buy ingredients for baking cookies.mp3"), std::vector<uint64_t>{shop + 30});
    EXPECT_EQ(framesOf("Drop the required ingredients into the basket.mp3"), std::vector<uint64_t>{shop + 210});

    for (fw::Vec2 p : kIngredients) {
        h.tap(p);
        h.wait(0.4);  // the next purchase comes before this one is ticked off
    }
    h.wait(2);
    const std::vector<uint64_t> purchases = framesOf("drop_into_basket.mp3");
    ASSERT_EQ(purchases.size(), 7u);
    std::vector<uint64_t> tickOffs;
    for (uint64_t f : purchases) tickOffs.push_back(f + 30);
    EXPECT_EQ(framesOf("scratch_ingredient.mp3"), tickOffs);
    ASSERT_EQ(h.eventsWith("scene", "name", "CookieView").size(), 1u);
    const uint64_t kitchen = frameOfScene("CookieView");
    EXPECT_EQ(kitchen, purchases.back() + 60);
    EXPECT_EQ(framesOf("1 Drop butter into the bowl.mp3"), std::vector<uint64_t>{kitchen + 30});

    auto* view = dynamic_cast<CookieView*>(h.findByClass("CookieView"));
    ASSERT_NE(view, nullptr);
    h.down(kBake[0].from);
    uint64_t dropped = 0;
    for (int i = 1; i <= 20 && !dropped; ++i) {
        h.move(kBake[0].from + (kBake[0].to - kBake[0].from) * (i / 20.f));
        if (!view->isDragging()) dropped = h.director().frame();
    }
    ASSERT_NE(dropped, 0u);
    h.up(kBake[0].to);
    h.wait(5);
    EXPECT_EQ(framesOf("add_butter.mp3"), std::vector<uint64_t>{dropped + 30});
    EXPECT_EQ(h.findByTexture("KitchenTool2.png")->getPosition(), (fw::Vec2{544, 231})) << "tool 2 is at its place";
    EXPECT_TRUE(h.findByTexture("commonHint_arrow.png")->isVisible());
}

}  // namespace
