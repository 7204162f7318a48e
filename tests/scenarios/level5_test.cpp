// Level 5 played through the real game by touches alone: from launch over the title and the
// level map (the dark badge unlocked by its video) into the tree cut scene, over to the
// decorating without the loading scene, a decoration of every category (one after its
// video), a drag and two edits, the celebration, a photo and back to the map.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/run/GameRunner.h"
#include "backends/sdl/SdlImageCodec.h"
#include "engine/core/Director.h"
#include "engine/core/RenderTexture.h"
#include "engine/core/Scene.h"
#include "engine/debug/NodeDump.h"
#include "game/shell/GameApplication.h"
#include "game/shell/GameState.h"
#include "hosts/recording/RecordingHost.h"
#include "tests/support/Json.h"
#include "tests/support/PlayToLevel.h"
#include "tests/support/ScenarioTest.h"
#include "tests/support/TraceReading.h"

namespace {

const fw::Vec2 kSlotRows[4] = {{971, 631}, {970, 499}, {967, 366}, {970, 244}};
const fw::Vec2 kCategoryButtons[10] = {{},         {47, 646}, {52, 543}, {53, 441}, {55, 334},
                                       {54, 223}, {50, 651}, {56, 544}, {53, 441}, {55, 334}};
const fw::Vec2 kCategoryNext{49, 135};
const fw::Vec2 kBallSpot{410, 479};
const fw::Vec2 kEnlarge{664, 721}, kTurnRight{783, 722};
const fw::Vec2 kCamera{869, 640};     // the settings panel stands 100 further right here
const fw::Vec2 kLevelMap{340, 720};   // once the finished level has folded the menu out

class Level5Test : public fwtest::ScenarioTest {
protected:
    Level5Test() : ScenarioTest(fwtest::Pictures::Real) {}  // the photo is written as a real picture
    ~Level5Test() override { fw::RenderTexture::waitForSaves(); }

