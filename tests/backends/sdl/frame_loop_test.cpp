// The window's frame loop on a fake clock and a fake display: 60 game frames to a real second
// at any refresh rate, a stall caught up a few frames at a time, and no busy loop when
// presenting does not wait.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "backends/sdl/FrameLoop.h"

namespace {

using fw::FrameLoop;
using fw::FramePacer;

// A display presenting at `hz` (0: presenting returns at once, as from a renderer that claims
// vsync and does not wait, or a virtual display) and a game whose frames cost `work` seconds.
struct Display {
    const char* name;
    double hz;
    double work;
    double draw = 0;
};

struct FakeWindow {
    explicit FakeWindow(Display d) : display(d) {}

    FrameLoop::Io io() {
        FrameLoop::Io io;
        io.now = [this] { return now; };
        io.sleepUntil = [this](double t) { now = std::max(now, t); };
        io.step = [this](int frames) { stepped(frames); };
        io.draw = [this] { now += display.draw; };
        io.present = [this] { present(); };
        return io;
    }
    // Frames count in the real second in which they were stepped (sums of 1/60 land on a
    // whole second only within rounding).
    void stepped(int frames) {
        perSecond[static_cast<int>(std::floor(now + 1e-9))] += frames;
        now += frames * display.work;
        batches.push_back(frames);
    }
    void present() {
        ++shows;
        if (display.hz > 0) now = (std::floor(now * display.hz + 1e-9) + 1) / display.hz;  // the next refresh
    }
    // Whole real seconds [from, to) each stepped exactly 60 frames. (The first second may be a
    // frame short: a frame shown late on a slow display is stepped at the next refresh.)
    void expectSixtyASecond(int from, int to) const {
        for (int s = from; s < to; ++s) {
            auto it = perSecond.find(s);
            EXPECT_EQ(it == perSecond.end() ? 0 : it->second, 60) << display.name << ", second " << s;
        }
    }

