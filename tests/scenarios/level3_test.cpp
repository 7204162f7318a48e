// Level 3 played through the real game by touches alone: from launch over the title and the
// level map into the snowman scene, one item of every category (one of them after its video),
// the object dragged across the snow, the celebration, and back to the map; then a second
// visit that finds every item locked again.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/run/GameRunner.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/debug/NodeDump.h"
#include "game/shell/GameApplication.h"
#include "game/shell/GameState.h"
#include "tests/support/Json.h"
#include "tests/support/PlayToLevel.h"
#include "tests/support/ScenarioTest.h"
#include "tests/support/TapPoints.h"
#include "tests/support/TraceReading.h"

namespace {

// Category buttons (rows of three pages), slots (rows), page buttons.
const fw::Vec2 kCategoryRow[] = {{60, 559}, {60, 437}, {60, 315}, {60, 196}};
const fw::Vec2 kSlotRow[] = {{966, 563}, {966, 442}, {966, 320}, {966, 196}};
const fw::Vec2 kCategoriesForward{58, 115};
const fw::Vec2 kSlotsForward{970, 116};

constexpr const char* kClick = "button.mp3";
constexpr const char* kSparkle = "success_particle_1.mp3";
constexpr const char* kBurst = "success_particle_4.mp3";

struct Step {
    const char* what;
    fw::Vec2 at;
    std::vector<const char*> sounds;  // what the touch plays
    bool videoFollows = false;        // the host reports the video watched
};

// The same touches as tools/scripts/level3.script.
const std::vector<Step>& dressingSteps() {
    static const std::vector<Step> steps = {
        {"background 3", kSlotRow[2], {kClick, kSparkle}},
        {"objects", kCategoryRow[1], {kClick}},
        {"object 1", kSlotRow[0], {kClick, kBurst}},
        {"eyes", kCategoryRow[2], {kClick}},
        {"eyes 4, locked", kSlotRow[3], {kClick}, true},
        {"eyes 4", kSlotRow[3], {kClick, kBurst}},
        {"noses", kCategoryRow[3], {kClick}},
        {"nose page 1", kSlotsForward, {kClick}},
        {"nose 5", kSlotRow[0], {kClick, kBurst}},
        {"categories 5-8", kCategoriesForward, {kClick}},
        {"mouths", kCategoryRow[0], {kClick}},
        {"mouth 3", kSlotRow[2], {kClick, kBurst}},
        {"scarves", kCategoryRow[1], {kClick}},
        {"scarf 1", kSlotRow[0], {kClick, kBurst}},
        {"hands", kCategoryRow[2], {kClick}},
        {"hands 3", kSlotRow[2], {kClick, kBurst}},
        {"cloths", kCategoryRow[3], {kClick}},
        {"cloth 1", kSlotRow[0], {kClick, kBurst}},
        {"category 9", kCategoriesForward, {kClick}},
        {"hats", kCategoryRow[0], {kClick}},
        {"hat 3", kSlotRow[2], {kClick, kBurst}},
    };
    return steps;
}

// Every sprite of a node dump, by its picture.
struct DumpedSprite {
    std::string texture;
    bool visible;
    double x, y;
};
void collect(const fwtest::Json& node, std::vector<DumpedSprite>& out) {
    if (node.has("texture"))
        out.push_back({node["texture"].text, node["visible"].boolean, node["x"].number, node["y"].number});
    if (node.has("children"))
        for (const fwtest::Json& child : node["children"].items) collect(child, out);
}

class Level3Test : public fwtest::HeadlessScenarioTest {
protected:
    void enterSnowman() {
        fwtest::playToLevel(h, 3);
        ASSERT_EQ(h.runningSceneName(), "SnowmanView");
        h.wait(1);
    }
    void play(const Step& step) {
        h.clearTrace();
        h.tap(step.at);
        std::vector<std::string> heard;
        for (const auto& e : h.eventsOf("effect")) heard.push_back(e.get("file"));
        EXPECT_EQ(heard, std::vector<std::string>(step.sounds.begin(), step.sounds.end())) << step.what;
        if (step.videoFollows) {
            EXPECT_EQ(h.eventsWith("host", "method", "ApplovinInterstitial").size(), 1u) << step.what;
            h.wait(0.5);
            h.reward();
        }
        h.wait(1);
    }
    std::vector<DumpedSprite> dumpedSprites() {
        auto dump = fwtest::parseJson(fw::dumpNodeTree(h.director().getRunningScene()));
        std::vector<DumpedSprite> sprites;
        if (dump) collect(*dump, sprites);
        return sprites;
    }
    bool wears(const std::string& texture, bool visible = true) {
        for (const DumpedSprite& s : dumpedSprites())
            if (s.texture == texture && s.visible == visible) return true;
        return false;
    }
    std::vector<std::string> sceneNames() const { return fwtest::sceneNames(h); }
};

TEST_F(Level3Test, SnowmanIsDressedInEveryCategoryFromTheLevelMapToTheCelebration) {
    enterSnowman();
    EXPECT_EQ(sceneNames(), fwtest::roadFromLaunch({"SnowmanView"}));
    const auto& steps = dressingSteps();
    for (size_t i = 0; i < steps.size(); ++i) {
        play(steps[i]);
        if (std::string(steps[i].what) == "object 1") {
            // The object stands beside the snowman and goes where the finger takes it.
            EXPECT_TRUE(wears("SnowmanView_ObjectUse1.png"));
            h.drag({286, 271}, {380, 190}, 20);
            h.wait(0.5);
        }
    }
    // The last category's first item: the menu folds out at once, the sparkle 0.5 s later.
    EXPECT_FALSE(h.eventsWith("effect", "file", kSparkle).empty());
    EXPECT_EQ(h.findByTexture("Setting_2.png")->getPosition(), (fw::Vec2{150, 720}));
    EXPECT_GT(h.findByTexture("Setting_3.png")->getNumberOfRunningActions(), 0);
    h.clearTrace();
    h.wait(2);
    EXPECT_TRUE(h.eventsOf("effect").empty()) << "the scene celebrated twice";

    // The end state, read from the scene's dump.
    for (const char* worn : {"SnowmanView_Bg3.png", "SnowmanView_EyeUse4.png", "SnowmanView_NoseUse5.png",
                             "SnowmanView_MouthUse3.png", "SnowmanView_ScarfUse1.png", "SnowmanView_HandUse3.png",
                             "SnowmanView_ClothUse1.png", "SnowmanView_HatUse3.png"})
        EXPECT_TRUE(wears(worn)) << worn;
    bool objectMoved = false;
    for (const DumpedSprite& s : dumpedSprites())
        objectMoved |= s.texture == "SnowmanView_ObjectUse1.png" && s.visible && s.x == 380 && s.y == 190;
    EXPECT_TRUE(objectMoved);
    EXPECT_EQ(h.runningSceneName(), "SnowmanView");

    // The pulsing button leads straight back to the map.
    h.tap(fwtest::panel::kLevelMap);
    h.wait(0.5);
    EXPECT_EQ(h.runningSceneName(), "LevelScreen");
    EXPECT_EQ(sceneNames(), std::vector<std::string>{"LevelScreen"});
}

TEST_F(Level3Test, ASecondVisitFindsTheUnlockedItemLockedAgain) {
    enterSnowman();
    for (size_t i = 0; i < 6; ++i) play(dressingSteps()[i]);  // up to eyes 4, unlocked and worn
    EXPECT_TRUE(wears("SnowmanView_EyeUse4.png"));
    h.back();
    h.wait(7);
    ASSERT_EQ(h.runningSceneName(), "LevelScreen");
    h.wait(1);
    fwtest::enterLevelFromMap(h, 3);
    ASSERT_EQ(h.runningSceneName(), "SnowmanView");
    h.wait(1);
    play({"eyes", kCategoryRow[2], {kClick}});
    play({"eyes 4, locked again", kSlotRow[3], {kClick}, true});
    EXPECT_TRUE(wears("SnowmanView_EyeUse2.png")) << "the new visit starts dressed as the first did";
}

}  // namespace
