// Gift unwrapping through the real scene: Santa's slide-in, the voice lines to the frame,
// the small box's flight, the unwrapping, the highlight and celebration, taps that must do
// nothing, and the replay's fresh scene with new random choices.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/run/GameRunner.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "game/activities/gifts/GiftView.h"
#include "game/shell/GameState.h"
#include "tests/support/ActivityTest.h"

namespace {

constexpr fw::Vec2 kSmallBox{154, 255};
constexpr fw::Vec2 kBigBox{530, 169};
constexpr fw::Vec2 kReplay{521, 313};
constexpr int kSecond = 60;  // frames

class GiftViewTest : public fwtest::ActivityTest<GiftView> {
protected:
    GiftViewTest() : ActivityTest(6) {
        h.step();
        built = frame();
    }

    // The gift scene on screen now (the replay builds a fresh one).
    GiftView* shown() const { return dynamic_cast<GiftView*>(h.findByClass("GiftView")); }
    // The frame of the n-th (0-based) `file` effect since the trace was last cleared, or 0.
    uint64_t frameOf(const std::string& file, size_t n = 0) const {
        auto found = h.eventsWith("effect", "file", file);
        return n < found.size() ? found[n].f : 0;
    }
    size_t count(const std::string& file) const { return h.eventsWith("effect", "file", file).size(); }
    // Touches down at p; returns the frame in which the touch arrived.
    uint64_t press(fw::Vec2 p) {
        h.down(p);
        uint64_t f = h.director().frame();
        h.up(p);
        return f;
    }
    void waitUntilFrame(uint64_t f) {
        while (h.director().frame() < f) h.step();
    }
    // Plays up to the large box standing on the carpet; returns the small box's tap frame.
    uint64_t toBigBox() {
        h.wait(4.5);
        uint64_t tapped = press(kSmallBox);
        h.wait(1.5);
        return tapped;
    }

