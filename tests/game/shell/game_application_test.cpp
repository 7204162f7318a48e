// The application object: start-up values and order, and pausing in the background.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "game/shell/GameApplication.h"
#include "game/shell/GameState.h"
#include "tests/game/shell/ShellTest.h"

namespace fwtest {
namespace {

using GameApplicationTest = ShellTest;

// Each case needs a launch of its own, so it makes its own h.
TEST(GameApplicationStartTest, StartsTheLoadingSceneInTheExactFitDesignFrame) {
    // With a host view, launch has to keep the object and its name but replace its 640 x 480
    // design size; without one it has to make its own.
    for (bool hostMadeView : {false, true}) {
        SCOPED_TRACE(hostMadeView ? "view made by the host" : "no view yet");
        fw::GameRunner fresh;
        fw::Director& d = fresh.director();
        if (hostMadeView) {
            auto view = std::make_unique<fw::View>("HostView");
            view->setDesignResolutionSize(640, 480, fw::ResolutionPolicy::ExactFit);
            d.setView(std::move(view));
        }
        // Far from 1/60, so the check below proves that launch sets the interval.
        d.setAnimationInterval(0.5);
        // The game state is global and this test has no fixture to reset it, so the second pass
        // would otherwise inherit what the first one left, and the title screen below depends on
        // code 0.
        game::resetGameState();
        ASSERT_TRUE(fresh.launch(std::make_unique<GameApplication>()));
        ASSERT_NE(d.view(), nullptr);
        EXPECT_EQ(d.view()->name(), hostMadeView ? "HostView" : "Glimmerfox");
        EXPECT_DOUBLE_EQ(d.getAnimationInterval(), 1.0 / 60.0);
        EXPECT_EQ(d.view()->designResolutionSize(), fw::Size(1024, 768));
        EXPECT_EQ(d.view()->policy(), fw::ResolutionPolicy::ExactFit);
        EXPECT_EQ(d.getWinSize(), fw::Size(1024, 768));
        auto scenes = fresh.eventsOf("scene");
        ASSERT_EQ(scenes.size(), 1u);
        EXPECT_EQ(scenes[0].get("name"), "LoadingScreen");
        fresh.wait(7.0);
        EXPECT_EQ(fresh.runningSceneName(), "MainScreen") << "whichLevel 0 leads to the title screen";
    }
}

TEST_F(GameApplicationTest, BackgroundStopsTheFrameLoopAndPausesAllSoundUntilForeground) {
    // The fixture leaves its runner unstarted, so the application itself can be launched on it.
    ASSERT_TRUE(h.launch(std::make_unique<GameApplication>()));
    h.wait(1.0);
    h.clearTrace();
    h.background();
    std::vector<std::string> paused;
    for (const auto& e : h.events()) paused.push_back(e.ev);
    // Nothing else may be recorded on the way to the background, so the whole trace is compared.
    EXPECT_EQ(paused, (std::vector<std::string>{"musicPause", "effectsPause"}));
    EXPECT_FALSE(director().isAnimating());

    uint64_t frame = director().frame();
    double time = director().time();
    // Longer than the 6 s routing time, so a clock that went on counting would have left the
    // loading scene.
    h.wait(10.0);
    EXPECT_EQ(director().frame(), frame) << "frames ran in the background";
    EXPECT_EQ(director().time(), time);
    EXPECT_EQ(h.runningSceneName(), "LoadingScreen");

    h.clearTrace();
    h.foreground();
    std::vector<std::string> resumed;
    for (const auto& e : h.events())
        if (e.ev.find("Resume") != std::string::npos) resumed.push_back(e.ev);
    EXPECT_EQ(resumed, (std::vector<std::string>{"musicResume", "effectsResume"}));
    EXPECT_TRUE(director().isAnimating());
    // 1 s before the pause and 4 s now make 5 s of running time, still short of 6; the next 2 s
    // pass it.
    h.wait(4.0);
    EXPECT_EQ(h.runningSceneName(), "LoadingScreen") << "the 6 s count on from where they stopped";
    h.wait(2.0);
    EXPECT_EQ(h.runningSceneName(), "MainScreen");
}

}  // namespace
}  // namespace fwtest
