// Level 9 played through the real game by taps alone: from launch over the title and the map
// (the dark badge opened by its video) into the socks, the celebration and the photo.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/activities/gifts/SocksView.h"
#include "tests/support/ActivityTest.h"
#include "tests/support/PlayToLevel.h"
#include "tests/support/ScenarioTest.h"
#include "tests/support/TapPoints.h"
#include "tests/support/TraceReading.h"

namespace {

// The loop below taps these three points once each, in this order, half a second apart.
const fw::Vec2 kSock1{300, 420};
const fw::Vec2 kSock2{760, 430};
const fw::Vec2 kBall{506, 547};

class Level9Test : public fwtest::ScenarioTest {};

TEST_F(Level9Test, SocksFromTheMapToTheCelebrationAndThePhoto) {
    ASSERT_TRUE(fwtest::playIntoLevel(h, 9, "SocksView"));
    // Level 9 takes the helper's video branch, so the badge is tapped twice: once to ask for the
    // video and once, after the reward, to enter. A count of 2 would mean the opened badge had
    // asked again.
    EXPECT_EQ(h.eventsWith("host", "method", "ApplovinInterstitial").size(), 1u) << "the badge asked for its video";
    // Sounds are collected from this entry frame on, which keeps those of the title, the map and
    // the loading scenes out of the exact list below.
    const size_t entered = fwtest::enteredAt(h, "SocksView");

    h.wait(1);
    for (fw::Vec2 p : {kSock1, kSock2, kBall}) {
        h.tap(p);
        h.wait(0.5);
    }
    h.wait(1);
    EXPECT_TRUE(fwtest::celebrationShown(h));
    // Both order and number count: the spoken prompt, one success_particle_4 for each of the three
    // taps, then a single success_particle_1.
    EXPECT_EQ(fwtest::effectsFrom(h, entered),
              (std::vector<std::string>{"Tap on the socks to change patterns.mp3", "success_particle_4.mp3",
                                        "success_particle_4.mp3", "success_particle_4.mp3",
                                        "success_particle_1.mp3"}));

    auto* view = dynamic_cast<SocksView*>(h.findByClass("SocksView"));
    // This must stop the test, since the lines below read through the pointer.
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->sock1Pattern->getTextureName(), "SV_Socks1Thumb1.png");
    EXPECT_EQ(view->sock1Base->getTextureName(), "SV_Socks1Thumb10.png");
    EXPECT_EQ(view->sock2Pattern->getTextureName(), "SV_Socks2Thumb1.png");
    EXPECT_EQ(view->ballSprite->getTextureName(), "SV_BallThumb1.png");

    h.wait(1.5);  // the panel takes presses again
    h.tap(fwtest::panel::kCamera);
    h.wait(1);
    auto photos = h.eventsOf("photo");
    ASSERT_EQ(photos.size(), 1u);
    EXPECT_EQ(photos[0].get("file"), "SantaPhoto.png");
    EXPECT_EQ(h.eventsWith("host", "method", "SaveImageAndroidJNI").size(), 1u);
    // The list still ends with SocksView after the photo, so neither the celebration nor the
    // camera may enter another scene.
    EXPECT_EQ(fwtest::sceneNames(h), (std::vector<std::string>{"LoadingScreen", "MainScreen", "LoadingScreen",
                                                              "LevelScreen", "LoadingScreen", "SocksView"}));
}

}  // namespace
