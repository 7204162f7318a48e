// Level 2 played through the real game by touches alone: from launch over the title and the
// level map into the house-cleaning scene, all five stages, the celebration and back to the map.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/run/GameRunner.h"
#include "engine/nodes/Sprite.h"
#include "game/shell/GameApplication.h"
#include "game/shell/GameState.h"
#include "tests/support/PlayToLevel.h"
#include "tests/support/ScenarioTest.h"
#include "tests/support/TapPoints.h"
#include "tests/support/TraceReading.h"

namespace {

// Design points a player touches.

const fw::Vec2 kBroom{827, 315};
const fw::Vec2 kFloorCleaner{735, 228};
const fw::Vec2 kSnowRemover{310, 470};  // it stands on its bottom edge at (308, 449)
const fw::Vec2 kBasket{709, 172};
const fw::Vec2 kTrashCan{349, 205};

// Where each tool's working tip sits, seen from the finger.
const fw::Vec2 kBroomTip{0, -150};
const fw::Vec2 kFloorCleanerTip{0, -100};
const fw::Vec2 kSnowRemoverTip{30, 80};

const std::vector<fw::Vec2> kDust = {{280, 114}, {780, 269}, {418, 185}};
const std::vector<fw::Vec2> kDirt = {{405, 244}, {551, 103}};
const std::vector<fw::Vec2> kSnow = {{580, 545}, {870, 493}, {807, 314}, {729, 380}, {892, 697}, {484, 635}};
const std::vector<fw::Vec2> kLaundry = {{382, 400}, {698, 244}, {663, 421}, {855, 218}, {630, 262}, {885, 437},
                                        {420, 313}, {976, 423}, {922, 324}, {781, 522}, {167, 173}};
const std::vector<fw::Vec2> kTrash = {{202, 220}, {431, 110}, {56, 187}, {493, 211}, {928, 654}, {62, 122}};

const std::vector<std::string> kVoiceOvers = {
    "1 Remove the mess using broomstick.mp3",
    "2 Wipe the dust from the floor.mp3",
    "3 Remove the snow.mp3",
    "4 Collect the laundry and put them into the basket.mp3",
    "5 Put the trash into the trash can.mp3",
};

// A little more than the 125 strokes a spot needs, as a child would rub.
constexpr int kMovesPerSpot = 130;

class Level2Test : public fwtest::HeadlessScenarioTest {
protected:
    void playToLevelTwo() {
        fwtest::playToMap(h);
        ASSERT_EQ(h.runningSceneName(), "LevelScreen");
        fwtest::enterLevelFromMap(h, 2);
        EXPECT_EQ(whichLevel, 2.f);
        ASSERT_EQ(h.runningSceneName(), "HomeCleanView");
    }

    // One touch: take the tool, rub every spot with its tip, let go.
    void rubStage(fw::Vec2 tool, fw::Vec2 tip, const std::vector<fw::Vec2>& spots) {
        h.wait(2);
        h.down(tool);
        for (fw::Vec2 spot : spots)
            for (int i = 0; i < kMovesPerSpot; ++i) h.move(spot - tip + fw::Vec2{static_cast<float>(i % 3), 0});
        h.up(spots.back() - tip);
    }
    void carryAll(const std::vector<fw::Vec2>& items, fw::Vec2 container) {
        h.wait(2);
        for (fw::Vec2 item : items) h.drag(item, container, 4);
    }

