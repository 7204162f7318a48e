// The desktop host's card before a web page: only a button held for 3 s opens the link;
// a tap, letting go, sliding off, Back or Escape leave the player in the game.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/HostChoice.h"
#include "app/run/GameRunner.h"
#include "backends/sdl/SdlText.h"
#include "engine/core/FrameRenderer.h"
#include "engine/render/DrawList.h"
#include "hosts/desktop/DesktopHost.h"
#include "hosts/desktop/GrownUpGate.h"

namespace {

using fw::GrownUpGate;
using fw::TouchPhase;
using fw::Vec2;

// Drives the gate with made-up touches and fixed ticks, so seconds of holding pass without real
// waiting. The fixture puts a card up before each test and records every URL its gate hands to the
// callback, so an empty record means that gate opened nothing. Timing, stray touches and closing
// are checked on a gate directly. Routing of touches and the back key goes through the chosen
// host, and drawing is checked by sampling pixels of the desktop host's overlay.
constexpr const char* kStore = "https://example.org/store";
constexpr double kFrame = 1.0 / 60;

Vec2 centreOf(const fw::Rect& r) { return {r.midX(), r.midY()}; }

class GrownUpGateTest : public ::testing::Test {
protected:
    // The card is already showing when a test body starts. The callback writes to this fixture's
    // list, so a test with its own gate or host must record separately.
    GrownUpGateTest() {
        gate.ask(kStore, [this](const std::string& url) { opened.push_back(url); });
    }
    // Time moves for the gate only here: n frames are n/60 s, so 180 make the full 3 s.
    void frames(int n) {
        for (int i = 0; i < n; ++i) gate.tick(kFrame);
    }
    GrownUpGate gate;
    std::vector<std::string> opened;
};

TEST_F(GrownUpGateTest, OnlyAHoldOfThreeSecondsOpensTheLinkOnce) {
    const Vec2 hold = centreOf(GrownUpGate::holdButton());
    gate.touch(TouchPhase::Began, 0, hold);
    // 179 frames are about 2.98 s, one short of the limit. The next one must open the link, even
    // though 1/60 is not exact in binary and the sum may be slightly off 3.
    frames(179);
    EXPECT_TRUE(opened.empty()) << "opened before the 3 s were over";
    EXPECT_TRUE(gate.showing());
    frames(1);
    EXPECT_EQ(opened, std::vector<std::string>{kStore});
    EXPECT_FALSE(gate.showing());
    // The finger is still down for another 200 frames, more than a second full hold, and then
    // lifts. Neither may call the callback again.
    frames(200);
    gate.touch(TouchPhase::Ended, 0, hold);
    EXPECT_EQ(opened.size(), 1u);
}

TEST_F(GrownUpGateTest, WhatAChildDoesByChanceOpensNothing) {
    const fw::Rect button = GrownUpGate::holdButton();
    const Vec2 hold = centreOf(button);
    struct Case {
        const char* name;
        std::vector<std::pair<TouchPhase, Vec2>> touches;  // each followed by a second of frames
    };
    // The cases add up to enough time to catch a gate that counts wrongly. The three taps give 3 x
    // 60 = 180 frames on the button, so time carried over from tap to tap would open the link. The
    // slide has 1 s before and 2 s after leaving, so a hold that merely paused would also reach 3
    // s. Beside the button, the last three moves spend 3 s on it, so moving onto it must not start
    // a hold.
    const std::vector<Case> cases = {
        {"taps on the button",
         {{TouchPhase::Began, hold},
          {TouchPhase::Ended, hold},
          {TouchPhase::Began, hold},
          {TouchPhase::Ended, hold},
          {TouchPhase::Began, hold},
          {TouchPhase::Ended, hold}}},
        {"a hold that slides off",
         {{TouchPhase::Began, hold},
          {TouchPhase::Moved, {button.maxX() + 5, hold.y}},
          {TouchPhase::Moved, hold},
          {TouchPhase::Moved, hold}}},
        {"a hold that the system cancels",
         {{TouchPhase::Began, hold},
          {TouchPhase::Cancelled, hold},
          {TouchPhase::Moved, hold},
          {TouchPhase::Moved, hold}}},
        {"a hold begun beside the button",
         {{TouchPhase::Began, {button.minX() - 5, hold.y}},
          {TouchPhase::Moved, hold},
          {TouchPhase::Moved, hold},
          {TouchPhase::Moved, hold}}},
        {"pressing anywhere on the card",
         {{TouchPhase::Began, {300, 500}},
          {TouchPhase::Moved, {300, 500}},
          {TouchPhase::Moved, {300, 500}},
          {TouchPhase::Moved, {300, 500}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new gate for each case keeps held time or a finger still down from leaking into the
        // next.
        GrownUpGate fresh;
        std::vector<std::string> got;
        fresh.ask(kStore, [&got](const std::string& url) { got.push_back(url); });
        for (const auto& [phase, at] : c.touches) {
            fresh.touch(phase, 0, at);
            for (int i = 0; i < 60; ++i) fresh.tick(kFrame);
        }
        EXPECT_TRUE(got.empty());
        EXPECT_TRUE(fresh.showing()) << "the card stays until a grown-up or Back closes it";
    }
}

TEST_F(GrownUpGateTest, BackButtonOrTheBackKeyCloseTheCardAndLeaveTheLinkUnopened) {
    const Vec2 back = centreOf(GrownUpGate::backButton());
    gate.touch(TouchPhase::Began, 1, back);
    gate.touch(TouchPhase::Ended, 1, back);
    EXPECT_FALSE(gate.showing());
    // 400 frames are over 6 s, so a countdown still running behind the closed card would show up.
    frames(400);
    EXPECT_TRUE(opened.empty());

    // Through the window's wiring: Escape (the back key) closes it; the touches that began
    // on the card stay the card's, the game's own are the game's.
    fw::GameRunner runner;
    fw::HostChoice host = fw::chooseHost("sim", "sim");
    ASSERT_NE(host.desktop, nullptr);
    EXPECT_FALSE(host.takeBackKey()) << "without a card the back key is the game's";
    // Finger 0 goes down before the card exists, so its end further on must still reach the game
    // although the card is up by then.
    EXPECT_FALSE(host.takeTouch(TouchPhase::Began, 0, {100, 100}));
    host.openLink(kStore);
    EXPECT_TRUE(host.desktop->gate().showing());
    EXPECT_TRUE(host.takeTouch(TouchPhase::Began, 2, {100, 100}));
    EXPECT_FALSE(host.takeTouch(TouchPhase::Ended, 0, {100, 100})) << "a touch begun in the game ends there";
    EXPECT_TRUE(host.takeBackKey());
    EXPECT_FALSE(host.desktop->gate().showing());
    // Ownership follows the finger, not the card: finger 2 began on the card, so its end is taken
    // even after the card has closed. Otherwise the game would get an end without a beginning.
    EXPECT_TRUE(host.takeTouch(TouchPhase::Ended, 2, {100, 100})) << "the card's touch ends on the card";
    EXPECT_FALSE(host.takeTouch(TouchPhase::Began, 3, {100, 100}));
}

TEST_F(GrownUpGateTest, PlayerSeesTheCardAndTheButtonFillAsItIsHeld) {
    ::installSdlText();
    fw::GameRunner runner;
    fw::DesktopHost host;
    // Reads one pixel as red, green and blue, leaving out alpha. Design y 0 is the last row,
    // height - 1. There is no bounds check, so points must lie inside the frame.
    auto pixelAt = [](const fw::Image& image, Vec2 design) {
        // Design units have y up; the frame's rows go down.
        int x = int(design.x), y = image.height - 1 - int(design.y);
        const unsigned char* p = &image.rgba[(size_t(y) * image.width + x) * 4];
        return std::vector<int>{p[0], p[1], p[2]};
    };
    fw::FrameRenderer renderer(1);
    // Draws only the overlay, from a new list each time. It passes on a reference, not a copy, so
    // each picture is checked before the next is drawn.
    auto shown = [&]() -> const fw::Image& {
        fw::DrawList list;
        host.appendOverlay(list);
        return renderer.render(list);
    };
    EXPECT_EQ(pixelAt(shown(), {230, 200}), (std::vector<int>{0, 0, 0})) << "no card before a link";

    host.gate().ask(kStore, [](const std::string&) {});
    const fw::Rect button = GrownUpGate::holdButton();
    const Vec2 left{button.minX() + 10, button.midY() - 30}, right{button.maxX() - 10, button.midY() - 30};
    const fw::Image& asked = shown();
    EXPECT_EQ(pixelAt(asked, {230, 200}), (std::vector<int>{250, 246, 236})) << "the card";
    EXPECT_EQ(pixelAt(asked, left), (std::vector<int>{190, 50, 50})) << "the button, not yet held";
    // The title is drawn in ink on the card.
    int inked = 0;
    // Counts dark pixels along one row. The card's red is 250 and the unheld button's 190, so
    // neither passes for ink below 150.
    for (int x = 312; x < 712; ++x)
        if (pixelAt(asked, {float(x), 530})[0] < 150) ++inked;
    EXPECT_GT(inked, 20) << "no \"Ask a grown-up\" on the card";

    host.gate().touch(TouchPhase::Began, 0, centreOf(button));
    // 90 frames are 1.5 s, half the hold, so the edge of the fill lies well between the two sample
    // points, each 10 units in from its end.
    for (int i = 0; i < 90; ++i) host.tick(kFrame);
    const fw::Image& half = shown();
    EXPECT_EQ(pixelAt(half, left), (std::vector<int>{60, 150, 70})) << "half held: the left is filled";
    EXPECT_EQ(pixelAt(half, right), (std::vector<int>{190, 50, 50})) << "half held: the right is not yet";
}

}  // namespace
