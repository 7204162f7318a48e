// The settings panel on top of every activity: layout, the start-up lock, the fold-out
// menu, the camera and the buttons that leave the activity.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "game/shell/GameState.h"
#include "game/shell/HostActivity.h"
#include "game/shell/SettingsPanel.h"
#include "tests/game/shell/ShellTest.h"
#include "tests/support/TapPoints.h"

namespace fwtest {
namespace {

// Builds a probe activity with its settings panel and presses the panel's buttons at fixed points,
// then reads the outcome from the sprites, the trace and the recorded host calls. An accepted
// press plays button.mp3, so counting that sound tells a heard press from an ignored one. The
// panel is locked for 1.5 s after it is built and again for a while after a press, so the tests
// call unlock() or wait before they press. Effects are checked to the frame, at sixty frames a
// second, because input, scheduler and actions take their turns within a frame.
class SettingsPanelTest : public ShellTest {
protected:
    void SetUp() override { startPanel(); }
    // A level-2 activity with its panel.
    void startPanel() {
        // Set before the activity starts. 2 is the level that goes with HomeCleanView, the name
        // the probe runs under, and the camera takes no photo when the two do not match.
        whichLevel = 2;
        ASSERT_NE(startProbe(), nullptr);
        panel = probe()->settingsPanel;
        ASSERT_NE(panel, nullptr);
    }
    // Past the 1.5 s start-up lock, with a clean trace.
    void unlock() {
        // 1.6 s is 96 frames, a few more than the 90 of the lock. The trace is cleared only
        // afterwards, so the start-up music and scene events do not count in the tests.
        h.wait(1.6);
        ASSERT_FALSE(panel->inputLocked);
        h.clearTrace();
    }
    int buttonSounds() const {
        int n = 0;
        for (const auto& f : effects()) n += f == "button.mp3";
        return n;
    }
    // The order is part of the contract: the toggle test pairs these by index with the x positions
    // 150, 240 and 330 of the open menu.
    std::vector<fw::Sprite*> foldOut() const { return {panel->homeButton, panel->levelButton, panel->moreAppsButton}; }
    SettingsPanel* panel = nullptr;
};

TEST_F(SettingsPanelTest, RestartsTheMusicAndLaysTheButtonsOut) {
    std::vector<fw::TraceEvent> music;
    // rfind with start 0 can match only at the beginning, so this is a prefix test. It keeps
    // musicStop, musicVolume and music in the order in which they happened.
    for (const auto& e : h.events())
        if (e.ev.rfind("music", 0) == 0) music.push_back(e);
    ASSERT_EQ(music.size(), 3u);
    EXPECT_EQ(music[0].ev, "musicStop");
    EXPECT_EQ(music[1].ev, "musicVolume");
    EXPECT_FLOAT_EQ(std::stof(music[1].get("volume")), 0.3f);
    EXPECT_EQ(music[2].ev, "music");
    EXPECT_EQ(music[2].get("file"), "bg_music.mp3");
    EXPECT_EQ(music[2].get("loop"), "true");

    struct Button {
        fw::Sprite* sprite;
        const char* texture;
        fw::Vec2 position;
        // The three fold-out buttons share the toggle's position while the menu is closed, so the
        // toggle needs the highest order of the four to cover them.
        int z;
        // -1 means that the tag is not checked.
        int tag;
    };
    const Button buttons[] = {
        {panel->toggleButton, "Setting_1.png", panel::kToggle, 4, 10},
        {panel->homeButton, "Setting_2.png", panel::kToggle, 3, 100},
        {panel->levelButton, "Setting_3.png", panel::kToggle, 2, 100},
        {panel->moreAppsButton, "Setting_4.png", panel::kToggle, 1, 100},
        {panel->cameraButton, "Setting_Camera.png", panel::kCamera, 100, -1},
    };
    for (const Button& b : buttons) {
        SCOPED_TRACE(b.texture);
        ASSERT_NE(b.sprite, nullptr);
        EXPECT_EQ(b.sprite->getTextureName(), b.texture);
        EXPECT_EQ(b.sprite->getPosition(), b.position);
        EXPECT_EQ(b.sprite->getLocalZOrder(), b.z);
        if (b.tag >= 0) {
            EXPECT_EQ(b.sprite->getTag(), b.tag);
        }
        EXPECT_EQ(b.sprite->getParent(), panel);
    }
    EXPECT_FALSE(panel->panelOpen);
    EXPECT_TRUE(panel->inputLocked);
}

TEST_F(SettingsPanelTest, IgnoresPressesForTheFirstSecondAndAHalf) {
    // Stops short of 1.5 s to leave room for the frames the two taps take themselves. The 0.3 s
    // further down then carries the panel past the end of the lock.
    h.wait(1.3);
    h.tap(panel::kToggle);
    h.tap(panel::kCamera);
    EXPECT_EQ(buttonSounds(), 0);
    EXPECT_FALSE(panel->panelOpen);
    EXPECT_EQ(probe()->captures, 0);
    h.wait(0.3);
    h.tap(panel::kToggle);
    EXPECT_EQ(buttonSounds(), 1);
    EXPECT_TRUE(panel->panelOpen);
}

TEST_F(SettingsPanelTest, StartLockStillHoldsInTheFrameItEndsAndNotAfter) {
    // Built at time 0, so the lock's end is due in frame 90; input comes before the
    // scheduler in a frame, so a press in frame 90 still finds the panel locked.
    ASSERT_EQ(director().frame(), 1u);
    // Frame 1 is already done, so 88 more end with frame 89, and down() runs frame 90 itself. The
    // press comes first in that frame and is ignored, then the scheduler lifts the lock, so the
    // second press is heard one frame later.
    h.step(88);
    h.down(panel::kToggle);
    EXPECT_EQ(director().frame(), 90u);
    EXPECT_FALSE(panel->panelOpen);
    EXPECT_EQ(buttonSounds(), 0);
    EXPECT_FALSE(panel->inputLocked);
    h.down(panel::kToggle);
    EXPECT_TRUE(panel->panelOpen);
    EXPECT_EQ(buttonSounds(), 1);
}

TEST_F(SettingsPanelTest, EveryPressShrinksToNinetyFivePercentAndBackInSixTenths) {
    struct Case {
        const char* name;
        fw::Vec2 point;
        // A pointer to member, not a sprite, because startPanel() builds a new panel for each case
        // and the button has to be looked up in that one.
        fw::Sprite* SettingsPanel::*button;
        int framesLeft;  // frames until the scene is left; 0: it stays
    };
    const Case cases[] = {
        {"toggle", panel::kToggle, &SettingsPanel::toggleButton, 0},
        {"camera", panel::kCamera, &SettingsPanel::cameraButton, 0},
        {"more apps", panel::kMoreApps, &SettingsPanel::moreAppsButton, 0},
        {"home", panel::kHome, &SettingsPanel::homeButton, 12},
        {"level map", panel::kLevelMap, &SettingsPanel::levelButton, 24},
    };
    ProbeActivity::config.countCapturesOnly = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game::resetGameState();
        ASSERT_NO_FATAL_FAILURE(startPanel());
        // Home, level map and more apps can be pressed only when the menu is unfolded; closed,
        // they lie under the toggle.
        panel->openPanel();
        unlock();
        fw::Sprite* button = panel->*c.button;
        h.down(c.point);
        ASSERT_EQ(buttonSounds(), 1);
        // Started in the frame of the press, the shrink's 18 frames are the next ones.
        h.step();
        EXPECT_NEAR(button->getScaleX(), 1.f - 0.05f / 18.f, 1e-5f);
        EXPECT_NEAR(button->getScaleY(), 1.f - 0.05f / 18.f, 1e-5f);
        if (c.framesLeft) {
            // One frame has been stepped since the press, so this stops one frame before the scene
            // is left: 1 + 10 = 11 of 12 for home, 1 + 22 = 23 of 24 for the level map.
            h.step(c.framesLeft - 2);
            const float n = float(c.framesLeft - 1);  // frames of the feedback run so far
            // Up to frame 18 the button shrinks, after that it grows back. Home at n = 11 is at 1
            // - 0.05 * 11 / 18, about 0.969; the level map at n = 23 is 5 frames into growing, at
            // 0.95 + 0.05 * 5 / 18, about 0.964.
            EXPECT_NEAR(button->getScaleX(), n <= 18 ? 1.f - 0.05f * n / 18.f : 0.95f + 0.05f * (n - 18) / 18.f, 1e-5f);
            EXPECT_EQ(h.runningSceneName(), "HomeCleanView");
            h.step();
            EXPECT_NE(h.runningSceneName(), "HomeCleanView");
            continue;
        }
        // With the frame already stepped this makes the 18 of the shrink. The 18 that follow grow
        // the button back, 36 frames or 0.6 s in all, and leave no action running on it.
        h.step(17);
        EXPECT_FLOAT_EQ(button->getScaleX(), 0.95f);
        EXPECT_FLOAT_EQ(button->getScaleY(), 0.95f);
        h.step(18);
        EXPECT_FLOAT_EQ(button->getScaleX(), 1.f);
        EXPECT_EQ(button->getNumberOfRunningActions(), 0);
    }
}

TEST_F(SettingsPanelTest, LevelButtonPulsesForeverInStepsOfThreeTenths) {
    panel->pulseLevelButton();
    // One value for each 18 frames, the ends of two full pulses. The action still running after
    // them shows that the pulse repeats.
    const float expected[] = {0.95f, 1.f, 0.95f, 1.f};
    for (float scale : expected) {
        h.step(18);
        EXPECT_FLOAT_EQ(panel->levelButton->getScaleX(), scale);
        EXPECT_FLOAT_EQ(panel->levelButton->getScaleY(), scale);
    }
    EXPECT_EQ(panel->levelButton->getNumberOfRunningActions(), 1);
}

TEST_F(SettingsPanelTest, HomeUnderTheClosedToggleCannotBePressed) {
    unlock();
    // kHome is where the button lies when the menu is open. The wait below is far longer than the
    // 12 frames home needs to leave, so a press that was wrongly taken would show as a scene
    // change.
    h.tap(panel::kHome);
    h.wait(1.0);
    EXPECT_TRUE(effects().empty());
    EXPECT_EQ(h.runningSceneName(), "HomeCleanView");
    EXPECT_TRUE(h.eventsOf("scene").empty());
}

TEST_F(SettingsPanelTest, ToggleFoldsTheMenuOutAndBackWithTheTags) {
    unlock();
    h.down(panel::kToggle);
    EXPECT_TRUE(panel->panelOpen);
    EXPECT_TRUE(panel->inputLocked);
    // Tag 100 goes with a folded button and 10 with an unfolded one. The press sets panelOpen and
    // the lock at once, while the tags follow a frame later.
    EXPECT_EQ(panel->homeButton->getTag(), 100) << "the menu opens in the next frame";
    h.up(panel::kToggle);
    for (fw::Sprite* b : foldOut()) EXPECT_EQ(b->getTag(), 10);
    h.wait(0.6);
    const float openX[] = {150, 240, 330};
    for (int i = 0; i < 3; ++i) EXPECT_EQ(foldOut()[i]->getPosition(), fw::Vec2(openX[i], 720));
    EXPECT_FLOAT_EQ(panel->toggleButton->getRotation(), 720.f);
    EXPECT_FLOAT_EQ(panel->toggleButton->getScaleX(), 1.f);

    h.tap(panel::kToggle);  // still inside the 0.8 s lock
    EXPECT_EQ(buttonSounds(), 1);
    EXPECT_TRUE(panel->panelOpen);

    // Together with the 0.6 s above this is more than 0.8 s after the opening press, so the lock
    // is over and the toggle is heard again.
    h.wait(0.3);
    h.tap(panel::kToggle);
    h.wait(0.6);
    EXPECT_EQ(buttonSounds(), 2);
    EXPECT_FALSE(panel->panelOpen);
    for (fw::Sprite* b : foldOut()) {
        EXPECT_EQ(b->getPosition(), panel::kToggle);
        EXPECT_EQ(b->getTag(), 100);
    }
    EXPECT_FLOAT_EQ(panel->toggleButton->getRotation(), -720.f);
}

TEST_F(SettingsPanelTest, CameraPhotographsTheActivityWithoutThePanelOpenOrClosed) {
    unlock();
    for (bool open : {false, true}) {
        SCOPED_TRACE(open ? "menu open" : "menu closed");
        if (open) {
            h.tap(panel::kToggle);
            // Outlasts the lock set by the toggle; inside it the camera press would be ignored and
            // no photo made.
            h.wait(1.0);
        }
        h.clearTrace();
        size_t callsBefore = hostCalls().size();
        h.down(panel::kCamera);
        EXPECT_TRUE(panel->isVisible()) << "the panel shows again in the same frame";
        EXPECT_TRUE(panel->inputLocked);
        h.up(panel::kCamera);
        h.step(2);
        auto photos = h.eventsOf("photo");
        ASSERT_EQ(photos.size(), 1u);
        EXPECT_EQ(photos[0].get("file"), "SantaPhoto.png");
        EXPECT_EQ(photos[0].get("w"), "1024");
        EXPECT_EQ(photos[0].get("h"), "768");
        auto calls = hostCalls();
        ASSERT_EQ(calls.size(), callsBefore + 1);
        EXPECT_EQ(calls.back(), "SaveImageAndroidJNI (Z)V true");
        // Image rows run from the top: design y 720 is row 48.
        const fw::Image photo = codec.lastPicture();
        ASSERT_EQ(photo.width, 1024);
        // Alpha 0 means that nothing was drawn at this pixel. Row 48 crosses the panel's buttons,
        // x 969 at the camera and x 60 at the toggle, while row 568 is design y 200, where the
        // probe itself draws.
        EXPECT_EQ(photo.pixel(969, 48)[3], 0) << "the camera button is in the photo";
        EXPECT_EQ(photo.pixel(60, 48)[3], 0) << "the menu is in the photo";
        EXPECT_EQ(photo.pixel(200, 568)[3], 255) << "the activity itself is missing";
        EXPECT_EQ(buttonSounds(), 1);
        // Lets the lock of the camera press run out, or the next round could not open the menu.
        h.wait(1.0);
    }
}

TEST_F(SettingsPanelTest, CameraPhotographsOnlyTheActivityThatWhichLevelNames) {
    ProbeActivity::config.countCapturesOnly = true;
    unlock();
    struct Case {
        float level;
        const char* holder;
        bool photo;
    };
    // The level has to match the holder exactly. The rows without a photo pair a holder with
    // another screen's level or with one that fits no holder here, and the last row takes the next
    // float above 1.2, which a comparison with a tolerance would let through. Note that 1.2f is
    // not equal to the double 1.2, so the comparison has to be made with the float value.
    const Case cases[] = {
        {1.f, "ShopView", true},          {1.2f, "CookieView", true},       {2.f, "HomeCleanView", true},
        {3.f, "SnowmanView", true},       {4.f, "GiftCollectView", true},   {5.f, "TreeFallView", true},
        {5.2f, "DecorView", true},        {6.f, "GiftView", true},          {7.f, "CrystalBallView", true},
        {8.f, "StoryView", true},         {9.f, "SocksView", true},         {10.f, "InvitationView", true},
        {1.2f, "ShopView", false},        {1.f, "CookieView", false},       {5.f, "DecorView", false},
        {13.f, "HomeCleanView", false},   {0.f, "HomeCleanView", false},    {11.f, "InvitationView", false},
        {std::nextafter(1.2f, 2.f), "CookieView", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.holder) + " at " + std::to_string(c.level));
        whichLevel = c.level;
        // Only the name changes between cases. The same probe and panel stay up, which is why
        // captures and sounds are compared with their counts before the press.
        ProbeActivity::config.className = c.holder;
        int before = probe()->captures;
        int soundsBefore = buttonSounds();
        h.tap(panel::kCamera);
        EXPECT_EQ(probe()->captures - before, c.photo ? 1 : 0);
        EXPECT_EQ(buttonSounds() - soundsBefore, 1) << "the press is heard either way";
        EXPECT_TRUE(panel->inputLocked);
        // The press locks the panel whether or not a photo is made, and the next case can press
        // only after these 0.8 s.
        h.wait(0.8);
        EXPECT_FALSE(panel->inputLocked);
    }
}