    std::vector<std::string> effectFiles() const { return fwtest::effectFiles(h); }
    size_t count(const std::string& file) const { return fwtest::effectCount(h, file); }
    std::vector<std::string> sceneNames() const { return fwtest::sceneNames(h); }
    std::vector<fw::Node*> sprites(const char* pattern, int n) const {
        std::vector<fw::Node*> found;
        for (int i = 1; i <= n; ++i) {
            char name[64];
            std::snprintf(name, sizeof name, pattern, i);
            found.push_back(h.findByTexture(name));
        }
        return found;
    }
};

TEST_F(Level2Test, HouseIsCleanedStageByStageFromTheLevelMapToTheCelebration) {
    playToLevelTwo();
    rubStage(kBroom, kBroomTip, kDust);
    rubStage(kFloorCleaner, kFloorCleanerTip, kDirt);
    rubStage(kSnowRemover, kSnowRemoverTip, kSnow);
    carryAll(kLaundry, kBasket);
    carryAll(kTrash, kTrashCan);
    h.wait(2);

    // The voice-overs came in order, each once, after the opening line.
    std::vector<std::string> spoken;
    for (const std::string& f : effectFiles())
        if (f.rfind("Oops!", 0) == 0 || (f.size() > 2 && f[1] == ' ' && f[0] >= '1' && f[0] <= '5'))
            spoken.push_back(f);
    std::vector<std::string> expected = {"Oops! the house is a mess! Let us clean the room.mp3"};
    expected.insert(expected.end(), kVoiceOvers.begin(), kVoiceOvers.end());
    EXPECT_EQ(spoken, expected);

    for (const char* rub : {"broom_stick.mp3", "floor_cleaner.mp3", "window_towel_rub.mp3"}) {
        EXPECT_GE(count(rub), 2u) << rub;
    }
    EXPECT_EQ(count("cloth_put.mp3"), kLaundry.size());
    EXPECT_EQ(count("woosh-03.mp3"), kTrash.size());
    // The map's own burst for the badge came before; the scene celebrates once.
    const uint64_t entered = h.eventsWith("scene", "name", "HomeCleanView").at(0).f;
    size_t sparkles = 0;
    for (const auto& e : h.eventsWith("effect", "file", "success_particle_1.mp3")) sparkles += e.f >= entered;
    EXPECT_EQ(sparkles, 1u);

    // Everything is clean and put away; the menu is out and the level-map button pulses.
    for (fw::Node* spot : sprites("HomeClean_FloorDust%d.png", 3)) EXPECT_EQ(spot->getOpacity(), 0);
    for (fw::Node* spot : sprites("HomeClean_FloorDirt%d.png", 2)) EXPECT_EQ(spot->getOpacity(), 0);
    for (fw::Node* spot : sprites("HomeClean_SnowDust%d.png", 6)) EXPECT_EQ(spot->getOpacity(), 0);
    for (fw::Node* item : sprites("HomeClean_LaundryObj%d.png", 11)) EXPECT_FLOAT_EQ(item->getScaleX(), 0.f);
    for (fw::Node* item : sprites("HomeClean_TrashObj%d.png", 6)) EXPECT_FLOAT_EQ(item->getScaleX(), 0.f);
    for (const char* tool : {"HomeCleanView_DustRemover.png", "HomeCleanView_FloorCleaner.png",
                             "HomeCleanView_SnowRemover.png"})
        EXPECT_EQ(h.findByTexture(tool)->getPosition(), fw::kParkingPoint) << tool;
    EXPECT_EQ(h.findByTexture("HomeCleanView_Trash2.png")->getOpacity(), 0);
    EXPECT_EQ(h.findByTexture("Setting_2.png")->getPosition(), (fw::Vec2{150, 720}));
    EXPECT_GT(h.findByTexture("Setting_3.png")->getNumberOfRunningActions(), 0);
    EXPECT_EQ(h.runningSceneName(), "HomeCleanView");

    // The pulsing button leads straight back to the map.
    h.tap(fwtest::panel::kLevelMap);
    h.wait(0.5);
    EXPECT_EQ(h.runningSceneName(), "LevelScreen");
    EXPECT_EQ(sceneNames(), fwtest::roadFromLaunch({"HomeCleanView", "LevelScreen"}));
}

// The times a scripted play sees in the trace, with the real pictures deciding every hit: the
// opening lines, every spot gone on its 125th move with its burst in the next frame, each
// rubbing sound cut 0.5 s after it started, and each stage's voice-over 1.3 s (the trash's
// 1.6 s) after the move or drop that ended the stage before.
TEST_F(Level2Test, TheTraceKeepsTheCleaningTimesToTheFrame) {
    playToLevelTwo();
    const uint64_t room = h.eventsWith("scene", "name", "HomeCleanView").at(0).f;
    std::vector<uint64_t> spotsGone, stagesEnded;
    auto rubAndTime = [&](fw::Vec2 tool, fw::Vec2 tip, const std::vector<fw::Vec2>& spots) {
        h.wait(2);
        h.down(tool);
        for (fw::Vec2 spot : spots) {
            spotsGone.push_back(h.director().frame() + 125);
            for (int i = 0; i < kMovesPerSpot; ++i) h.move(spot - tip + fw::Vec2{static_cast<float>(i % 3), 0});
        }
        stagesEnded.push_back(spotsGone.back());
        h.up(spots.back() - tip);
    };
    rubAndTime(kBroom, kBroomTip, kDust);
    rubAndTime(kFloorCleaner, kFloorCleanerTip, kDirt);
    rubAndTime(kSnowRemover, kSnowRemoverTip, kSnow);
    carryAll(kLaundry, kBasket);
    stagesEnded.push_back(h.eventsWith("effect", "file", "cloth_put.mp3").back().f);
    carryAll(kTrash, kTrashCan);
    h.wait(2);

    auto framesOf = [&](const std::string& file) {
        std::vector<uint64_t> frames;
        for (const auto& e : h.eventsWith("effect", "file", file)) frames.push_back(e.f);
        return frames;
    };
    EXPECT_EQ(framesOf("Oops! the house is a mess! Let us clean the room.mp3"), std::vector<uint64_t>{room + 30});
    EXPECT_EQ(framesOf(kVoiceOvers[0]), std::vector<uint64_t>{room + 270});
    const uint64_t hintFrames[] = {78, 78, 78, 96};
    for (size_t stage = 0; stage < 4; ++stage)
        EXPECT_EQ(framesOf(kVoiceOvers[stage + 1]), std::vector<uint64_t>{stagesEnded[stage] + hintFrames[stage]})
            << "voice-over " << stage + 2;

    std::vector<uint64_t> bursts;
    for (uint64_t f : framesOf("success_particle_4.mp3"))
        if (f < stagesEnded[2] + 30) bursts.push_back(f - 1);
    EXPECT_EQ(bursts, spotsGone);

    std::vector<std::string> rubs;
    for (const auto& e : h.eventsOf("effect"))
        if (e.get("file") == "broom_stick.mp3" || e.get("file") == "floor_cleaner.mp3" ||
            e.get("file") == "window_towel_rub.mp3")
            rubs.push_back(e.get("id"));
    ASSERT_FALSE(rubs.empty());
    for (const std::string& id : rubs) {
        auto play = h.eventsWith("effect", "id", id);
        auto stop = h.eventsWith("effectStop", "id", id);
        ASSERT_EQ(stop.size(), 1u) << id;
        EXPECT_EQ(stop[0].f, play.at(0).f + 30) << id;
    }
}

TEST_F(Level2Test, BackKeyInTheMiddleOfCleaningLeadsToTheMap) {
    playToLevelTwo();
    rubStage(kBroom, kBroomTip, kDust);
    h.wait(1);
    h.back();
    EXPECT_EQ(whichLevel, 13.f);
    h.wait(7);
    EXPECT_EQ(h.runningSceneName(), "LevelScreen");
    // Nothing of the left scene speaks on the map.
    EXPECT_EQ(count(kVoiceOvers[1]), 0u);
}

}  // namespace
