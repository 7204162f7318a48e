// Level 7 played through the real game by touches alone: from launch over the title and the
// level map (where the level's video unlocks it) into the snow globe, a ball, a stand after
// its video and a figure, the celebration, and back to the map.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/run/GameRunner.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/nodes/Sprite.h"
#include "game/shell/GameApplication.h"
#include "game/shell/GameState.h"
#include "game/shell/HostActivity.h"
#include "tests/support/PlayToLevel.h"
#include "tests/support/ScenarioTest.h"
#include "tests/support/TapPoints.h"
#include "tests/support/TraceReading.h"

namespace {

const fw::Vec2 kBall{58, 519}, kStand{54, 412}, kFigure{53, 301};
const fw::Vec2 kSlotRow[] = {{966, 563}, {966, 442}, {966, 320}, {966, 196}};
const fw::Vec2 kSlotsForward{970, 116};

class Level7Test : public fwtest::HeadlessScenarioTest {
protected:
    void tapAndSettle(fw::Vec2 p) {
        h.tap(p);
        h.wait(1.1);
    }
    std::vector<std::string> effectsFrom(uint64_t frame) const { return fwtest::effectsFromFrame(h, frame); }
    std::vector<std::string> sceneNames() const { return fwtest::sceneNames(h); }
    std::string worn(const char* prefix) const {
        for (const char* n : {"1", "2", "3", "5", "24"}) {
            std::string file = std::string(prefix) + n + ".png";
            if (h.findByTexture(file)) return file;
        }
        return {};
    }
};

TEST_F(Level7Test, GlobeIsComposedFromTheLevelMapToTheCelebration) {
    fwtest::playToLevel(h, 7);
    ASSERT_EQ(h.runningSceneName(), "CrystalBallView");
    EXPECT_TRUE(isAdSeen[7]);
    const uint64_t entered = h.eventsWith("scene", "name", "CrystalBallView").at(0).f;
    // The map consumed its video; the globe's own poll finds nothing left to unlock.
    EXPECT_FALSE(h.director().settings().getBoolForKey(game::kRewardFlagKey));
    h.wait(1);

    tapAndSettle(kSlotRow[0]);  // ball 1
    tapAndSettle(kSlotsForward);
    tapAndSettle(kSlotsForward);
    tapAndSettle(kSlotRow[2]);  // a blank slot on the ball's last page: nothing
    tapAndSettle(kStand);
    tapAndSettle(kSlotRow[1]);  // stand 2 is locked: its video
    size_t videos = 0;
    for (const auto& e : h.eventsWith("host", "method", "ApplovinInterstitial")) videos += e.f >= entered;
    h.reward();
    h.wait(0.5);
    tapAndSettle(kSlotRow[1]);  // stand 2
    tapAndSettle(kFigure);
    const uint64_t lastTouch = h.director().frame() + 1;  // a touch arrives in the next frame
    h.tap(kSlotRow[2]);  // figure 3: the last part's first item
    h.wait(1.5);

    EXPECT_EQ(effectsFrom(entered),
              (std::vector<std::string>{"Let us decorate the crystal ball.mp3",
                                        "button.mp3", "success_particle_4.mp3",  // ball 1
                                        "button.mp3", "button.mp3",              // two pages on
                                        "button.mp3",                            // stands
                                        "button.mp3",                            // locked stand 2
                                        "button.mp3", "success_particle_4.mp3",  // stand 2
                                        "button.mp3",                            // figures
                                        "button.mp3", "success_particle_4.mp3",  // figure 3
                                        "success_particle_1.mp3"}));
    EXPECT_EQ(h.eventsWith("effect", "file", "Let us decorate the crystal ball.mp3").at(0).f, entered + 30);
    // The sparkle half a second after the touch that began in frame lastTouch.
    EXPECT_EQ(h.eventsWith("effect", "file", "button.mp3").back().f, lastTouch);
    EXPECT_EQ(h.eventsWith("effect", "file", "success_particle_1.mp3").back().f, lastTouch + 30);
    EXPECT_EQ(videos, 1u) << "one video in the globe, for the stand";

    EXPECT_EQ(worn("CBV_BallUse"), "CBV_BallUse1.png");
    EXPECT_EQ(worn("CBV_BottomsUse"), "CBV_BottomsUse2.png");
    EXPECT_EQ(worn("CBV_InsideObjectUse"), "CBV_InsideObjectUse3.png");
    EXPECT_EQ(h.findByTexture("Setting_2.png")->getPosition(), (fw::Vec2{150, 720}));
    EXPECT_GT(h.findByTexture("Setting_3.png")->getNumberOfRunningActions(), 0);

    h.tap(fwtest::panel::kLevelMap);
    h.wait(0.5);
    EXPECT_EQ(h.runningSceneName(), "LevelScreen");
    EXPECT_EQ(sceneNames(), fwtest::roadFromLaunch({"CrystalBallView", "LevelScreen"}));
}

}  // namespace