    void tapAndSettle(fw::Vec2 p) {
        h.tap(p);
        h.wait(0.9);
    }
    std::vector<std::string> sceneNames() const { return fwtest::sceneNames(h); }
    std::vector<std::string> effectsFrom(uint64_t frame) const { return fwtest::effectsFromFrame(h, frame); }
    uint64_t enteredAt(const std::string& scene) const { return h.eventsWith("scene", "name", scene).at(0).f; }
    std::vector<std::string> hostMethods() {
        std::vector<std::string> methods;
        for (const auto& c : static_cast<fw::RecordingHost&>(h.host()).calls()) methods.push_back(c.method);
        return methods;
    }
    // The running activity layer as the `dump` command writes it.
    fwtest::Json dumpActivity() {
        auto scene = fwtest::parseJson(fw::dumpNodeTree(h.director().getRunningScene()));
        EXPECT_TRUE(scene.has_value());
        for (const fwtest::Json& child : (*scene)["children"].items)
            if (child.has("class") && child["class"].text == "DecorView") return child;
        ADD_FAILURE() << "no DecorView in the dump";
        return {};
    }
};

TEST_F(Level5Test, TreeIsFetchedAndDecoratedFromTheLevelMapToTheCelebration) {
    fwtest::playToLevel(h, 5);
    ASSERT_EQ(h.runningSceneName(), "TreeFallView");
    EXPECT_EQ(whichLevel, 5.f);
    const uint64_t cutScene = enteredAt("TreeFallView");

    // The cut scene hands over by itself after five seconds.
    h.wait(5.5);
    ASSERT_EQ(h.runningSceneName(), "DecorView");
    const uint64_t decorating = enteredAt("DecorView");
    EXPECT_EQ(decorating, cutScene + 300);
    EXPECT_EQ(whichLevel, 5.2f);
    h.wait(1);

    // Balls: the first item, then the second after its video.
    tapAndSettle(kSlotRows[0]);
    tapAndSettle(kSlotRows[1]);
    const std::vector<std::string> asked = hostMethods();
    EXPECT_EQ(std::count(asked.begin(), asked.end(), "ApplovinInterstitial"), 2) << "level 5's badge, then ball 2";
    h.reward();
    h.step();
    tapAndSettle(kSlotRows[1]);
    // Both balls lie on the same spot; the touch takes the first one to the left.
    h.drag(kBallSpot, {300, 430}, 10);
    h.tap(kEnlarge);
    h.tap(kTurnRight);
    h.wait(0.5);
    // One of each other category; the lights and what follows on the second page.
    for (int c = 2; c <= 9; ++c) {
        if (c == 6) tapAndSettle(kCategoryNext);
        tapAndSettle(kCategoryButtons[c]);
        tapAndSettle(kSlotRows[0]);
    }
    h.wait(1);

    EXPECT_EQ(sceneNames(), fwtest::roadFromLaunch({"TreeFallView", "DecorView"}));
    // Sounds in order: the car, then the opening line, then each choice's click and burst.
    std::vector<std::string> sounds = effectsFrom(cutScene);
    ASSERT_GE(sounds.size(), 3u);
    EXPECT_EQ(sounds[0], "car.mp3");
    EXPECT_EQ(sounds[1], "Let us decorate the Christmas tree.mp3");
    EXPECT_EQ(h.eventsOf("effectsStopAll").at(0).f, decorating);
    std::vector<std::string> distinct;
    for (const std::string& s : effectsFrom(decorating))
        if (s != "button.mp3") distinct.push_back(s);
    std::vector<std::string> expected = {"Let us decorate the Christmas tree.mp3", "success_particle_4.mp3",
                                         "success_particle_4.mp3", "tool_select.mp3"};
    for (int c = 2; c <= 9; ++c) expected.push_back("success_particle_4.mp3");
    expected.push_back("success_particle_1.mp3");
    EXPECT_EQ(distinct, expected);

    // The end state: nine decorations (the lights are not one), the first one moved, larger
    // and turned; the lights on; the menu folded out with the level-map button pulsing.
    fwtest::Json scene = dumpActivity();
    std::vector<const fwtest::Json*> decorations;
    const fwtest::Json* lights = nullptr;
    const fwtest::Json* panel = nullptr;
    for (const fwtest::Json& node : scene["children"].items) {
        if (node["z"].number == 10) decorations.push_back(&node);
        if (node.has("texture") && node["texture"].text == "DV_AllDecorUse81.png") lights = &node;
        if (node.has("class") && node["class"].text == "setting_penal") panel = &node;
    }
    const std::vector<std::string> pictures = {"DV_AllDecorUse1.png",  "DV_AllDecorUse2.png",  "DV_AllDecorUse25.png",
                                               "DV_AllDecorUse34.png", "DV_AllDecorUse43.png", "DV_AllDecorUse70.png",
                                               "DV_AllDecorUse88.png", "DV_AllDecorUse102.png", "DV_AllDecorUse108.png"};
    ASSERT_EQ(decorations.size(), pictures.size());
    for (size_t i = 0; i < pictures.size(); ++i) {
        EXPECT_EQ((*decorations[i])["texture"].text, pictures[i]);
        EXPECT_EQ((*decorations[i])["tag"].number, static_cast<double>(i + 1));
    }
    EXPECT_EQ((*decorations[0])["x"].number, 300);
    EXPECT_EQ((*decorations[0])["y"].number, 430);
    EXPECT_NEAR((*decorations[0])["sx"].number, 1.1, 1e-6);
    EXPECT_EQ((*decorations[0])["rotation"].number, 1);
    EXPECT_EQ((*decorations[1])["x"].number, kBallSpot.x);
    ASSERT_NE(lights, nullptr);
    EXPECT_TRUE((*lights)["visible"].boolean);
    ASSERT_NE(panel, nullptr);
    bool homeOut = false, levelPulsing = false;
    for (const fwtest::Json& button : (*panel)["children"].items) {
        if (button["texture"].text == "Setting_2.png") homeOut = button["x"].number == 150;
        if (button["texture"].text == "Setting_3.png") levelPulsing = button["actions"].number > 0;
    }
    EXPECT_TRUE(homeOut);
    EXPECT_TRUE(levelPulsing);

    // A photo of the decorated tree, then back to the map by the pulsing button.
    tapAndSettle(kCamera);
    ASSERT_EQ(h.eventsOf("photo").size(), 1u);
    EXPECT_EQ(hostMethods().back(), "SaveImageAndroidJNI");
    h.tap(kLevelMap);
    h.wait(1);
    EXPECT_EQ(h.runningSceneName(), "LevelScreen");
}

}  // namespace
