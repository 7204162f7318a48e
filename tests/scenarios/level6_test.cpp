// Level 6 played through the real game by taps alone: from launch over the title and the
// level map (the dark badge unlocked by its video) into the room, the small box, the large
// box, the present's celebration, a replay played through once more, and back to the map.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/run/GameRunner.h"
#include "tests/support/PlayToLevel.h"
#include "tests/support/ScenarioTest.h"
#include "tests/support/SceneDump.h"
#include "tests/support/TraceReading.h"

namespace {

const fw::Vec2 kSmallBox{154, 255};
const fw::Vec2 kBigBox{530, 169};
const fw::Vec2 kReplay{521, 313};

const std::vector<std::string> kOneVisit = {
    "santa-ho-ho-ho.mp3",
    "Tap on the gift.mp3",
    "button.mp3",  // the small box
    "gift_whoosh.mp3",
    "success_particle_4.mp3",
    "Tap on the gift to unwrap it.mp3",
    "button.mp3",  // the large box
    "gift_unwrap.mp3",
    "success_particle_4.mp3",
    "Press retry button to get more gifts.mp3",
    "success_particle_1.mp3",
};

using fwtest::sceneNames;

std::vector<std::string> effectsSince(const fw::GameRunner& h, uint64_t frame) { return fwtest::effectsFromFrame(h, frame); }

uint64_t lastEntryOf(const fw::GameRunner& h, const std::string& scene) {
    return h.eventsWith("scene", "name", scene).back().f;
}

// From the room's first frame: wait for the first line, open the gift, see it celebrated.
void unwrapTheGift(fw::GameRunner& h) {
    h.wait(4.5);
    h.tap(kSmallBox);
    h.wait(2);
    h.tap(kBigBox);
    h.wait(3.5);
}

using Level6Test = fwtest::HeadlessScenarioTest;

TEST_F(Level6Test, TheGiftIsUnwrappedFromTheLevelMapToTheCelebrationAndReplayedOnce) {
    ASSERT_TRUE(fwtest::playIntoLevel(h, 6, "GiftView"));

    unwrapTheGift(h);
    EXPECT_EQ(effectsSince(h, lastEntryOf(h, "GiftView")), kOneVisit);
    fwtest::Json dump = fwtest::dumpRunningScene(h);
    EXPECT_TRUE(fwtest::celebrationShown(dump));
    auto overlay = fwtest::nodesWithTexture(dump, "transparent.png");
    ASSERT_EQ(overlay.size(), 1u);
    EXPECT_TRUE((*overlay[0])["visible"].boolean);
    auto replay = fwtest::nodesWithTexture(dump, "GiftView_replay.png");
    ASSERT_EQ(replay.size(), 1u);
    EXPECT_TRUE((*replay[0])["visible"].boolean);

    // Replay: straight into a fresh room, no loading scene, then the same play once more.
    h.tap(kReplay);
    h.wait(1);
    const std::vector<std::string> replayed = fwtest::roadFromLaunch({"GiftView", "GiftView"});
    EXPECT_EQ(sceneNames(h), replayed);
    EXPECT_EQ(h.eventsWith("host", "method", "cache_Interstitial").size(), 2u);  // no new loading visit
    const uint64_t second = lastEntryOf(h, "GiftView");
    unwrapTheGift(h);
    EXPECT_EQ(effectsSince(h, second), kOneVisit);
    EXPECT_TRUE(fwtest::celebrationShown(fwtest::dumpRunningScene(h)));

    // The back key leaves through the loading scene to the map.
    h.back();
    h.wait(7.5);
    EXPECT_EQ(h.runningSceneName(), "LevelScreen");
}

TEST(Level6Replay, TheSameSeedAndTapsGiveTheSameTrace) {
    const auto unwrapAndReplay = [](fw::GameRunner& h) {
        unwrapTheGift(h);
        h.tap(kReplay);
        h.wait(1);
    };
    const std::vector<std::string> first = fwtest::traceOfPlay(6, unwrapAndReplay);
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first, fwtest::traceOfPlay(6, unwrapAndReplay));
}

}  // namespace
