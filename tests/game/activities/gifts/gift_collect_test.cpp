// Gift catching through the real scene: the drop clock, the catch check at the cart's
// edges and for hidden or passed gifts, one counted catch per check, the seventh catch's
// celebration and the cart's bounds.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/run/GameRunner.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "game/activities/gifts/GiftCollectView.h"
#include "game/shell/GameState.h"
#include "tests/support/ActivityTest.h"

namespace {

constexpr fw::Vec2 kCartHome{494, 200};
constexpr float kCartHalfWidth = 150, kCartHalfHeight = 85;  // the cart picture is 300 × 170
constexpr float kGiftHalf = 32;                               // the gift pictures are 64 × 64

class GiftCollectTest : public fwtest::ActivityTest<GiftCollectView> {
protected:
    GiftCollectTest() : ActivityTest(4) {
        entered = enteredFrame();
        for (const auto& e : h.eventsOf("log")) builtLog.push_back(e.get("text"));
        h.clearTrace();
    }

    // For the tests that place gifts by hand: no gift is ever dropped.
    void stopDropClock() { view->unschedule("dropNextGift"); }
    // Gift n made live by hand at p, without a flight.
    fw::Sprite* liveGiftAt(int n, fw::Vec2 p) {
        fw::Sprite* gift = view->fallingGifts[n];
        gift->setScale(1);
        gift->setPosition(p);
        return gift;
    }
    size_t sounds(const std::string& file) const { return h.eventsWith("effect", "file", file).size(); }

