// The size a window opens at: 4:3 and clear of the screen's edges on the screens families
// have, and the window the player left remembered across runs.
#include <gtest/gtest.h>

#include <string>

#include "app/RememberedWindow.h"
#include "backends/sdl/WindowSize.h"
#include "tests/support/EngineTest.h"

namespace {

using fw::WindowSize;

// Checks how a window's opening size is chosen and how the last one is kept. fittingWindowSize
// picks a size from the usable screen alone, and windowSizeOnScreen starts from a remembered size
// and falls back to that default when there is none. RememberedWindow carries the size and the
// full screen choice between runs as lines of text, and its parser drops damaged values instead of
// failing.
TEST(WindowSizeTest, DefaultIsFourByThreeWithinMostOfTheUsableScreen) {
    struct Case {
        const char* screen;
        WindowSize usable, expected;
    };
    // The tighter side decides, and the height is rounded down to a multiple of 3 to keep the
    // shape exact. 85 % of 736 is 625.6, so 624 high and 832 wide; on 800x1280 the width decides,
    // 680, so 510 high. 320x240 is the floor, even where the screen is lower.
    const Case cases[] = {
        // A laptop with a 32-pixel panel: 768 high would not fit below a title bar.
        {"1366x768, panel", {1366, 736}, {832, 624}},
        {"1366x768, no panel", {1366, 768}, {868, 651}},
        {"1920x1080, panel", {1920, 1053}, {1192, 894}},
        {"1280x1024", {1280, 1024}, {1088, 816}},
        {"narrow 800x1280 portrait", {800, 1280}, {680, 510}},
        {"a tiny screen", {320, 200}, {320, 240}},
        {"unknown", {0, 0}, {1024, 768}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        WindowSize got = fw::fittingWindowSize(c.usable);
        EXPECT_EQ(got, c.expected) << got.width << "x" << got.height;
        // Multiplied crosswise to stay in whole numbers: 832 * 3 and 624 * 4 are both 2496.
        EXPECT_EQ(got.width * 3, got.height * 4) << "not 4:3";
        // The tiny screen gets a window taller than itself and the unknown one has no size to
        // compare with, so both are left out.
        if (!c.usable.empty() && c.usable.height >= 300) {
            EXPECT_LE(got.height, c.usable.height * fw::kDefaultWindowShare);
            EXPECT_LE(got.width, c.usable.width);
        }
    }
}

TEST(WindowSizeTest, RememberedSizeIsKeptUnlessTheScreenIsSmallerNow) {
    struct Case {
        const char* name;
        WindowSize remembered, usable, expected;
    };
    // A size that is too large shrinks by one factor for both sides, up to the full usable area
    // and in its own shape. 1600x1200 is held by the height, 736 / 1200, which gives 981 wide;
    // 2000x500 by the width, which gives 341 high.
    const Case cases[] = {
        {"none: the default", {}, {1366, 736}, {832, 624}},
        {"fits: as it was", {1000, 600}, {1366, 736}, {1000, 600}},
        {"left on a larger screen", {1600, 1200}, {1366, 736}, {981, 736}},
        {"too wide", {2000, 500}, {1366, 736}, {1366, 341}},
        {"screen unknown", {1600, 1200}, {0, 0}, {1600, 1200}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WindowSize got = fw::windowSizeOnScreen(c.remembered, c.usable);
        EXPECT_EQ(got, c.expected) << got.width << "x" << got.height;
    }
}

TEST(RememberedWindowTest, ReadsBackWhatItWroteAndLeavesOutWhatIsDamaged) {
    fw::RememberedWindow left{true, {900, 700}};
    fw::RememberedWindow back = fw::RememberedWindow::parse(left.text());
    EXPECT_EQ(back.fullscreen, std::optional<bool>(true));
    EXPECT_EQ(back.size, (WindowSize{900, 700}));

    struct Case {
        const char* text;
        std::optional<bool> fullscreen;
        WindowSize size;
    };
    // Full screen and size stand or fall separately, but width and height only count as a pair.
    // The order of the lines is free, and the last one needs no newline.
    const Case cases[] = {
        {"", std::nullopt, {}},
        {"fullscreen false\n", false, {}},
        {"fullscreen yes\nwidth 900\nheight 700\n", std::nullopt, {900, 700}},
        {"width 900\n", std::nullopt, {}},  // half a size is none
        {"width 900px\nheight 700\n", std::nullopt, {}},
        {"width 90000\nheight 700\n", std::nullopt, {}},
        {"width -900\nheight 700\n", std::nullopt, {}},
        {"width 900 700\nheight 700\n", std::nullopt, {}},
        {"# a comment\nheight 700\nwidth 900\nfullscreen true", true, {900, 700}},
        {"width 99999999999999999999\nheight 700\n", std::nullopt, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        fw::RememberedWindow got = fw::RememberedWindow::parse(c.text);
        EXPECT_EQ(got.fullscreen, c.fullscreen);
        EXPECT_EQ(got.size, c.size);
    }
}

TEST(RememberedWindowTest, KeptInTheDataFolderAcrossRuns) {
    fwtest::TempDir data;
    const std::string dir = data.path().string() + "/";
    EXPECT_FALSE(fw::RememberedWindow::load(dir).fullscreen) << "nothing remembered yet";
    // The extra parentheses keep the macro from splitting its argument at the commas inside the
    // braces.
    ASSERT_TRUE((fw::RememberedWindow{false, {1000, 750}}.save(dir)));
    fw::RememberedWindow back = fw::RememberedWindow::load(dir);
    EXPECT_EQ(back.fullscreen, std::optional<bool>(false));
    EXPECT_EQ(back.size, (WindowSize{1000, 750}));
    EXPECT_FALSE((fw::RememberedWindow{true, {}}.save(dir + "no-such-folder/"))) << "a failed write is reported";
}

}  // namespace
