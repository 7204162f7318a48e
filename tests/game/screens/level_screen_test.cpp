// The level map: intro scroll, dragging, taps on levels, video unlocks and leaving.
#include <algorithm>
#include <cmath>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "game/screens/LevelScreen.h"
#include "tests/game/screens/ScreenTestSupport.h"

namespace fwtest {
namespace {

class LevelScreenTest : public ScreenTest {
protected:
    // A map built as on a later visit, scrolled to `x`, reached through the loading scene.
    LevelScreen* startAt(float x) {
        isLevelLoaded = true;
        lvlPosX = x;
        whichLevel = 13;
        // A second start replaces the running map at the end of the frame.
        start<LevelScreen>(LevelScreen::createScene());
        h.step();
        h.clearTrace();
        return screen<LevelScreen>();
    }
    // Where a map node's centre is on screen now.
    fw::Vec2 onScreen(const fw::Node* n) { return screenCentreOf(n); }
};

TEST_F(LevelScreenTest, FirstVisitSlidesFromTheRightHalfAfterHalfASecondAndIgnoresDrags) {
    whichLevel = 13;
    LevelScreen* map = start<LevelScreen>(LevelScreen::createScene());
    EXPECT_TRUE(isLevelLoaded);
    EXPECT_EQ(map->mapLayer->getPositionX(), -1024.f);
    h.wait(0.5);
    EXPECT_EQ(map->mapLayer->getPositionX(), -1024.f);
    h.step();
    float previous = map->mapLayer->getPositionX();
    EXPECT_GT(previous, -1024.f);
    // A drag in the middle of the slide neither moves the map nor stops the slide.
    h.down({300, 300});
    for (int i = 0; i < 10; ++i) {
        h.move({300.f - 20.f * static_cast<float>(i + 1), 300});
        EXPECT_GT(map->mapLayer->getPositionX(), previous);
        EXPECT_EQ(map->mapLayer->getPositionY(), 0.f);
        previous = map->mapLayer->getPositionX();
    }
    h.up({100, 300});
    // Saved when the touch ended, before the slide moved on in that frame.
    EXPECT_EQ(lvlPosX, previous);
    h.wait(2.5);
    EXPECT_EQ(map->mapLayer->getPositionX(), 0.f);
}

TEST_F(LevelScreenTest, LaterVisitRestoresTheScrollPositionOfTheLastTouch) {
    LevelScreen* map = startAt(0);
    EXPECT_EQ(map->mapLayer->getNumberOfRunningActions(), 0);
    h.drag({700, 300}, {400, 300}, 10);
    EXPECT_EQ(map->mapLayer->getPositionX(), -300.f);
    EXPECT_EQ(lvlPosX, -300.f);

    h.director().replaceScene(LevelScreen::createScene());
    h.step();
    map = screen<LevelScreen>();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->mapLayer->getPositionX(), -300.f);
    EXPECT_EQ(map->mapLayer->getNumberOfRunningActions(), 0);
}

TEST_F(LevelScreenTest, DragStopsAtBothEndsOfTheMap) {
    LevelScreen* map = startAt(0);
    h.drag({300, 300}, {600, 300}, 10);
    EXPECT_EQ(map->mapLayer->getPositionX(), 0.f);
    // The bound is tested with the whole movement since the touch began added to the
    // current offset, so a long drag stops short of the right end.
    h.drag({1000, 300}, {0, 300}, 50);
    float x = map->mapLayer->getPositionX();
    EXPECT_LT(x, -400.f);
    EXPECT_GE(x, -1024.f);
    EXPECT_GT(x, -1000.f);
}

// The bound rule alone checks the whole movement since the touch began; quick drags to and
// fro in one touch used to run the map up to +500, half the screen black.
TEST_F(LevelScreenTest, QuickDragsToAndFroNeverRunTheMapPastItsEdges) {
    LevelScreen* map = startAt(-20);
    const float xs[] = {500, 520, 540, 560, 300, 100, 80, 60, 40, 20, 0, 1000, 1023};
    h.down({xs[0], 300});
    for (float x : xs) {
        h.move({x, 300});
        EXPECT_LE(map->mapLayer->getPositionX(), 0.f) << "finger at " << x;
        EXPECT_GE(map->mapLayer->getPositionX(), -1024.f) << "finger at " << x;
    }
    h.up({xs[12], 300});
    for (int round = 0; round < 5; ++round) {
        h.drag({100, 300}, {900, 300}, 3);
        h.drag({900, 300}, {100, 300}, 3);
        EXPECT_LE(lvlPosX, 0.f);
        EXPECT_GE(lvlPosX, -1024.f);
    }
}

struct ScrollCase {
    const char* name;
    float startX;
    std::vector<float> touchXs;  // where the touch began, then one x per move
    float endX;
};
void PrintTo(const ScrollCase& c, std::ostream* os) { *os << c.name; }
class LevelScrollTest : public LevelScreenTest, public ::testing::WithParamInterface<ScrollCase> {};

// The bound is tested with the map's offset plus the whole movement since the touch began;
// an accepted event then moves the map by the movement since the previous event, refused
// ones included.
TEST_P(LevelScrollTest, MapFollowsTheTouchOnlyWithinTheWholeMovementBound) {
    const ScrollCase& c = GetParam();
    LevelScreen* map = startAt(c.startX);
    float y = 300;
    h.down({c.touchXs[0], y});
    for (size_t i = 1; i < c.touchXs.size(); ++i) {
        y += 10;  // a slanted drag: the map still keeps its y at 0
        h.move({c.touchXs[i], y});
        EXPECT_EQ(map->mapLayer->getPositionY(), 0.f) << "move " << i;
    }
    EXPECT_EQ(map->mapLayer->getPositionX(), c.endX);
    h.up({c.touchXs.back(), y});
    EXPECT_EQ(lvlPosX, c.endX);
}
INSTANTIATE_TEST_SUITE_P(
    Drags, LevelScrollTest,
    ::testing::Values(
        // −500 − 400 = −900 is inside; then −900 − 500 = −1400 is not, though this event alone (−100) would fit.
        ScrollCase{"WholeMovementIsChecked", -500, {900, 500, 400}, -900},
        // After the refused event, +50 since the beginning fits and the map moves by 550 since 400.
        ScrollCase{"RefusedEventsStillCountInTheNextMove", -500, {900, 500, 400, 950}, -350},
        ScrollCase{"LeftEndIsReachable", -1000, {500, 476}, -1024},
        ScrollCase{"RightEndIsReachableNotPassed", -100, {100, 200, 250}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelScreenTest, BadgeAndPictureUnderOneTapBothActAndTheMapIsLeftOnce) {
    LevelScreen* map = startAt(0);
    fw::Vec2 badge = onScreen(map->levelNumbers[1]);
    const auto& parts = map->levelPictures[1];
    ASSERT_TRUE(std::any_of(parts.begin(), parts.end(),
                            [&](fw::Sprite* part) { return part->getBoundingBox().containsPoint(badge); }))
        << "badge 1 no longer lies over a picture of level 1";
    h.tap(badge);
    EXPECT_EQ(effects("success_particle_1.mp3").size(), 2u);
    EXPECT_EQ(logs("whichLevel 1.000000").size(), 1u);
    h.wait(1.5);
    // The second hit finds the redirect already waiting.
    EXPECT_EQ(scenes("LoadingScreen").size(), 1u);
}

struct TapCase {
    float travel;
    bool selects;
};
void PrintTo(const TapCase& c, std::ostream* os) { *os << c.travel << "Units"; }
class LevelTapThresholdTest : public LevelScreenTest, public ::testing::WithParamInterface<TapCase> {};

TEST_P(LevelTapThresholdTest, ShortMovementIsATap) {
    LevelScreen* map = startAt(0);
    fw::Vec2 badge = onScreen(map->levelNumbers[1]);
    const float half = GetParam().travel / 2;
    h.down({badge.x, badge.y - half});
    h.up({badge.x, badge.y + half});
    EXPECT_EQ(whichLevel, GetParam().selects ? 1.f : 13.f);
    // The badge may lie over a picture of the same level, which then opens it a second time.
    EXPECT_EQ(effects("success_particle_1.mp3").empty(), !GetParam().selects);
    EXPECT_EQ(logs("whichLevel 1.000000").size(), GetParam().selects ? 1u : 0u);
}
INSTANTIATE_TEST_SUITE_P(Travel, LevelTapThresholdTest,
                         ::testing::Values(TapCase{0, true}, TapCase{34, true}, TapCase{35, false}, TapCase{80, false}),
                         [](const auto& info) { return ::testing::PrintToString(info.param); });

struct PictureTapCase {
    int group;
    size_t part;
    int level;
    bool unlockedBefore;  // its video was watched earlier in the run
    bool opens;
};
void PrintTo(const PictureTapCase& c, std::ostream* os) {
    *os << "Group" << c.group << "Part" << c.part + 1 << (c.unlockedBefore ? "AfterVideo" : "");
}
class LevelPictureTapTest : public LevelScreenTest, public ::testing::WithParamInterface<PictureTapCase> {};

TEST_P(LevelPictureTapTest, PictureOpensItsLevelOrAsksForTheVideo) {
    const PictureTapCase c = GetParam();
    if (c.unlockedBefore) isAdSeen[c.level] = true;
    // Build once to learn where the picture lies, then again scrolled so that it is on screen.
    LevelScreen* map = startAt(0);
    fw::Rect box = map->levelPictures[c.group][c.part]->getBoundingBox();
    float scroll = std::clamp(512.f - box.midX(), -1024.f, 0.f);
    map = startAt(scroll);
    // A point of this picture that no other picture or badge covers.
    auto coveredByOthers = [&](fw::Vec2 p) {
        for (int g = 1; g <= LevelScreen::kGroups; ++g)
            for (size_t k = 0; k < map->levelPictures[g].size(); ++k)
                if ((g != c.group || k != c.part) && map->levelPictures[g][k]->getBoundingBox().containsPoint(p)) return true;
        for (int level = 1; level <= LevelScreen::kLevels; ++level)
            if (map->levelNumbers[level]->getBoundingBox().containsPoint(p)) return true;
        return false;
    };
    std::optional<fw::Vec2> spot;
    for (float x = box.minX() + 1; x < box.maxX() && !spot; x += 2)
        for (float y = box.minY() + 1; y < box.maxY() && !spot; y += 2)
            if (!coveredByOthers({x, y}) && x + scroll > 0 && x + scroll < 1024) spot = fw::Vec2{x, y};
    if (!spot) GTEST_SKIP() << "group " << c.group << " part " << c.part + 1 << " is covered everywhere";
    h.tap({spot->x + scroll, spot->y});
    EXPECT_EQ(whichLevel, static_cast<float>(c.level));
    EXPECT_EQ(LevelNo, c.level);
    EXPECT_EQ(hostCalls("ApplovinInterstitial").size(), c.opens ? 0u : 1u);
    EXPECT_EQ(effects("success_particle_1.mp3").size(), c.opens ? 1u : 0u);
}
INSTANTIATE_TEST_SUITE_P(Groups, LevelPictureTapTest,
                         ::testing::Values(PictureTapCase{3, 0, 3, false, true}, PictureTapCase{2, 0, 2, false, true},
                                           PictureTapCase{1, 0, 1, false, true}, PictureTapCase{6, 0, 5, false, false},
                                           PictureTapCase{8, 0, 6, false, false}, PictureTapCase{12, 0, 10, false, false},
                                           PictureTapCase{12, 0, 10, true, true}, PictureTapCase{4, 1, 4, true, true}),
                         [](const auto& info) { return ::testing::PrintToString(info.param); });

TEST_F(LevelScreenTest, TouchEndLogsTheMapPointAndSavesTheScroll) {
    startAt(-500);
    h.tap({100, 50});
    EXPECT_EQ(logs("Vec2(POSX*600,POSY*50)").size(), 1u);
    EXPECT_EQ(lvlPosX, -500.f);
}

TEST_F(LevelScreenTest, StartsWithLevelsFourToTenDarkAndOneToThreeOpen) {
    LevelScreen* map = startAt(0);
    for (int level = 1; level <= LevelScreen::kLevels; ++level)
        EXPECT_EQ(map->darkNumbers[level]->isVisible(), level >= 4) << "level " << level;
    for (int g = 1; g <= 3; ++g) EXPECT_TRUE(map->darkPictures[g].empty());
    for (int g = 4; g <= LevelScreen::kGroups; ++g) {
        ASSERT_EQ(map->darkPictures[g].size(), map->levelPictures[g].size());
        fw::Sprite* dark = map->darkPictures[g][0];
        fw::Sprite* colour = map->levelPictures[g][0];
        EXPECT_EQ(dark->getOpacity(), 150);
        EXPECT_EQ(dark->getColor(), fw::Color3B::black());
        EXPECT_EQ(dark->getTextureName(), colour->getTextureName());
        EXPECT_EQ(dark->getAnchorPoint(), colour->getAnchorPoint());
    }
    EXPECT_EQ(map->videoIcons[0]->getParent(), map->darkPictures[4][0]);
    EXPECT_EQ(map->videoIcons[8]->getParent(), map->darkPictures[12][0]);
    EXPECT_EQ(map->videoIcons[8]->getRotation(), -40.f);
}

TEST_F(LevelScreenTest, DarkBadgeAsksForAVideoAndTheRewardOpensTheLevel) {
    LevelScreen* map = startAt(0);
    fw::Vec2 badge = onScreen(map->levelNumbers[4]);
    h.tap(badge);
    EXPECT_FALSE(hostCalls("ApplovinInterstitial").empty());
    EXPECT_EQ(LevelNo, 4);
    EXPECT_TRUE(effects("success_particle_1.mp3").empty());
    h.wait(1);
    EXPECT_EQ(h.runningSceneName(), "LevelScreen");
    EXPECT_TRUE(map->darkNumbers[4]->isVisible());

    h.clearTrace();
    h.reward();
    h.step();
    auto settings = h.eventsWith("setting", "key", "AllowApplovin");
    ASSERT_EQ(settings.size(), 2u);  // the host's true, then the map's false
    EXPECT_EQ(settings[1].get("value"), "false");
    EXPECT_FALSE(h.eventsOf("flush").empty());
    EXPECT_FALSE(h.director().settings().getBoolForKey("AllowApplovin"));
    EXPECT_TRUE(isAdSeen[4]);
    EXPECT_FALSE(map->darkNumbers[4]->isVisible());
    for (fw::Sprite* dark : map->darkPictures[4]) {
        EXPECT_FALSE(dark->isVisible());
        EXPECT_EQ(dark->getNumberOfRunningActions(), 0);
    }
    // The coloured parts keep sliding.
    for (size_t k = 2; k < 6; ++k) EXPECT_EQ(map->levelPictures[4][k]->getNumberOfRunningActions(), 1);
    EXPECT_TRUE(map->darkNumbers[5]->isVisible());

    h.clearTrace();
    h.tap(badge);
    EXPECT_EQ(whichLevel, 4.f);
    EXPECT_FALSE(effects("success_particle_1.mp3").empty());
    EXPECT_TRUE(hostCalls("ApplovinInterstitial").empty());
    h.wait(0.6);
    EXPECT_EQ(h.runningSceneName(), "LoadingScreen");
}

TEST_F(LevelScreenTest, UnlockingLevelFiveLeavesLevelSixDark) {
    LevelScreen* map = startAt(-500);
    h.tap(onScreen(map->levelNumbers[5]));
    ASSERT_FALSE(hostCalls("ApplovinInterstitial").empty());
    h.reward();
    h.step();
    EXPECT_FALSE(map->darkNumbers[5]->isVisible());
    for (int g : {5, 6})
        for (fw::Sprite* dark : map->darkPictures[g]) EXPECT_FALSE(dark->isVisible()) << "group " << g;
    EXPECT_TRUE(map->darkNumbers[6]->isVisible());
    EXPECT_TRUE(map->darkPictures[7][0]->isVisible());
    for (fw::Sprite* dark : map->darkPictures[8]) EXPECT_TRUE(dark->isVisible());
    EXPECT_FALSE(isAdSeen[6]);
}

TEST_F(LevelScreenTest, LevelsUnlockedEarlierOpenAtOnce) {
    isAdSeen[7] = true;
    LevelScreen* map = startAt(0);
    EXPECT_FALSE(map->darkNumbers[7]->isVisible());
    EXPECT_FALSE(map->darkPictures[9][0]->isVisible());
    EXPECT_EQ(map->darkPictures[9][0]->getNumberOfRunningActions(), 0);
    EXPECT_TRUE(map->darkNumbers[8]->isVisible());
}

TEST_F(LevelScreenTest, StaleRewardFlagUnlocksTheLevelTheMapWasBuiltFrom) {
    h.director().settings().setBoolForKey("AllowApplovin", true);
    isLevelLoaded = true;
    whichLevel = 9;  // back from level 9 by the settings panel's Level button
    LevelScreen* map = start<LevelScreen>(LevelScreen::createScene());
    h.step();
    EXPECT_TRUE(isAdSeen[9]);
    EXPECT_FALSE(map->darkNumbers[9]->isVisible());
    EXPECT_FALSE(h.director().settings().getBoolForKey("AllowApplovin"));
}

TEST_F(LevelScreenTest, HomeTappedTwiceLeavesOnce) {
    LevelScreen* map = startAt(0);
    h.tap(centreOf(map->homeButton));
    h.tap(centreOf(map->homeButton));
    EXPECT_EQ(effects("button.mp3").size(), 1u);
    h.wait(1.5);
    EXPECT_EQ(scenes("LoadingScreen").size(), 1u);
    EXPECT_EQ(whichLevel, 0.f);
    // Home does not switch input off.
    EXPECT_TRUE(h.director().eventDispatcher().isEnabled());
}

TEST_F(LevelScreenTest, MoreAppsOpensTheStorePageAndIsBusyForASecond) {
    LevelScreen* map = startAt(0);
    h.tap(centreOf(map->moreAppsButton));
    h.tap(centreOf(map->moreAppsButton));
    EXPECT_EQ(h.eventsOf("url").size(), 1u);
    h.wait(1.1);
    h.tap(centreOf(map->moreAppsButton));
    EXPECT_EQ(h.eventsOf("url").size(), 2u);
}

TEST_F(LevelScreenTest, OpenedLevelSwitchesInputOffAndTheLoadingSceneStaysDeaf) {
    LevelScreen* map = startAt(0);
    h.tap(onScreen(map->levelNumbers[1]));
    EXPECT_EQ(whichLevel, 1.f);
    h.wait(0.5);
    auto input = h.eventsOf("input");
    ASSERT_FALSE(input.empty());
    EXPECT_EQ(input.back().get("enabled"), "false");
    EXPECT_EQ(h.runningSceneName(), "LoadingScreen");
    h.wait(1);
    h.back();
    EXPECT_TRUE(h.eventsOf("effectsStopAll").empty());
}

TEST_F(LevelScreenTest, BackKeyLeadsToTheTitleThroughLoading) {
    startAt(0);
    h.back();
    EXPECT_EQ(whichLevel, 0.f);
    EXPECT_EQ(h.eventsOf("effectsStopAll").size(), 1u);
    EXPECT_EQ(h.runningSceneName(), "LoadingScreen");
    EXPECT_TRUE(h.director().isInTransition());
    h.wait(6.5);
    EXPECT_EQ(h.runningSceneName(), "MainScreen");
}

}  // namespace
}  // namespace fwtest
