// --frame-times: the option, and the file a developer (and bench/window_frames) reads.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/Options.h"
#include "backends/sdl/FrameTimeLog.h"
#include "tests/support/EngineTest.h"

namespace {

// Builds a main-style argument list with the program name in front. The name goes in before the
// pointers are taken, because inserting moves the strings and would leave earlier pointers stale.
// The list has no closing null, so the count alone marks its end.
std::optional<fw::Options> parse(std::vector<std::string> args, std::string& error) {
    args.insert(args.begin(), "frostwick");
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    return fw::parseOptions(static_cast<int>(argv.size()), argv.data(), error);
}

TEST(FrameTimesOptionTest, IsForAWindowAndNeedsAFile) {
    std::string error;
    auto window = parse({"--frame-times", "frames.txt"}, error);
    ASSERT_TRUE(window) << error;
    EXPECT_EQ(window->frameTimes, "frames.txt");

    // The option comes last here, so there is no value left for it to take.
    EXPECT_FALSE(parse({"--frame-times"}, error));
    EXPECT_NE(error.find("--frame-times needs a file"), std::string::npos) << error;
    // A headless run has no real frame times: refused rather than an empty file.
    EXPECT_FALSE(parse({"--headless", "--seconds", "1", "--frame-times", "frames.txt"}, error));
    EXPECT_NE(error.find("--frame-times"), std::string::npos) << error;
    EXPECT_NE(std::string(fw::usageText()).find("--frame-times FILE"), std::string::npos);
}

// One line a shown frame, its columns as the header names them, in milliseconds.
TEST(FrameTimeLogTest, WritesAHeaderAndOneLineAFrameInMilliseconds) {
    fwtest::TempDir dir;
    const std::string path = dir.file("frames.txt");
    fw::FrameTimeLog log;
    ASSERT_TRUE(log.open(path));
    fw::FrameWork work;
    // The times go in as seconds. The start stays in seconds, rounded to three decimals (12.3456
    // gives 12.346), while the rest become milliseconds: 10.5 + 1.2 + 3.0 gives the 14.700 of
    // work_ms.
    work.start = 12.3456;
    work.frames = 2;
    work.steps = 0.0105;
    work.draw = 0.0012;
    work.present = 0.003;
    log.record(work, 741, "LoadingScreen");
    log.record(fw::FrameWork{}, 742, "");
    // Closing comes before reading back, so that no line is still waiting in a buffer.
    ASSERT_TRUE(log.close());

    std::istringstream in(fwtest::readTextFile(path));
    std::string header, first, second, extra;
    std::getline(in, header);
    std::getline(in, first);
    std::getline(in, second);
    EXPECT_EQ(header, "# real_s frame frames steps_ms draw_ms present_ms work_ms scene");
    EXPECT_EQ(first, "12.346 741 2 10.500 1.200 3.000 14.700 LoadingScreen");
    EXPECT_EQ(second, "0.000 742 0 0.000 0.000 0.000 0.000 -") << "no scene still fills the column";
    EXPECT_FALSE(std::getline(in, extra));
}

// The clock line is a comment: tools that read only the frames' lines skip it.
TEST(FrameTimeLogTest, TheClockLineIsACommentWithTheMonotonicSeconds) {
    fwtest::TempDir dir;
    const std::string path = dir.file("frames.txt");
    fw::FrameTimeLog log;
    ASSERT_TRUE(log.open(path));
    // Noted after open and before the first record, so it lands between the header and the first
    // frame's line.
    log.noteClock(5123.25);
    log.record(fw::FrameWork{}, 1, "TitleScreen");
    ASSERT_TRUE(log.close());
    std::istringstream in(fwtest::readTextFile(path));
    std::string header, clock, frame;
    std::getline(in, header);
    std::getline(in, clock);
    std::getline(in, frame);
    EXPECT_EQ(clock, "# clock_s 5123.250000");
    EXPECT_EQ(frame, "0.000 1 0 0.000 0.000 0.000 0.000 TitleScreen");
}

TEST(FrameTimeLogTest, AFileThatCannotTakeTheLinesIsSaidSo) {
    fw::FrameTimeLog log;
    EXPECT_FALSE(log.open("/nonexistent-folder/frames.txt"));
    // The same log is used again, so a failed open must leave it able to open another file. On
    // Linux /dev/full opens normally but refuses writes with a disk-full error.
    ASSERT_TRUE(log.open("/dev/full"));
    // At over 40 bytes a line this is more than 200,000 bytes, enough to overflow a usual stream
    // buffer, so writes can fail well before close, which must still report the loss.
    for (uint64_t f = 0; f < 5000; ++f) log.record(fw::FrameWork{}, f, "ShopView");
    EXPECT_FALSE(log.close()) << "lines lost on a full disk must not pass as written";
}

}  // namespace
