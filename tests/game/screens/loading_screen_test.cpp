// The loading scene: jingle, ads, dots, back key and where it routes.
#include <algorithm>
#include <cstdio>
#include <ostream>
#include <string>

#include "game/screens/LevelScreen.h"
#include "game/screens/LoadingScreen.h"
#include "game/screens/MainScreen.h"
#include "game/shell/ScreenTable.h"
#include "tests/game/screens/ScreenTestSupport.h"

namespace fwtest {
namespace {

using LoadingScreenTest = ScreenTest;

// The second scene is created in the same launch, after isGameLoaded has become true, so the scene
// count goes up to two while the jingle count must stay at one.
TEST_F(LoadingScreenTest, JinglePlaysOnlyOnTheFirstLoadingSceneOfALaunch) {
    start<LoadingScreen>(LoadingScreen::createScene());
    h.step();
    EXPECT_TRUE(isGameLoaded);
    ASSERT_EQ(effects("pebblon_loading.mp3").size(), 1u);
    EXPECT_EQ(effects("pebblon_loading.mp3")[0].get("loop"), "false");

    h.director().replaceScene(LoadingScreen::createScene());
    h.wait(1);
    EXPECT_EQ(scenes("LoadingScreen").size(), 2u);
    EXPECT_EQ(effects("pebblon_loading.mp3").size(), 1u);
}

struct AdCase {
    const char* name;
    // Written to whichLevel before the scene is built; it is a float, so codes such as 1.2 are
    // possible.
    float level;
    bool interstitial;  // shown on the way to the map; else only preloaded
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of AdCase.
// Without it a failing case would be reported as the raw bytes of the struct.
void PrintTo(const AdCase& c, std::ostream* os) { *os << c.name; }
class LoadingAdsTest : public ScreenTest, public ::testing::WithParamInterface<AdCase> {};

TEST_P(LoadingAdsTest, InterstitialOnTheWayToTheMapElsePreload) {
    whichLevel = GetParam().level;
    start<LoadingScreen>(LoadingScreen::createScene());
    h.wait(1);
    ASSERT_EQ(scenes("LoadingScreen").size(), 1u);
    // The frame in which the scene was recorded; both ad calls are timed against it.
    const uint64_t shown = scenes("LoadingScreen")[0].f;
    auto show = hostCalls("showInterstitial");
    auto cache = hostCalls("cache_Interstitial");
    if (GetParam().interstitial) {
        ASSERT_EQ(show.size(), 1u);
        // At 60 frames a second, 18 frames are 0.3 s after the scene appears.
        EXPECT_EQ(show[0].f, shown + 18);
        EXPECT_TRUE(cache.empty());
    } else {
        ASSERT_EQ(cache.size(), 1u);
        EXPECT_EQ(cache[0].f, shown);
        EXPECT_TRUE(show.empty());
    }
}
INSTANTIATE_TEST_SUITE_P(Codes, LoadingAdsTest,
                         ::testing::Values(AdCase{"Map", 13, true}, AdCase{"Title", 0, false},
                                           AdCase{"Level4", 4, false}, AdCase{"CookieCode", 1.2f, false},
                                           AdCase{"AlmostTheMap", 13.0001f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LoadingScreenTest, BackKeyOnlySilencesEffectsAndRoutingStillHappensAtSixSeconds) {
    start<LoadingScreen>(LoadingScreen::createScene());
    h.wait(1);
    h.back();
    EXPECT_EQ(h.eventsOf("effectsStopAll").size(), 1u);
    EXPECT_EQ(h.runningSceneName(), "LoadingScreen");
    EXPECT_TRUE(h.eventsOf("quit").empty());

    // One second has already passed, so this runs to 7 s. The title's frame 360 is 6 s at 60
    // frames a second, which shows that the back key neither cancelled nor delayed the routing.
    h.wait(6);
    auto title = scenes("MainScreen");
    ASSERT_EQ(title.size(), 1u);
    EXPECT_EQ(title[0].f, 360u);
    EXPECT_EQ(logs("whichLevel 0.000000").size(), 1u);
}

TEST_F(LoadingScreenTest, DotsAppearOnePerSecondAndVanishTogether) {
    whichLevel = 12;  // stays on the loading scene, so the second cycle can be watched too
    LoadingScreen* loading = start<LoadingScreen>(LoadingScreen::createScene());
    // Dots are counted by horizontal scale, not by a visibility flag, so a dot still growing or
    // shrinking counts as visible until its scale reaches zero.
    auto visibleDots = [&] {
        int n = 0;
        for (fw::Sprite* dot : loading->loadingDots) n += dot->getScaleX() > 0.f ? 1 : 0;
        return n;
    };
    EXPECT_EQ(visibleDots(), 0);
    struct Sample {
        double at;
        int visible;
    };
    // Sampled a few frames after each step of the 4.1 s cycle: the dots shrink in the 0.1 s
    // after it, and the second cycle repeats it.
    const Sample samples[] = {{0.9, 0}, {1.2, 1}, {2.2, 2}, {3.2, 3}, {4.25, 0}, {5.05, 0}, {5.25, 1}, {7.25, 3}, {8.35, 0}};
    double now = 0;
    for (const Sample& s : samples) {
        // Sample times count from the start while wait() takes a duration, so the difference is
        // passed: from 1.2 to 2.2 it waits 1 s. In the second cycle 5.25 lies 1.15 s after the
        // restart at 4.1, hence one dot, and 8.35 lies 0.15 s after the end at 8.2, hence none.
        h.wait(s.at - now);
        now = s.at;
        EXPECT_EQ(visibleDots(), s.visible) << "at " << s.at << " s";
    }
}

TEST_F(LoadingScreenTest, PicturesFollowTheLandscapeLayout) {
    LoadingScreen* loading = start<LoadingScreen>(LoadingScreen::createScene());
    EXPECT_EQ(loading->loadingBackground->getTextureName(), "loading_LandScape_background.png");
    EXPECT_EQ(loading->loadingBackground->getPosition(), fw::Vec2(512, 384));
    EXPECT_EQ(loading->loadingTitle->getLocalZOrder(), 2);
    EXPECT_EQ(loading->loadingText->getPosition(), fw::Vec2(436, 339));
    EXPECT_EQ(loading->loadingDots[2]->getPosition(), fw::Vec2(659, 326));
    // The title rises from below the screen and is still under way when the scene routes.
    EXPECT_EQ(loading->loadingTitle->getPosition(), fw::Vec2(512, -200));
    // Just short of the 6 s routing, so the loading scene and its sprites still exist. The title
    // is in mid-move here, which is why its height is checked against a range and not an exact
    // value.
    h.wait(5.9);
    fw::Vec2 late = loading->loadingTitle->getPosition();
    EXPECT_EQ(late.x, 512.f);
    EXPECT_GT(late.y, 1000.f);
    EXPECT_LT(late.y, 1300.f);
}

struct RouteCase {
    float code;
    const char* scene;
};
void PrintTo(const RouteCase& c, std::ostream* os) { *os << c.scene; }
class LoadingRoutingTest : public ScreenTest, public ::testing::WithParamInterface<RouteCase> {};

TEST_P(LoadingRoutingTest, RoutesByExactScreenCodeAfterSixSeconds) {
    whichLevel = GetParam().code;
    start<LoadingScreen>(LoadingScreen::createScene());
    // Stops one frame short of 6 s, so that the single step below is the frame that routes. This
    // catches a change that comes too early as well as one that comes too late.
    h.wait(6.0 - fw::GameRunner::kFrame);
    EXPECT_EQ(h.runningSceneName(), "LoadingScreen");
    h.step();
    EXPECT_EQ(h.runningSceneName(), GetParam().scene);
    // The change runs through a transition, during which the incoming scene already counts as the
    // running one.
    EXPECT_TRUE(h.director().isInTransition());
}
// Every level is reached from here.
const RouteCase kRouteCases[] = {
    {0, "MainScreen"},      {13, "LevelScreen"},    {1, "ShopView"},     {2, "HomeCleanView"},
    {3, "SnowmanView"},     {4, "GiftCollectView"}, {5, "TreeFallView"}, {6, "GiftView"},
    {7, "CrystalBallView"}, {8, "StoryView"},       {9, "SocksView"},    {10, "InvitationView"},
};
// Test names must be unique within a suite, so no two rows of the table may name the same scene.
INSTANTIATE_TEST_SUITE_P(Screens, LoadingRoutingTest, ::testing::ValuesIn(kRouteCases),
                         [](const auto& info) { return std::string(info.param.scene); });

// "Code1_2" for 1.2: test names take letters, digits and underscores only.
std::string codeName(const ::testing::TestParamInfo<float>& info) {
    char text[32];
    // %g keeps six significant digits and drops trailing zeros, so 1.2f, stored as roughly
    // 1.20000005, gives Code1.2 and 11.f gives Code11. A negative code would bring in a minus
    // sign, which the loop below does not replace.
    std::snprintf(text, sizeof text, "Code%g", static_cast<double>(info.param));
    std::string name = text;
    for (char& c : name)
        if (c == '.') c = '_';
    return name;
}

class LoadingStaysTest : public ScreenTest, public ::testing::WithParamInterface<float> {};

TEST_P(LoadingStaysTest, UnlistedScreenCodeKeepsTheLoadingScene) {
    whichLevel = GetParam();
    start<LoadingScreen>(LoadingScreen::createScene());
    // Three seconds beyond the routing time. The single scene event and the single log line show
    // that the code was looked at once and led nowhere.
    h.wait(9);
    EXPECT_EQ(h.runningSceneName(), "LoadingScreen");
    EXPECT_EQ(h.eventsOf("scene").size(), 1u);
    char line[64];
    std::snprintf(line, sizeof line, "whichLevel %f", static_cast<double>(GetParam()));
    EXPECT_EQ(logs(line).size(), 1u);
}
// 1.2, 5.2 and 0.5 would reach the screens of 1, 5 and 0 if the code were cut to a whole number;
// 11 and 12 are whole numbers without a row in kRouteCases.
INSTANTIATE_TEST_SUITE_P(Codes, LoadingStaysTest, ::testing::Values(1.2f, 5.2f, 11.f, 12.f, 0.5f), codeName);

// The next screen's pictures decode while the loading scene shows, but only once the scene
// it faded in over has gone with its own: never all three scenes' pictures at once.
TEST_F(LoadingScreenTest, TheNextScreensPicturesAreAskedForOnlyOnceTheLeavingSceneHasGone) {
    fw::TextureCache& cache = h.director().textureCache();
    cache.setDecodeAhead(true);
    auto listed = game::picturesShownFirst("GiftView");
    // listed[0] is read further down, so an empty list has to end the test here.
    ASSERT_FALSE(listed.empty());
    // A name belongs if it starts with either spelling of the loading prefix, as rfind from
    // position 0 matches at the start alone, or if it is listed for the next screen.
    auto belongsHere = [&](const std::string& name) {
        bool loadingOwn = name.rfind("Loading_", 0) == 0 || name.rfind("loading_", 0) == 0;
        return loadingOwn || std::find(listed.begin(), listed.end(), name) != listed.end();
    };
    auto nextAskedFor = [&] {
        auto names = cache.pictureNames();
        return std::find(names.begin(), names.end(), std::string(listed[0])) != names.end();
    };
    start<LevelScreen>(LevelScreen::createScene());
    h.step();
    // The map's own decodes done, as they are long before a player leaves it: a decode still
    // under way keeps its picture until it ends, however slow the machine.
    cache.waitForBackgroundJobs();
    auto mapPictures = cache.pictureNames();
    // The map must hold at least one picture outside the allowed set; otherwise the last loop
    // could pass without showing that the map's pictures were released.
    ASSERT_FALSE(std::all_of(mapPictures.begin(), mapPictures.end(), belongsHere))
        << "the map shows pictures of its own";
    ASSERT_FALSE(nextAskedFor());

    // Code 6 routes to GiftView, the screen whose list was taken above.
    whichLevel = 6;
    h.director().replaceSceneWithFade(LoadingScreen::createScene(), 0.5f);
    int steps = 0;
    // Stops at the first frame in which the next picture is in the cache. The limit of 120 frames
    // is 2 s, well before the routing at 6 s could ask for the same pictures.
    for (; steps < 120 && !nextAskedFor(); ++steps) h.step();
    ASSERT_TRUE(nextAskedFor()) << "decoded ahead while the loading scene shows";
    EXPECT_FALSE(h.director().isInTransition());
    EXPECT_EQ(h.runningSceneName(), "LoadingScreen");
    for (const std::string& name : cache.pictureNames()) EXPECT_TRUE(belongsHere(name)) << name << " still held";
}

TEST_F(LoadingScreenTest, NeverTurnsInputOnSoTheBackKeyStaysDeafWhenTheMapSwitchedItOff) {
    h.director().eventDispatcher().setEnabled(false);
    // Clears whatever switching input off has recorded, so the check for input events sees the
    // loading scene's own doing.
    h.clearTrace();
    start<LoadingScreen>(LoadingScreen::createScene());
    h.wait(1);
    h.back();
    h.tap({512, 384});
    EXPECT_FALSE(h.director().eventDispatcher().isEnabled());
    EXPECT_TRUE(h.eventsOf("input").empty());
    EXPECT_TRUE(h.eventsOf("effectsStopAll").empty());
}

}  // namespace
}  // namespace fwtest
