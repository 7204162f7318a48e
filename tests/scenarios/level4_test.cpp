// Level 4 played through the real game by touches alone: from launch over the title and the
// level map (the dark badge unlocked by its video) into the gift-catching sky, sweeping the
// cart from side to side until the seventh catch celebrates, and on to the map.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/run/GameRunner.h"
#include "game/activities/gifts/GiftCollectView.h"
#include "tests/support/PlayToLevel.h"
#include "tests/support/ScenarioTest.h"
#include "tests/support/SceneDump.h"
#include "tests/support/TapPoints.h"
#include "tests/support/TraceReading.h"

namespace {

constexpr int kSweepMoves = 40;  // one way across the cart's range, a move a frame
constexpr int kGiveUpFrames = 60 * 60;

GiftCollectView* sky(fw::GameRunner& h) { return dynamic_cast<GiftCollectView*>(h.findByClass("GiftCollectView")); }

// Sweeps the cart left and right, a move a frame, until `done` or the frames run out;
// returns the frames swept.
template <typename Done>
int sweepUntil(fw::GameRunner& h, Done done) {
    int frames = 0;
    h.down({183, 200});
    while (!done() && frames < kGiveUpFrames) {
        int leg = (frames / kSweepMoves) % 2, i = frames % kSweepMoves;
        float t = static_cast<float>(i + 1) / kSweepMoves;
        float x = leg == 0 ? 183 + (838 - 183) * t : 838 - (838 - 183) * t;
        h.move({x, 200});
        ++frames;
    }
    h.up({494, 200});
    return frames;
}

// In the sky: sweeping until the seventh catch and two seconds more.
void catchSevenGifts(fw::GameRunner& h) {
    GiftCollectView* view = sky(h);
    if (!view) {
        ADD_FAILURE() << "no sky";
        return;
    }
    sweepUntil(h, [&] { return view->caughtCount >= 7; });
    h.wait(2);
}

using Level4Test = fwtest::HeadlessScenarioTest;

TEST_F(Level4Test, SevenGiftsCaughtBySweepingTheCartFromTheLevelMapToTheCelebration) {
    ASSERT_TRUE(fwtest::playIntoLevel(h, 4, "GiftCollectView"));
    EXPECT_EQ(h.eventsWith("host", "method", "ApplovinInterstitial").size(), 1u);

    GiftCollectView* view = sky(h);
    ASSERT_NE(view, nullptr);
    const uint64_t entered = h.eventsWith("scene", "name", "GiftCollectView").at(0).f;
    uint64_t seventhCatch = 0;
    sweepUntil(h, [&] {
        if (view->caughtCount >= 7 && !seventhCatch) seventhCatch = h.director().frame();
        return view->caughtCount >= 7;
    });
    ASSERT_EQ(view->caughtCount, 7);
    h.wait(1);

    // In the sky: pops for the catches, then one full-screen sparkle half a second after
    // the seventh; no voice-over and no other effect.
    std::vector<std::string> effects;
    std::vector<uint64_t> sparkleFrames;
    for (const auto& e : h.eventsOf("effect")) {
        if (e.f < entered) continue;
        effects.push_back(e.get("file"));
        if (e.get("file") == "success_particle_1.mp3") sparkleFrames.push_back(e.f);
    }
    ASSERT_EQ(sparkleFrames.size(), 1u);
    EXPECT_EQ(sparkleFrames[0], seventhCatch + 30);
    ASSERT_GE(effects.size(), 2u);
    for (const std::string& file : effects)
        EXPECT_TRUE(file == "success_particle_4.mp3" || file == "success_particle_1.mp3") << file;
    EXPECT_EQ(effects.front(), "success_particle_4.mp3");

    // The end state: menu out with the level-map button pulsing, seven gifts in the cart,
    // gifts still dropping.
    fwtest::Json dump = fwtest::dumpRunningScene(h);
    EXPECT_TRUE(fwtest::celebrationShown(dump));
    for (int n = 1; n <= 7; ++n) EXPECT_TRUE(view->cartGifts[n]->isVisible()) << n;
    EXPECT_EQ(fwtest::nodesWithTexture(dump, "GiftCollectView_Bg.png").size(), 7u);
    const int before = view->fallIndex;
    h.wait(1);
    EXPECT_NE(view->fallIndex, before);

    h.tap(fwtest::panel::kLevelMap);
    h.wait(0.5);
    EXPECT_EQ(h.runningSceneName(), "LevelScreen");
}

TEST(Level4Replay, TheSameSeedAndTouchesGiveTheSameTrace) {
    const std::vector<std::string> first = fwtest::traceOfPlay(4, catchSevenGifts);
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first, fwtest::traceOfPlay(4, catchSevenGifts));
}

}  // namespace
