/*
 * Plays the game from launch to a chosen level by taps, drags and waits, as a player would. The
 * steps build on each other: playToMap must start on a newly launched game, enterLevelFromMap
 * needs the map running, and playIntoLevel adds checks of the scenes passed. The waits follow the
 * loading and fade times below, so a change to the game's timing has to be matched here.
 */
#include "tests/support/PlayToLevel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "game/screens/LevelScreen.h"
#include "game/shell/GameApplication.h"
#include "game/shell/GameState.h"
#include "tests/support/TraceReading.h"

namespace fwtest {

namespace {

constexpr fw::Vec2 kPlayButton{908, 200};
// Positions on the map itself, not on the screen; level n is at index n - 1, so only levels 1 to
// 10 are valid.
constexpr fw::Vec2 kBadges[] = {{132, 431},  {693, 265},  {603, 475}, {987, 462},  {1313, 606},
                                {1814, 406}, {1616, 151}, {1372, 263}, {1183, 127}, {1191, 387}};
constexpr float kLoadingSeconds = 6.0f;
constexpr float kFadeSeconds = 0.5f;
// One drag moves the map at most this far, whatever the map's bound rule.
constexpr float kDragStep = 400;

LevelScreen* runningMap(fw::GameRunner& h) { return dynamic_cast<LevelScreen*>(h.findByClass("LevelScreen")); }

void scrollMapTo(fw::GameRunner& h, LevelScreen* map, float targetX) {
    // The bound ends the loop even when the map stops short of the target.
    for (int guard = 0; guard < 8; ++guard) {
        float x = map->mapLayer->getPositionX();
        float left = targetX - x;
        if (std::fabs(left) < 1) return;
        float step = std::clamp(left, -kDragStep, kDragStep);
        // The drag is centred on x = 512: a step of -400 runs from 712 to 312.
        h.drag({512 - step / 2, 384}, {512 + step / 2, 384}, 10);
        h.step(2);
    }
}

}  // namespace

fw::Vec2 mapBadge(int level) { return kBadges[level - 1]; }

void playToMap(fw::GameRunner& h) {
    h.wait(kLoadingSeconds + kFadeSeconds + 3);  // the title's intro is over
    h.tap(kPlayButton);
    h.wait(kFadeSeconds + kLoadingSeconds + kFadeSeconds);
    h.wait(3);  // the first visit's slide across the map
}

void enterLevelFromMap(fw::GameRunner& h, int level) {
    LevelScreen* map = runningMap(h);
    // Returns without a failure of its own; the caller notices by the scene that is running.
    if (!map) return;
    fw::Vec2 badge = mapBadge(level);
    // Centres the badge where the map's range allows. Level 9 at x = 1183 gives -671; level 6 at
    // 1814 would give -1302, is held at -1024 and appears at x = 790.
    scrollMapTo(h, map, std::clamp(512 - badge.x, -1024.f, 0.f));
    auto onScreen = [&] { return fw::Vec2{badge.x + map->mapLayer->getPositionX(), badge.y}; };
    if (level >= 4 && !isAdSeen[level]) {
        h.tap(onScreen());
        h.step(2);
        // The reward only raises a flag that the map reads in a later frame, hence the steps
        // before the second tap.
        h.reward();
        h.step(3);
    }
    h.tap(onScreen());
    // The burst, the fade to the loading scene, its six seconds: the level has entered.
    h.wait(0.5 + kFadeSeconds + kLoadingSeconds);
}

void playToLevel(fw::GameRunner& h, int level) {
    playToMap(h);
    enterLevelFromMap(h, level);
}

std::vector<std::string> roadFromLaunch(const std::vector<std::string>& after) {
    // Ends with the loading scene in front of the level, so `after` begins with the level's own
    // scene.
    std::vector<std::string> road = {"LoadingScreen", "MainScreen", "LoadingScreen", "LevelScreen", "LoadingScreen"};
    road.insert(road.end(), after.begin(), after.end());
    return road;
}

bool playIntoLevel(fw::GameRunner& h, int level, const std::string& scene) {
    playToLevel(h, level);
    EXPECT_EQ(whichLevel, static_cast<float>(level));
    EXPECT_EQ(sceneNames(h), roadFromLaunch({scene}));
    EXPECT_EQ(h.runningSceneName(), scene);
    // Repeats the scene check as a result, so a test can stop there with ASSERT_TRUE.
    return h.runningSceneName() == scene;
}

std::vector<std::string> traceOfPlay(int level, const std::function<void(fw::GameRunner&)>& play) {
    game::resetGameState();
    fw::GameRunner h;
    if (!h.launch(std::make_unique<GameApplication>())) {
        ADD_FAILURE() << "the game did not launch";
        return {};
    }
    playToLevel(h, level);
    play(h);
    // The trace is copied out as text because the runner ends with this function.
    std::vector<std::string> lines;
    for (const auto& e : h.events()) lines.push_back(e.toJson());
    return lines;
}

}  // namespace fwtest