    uint64_t built = 0;
};

TEST_F(GiftViewTest, SantaSlidesInWithThePulsingBoxOfTheDrawnDesignAndTheRevealWaitsHidden) {
    GiftView* v = shown();
    EXPECT_GE(v->boxNumber, 1);
    EXPECT_LE(v->boxNumber, 4);
    EXPECT_GE(v->presentNumber, 1);
    EXPECT_LE(v->presentNumber, 12);
    const std::string box = "GiftView_box" + std::to_string(v->boxNumber) + "_1.png";
    EXPECT_EQ(v->heldBox->getTextureName(), box);
    EXPECT_EQ(v->bigBox->getTextureName(), box);
    EXPECT_EQ(v->giftItem->getTextureName(), "GiftView_GiftItem" + std::to_string(v->presentNumber) + ".png");
    for (fw::Sprite* hidden : {v->shiner, v->giftItem, v->bigBox, v->bigBoxThread, v->dimOverlay, v->replayButton})
        EXPECT_FALSE(hidden->isVisible());
    EXPECT_EQ(v->dimOverlay->getLocalZOrder(), 10);
    EXPECT_EQ(v->replayButton->getLocalZOrder(), 10);
    EXPECT_EQ(v->santaLayer->getPositionX(), -800.f);
    // The box sits in Santa's hands, the hand in front of it.
    EXPECT_EQ(v->heldBox->getParent(), v->santaLayer);
    EXPECT_EQ(v->santaHand->getParent(), v->santaLayer);
    EXPECT_NEAR(v->heldBox->getScaleX(), 0.6f, 0.1f / 24);  // a frame into its first swell

    h.wait(1.3);
    EXPECT_FLOAT_EQ(v->santaLayer->getPositionX(), 0.f);
    // The pulse swells the small box between 0.6 and 0.7.
    h.wait(0.2);
    EXPECT_GT(v->heldBox->getScaleX(), 0.6f);
    EXPECT_LT(v->heldBox->getScaleX(), 0.7f);
}

TEST_F(GiftViewTest, TheOpeningHoHoHoAndTheFirstLineComeAt1point3And4Seconds) {
    h.wait(4.2);
    EXPECT_EQ(frameOf("santa-ho-ho-ho.mp3"), built + 78 - 1);
    EXPECT_EQ(frameOf("Tap on the gift.mp3"), built + 240 - 1);
}

TEST_F(GiftViewTest, TheSmallBoxFliesToTheCarpetAndBecomesTheLargeBoxWithItsLine) {
    h.wait(4.5);
    GiftView* v = shown();
    uint64_t tapped = press(kSmallBox);
    EXPECT_EQ(frameOf("button.mp3"), tapped);
    EXPECT_EQ(v->heldBox->getOpacity(), 250);
    EXPECT_FALSE(v->santaHand->isVisible());
    h.wait(0.5);
    EXPECT_FALSE(v->bigBox->isVisible());
    h.wait(1.0);
    EXPECT_EQ(frameOf("gift_whoosh.mp3"), tapped + 48);
    EXPECT_EQ(frameOf("success_particle_4.mp3"), tapped + 48);
    EXPECT_EQ(frameOf("Tap on the gift to unwrap it.mp3"), tapped + 66);
    // The first line is cut off for the second.
    auto stops = h.eventsOf("effectStop");
    ASSERT_FALSE(stops.empty());
    EXPECT_EQ(stops.back().get("id"), h.eventsWith("effect", "file", "Tap on the gift.mp3").at(0).get("id"));
    EXPECT_FALSE(v->heldBox->isVisible());
    EXPECT_EQ(v->heldBox->getPosition(), (fw::Vec2{520, 180}));
    EXPECT_TRUE(v->bigBox->isVisible());
    EXPECT_TRUE(v->bigBoxThread->isVisible());
    EXPECT_TRUE(v->giftItem->isVisible());  // behind the large box
}

TEST_F(GiftViewTest, UnwrappingRunsToThePresentBeforeItsShineTheDimmingAndTheCelebration) {
    toBigBox();
    GiftView* v = shown();
    h.clearTrace();
    uint64_t u = press(kBigBox);
    EXPECT_EQ(frameOf("button.mp3"), u);
    EXPECT_EQ(frameOf("gift_unwrap.mp3"), u + 1);
    EXPECT_EQ(v->bigBox->getOpacity(), 250);
    // The pulse stopped where it was: the box keeps a scale between 1.0 and 1.1.
    const float stoppedAt = v->bigBox->getScaleX();
    EXPECT_GE(stoppedAt, 1.f);
    EXPECT_LE(stoppedAt, 1.1f);

    const std::string box = "GiftView_box" + std::to_string(v->boxNumber);
    waitUntilFrame(u + 12);
    EXPECT_EQ(v->bigBoxThread->getTextureName(), "GiftView_boxThread2.png");
    EXPECT_EQ(v->bigBox->getTextureName(), box + "_1.png");
    waitUntilFrame(u + 24);
    EXPECT_EQ(v->bigBox->getTextureName(), box + "_2.png");
    waitUntilFrame(u + 48);
    EXPECT_EQ(v->bigBox->getTextureName(), box + "_3.png");
    EXPECT_EQ(v->giftItem->getPosition(), (fw::Vec2{523, 189}));
    EXPECT_FALSE(v->dimOverlay->isVisible());

    waitUntilFrame(u + 108);
    // 1.8 s: the present stands at the shine, both above the dimmed room.
    EXPECT_EQ(v->giftItem->getPosition(), v->shiner->getPosition());
    EXPECT_FLOAT_EQ(v->giftItem->getScaleX(), 1.2f);
    EXPECT_TRUE(v->dimOverlay->isVisible());
    EXPECT_TRUE(v->shiner->isVisible());
    EXPECT_FLOAT_EQ(v->shiner->getScaleX(), 1.2f);
    EXPECT_EQ(v->shiner->getLocalZOrder(), 11);
    EXPECT_EQ(v->giftItem->getLocalZOrder(), 11);
    EXPECT_TRUE(v->replayButton->isVisible());
    EXPECT_EQ(frameOf("success_particle_4.mp3"), u + 108);
    EXPECT_EQ(v->bigBox->getScaleX(), stoppedAt);

    waitUntilFrame(u + 140);
    EXPECT_EQ(frameOf("Press retry button to get more gifts.mp3"), u + 132);
    EXPECT_EQ(frameOf("success_particle_1.mp3"), 0u);
    EXPECT_GT(h.findByTexture("Setting_3.png")->getNumberOfRunningActions(), 0);
    waitUntilFrame(u + 165);
    EXPECT_EQ(frameOf("success_particle_1.mp3"), u + 162);
    EXPECT_EQ(h.findByTexture("Setting_2.png")->getPosition(), (fw::Vec2{150, 720}));
    EXPECT_EQ(count("success_particle_1.mp3"), 1u);
    EXPECT_EQ(h.runningSceneName(), "GiftView");
}

TEST_F(GiftViewTest, UsedOrHiddenTargetsIgnoreTaps) {
    // The large box's place before it is shown: nothing.
    h.wait(4.5);
    press(kBigBox);
    EXPECT_EQ(count("button.mp3"), 0u);
    EXPECT_EQ(shown()->voiceStep, 1);

    struct Step {
        const char* name;
        fw::Vec2 target;
        float settle;
    };
    const Step steps[] = {{"small box", kSmallBox, 1.5f}, {"large box", kBigBox, 3.f}, {"replay button", kReplay, 0}};
    GiftView* v = shown();
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        press(s.target);
        const size_t pressed = count("button.mp3");
        const int step = v->voiceStep;
        press(s.target);  // the second tap, on a sprite still on screen (opacity 250)
        h.wait(0.1);
        EXPECT_EQ(count("button.mp3"), pressed);
        EXPECT_EQ(v->voiceStep, step);
        h.wait(s.settle);
    }
    h.wait(1);
    EXPECT_EQ(h.eventsWith("scene", "name", "GiftView").size(), 2u);
}

