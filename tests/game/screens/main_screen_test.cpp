// The title screen: music, the Play button, the video button's input lock and the back key.
#include "game/screens/MainScreen.h"
#include "tests/game/screens/ScreenTestSupport.h"

namespace fwtest {
namespace {

class MainScreenTest : public ScreenTest {
protected:
    // Starts the title screen and lets the intro finish.
    MainScreen* startAfterIntro() {
        MainScreen* title = start<MainScreen>(MainScreen::createScene());
        // Half a second more than the 2.5 s after which the intro has come to rest. Clearing the
        // trace then leaves each test with the events it causes itself.
        h.wait(3);
        h.clearTrace();
        return title;
    }
};

TEST_F(MainScreenTest, RestartsTheBackgroundMusicAtVolumePointThree) {
    start<MainScreen>(MainScreen::createScene());
    const auto& ev = h.events();
    std::vector<std::string> music;
    for (const auto& e : ev)
        if (e.ev.rfind("music", 0) == 0) music.push_back(e.ev + ":" + e.get("file") + e.get("loop") + e.get("volume"));
    // Exactly three music events in this order: the old track stops, the volume is set, and the
    // looping track starts.
    ASSERT_EQ(music.size(), 3u);
    EXPECT_EQ(music[0], "musicStop:");
    // The first 15 characters are compared, which is the whole of musicVolume:0.3, so further
    // digits of the printed float do not matter.
    EXPECT_EQ(music[1].substr(0, 15), "musicVolume:0.3");
    EXPECT_EQ(music[2], "music:bg_music.mp3true");
    EXPECT_TRUE(h.director().eventDispatcher().isEnabled());
}

TEST_F(MainScreenTest, IntroBringsEverythingToRestWhenTheIdleLoopsBegin) {
    MainScreen* title = start<MainScreen>(MainScreen::createScene());
    // The button starts to the right of the 1024 wide frame and travels 200 to the left, to 908.
    EXPECT_EQ(title->playButtons[0]->getPosition(), fw::Vec2(1108, 200));
    h.wait(2.5);
    EXPECT_EQ(title->charSprite->getPosition(), fw::Vec2(568, 353));
    EXPECT_EQ(title->titleSprite->getScaleX(), 1.f);
    // Two full turns; the angle is kept as it adds up and is not brought back to 0.
    EXPECT_EQ(title->playButtons[0]->getRotation(), -720.f);
    EXPECT_EQ(title->playButtons[0]->getPosition(), fw::Vec2(908, 200));
    EXPECT_EQ(title->playButtons[1]->getPosition(), fw::Vec2(917, 194));
    EXPECT_EQ(title->titleSprite->getPosition(), fw::Vec2(251, 621));
    EXPECT_EQ(title->moreAppsButton->getPosition(), fw::Vec2(763, 149));
    EXPECT_EQ(title->videoButton->getPosition(), fw::Vec2(83, 167));
    EXPECT_EQ(title->moreAppsButton->getLocalZOrder(), 10);
    EXPECT_EQ(title->eyeSprites[0]->getParent(), title->charSprite);
}

TEST_F(MainScreenTest, PlaySetsTheMapCodeAndFadesToLoadingAfterPointFourSeconds) {
    MainScreen* title = startAfterIntro();
    h.down(centreOf(title->playButtons[0]));
    // Code and sound are checked before the finger lifts, because the button acts on the press.
    // The fade is timed from this frame too: 24 frames are 0.4 s.
    const uint64_t pressed = frame();
    EXPECT_EQ(whichLevel, 13.f);
    EXPECT_EQ(effects("success_particle_1.mp3").size(), 1u);
    h.up(centreOf(title->playButtons[0]));
    h.wait(1);
    auto loading = scenes("LoadingScreen");
    ASSERT_EQ(loading.size(), 1u);
    EXPECT_EQ(loading[0].f, pressed + 24);
}

TEST_F(MainScreenTest, TapOnTheSecondPlayPictureAloneDoesNothing) {
    MainScreen* title = startAfterIntro();
    // The pictures lie one inside the other, so move the second one clear of every button to
    // see that it is not a button itself.
    fw::Sprite* second = title->playButtons[1];
    // A running idle action could move the picture away from the spot set on the next line.
    second->stopAllActions();
    second->setPosition(420, 90);
    // If the picture still overlapped a real button, the tap could trigger that button and the
    // test would say nothing about the picture.
    for (fw::Sprite* button : {title->playButtons[0], title->moreAppsButton, title->videoButton})
        ASSERT_FALSE(button->getBoundingBox().intersectsRect(second->getBoundingBox()));
    h.tap(centreOf(second));
    h.wait(1);
    EXPECT_EQ(whichLevel, 0.f);
    EXPECT_TRUE(h.eventsOf("effect").empty());
    EXPECT_TRUE(h.eventsOf("scene").empty());
}

TEST_F(MainScreenTest, VideoButtonIgnoresAllInputForPointEightSecondsThenAsksForAVideo) {
    MainScreen* title = startAfterIntro();
    h.tap(centreOf(title->videoButton));
    EXPECT_EQ(effects("button.mp3").size(), 1u);
    EXPECT_FALSE(h.director().eventDispatcher().isEnabled());
    // Both inputs fall into the locked time, so the map code must stay 0 and no quit may be
    // recorded.
    h.tap(centreOf(title->playButtons[0]));
    h.back();
    EXPECT_EQ(whichLevel, 0.f);
    EXPECT_TRUE(h.eventsOf("quit").empty());
    EXPECT_TRUE(hostCalls("ApplovinInterstitial").empty());

    h.wait(0.8);
    ASSERT_EQ(hostCalls("ApplovinInterstitial").size(), 1u);
    EXPECT_TRUE(h.director().eventDispatcher().isEnabled());
    // A video watched from here unlocks nothing and leaves the flag for a screen that polls it.
    h.reward();
    // Time enough for a polling check to consume the flag, if this screen had one; it must still
    // be set afterwards.
    h.wait(0.5);
    EXPECT_TRUE(h.director().settings().getBoolForKey("AllowApplovin"));
    h.back();
    EXPECT_EQ(h.eventsOf("quit").size(), 1u);
}

TEST_F(MainScreenTest, MoreAppsOpensTheStorePageAfterPointEightSeconds) {
    MainScreen* title = startAfterIntro();
    h.tap(centreOf(title->moreAppsButton));
    // The tap has run one frame since its press, so the press belongs to the frame before. 48
    // frames after it are 0.8 s.
    const uint64_t pressed = frame() - 1;
    h.wait(1);
    auto urls = h.eventsOf("url");
    ASSERT_EQ(urls.size(), 1u);
    EXPECT_EQ(urls[0].f, pressed + 48);
    EXPECT_NE(urls[0].get("url").find("/store/apps/developer?id="), std::string::npos);
}

TEST_F(MainScreenTest, BackKeyStopsSoundAndEndsTheRun) {
    startAfterIntro();
    h.back();
    std::vector<std::string> order;
    // Other events are dropped, since the order of these three is what matters: effects stop
    // before the quit, and the music stops after it.
    for (const auto& e : h.events())
        if (e.ev == "effectsStopAll" || e.ev == "quit" || e.ev == "musicStop") order.push_back(e.ev);
    EXPECT_EQ(order, (std::vector<std::string>{"effectsStopAll", "quit", "musicStop"}));
    EXPECT_TRUE(h.director().hasEnded());
}

TEST_F(MainScreenTest, TouchEndLogsThePoint) {
    startAfterIntro();
    h.tap({300, 500});
    EXPECT_EQ(logs("Vec2(POSX*300,POSY*500)").size(), 1u);
}

}  // namespace
}  // namespace fwtest