    uint64_t entered = 0;  // the frame of the scene's "scene" event
    std::vector<std::string> builtLog;  // the debug log while the scene was built
};

TEST_F(GiftCollectTest, TheStripLogsTheSevenLandscapeCopiesWhereTheyStand) {
    std::vector<std::string> strip;
    for (const std::string& line : builtLog)
        if (line.rfind("Background[", 0) == 0) strip.push_back(line);
    const std::vector<std::string> expected = {
        "Background[1] is 1024.000000", "Background[2] is 3072.000000",  "Background[3] is 5120.000000",
        "Background[4] is 7168.000000", "Background[5] is 9216.000000",  "Background[6] is 11264.000000",
        "Background[7] is 13312.000000",
    };
    EXPECT_EQ(strip, expected);
    EXPECT_EQ(view->scrollLayer->getPositionX(), -13312.f);
}

TEST_F(GiftCollectTest, GiftsOneToSevenDropOnConsecutiveTicksThenOneTickDropsNothing) {
    h.wait(0.5);
    for (int n = 1; n <= 7; ++n) {
        // Tick n is at 0.5 + (n − 1) s; the gift is live and on its hop from the hatch.
        EXPECT_EQ(view->fallIndex, n);
        EXPECT_FLOAT_EQ(view->fallingGifts[n]->getScaleX(), 1.f) << n;
        EXPECT_GT(view->fallingGifts[n]->getNumberOfRunningActions(), 0) << n;
        if (n < 7) {
            EXPECT_FLOAT_EQ(view->fallingGifts[n + 1]->getScaleX(), 0.f) << n;
        }
        h.wait(1);
    }
    // 7.5 s: the empty tick. Every gift has landed back at the hatch, hidden, or is still
    // on its way; none was dropped by this tick.
    EXPECT_EQ(view->fallIndex, 0);
    EXPECT_FLOAT_EQ(view->fallingGifts[1]->getScaleX(), 0.f);
    EXPECT_EQ(view->fallingGifts[1]->getPosition(), (fw::Vec2{519, 590}));
    EXPECT_EQ(view->fallingGifts[1]->getRotation(), 0.f);
    h.wait(1);
    EXPECT_EQ(view->fallIndex, 1);
    EXPECT_FLOAT_EQ(view->fallingGifts[1]->getScaleX(), 1.f);
}

TEST_F(GiftCollectTest, TheFirstGiftDropsHalfASecondInAndTheNextOneASecondLaterToTheFrame) {
    auto stepTo = [&](uint64_t frame) {
        while (h.director().frame() < frame) h.step();
    };
    stepTo(entered + 29);
    EXPECT_FLOAT_EQ(view->fallingGifts[1]->getScaleX(), 0.f);
    stepTo(entered + 30);
    EXPECT_FLOAT_EQ(view->fallingGifts[1]->getScaleX(), 1.f);
    stepTo(entered + 89);
    EXPECT_FLOAT_EQ(view->fallingGifts[2]->getScaleX(), 0.f);
    stepTo(entered + 90);
    EXPECT_FLOAT_EQ(view->fallingGifts[2]->getScaleX(), 1.f);
    // The landscape waits 0.5 s too, then slides right at 13312 / 20 s.
    EXPECT_NEAR(view->scrollLayer->getPositionX(), -13312.f + 13312.f / 20 * 1.f, 13312.f / 20 / 60 + 0.5f);
}

TEST_F(GiftCollectTest, AGiftLandsOnOneOfTheSixPointsAndTumblesOffTheBottomWithItsDrift) {
    const std::vector<fw::Vec2> landings = {{817, 474}, {275, 528}, {120, 512}, {449, 450}, {596, 433}, {796, 437}};
    const std::vector<float> drifts = {100, -100, -100, 0, 0, 100};
    // Keep the cart out of the way: it waits at the far left unless the gift lands there.
    h.wait(0.5);
    fw::Sprite* gift = view->fallingGifts[1];
    h.wait(0.5);
    size_t k = 0;
    while (k < landings.size() && landings[k] != gift->getPosition()) ++k;
    ASSERT_LT(k, landings.size()) << gift->getPositionX() << ", " << gift->getPositionY();
    // One frame before the end of the 2 s tumble: within a frame's fall of its end point.
    h.wait(2.0 - 1.0 / 60);
    EXPECT_NEAR(gift->getPositionX(), landings[k].x + drifts[k], 1.f);
    EXPECT_NEAR(gift->getPositionY(), -200, 650.f / 120 + 0.1f);
    EXPECT_FLOAT_EQ(gift->getRotation(), 15.f);
    h.step();
    EXPECT_FLOAT_EQ(gift->getScaleX(), 0.f);
    EXPECT_EQ(gift->getPosition(), (fw::Vec2{519, 590}));
}

struct EdgeCase {
    const char* name;
    fw::Vec2 giftCentre;
    bool caught;
};

TEST_F(GiftCollectTest, ALiveGiftIsCaughtWhenItsBoxMeetsTheCartsBoxAndNotAPixelFurther) {
    stopDropClock();
    const float left = kCartHome.x - kCartHalfWidth - kGiftHalf, right = kCartHome.x + kCartHalfWidth + kGiftHalf;
    const float top = kCartHome.y + kCartHalfHeight + kGiftHalf, bottom = kCartHome.y - kCartHalfHeight - kGiftHalf;
    const EdgeCase cases[] = {
        {"inside", kCartHome, true},
        {"touching the left edge", {left, 200}, true},
        {"a pixel left of it", {left - 1, 200}, false},
        {"touching the right edge", {right, 200}, true},
        {"a pixel right of it", {right + 1, 200}, false},
        {"touching the top", {494, top}, true},
        {"a pixel above it", {494, top + 1}, false},
        {"touching the bottom", {494, bottom}, true},
        {"passed: a pixel below it", {494, bottom - 1}, false},
        {"at a corner", {right, top}, true},
    };
    for (const EdgeCase& c : cases) {
        SCOPED_TRACE(c.name);
        const int before = view->caughtCount;
        fw::Sprite* gift = liveGiftAt(3, c.giftCentre);
        view->checkCatch();
        EXPECT_EQ(view->caughtCount, before + (c.caught ? 1 : 0));
        EXPECT_FLOAT_EQ(gift->getScaleX(), c.caught ? 0.f : 1.f);
    }
}

TEST_F(GiftCollectTest, AHiddenGiftInTheCartIsNeverCaught) {
    stopDropClock();
    fw::Sprite* gift = view->fallingGifts[2];
    gift->setPosition(kCartHome);  // scale 0: not dropped yet
    view->checkCatch();
    gift->setScale(0.5f, 0.5f);    // neither hidden nor live: still not caught
    view->checkCatch();
    EXPECT_EQ(view->caughtCount, 0);
    EXPECT_FALSE(view->cartGifts[1]->isVisible());
    EXPECT_EQ(sounds("success_particle_4.mp3"), 0u);
}

TEST_F(GiftCollectTest, AGiftThatHasFallenPastTheCartIsNotCaughtWhenTheCartIsPushedUnderIt) {
    h.wait(0.5);
    fw::Sprite* gift = view->fallingGifts[1];
    h.wait(0.5);
    // Drag the cart to the other side while the gift tumbles, then under it once it is low.
    const float away = gift->getPositionX() > 512 ? 183 : 838;
    h.down({away, 100});
    h.move({away, 100});
    while (gift->getPositionY() > 40 && gift->getScaleX() != 0) h.step();
    ASSERT_FLOAT_EQ(gift->getScaleX(), 1.f);
    h.move({gift->getPositionX(), 100});
    h.up({gift->getPositionX(), 100});
    EXPECT_NEAR(view->cartSprite->getPositionX(), std::clamp(gift->getPositionX(), 183.f, 838.f), 1);
    EXPECT_FLOAT_EQ(gift->getScaleX(), 1.f) << "gift 1 was caught below the cart";
}

TEST_F(GiftCollectTest, OfTwoGiftsInTheCartOnlyTheLowerNumberedCountsEachCheckShowingItsOwnPicture) {
    stopDropClock();
    liveGiftAt(3, kCartHome);
    liveGiftAt(1, kCartHome + fw::Vec2{40, 0});
    view->checkCatch();
    h.step();
    EXPECT_EQ(view->caughtCount, 1);
    EXPECT_FLOAT_EQ(view->fallingGifts[1]->getScaleX(), 0.f);
    EXPECT_FLOAT_EQ(view->fallingGifts[3]->getScaleX(), 1.f);
    EXPECT_TRUE(view->cartGifts[1]->isVisible());
    EXPECT_EQ(view->cartGifts[1]->getTextureName(), "GiftCollect_Gift4.png");  // gift 1's picture

    view->checkCatch();
    EXPECT_EQ(view->caughtCount, 2);
    EXPECT_TRUE(view->cartGifts[2]->isVisible());
    // Slot 2 was made with gift 2's picture; it shows gift 3's, the one caught.
    EXPECT_EQ(view->cartGifts[2]->getTextureName(), "GiftCollect_Gift1.png");
    EXPECT_EQ(view->cartGifts[2]->getPosition(), (fw::Vec2{153, 122}));
    EXPECT_FALSE(view->cartGifts[3]->isVisible());
    h.step();
    EXPECT_EQ(sounds("success_particle_4.mp3"), 2u);
}

TEST_F(GiftCollectTest, TheSeventhCatchCelebratesOnceAndLaterCatchesOnlyPop) {
    stopDropClock();
    for (int n = 1; n <= 6; ++n) {
        liveGiftAt(1, kCartHome);
        view->checkCatch();
    }
    h.wait(1);
    EXPECT_EQ(sounds("success_particle_1.mp3"), 0u);
    EXPECT_EQ(h.findByTexture("Setting_2.png")->getPosition(), (fw::Vec2{60, 720}));

    liveGiftAt(4, kCartHome);
    view->checkCatch();
    EXPECT_EQ(view->caughtCount, 7);
    h.wait(1);
    EXPECT_EQ(sounds("success_particle_1.mp3"), 1u);
    EXPECT_EQ(h.findByTexture("Setting_2.png")->getPosition(), (fw::Vec2{150, 720}));
    EXPECT_GT(h.findByTexture("Setting_3.png")->getNumberOfRunningActions(), 0);
    for (int n = 1; n <= 7; ++n) EXPECT_TRUE(view->cartGifts[n]->isVisible()) << n;

    // Two more in one check: both pop, nothing else changes.
    h.clearTrace();
    liveGiftAt(2, kCartHome);
    liveGiftAt(5, kCartHome);
    view->checkCatch();
    EXPECT_EQ(view->caughtCount, 9);
    EXPECT_FLOAT_EQ(view->fallingGifts[2]->getScaleX(), 0.f);
    EXPECT_FLOAT_EQ(view->fallingGifts[5]->getScaleX(), 0.f);
    h.wait(1);
    EXPECT_EQ(sounds("success_particle_1.mp3"), 0u);
    EXPECT_EQ(view->cartGifts[7]->getTextureName(), "GiftCollect_Gift2.png");  // gift 4's, unchanged
    EXPECT_EQ(h.runningSceneName(), "GiftCollectView");
}

struct CartMove {
    float x;
    float cartX;
};

TEST_F(GiftCollectTest, TheCartFollowsTheFingerOnlyBetween183And838ButEveryMoveChecksForCatches) {
    stopDropClock();
    const CartMove moves[] = {{300, 300}, {182, 300}, {183, 183}, {838, 838}, {839, 838}, {1000, 838}, {500, 500}};
    h.down({500, 600});
    for (const CartMove& m : moves) {
        h.move({m.x, 600});
        EXPECT_FLOAT_EQ(view->cartSprite->getPositionX(), m.cartX) << m.x;
        EXPECT_FLOAT_EQ(view->cartSprite->getPositionY(), 200.f) << m.x;
    }
    // Out of bounds the cart stays, and a gift already in it is caught all the same.
    liveGiftAt(6, {500, 200});
    h.move({20, 600});
    EXPECT_FLOAT_EQ(view->cartSprite->getPositionX(), 500.f);
    EXPECT_EQ(view->caughtCount, 1);
    h.up({20, 600});
}

}  // namespace
