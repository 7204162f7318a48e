// The host stand-ins as the command line picks them: a headless run with --host sim shows
// the desktop player's ads and pays the rewarded video out by itself.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "backends/sdl/SdlImageCodec.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Json.h"

namespace {

using fwtest::Json;

struct Event {
    long frame;
    std::string ev, method, key;
};

class CommandLineHostTest : public ::testing::Test {
protected:
    // From launch to the map, then the dark badge of level 4, which asks for a video.
    int play(const std::string& hostOption) {
        fwtest::writeTextFile(work.file("play.script"),
                              "wait 9.5\ntap 908 200\nwait 10\ntap 987 462\nwait 1\nshot video.png\nwait 2.5\n");
        std::string cmd = std::string("'") + FROSTWICK_BINARY + "' --headless --seed 1 " + hostOption +
                          " --data-dir '" + work.file("data") + "' --shots '" + work.path().string() + "' --script '" +
                          work.file("play.script") + "' --trace '" + work.file("trace") + "' 2>'" + work.file("stderr") +
                          "' </dev/null";
        int status = std::system(cmd.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::vector<Event> events() const {
        std::vector<Event> out;
        std::istringstream in(fwtest::readTextFile(work.file("trace")));
        for (std::string line; std::getline(in, line);) {
            auto j = fwtest::parseJson(line);
            if (!j) continue;
            out.push_back({static_cast<long>((*j)["f"].number), (*j)["ev"].text, (*j)["method"].text, (*j)["key"].text});
        }
        return out;
    }
    long frameOf(const std::string& ev, const std::string& methodOrKey) const {
        for (const Event& e : events())
            if (e.ev == ev && (e.method == methodOrKey || e.key == methodOrKey)) return e.frame;
        return -1;
    }
    fwtest::TempDir work;
};

TEST_F(CommandLineHostTest, SimHostShowsTheVideoAndSetsTheFlagThreeSecondsLater) {
    ASSERT_EQ(play("--host sim"), 0) << fwtest::readTextFile(work.file("stderr"));
    long asked = frameOf("host", "ApplovinInterstitial");
    ASSERT_GT(asked, 0);
    EXPECT_EQ(frameOf("setting", "AllowApplovin"), asked + 180);

    // One second in, the progress bar on the break's card (x 400 to 712) is a third full.
    fw::SdlImageCodec codec;
    auto shot = codec.decode(work.file("video.png"));
    ASSERT_TRUE(shot);
    ASSERT_EQ(shot->width, 1024);
    const uint8_t* played = shot->pixel(480, 768 - 252);
    EXPECT_EQ(played[0], 240);
    EXPECT_EQ(played[1], 200);
    EXPECT_EQ(played[2], 60);
    const uint8_t* toCome = shot->pixel(560, 768 - 252);
    EXPECT_EQ(toCome[0], 70);
    EXPECT_EQ(toCome[1], 80);
    EXPECT_EQ(toCome[2], 110);
}

TEST_F(CommandLineHostTest, RecordingHostIsTheHeadlessDefaultAndWaitsForTheScript) {
    ASSERT_EQ(play(""), 0) << fwtest::readTextFile(work.file("stderr"));
    EXPECT_GT(frameOf("host", "ApplovinInterstitial"), 0);
    EXPECT_EQ(frameOf("setting", "AllowApplovin"), -1) << "no `reward` in the script, so no reward";
}

}  // namespace
