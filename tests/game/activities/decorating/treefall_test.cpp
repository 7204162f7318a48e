// The tree cut scene: its timeline to the frame, the hand-over straight to decorating, the
// back key that cancels it, deaf touches and the photo.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/run/GameRunner.h"
#include "engine/core/Director.h"
#include "engine/core/RenderTexture.h"
#include "game/activities/decorating/TreeFallView.h"
#include "game/shell/GameState.h"
#include "tests/game/activities/decorating/PhotoCodec.h"
#include "tests/support/TraceReading.h"

namespace {

class TreeFallTest : public fwtest::PhotoActivityTest<TreeFallView> {
protected:
    TreeFallTest() : PhotoActivityTest(5) {
        start();
        h.step();
        entered = enteredFrame();
    }

    // Steps to `seconds` after the scene entered.
    void at(double seconds) {
        h.step(static_cast<int>(entered + fw::GameRunner::framesFor(seconds) - h.director().frame()));
    }
    std::vector<std::string> sceneNames() const { return fwtest::sceneNames(h); }

    uint64_t entered = 0;
};

TEST_F(TreeFallTest, HasNoParticleLayerAndKeepsTheScreenCode) {
    EXPECT_EQ(view->particleLayer, nullptr);
    EXPECT_NE(view->settingsPanel, nullptr);
    EXPECT_EQ(h.findByClass("Particle"), nullptr);
    EXPECT_EQ(whichLevel, 5.f);
    auto car = h.eventsWith("effect", "file", "car.mp3");
    ASSERT_EQ(car.size(), 1u);
    EXPECT_EQ(car[0].f, entered);
    EXPECT_EQ(car[0].get("loop"), "false");
}

// Each row: a moment of the cut scene and where the car and tree are then.
struct Moment {
    double seconds;
    fw::Vec2 car, tree;
    float treeTurn;
};

TEST_F(TreeFallTest, CarBringsTheTreeWhichTipsOffAndLiesWhileTheCarDrivesAway) {
    const Moment moments[] = {
        {0.5, {-500, 357}, {-450, 615}, 0},     // waiting off the left edge
        {2.0, {-6.5f, 330.5f}, {-56.5f, 588.5f}, 0},  // half way: the tree rides 258 above the car
        {3.5, {487, 304}, {337, 562}, 0},       // stopped; the tree 150 left of the car's centre
        {3.75, {573.25f, 292.6f}, {390, 529}, 135},  // tipping
        {4.0, {659.5f, 281.2f}, {443, 496}, 270},  // lying there
        {4.9, {970, 240.1f}, {443, 496}, 270},
    };
    for (const Moment& m : moments) {
        at(m.seconds);
        SCOPED_TRACE(m.seconds);
        EXPECT_NEAR(view->carSprite->getPositionX(), m.car.x, 0.5);
        EXPECT_NEAR(view->carSprite->getPositionY(), m.car.y, 0.5);
        EXPECT_NEAR(view->treeSprite->getPositionX(), m.tree.x, 0.5);
        EXPECT_NEAR(view->treeSprite->getPositionY(), m.tree.y, 0.5);
        EXPECT_NEAR(view->treeSprite->getRotation(), m.treeTurn, 0.01);
    }
}

TEST_F(TreeFallTest, HandsOverToDecoratingAfterFiveSecondsWithoutTheLoadingScene) {
    at(5.0 - 1.0 / 60);
    EXPECT_EQ(h.runningSceneName(), "TreeFallView");
    EXPECT_TRUE(h.eventsOf("effectsStopAll").empty());
    h.step();
    auto decor = h.eventsWith("scene", "name", "DecorView");
    ASSERT_EQ(decor.size(), 1u);
    EXPECT_EQ(decor[0].f, entered + 300);
    EXPECT_EQ(h.eventsOf("effectsStopAll").at(0).f, entered + 300);
    // The car has not left the window yet.
    EXPECT_LT(view->carSprite->getPositionX(), 1024);
    h.wait(1);
    EXPECT_EQ(sceneNames(), (std::vector<std::string>{"TreeFallView", "DecorView"}));
    EXPECT_EQ(whichLevel, 5.2f);
}

TEST_F(TreeFallTest, BackKeyCancelsTheHandOverAndLeadsToTheMap) {
    at(3);
    h.back();
    EXPECT_EQ(whichLevel, 13.f);
    h.wait(8);
    EXPECT_EQ(sceneNames(), (std::vector<std::string>{"TreeFallView", "LoadingScreen", "LevelScreen"}));
}

TEST_F(TreeFallTest, TouchesChangeNothing) {
    // The same moments as an untouched run: taps on the car, the tree and empty snow.
    for (double t : {1.0, 2.0, 3.6, 4.2}) {
        at(t);
        h.tap(view->carSprite->getPosition());
        h.drag(view->treeSprite->getPosition(), {512, 100}, 5);
        h.tap({512, 200});
    }
    at(4.9);
    EXPECT_NEAR(view->carSprite->getPositionX(), 970, 0.5);
    EXPECT_NEAR(view->treeSprite->getPositionX(), 443, 0.5);
    EXPECT_EQ(h.eventsOf("effect").size(), 1u);  // the car's sound only
    at(5.0);
    EXPECT_EQ(h.eventsWith("scene", "name", "DecorView").at(0).f, entered + 300);
}

TEST_F(TreeFallTest, PhotoShowsTheCarAndTreeWhereTheyAreButNotThePanel) {
    at(3.75);
    view->capturePhotoToSave();
    EXPECT_TRUE(view->settingsPanel->isVisible());
    // The same frame drawn by hand, once without the panel and once with it.
    auto withoutPanel = fw::RenderTexture::create(1024, 768);
    view->settingsPanel->setVisible(false);
    withoutPanel->draw(view);
    view->settingsPanel->setVisible(true);
    auto withPanel = fw::RenderTexture::create(1024, 768);
    withPanel->draw(view);
    h.step(2);
    ASSERT_EQ(h.eventsOf("photo").size(), 1u);
    ASSERT_EQ(codec.last.width, 1024);
    EXPECT_TRUE(codec.last.rgba == withoutPanel->image().rgba) << "the photo left out more than the panel";
    EXPECT_FALSE(codec.last.rgba == withPanel->image().rgba) << "the panel is in the photo";
}

}  // namespace