TEST_F(SettingsPanelTest, MenuButtonsLeaveAtOnceWithoutFadeAfterTheirDelay) {
    struct Case {
        fw::Vec2 point;
        int frames;
        const char* scene;
    };
    const Case cases[] = {{panel::kHome, 12, "MainScreen"}, {panel::kLevelMap, 24, "LevelScreen"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        game::resetGameState();
        // The case before left its activity, so a new one is built. The macro is needed because a
        // fatal check inside a helper ends only the helper, and the test would go on with an old
        // panel pointer.
        ASSERT_NO_FATAL_FAILURE(startPanel());
        // What an activity does when it is finished.
        panel->openPanel();
        panel->pulseLevelButton();
        unlock();
        EXPECT_GT(panel->levelButton->getNumberOfRunningActions(), 0);
        h.down(c.point);
        if (c.point == panel::kLevelMap) {
            // Exactly one action means that the press does not stack its own shrink on top of the
            // running pulse.
            EXPECT_EQ(panel->levelButton->getNumberOfRunningActions(), 1) << "the pulse goes on";
            EXPECT_TRUE(panel->inputLocked);
        }
        // Home takes 12 frames, 0.2 s, and the level map 24 frames, 0.4 s. The scene must still be
        // there one frame earlier and be replaced in the next.
        h.step(c.frames - 1);
        EXPECT_TRUE(h.eventsOf("scene").empty()) << "left early";
        h.step();
        auto scenes = h.eventsOf("scene");
        ASSERT_EQ(scenes.size(), 1u);
        EXPECT_EQ(scenes[0].get("name"), c.scene);
        EXPECT_FALSE(director().isInTransition());
        EXPECT_EQ(h.eventsOf("effectsStopAll").size(), 1u);
        EXPECT_TRUE(hostCalls().empty()) << "no ad on this way out";
    }
}

TEST_F(SettingsPanelTest, MoreAppsOpensTheStorePageAfterItsDelay) {
    panel->openPanel();
    unlock();
    h.down(panel::kMoreApps);
    EXPECT_TRUE(panel->inputLocked);
    // 23 frames without a link and the 24th with it: a delay of 0.4 s, as long as that of the
    // level map button.
    h.step(23);
    EXPECT_TRUE(h.eventsOf("url").empty());
    h.step();
    auto urls = h.eventsOf("url");
    ASSERT_EQ(urls.size(), 1u);
    EXPECT_EQ(urls[0].get("url"), game::kStorePageUrl);
    EXPECT_EQ(h.runningSceneName(), "HomeCleanView");
}

}  // namespace
}  // namespace fwtest
