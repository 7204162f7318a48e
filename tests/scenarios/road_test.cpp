// Whole plays through the real game from launch, as far as the navigation screens reach:
// the loading scene, the title, the level map with a level unlocked by a rewarded video.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/run/GameRunner.h"
#include "engine/core/Layer.h"
#include "game/shell/GameApplication.h"
#include "game/shell/GameState.h"
#include "tests/support/ScenarioTest.h"
#include "tests/support/TraceReading.h"
#include "tests/support/PlayToLevel.h"

namespace {

// Design points a player taps.
const fw::Vec2 kPlay{908, 200};
const fw::Vec2 kBadge1{132, 431};
const fw::Vec2 kBadge4{987, 462};  // with the map scrolled to its left half

class RoadTest : public fwtest::HeadlessScenarioTest {
protected:
    std::vector<std::string> sceneNames() const { return fwtest::sceneNames(h); }
    size_t calls(const std::string& method) const { return h.eventsWith("host", "method", method).size(); }
    const fw::TraceEvent* lastScene() const {
        const auto& ev = h.events();
        for (auto it = ev.rbegin(); it != ev.rend(); ++it)
            if (it->ev == "scene") return &*it;
        return nullptr;
    }
    // From launch to the map: loading, title, Play, loading with the interstitial.
    void playToTheMap() {
        EXPECT_EQ(h.runningSceneName(), "LoadingScreen");
        EXPECT_EQ(h.eventsWith("effect", "file", "pebblon_loading.mp3").size(), 1u);
        EXPECT_EQ(calls("cache_Interstitial"), 1u);
        h.wait(6);
        EXPECT_EQ(h.runningSceneName(), "MainScreen");
        h.wait(3);
        h.tap(kPlay);
        EXPECT_EQ(whichLevel, 13.f);
        h.wait(0.5);
        ASSERT_EQ(h.runningSceneName(), "LoadingScreen");
        const uint64_t loadingShown = lastScene()->f;
        h.wait(1);
        auto shows = h.eventsWith("host", "method", "showInterstitial");
        ASSERT_EQ(shows.size(), 1u);
        EXPECT_EQ(shows[0].f, loadingShown + 18);
        EXPECT_EQ(calls("cache_Interstitial"), 1u);
        h.wait(5.5);
        EXPECT_EQ(h.runningSceneName(), "LevelScreen");
        // The first visit slides the map to its left half.
        h.wait(3);
    }
};

TEST_F(RoadTest, TypicalPlayUnlocksLevelFourByVideoAndEntersIt) {
    playToTheMap();
    h.tap(kBadge4);
    EXPECT_GE(calls("ApplovinInterstitial"), 1u);
    h.wait(1);
    EXPECT_EQ(h.runningSceneName(), "LevelScreen");

    h.reward();
    h.step();
    EXPECT_TRUE(isAdSeen[4]);
    EXPECT_FALSE(h.director().settings().getBoolForKey("AllowApplovin"));

    const size_t videos = calls("ApplovinInterstitial");
    h.tap(kBadge4);
    EXPECT_EQ(calls("ApplovinInterstitial"), videos);
    EXPECT_EQ(whichLevel, 4.f);
    EXPECT_FALSE(h.eventsWith("effect", "file", "success_particle_1.mp3").empty());
    h.wait(0.5);
    EXPECT_EQ(h.runningSceneName(), "LoadingScreen");
    EXPECT_FALSE(h.director().eventDispatcher().isEnabled());
    EXPECT_EQ(calls("cache_Interstitial"), 2u);
    EXPECT_EQ(calls("showInterstitial"), 1u);
}

// The same road, read back from the trace: every step lands in the frame its delay names
// (1/60 s frames; a tap ends in the frame after it began).
TEST_F(RoadTest, TypicalPlayKeepsItsTimesToTheFrame) {
    auto frameOf = [&](const std::string& ev, const std::string& key, const std::string& value, size_t nth = 0) {
        auto found = h.eventsWith(ev, key, value);
        EXPECT_GT(found.size(), nth) << ev << " " << value;
        return found.size() > nth ? found[nth].f : UINT64_MAX;
    };
    auto sceneFrame = [&](const std::string& name, size_t nth) { return frameOf("scene", "name", name, nth); };

    EXPECT_EQ(frameOf("effect", "file", "pebblon_loading.mp3"), 0u);
    h.wait(6);
    const uint64_t title = sceneFrame("MainScreen", 0);
    EXPECT_EQ(title, 360u);
    EXPECT_EQ(h.eventsOf("musicStop").at(0).f, title);
    EXPECT_EQ(frameOf("music", "file", "bg_music.mp3"), title);

    h.wait(3);
    h.tap(kPlay);
    const uint64_t played = frameOf("effect", "file", "success_particle_1.mp3");
    h.wait(1);
    const uint64_t toMap = sceneFrame("LoadingScreen", 1);
    EXPECT_EQ(toMap, played + 24);
    EXPECT_EQ(frameOf("host", "method", "showInterstitial"), toMap + 18);
    // To the last frame of the intro scroll's wait.
    h.step(static_cast<int>(toMap + 360 + 30 - h.director().frame()));
    EXPECT_EQ(sceneFrame("LevelScreen", 0), toMap + 360);

    auto* screen = dynamic_cast<fw::Layer*>(h.findByClass("LevelScreen"));
    ASSERT_NE(screen, nullptr);
    fw::Node* mapLayer = screen->getChildren().at(0);
    EXPECT_EQ(mapLayer->getPositionX(), -1024.f);
    h.step();
    EXPECT_GT(mapLayer->getPositionX(), -1024.f);
    h.step(119);
    EXPECT_EQ(mapLayer->getPositionX(), 0.f);
    EXPECT_EQ(mapLayer->getNumberOfRunningActions(), 0);

    h.tap(kBadge4);
    const uint64_t asked = frameOf("host", "method", "ApplovinInterstitial");
    EXPECT_EQ(asked, h.director().frame());  // the touch-ended frame
    h.wait(1);
    h.reward();  // the host's flag, then the frame in which the map reads it
    auto flag = h.eventsWith("setting", "key", "AllowApplovin");
    ASSERT_EQ(flag.size(), 2u);
    EXPECT_EQ(flag[1].get("value"), "false");
    EXPECT_EQ(flag[1].f, flag[0].f + 1);
    EXPECT_EQ(h.eventsOf("flush").back().f, flag[1].f);

    h.tap(kBadge4);
    const uint64_t opened = h.director().frame();
    EXPECT_EQ(frameOf("effect", "file", "success_particle_1.mp3", 1), opened);
    h.wait(1);
    const uint64_t toLevel = sceneFrame("LoadingScreen", 2);
    EXPECT_EQ(toLevel, opened + 30);
    EXPECT_EQ(h.eventsWith("input", "enabled", "false").back().f, toLevel);
    EXPECT_EQ(frameOf("host", "method", "cache_Interstitial", 1), toLevel);
}

TEST_F(RoadTest, BackKeysLeadFromTheMapToTheTitleAndTheTitleEndsTheRun) {
    playToTheMap();
    h.tap(kBadge4);
    h.reward();
    h.step();
    h.back();
    EXPECT_EQ(whichLevel, 0.f);
    h.wait(6.5);
    EXPECT_EQ(h.runningSceneName(), "MainScreen");
    // No jingle on later loading scenes, and no interstitial on the way to the title.
    EXPECT_EQ(h.eventsWith("effect", "file", "pebblon_loading.mp3").size(), 1u);
    EXPECT_EQ(calls("showInterstitial"), 1u);

    // Back on the map the unlocked level stays open and the map keeps its place.
    h.wait(3);
    h.tap(kPlay);
    h.wait(7);
    ASSERT_EQ(h.runningSceneName(), "LevelScreen");
    const size_t videos = calls("ApplovinInterstitial");
    h.back();
    h.wait(6.5);
    ASSERT_EQ(h.runningSceneName(), "MainScreen");
    EXPECT_EQ(calls("ApplovinInterstitial"), videos);

    h.back();
    EXPECT_EQ(h.eventsOf("quit").size(), 1u);
    EXPECT_TRUE(h.director().hasEnded());
    EXPECT_EQ(sceneNames(), fwtest::roadFromLaunch({"MainScreen", "LoadingScreen", "LevelScreen",
                                                       "LoadingScreen", "MainScreen"}));
}

TEST_F(RoadTest, LevelOneIsOpenFromTheStartAndLeadsToShopping) {
    playToTheMap();
    h.tap(kBadge1);
    EXPECT_EQ(calls("ApplovinInterstitial"), 0u);
    EXPECT_EQ(whichLevel, 1.f);
    h.wait(7);
    EXPECT_EQ(h.runningSceneName(), "ShopView");
    // The activity turns input back on, and its back key leads to the map again.
    EXPECT_TRUE(h.director().eventDispatcher().isEnabled());
    h.back();
    EXPECT_EQ(whichLevel, 13.f);
    h.wait(7);
    EXPECT_EQ(h.runningSceneName(), "LevelScreen");
}

}  // namespace