    Display display;
    double now = 0;
    int shows = 0;
    std::map<int, int> perSecond;  // frames stepped in each whole real second
    std::vector<int> batches;      // frames stepped by each turn that stepped
};

class FrameLoopTest : public ::testing::TestWithParam<Display> {};

TEST_P(FrameLoopTest, StepsSixtyFramesARealSecondAndNeverSpins) {
    FakeWindow w(GetParam());
    FrameLoop loop(w.io());
    int turns = 0;
    while (w.now < 10) {
        loop.turn();
        ++turns;
    }
    w.expectSixtyASecond(1, 10);
    // One turn a game frame at most: a display faster than 60 Hz (or one that does not wait)
    // does not make the loop turn faster, and each turn sleeps until a frame is due.
    EXPECT_LE(turns, 601) << GetParam().name;
    EXPECT_EQ(w.shows, static_cast<int>(w.batches.size())) << "one frame shown a turn";
    const int most = *std::max_element(w.batches.begin(), w.batches.end());
    EXPECT_EQ(most, GetParam().hz > 0 && GetParam().hz < 60 ? static_cast<int>(std::ceil(60 / GetParam().hz)) : 1)
        << GetParam().name;
}

TEST_P(FrameLoopTest, FramesSteppedElsewhereArePacedTheSameWay) {
    FakeWindow w(GetParam());
    FrameLoop loop(w.io());
    // A script steps 600 frames one at a time and hands each to the loop.
    for (int i = 0; i < 600; ++i) {
        w.stepped(1);
        loop.frameStepped();
    }
    w.expectSixtyASecond(1, 9);  // each frame is stepped before its turn, so the last second is short
    EXPECT_LT(w.now, 10 + 1.0 / 30) << GetParam().name;
    // A slow display shows one frame of each batch; others show every frame.
    const int expectedShows =
        GetParam().hz > 0 && GetParam().hz < 60 ? static_cast<int>(600 * GetParam().hz / 60) : 600;
    EXPECT_NEAR(w.shows, expectedShows, 1) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(Displays, FrameLoopTest,
                         ::testing::Values(Display{"30 Hz", 30, 0.004}, Display{"60 Hz", 60, 0.004},
                                           Display{"144 Hz", 144, 0.004}, Display{"240 Hz", 240, 0.004},
                                           Display{"no wait", 0, 0.004}, Display{"no wait, no work", 0, 0}),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             std::replace_if(
                                 name.begin(), name.end(), [](char c) { return !std::isalnum(c); }, '_');
                             return name;
                         });

// A stall (a dragged window, a debugger) is caught up kMaxCatchUp frames in one turn, the rest
// dropped; then the loop is back to 60 a second.
TEST(FrameLoopStallTest, CatchesUpAFewFramesThenKeepsTheBeat) {
    FakeWindow w({"60 Hz", 60, 0.004});
    FrameLoop loop(w.io());
    while (w.now < 2) loop.turn();
    w.now += 0.75;  // the stall
    const size_t before = w.batches.size();
    loop.turn();
    ASSERT_EQ(w.batches.size(), before + 1);
    EXPECT_EQ(w.batches.back(), FramePacer::kMaxCatchUp);
    while (w.now < 6) loop.turn();
    EXPECT_EQ(*std::max_element(w.batches.begin(), w.batches.end()), FramePacer::kMaxCatchUp);
    w.expectSixtyASecond(3, 6);
}

// The frame times a developer reads must be the frame's own work: stepping, drawing and
// presenting, never the sleep before it, in both ways of stepping.
TEST(FrameLoopMeasureTest, ReportsEachShownFramesWorkWithoutTheSleep) {
    FakeWindow w({"no wait", 0, 0.004, 0.002});
    std::vector<fw::FrameWork> works;
    FrameLoop::Io io = w.io();
    io.measured = [&](const fw::FrameWork& work) { works.push_back(work); };
    io.present = [&] { w.now += 0.001; };
    FrameLoop loop(std::move(io));
    for (int i = 0; i < 3; ++i) loop.turn();
    ASSERT_EQ(works.size(), 3u);
    for (const auto& work : works) {
        EXPECT_EQ(work.frames, 1);
        EXPECT_NEAR(work.steps, 0.004, 1e-9);
        EXPECT_NEAR(work.draw, 0.002, 1e-9);
        EXPECT_NEAR(work.present, 0.001, 1e-9);
        EXPECT_NEAR(work.total(), 0.007, 1e-9);
    }
    EXPECT_NEAR(works[1].start - works[0].start, 1.0 / 60, 1e-9) << "work starts when the frame is due";
}

TEST(FrameLoopMeasureTest, FramesSteppedElsewhereCountTheirStepsNotTheWait) {
    FakeWindow w({"no wait", 0, 0.004, 0.002});
    std::vector<fw::FrameWork> works;
    FrameLoop::Io io = w.io();
    io.measured = [&](const fw::FrameWork& work) { works.push_back(work); };
    FrameLoop loop(std::move(io));
    for (int i = 0; i < 3; ++i) {
        w.stepped(1);
        loop.frameStepped();
    }
    // A slow step (0.05 s more): the three frames then due are stepped back to back and
    // shown as one, and the slow step's time is that frame's work.
    w.now += 0.05;
    for (int i = 0; i < 5; ++i) {
        w.stepped(1);
        loop.frameStepped();
    }
    ASSERT_EQ(works.size(), 6u);
    for (size_t i : {0, 1, 2, 4, 5}) {
        EXPECT_EQ(works[i].frames, 1) << i;
        EXPECT_NEAR(works[i].steps, 0.004, 1e-9) << i;
        EXPECT_NEAR(works[i].draw, 0.002, 1e-9) << i;
    }
    EXPECT_EQ(works[3].frames, 3);
    EXPECT_NEAR(works[3].steps, 0.05 + 3 * 0.004, 1e-9);
    EXPECT_NEAR(works[3].draw, 0.002, 1e-9);
}

TEST(FramePacerTest, TakesWholeFramesDueAndNoneEarly) {
    FramePacer pacer(1.0);
    EXPECT_EQ(pacer.takeDue(0.99), 0);
    EXPECT_EQ(pacer.takeDue(1.0), 1);
    EXPECT_EQ(pacer.takeDue(1.0 + 0.5 / 60), 0);
    EXPECT_EQ(pacer.takeDue(1.0 + 2.0 / 60), 2) << "a frame due exactly now counts, whatever the rounding";
    EXPECT_DOUBLE_EQ(pacer.nextDue(), 1.0 + 3.0 / 60);
    EXPECT_EQ(pacer.takeDue(100), FramePacer::kMaxCatchUp);
    EXPECT_DOUBLE_EQ(pacer.nextDue(), 100 + 1.0 / 60) << "the dropped backlog is not owed any more";
}

}  // namespace