TEST_F(GiftViewTest, TheSmallBoxCanBeTappedBeforeSantaHasSlidInItsTargetStandingWhereItWillArrive) {
    // 0.1 s in, Santa's layer is still 800 to the left; the box's box is taken in the layer,
    // so the tap at its place in the standing picture hits.
    h.wait(0.1);
    ASSERT_EQ(shown()->santaLayer->getPositionX(), -800.f);
    press(kSmallBox);
    EXPECT_EQ(shown()->heldBox->getOpacity(), 250);
    EXPECT_EQ(count("button.mp3"), 1u);
}

TEST_F(GiftViewTest, ReplayFadesToAFreshSceneWithNewRandomChoicesWithoutTheLoadingScene) {
    std::set<std::pair<int, int>> seen;
    GiftView* v = shown();
    for (int replay = 0; replay < 8; ++replay) {
        SCOPED_TRACE(replay);
        seen.insert({v->boxNumber, v->presentNumber});
        toBigBox();
        press(kBigBox);
        h.wait(2.5);
        ASSERT_TRUE(v->replayButton->isVisible());
        h.clearTrace();
        uint64_t r = press(kReplay);
        EXPECT_EQ(frameOf("button.mp3"), r);
        EXPECT_EQ(v->replayButton->getOpacity(), 250);
        EXPECT_FLOAT_EQ(v->replayButton->getScaleX(), 0.8f * (1.f / 6) + 1.f * (5.f / 6));
        h.wait(0.3);
        auto scenes = h.eventsOf("scene");
        ASSERT_EQ(scenes.size(), 1u);
        EXPECT_EQ(scenes[0].get("name"), "GiftView");
        EXPECT_EQ(scenes[0].f, r + 18);
        h.wait(0.5);
        EXPECT_EQ(whichLevel, 6.f);
        GiftView* fresh = shown();
        ASSERT_NE(fresh, nullptr);
        ASSERT_NE(fresh, v);
        v = fresh;
        EXPECT_EQ(v->heldBox->getOpacity(), 255);
        EXPECT_EQ(v->heldBox->getTextureName(), "GiftView_box" + std::to_string(v->boxNumber) + "_1.png");
        EXPECT_EQ(v->voiceStep, 1);
        h.clearTrace();
    }
    // Draws from the seeded generator: over nine scenes the choices change.
    seen.insert({v->boxNumber, v->presentNumber});
    EXPECT_GT(seen.size(), 1u);
}

}  // namespace
