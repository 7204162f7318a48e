// Level 10 played through the real game by taps and typing alone: from launch over the
// title and the map (the dark badge opened by its video) to a written postcard, its
// celebration and its photo.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/input/TextInput.h"
#include "game/activities/gifts/InvitationView.h"
#include "tests/support/ActivityTest.h"
#include "tests/support/PlayToLevel.h"
#include "tests/support/ScenarioTest.h"
#include "tests/support/TapPoints.h"
#include "tests/support/TraceReading.h"

namespace {

// Indexed by kind from 1 to 4, matching the indices of cardPictures below; entry 0 is a filler.
const fw::Vec2 kKinds[] = {{}, {71, 574}, {70, 457}, {69, 341}, {71, 203}};
// The same point as kKinds[2]. What a tap there hits depends on whether a kind's thumbnails are
// open, so each pick closes them and waits before the next kind is tapped.
const fw::Vec2 kTopThumb{70, 457};
const fw::Vec2 kNext{65, 120};
const fw::Vec2 kSubClose{139, 643};
const fw::Vec2 kNameLine{750, 384};
const fw::Vec2 kNameField{483, 480};
const fw::Vec2 kMessageField{543, 268};
const fw::Vec2 kPopupClose{845, 623};

class Level10Test : public fwtest::ScenarioTest {};

TEST_F(Level10Test, APostcardFromTheMapToTheCelebrationAndThePhoto) {
    ASSERT_TRUE(fwtest::playIntoLevel(h, 10, "InvitationView"));
    // Index of the trace event where the scene entered; the sound checks start here and so leave
    // out the title and the map.
    const size_t entered = fwtest::enteredAt(h, "InvitationView");
    h.wait(1);

    // One picture of every kind; the border is the fourth, locked until its video.
    h.tap(kKinds[1]);
    h.wait(1.2);
    // Moves the thumbnails on, so that the top one is now the fourth border instead of the first.
    h.tap(kNext);
    h.wait(0.7);
    // This tap meets the lock and asks for the video. The reward stands for the finished video,
    // and the second tap on the same thumbnail puts the border on the card.
    h.tap(kTopThumb);
    h.wait(0.5);
    h.reward();
    h.wait(0.5);
    h.tap(kTopThumb);
    h.wait(0.7);
    h.tap(kSubClose);
    h.wait(1.2);
    // The other kinds need no paging or video: each takes its first thumbnail, which gives the
    // text_1, char_1 and clipart_1 checked below.
    for (int kind = 2; kind <= 4; ++kind) {
        h.tap(kKinds[kind]);
        h.wait(1.2);
        h.tap(kTopThumb);
        h.wait(0.7);
        h.tap(kSubClose);
        h.wait(1.2);
    }

    // The texts, typed in the pop-up.
    h.tap(kNameLine);
    h.wait(0.8);
    // Typing goes to the one shared text input, so a field has to be tapped before its text is
    // typed.
    h.tap(kNameField);
    fw::TextInput::instance().type("Léa");
    h.tap(kMessageField);
    fw::TextInput::instance().type("Joyeux Noël, Santa!");
    fw::TextInput::instance().enter();
    h.step();
    h.tap(kPopupClose);
    h.wait(1.5);
    EXPECT_TRUE(fwtest::celebrationShown(h));

    // The cast gives null if the scene holds no such view, and the assert then stops the test
    // before the members are read.
    auto* view = dynamic_cast<InvitationView*>(h.findByClass("InvitationView"));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->cardPictures[1]->getTextureName(), "border_4.png");
    EXPECT_EQ(view->cardPictures[2]->getTextureName(), "text_1.png");
    EXPECT_EQ(view->cardPictures[3]->getTextureName(), "char_1.png");
    EXPECT_EQ(view->cardPictures[4]->getTextureName(), "clipart_1.png");
    // Both texts hold accented letters, so the labels must keep characters longer than one byte
    // intact.
    EXPECT_EQ(view->nameLabel->getString(), "Léa");
    EXPECT_EQ(view->messageLabel->getString(), "Joyeux Noël, Santa!");

    const std::vector<std::string> sounds = fwtest::effectsFrom(h, entered);
    EXPECT_TRUE(fwtest::inOrder(sounds, {"1 Let us design a postcard and send it to Santa.mp3", "button.mp3",
                                       "success_particle_4.mp3", "popup_open.mp3", "popup_close.mp3",
                                       "success_particle_1.mp3"}));
    // One burst for each of the four kinds: the tap on the locked border adds none. The
    // celebration's own sound comes once.
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "success_particle_4.mp3"), 4);
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "success_particle_1.mp3"), 1);
    // Counted over the whole run, unlike the sounds, so the video that opened the badge on the map
    // is included: 1 + 1 = 2.
    EXPECT_EQ(h.eventsWith("host", "method", "ApplovinInterstitial").size(), 2u) << "the badge and border 4";

    h.tap(fwtest::panel::kCamera);
    h.wait(1);
    ASSERT_EQ(h.eventsOf("photo").size(), 1u);
    EXPECT_EQ(h.eventsWith("host", "method", "SaveImageAndroidJNI").size(), 1u);
    // The full road since launch, with a loading screen before each of the three scenes; the photo
    // adds no scene.
    EXPECT_EQ(fwtest::sceneNames(h), (std::vector<std::string>{"LoadingScreen", "MainScreen", "LoadingScreen",
                                                              "LevelScreen", "LoadingScreen", "InvitationView"}));
}

}  // namespace
