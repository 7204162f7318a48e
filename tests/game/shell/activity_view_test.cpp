// The frame every activity shares: how it is built, its listeners, the photo and the
// rewarded-video unlock.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "game/shell/GameState.h"
#include "game/shell/HostActivity.h"
#include "tests/game/shell/ShellTest.h"

namespace fwtest {
namespace {

namespace fs = std::filesystem;

using ActivityViewTest = ShellTest;

TEST_F(ActivityViewTest, PutsTheParticleLayerAndThenThePanelOnTopBeforeTheContent) {
    for (bool withParticles : {true, false}) {
        SCOPED_TRACE(withParticles ? "with particle layer" : "without");
        ProbeActivity::config.particleLayer = withParticles;
        // Input starts switched off so that the check below proves the activity turns it on.
        director().eventDispatcher().setEnabled(false);
        ProbeActivity* view = startProbe();
        ASSERT_NE(view, nullptr);
        EXPECT_TRUE(director().eventDispatcher().isEnabled());
        const auto& kids = view->getChildren();
        // One child for the settings panel, plus one for the particle layer if there is one; both
        // are in place before buildContent() runs.
        ASSERT_EQ(view->childrenAtBuild, withParticles ? 2u : 1u);
        EXPECT_EQ(view->particleLayer != nullptr, withParticles);
        if (withParticles) {
            // Layer and panel share z-order 100, so their place in the child list decides which is
            // on top. The marker, added later without an order of its own, has to sort ahead of
            // both.
            EXPECT_EQ(kids[kids.size() - 2], view->particleLayer) << "the panel must lie above the particles";
            EXPECT_EQ(view->particleLayer->getLocalZOrder(), 100);
        }
        EXPECT_EQ(kids.back(), view->settingsPanel);
        EXPECT_EQ(view->settingsPanel->getLocalZOrder(), 100);
    }
}

TEST_F(ActivityViewTest, ABuildThatFailsGivesNoLayer) {
    ProbeActivity::config.contentBuilds = false;
    // buildContent() returns false here, and creation must then give null and not a half-built
    // layer.
    EXPECT_EQ(fw::createNode<ProbeActivity>(), nullptr);
}

TEST_F(ActivityViewTest, BackKeyStopsEverythingAndFadesToTheLoadingSceneForTheMap) {
    ProbeActivity::config.voiceOver = "voice_probe.mp3";
    ProbeActivity* view = startProbe();
    // Any code but 13 would do; it shows that the 13 found later was written by the back key.
    whichLevel = 2;
    // This burst and the voice-over below are both due in 0.3 s. The 0.6 s wait after the back key
    // passes that moment, so either one would show up in the trace if leaving did not cancel it.
    view->particleLayer->showParticle({10, 10}, true, 0.3f);
    view->scheduleOnce([view] { view->playEntrySound(); }, 0.3f, "playEntrySound");
    h.key(5);
    EXPECT_EQ(h.runningSceneName(), "HomeCleanView") << "only the back key leaves";
    h.clearTrace();
    h.back();
    EXPECT_EQ(whichLevel, 13.f);
    EXPECT_EQ(h.eventsOf("effectsStopAll").size(), 1u);
    auto scenes = h.eventsOf("scene");
    ASSERT_EQ(scenes.size(), 1u);
    EXPECT_EQ(scenes[0].get("name"), "LoadingScreen");
    EXPECT_TRUE(director().isInTransition());
    h.wait(0.6);
    for (const auto& file : effects()) {
        EXPECT_NE(file, "voice_probe.mp3") << "the activity's waiting call fired after it was left";
        EXPECT_NE(file, "success_particle_1.mp3") << "the particle layer's waiting burst fired after it was left";
    }
}

TEST_F(ActivityViewTest, TouchEndLogsThePointAndACancelEndsTheTouch) {
    ProbeActivity* view = startProbe();
    struct Case {
        fw::Vec2 point;
        bool cancelled;
        const char* line;
    };
    // Coordinates are rounded to whole numbers and padded to at least two places: 300.6 becomes
    // 301 and 5 gets a leading space. The last case ends by a cancel and must give the same log
    // line and callback as a lifted finger.
    const Case cases[] = {
        {{500.4f, 300.6f}, false, "Vec2(POSX*500,POSY*301)"},
        {{5, 7}, false, "Vec2(POSX* 5,POSY* 7)"},
        {{1000, 20}, true, "Vec2(POSX*1000,POSY*20)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        h.clearTrace();
        // touchesEnded keeps growing over the cases, unlike the trace, so the growth is compared
        // and not the total.
        size_t before = view->touchesEnded.size();
        h.down(c.point);
        if (c.cancelled)
            h.cancel(c.point);
        else
            h.up(c.point);
        ASSERT_EQ(view->touchesEnded.size(), before + 1);
        EXPECT_EQ(view->touchesEnded.back(), c.point);
        EXPECT_EQ(logLines(), std::vector<std::string>{c.line});
    }
}

TEST_F(ActivityViewTest, EntrySoundPlaysTheVoiceOverOnceAsAPlainEffect) {
    ProbeActivity::config.voiceOver = "voice_probe.mp3";
    ProbeActivity* view = startProbe();
    h.clearTrace();
    view->playEntrySound();
    auto played = h.eventsOf("effect");
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(played[0].get("file"), "voice_probe.mp3");
    EXPECT_EQ(played[0].get("loop"), "false");
    EXPECT_FALSE(played[0].has("pitch") || played[0].has("pan") || played[0].has("gain"));
}

TEST_F(ActivityViewTest, PhotoGoesToTheHostOnlyOnceTheFileIsWritten) {
    ProbeActivity* view = startProbe();
    codec.failWrites = true;
    view->capturePhotoToSave();
    // The save ends on a worker thread, so a few frames are run to give its result time to arrive
    // before checking that nothing was reported.
    h.step(3);
    EXPECT_TRUE(hostCalls().empty()) << "a photo that was not written reached the gallery";
    EXPECT_TRUE(h.eventsOf("photo").empty());

    codec.failWrites = false;
    view->capturePhotoToSave();
    EXPECT_TRUE(hostCalls().empty()) << "the host was called before the file existed";
    // Asked for while the first photo is still pending. Both requests reach the host, but they
    // write the same file name, so one file remains.
    view->capturePhotoToSave();
    h.step(3);
    EXPECT_EQ(hostCalls(), (std::vector<std::string>{"SaveImageAndroidJNI (Z)V true", "SaveImageAndroidJNI (Z)V true"}));
    std::vector<std::string> files;
    // Matches any name containing SantaPhoto, so a numbered copy or a leftover partial file would
    // fail the comparison too.
    for (const auto& entry : fs::directory_iterator(h.dataDir()))
        if (entry.path().filename().string().find("SantaPhoto") != std::string::npos)
            files.push_back(entry.path().filename().string());
    EXPECT_EQ(files, std::vector<std::string>{"SantaPhoto.png"});
}

TEST_F(ActivityViewTest, PhotoLeavesOutTheNodesTheActivityNamesAndRestoresThem) {
    ProbeActivity::config.hideMarkerInPhoto = true;
    ProbeActivity* view = startProbe();
    view->capturePhotoToSave();
    // No frame has run since the request, so the nodes must have been made visible again before
    // the call returned.
    EXPECT_TRUE(view->marker->isVisible());
    EXPECT_TRUE(view->settingsPanel->isVisible());
    h.step(2);
    const fw::Image photo = codec.lastPicture();
    ASSERT_EQ(photo.width, 1024);
    // The marker sits at (200, 200) counted from the bottom, while image rows count from the top:
    // 768 - 200 = 568. Channel 3 is alpha, and 0 means nothing was drawn there.
    EXPECT_EQ(photo.pixel(200, 568)[3], 0);

    // A node that was already hidden stays hidden.
    view->marker->setVisible(false);
    view->capturePhotoToSave();
    EXPECT_FALSE(view->marker->isVisible());
}

TEST_F(ActivityViewTest, WatchedVideoUnlocksOnceAndConsumesTheFlag) {
    ProbeActivity::config.videoLocks = true;
    ProbeActivity* view = startProbe();
    // Switched off by hand to show that showVideoAd() turns input on again.
    director().eventDispatcher().setEnabled(false);
    view->showVideoAd();
    EXPECT_TRUE(director().eventDispatcher().isEnabled());
    EXPECT_EQ(hostCalls(), std::vector<std::string>{"ApplovinInterstitial ()V"});
    // Half a second without a reward; asking for the video must not unlock anything by itself.
    h.step(30);
    EXPECT_EQ(view->unlocks, 0);
    h.clearTrace();
    h.reward();
    EXPECT_EQ(view->unlocks, 1);
    EXPECT_FALSE(director().settings().getBoolForKey(game::kRewardFlagKey));
    // The host's own write of the flag is in the trace as well, so the last entry is the one that
    // must be false.
    auto cleared = h.eventsWith("setting", "key", game::kRewardFlagKey);
    ASSERT_FALSE(cleared.empty());
    EXPECT_EQ(cleared.back().get("value"), "false");
    EXPECT_EQ(h.eventsOf("flush").size(), 2u) << "the host's write and the game's clearing are both flushed";

    h.reward();  // the check has stopped
    EXPECT_EQ(view->unlocks, 1);
    EXPECT_TRUE(director().settings().getBoolForKey(game::kRewardFlagKey));
}

TEST_F(ActivityViewTest, WithoutVideoLocksTheFlagIsLeftForAnotherScreen) {
    // videoLocks is false by default, so this activity does not watch for the flag, and it must
    // still be set after the reward and five more frames.
    ProbeActivity* view = startProbe();
    view->showVideoAd();
    h.reward();
    h.step(5);
    EXPECT_EQ(view->unlocks, 0);
    EXPECT_TRUE(director().settings().getBoolForKey(game::kRewardFlagKey));
}

}  // namespace
}  // namespace fwtest
