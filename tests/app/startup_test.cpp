// The binary at start, as a family or a packager meets it: what cannot work is said at
// once on one line starting "frostwick:", with the right exit status, and a normal run
// keeps the terminal quiet.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/EngineTest.h"

namespace {

// Starts the built program through the shell and judges it by its exit status, its error stream
// and the files it leaves. Each test gets a fixture with its own work folder; run executes the
// program there and sends both output streams to files in it, err reads the error stream back, and
// linesOf splits it so that messages can be counted. Because every run overwrites those files, err
// must be read before the next run.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

class StartupTest : public ::testing::Test {
protected:
    // Runs `env ENV frostwick ARGS` from the work folder; returns the exit status.
    int run(const std::string& env, const std::string& args) {
        // env takes NAME=value pairs or -u NAME to unset one, so a case can fix or remove a
        // variable whatever the machine running the tests has set. args goes in unquoted so that
        // the shell splits it into words, which means paths within it must bring their own quotes,
        // as data() does.
        std::string cmd = "cd '" + work.path().string() + "' && env " + env + " '" + FROSTWICK_BINARY + "' " + args +
                          " >stdout 2>stderr </dev/null";
        int status = std::system(cmd.c_str());
        // A program ended by a signal has no exit status; -1 matches no status a test expects, so
        // a crash fails the test.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string err() const { return fwtest::readTextFile(work.file("stderr")); }
    std::string data() const { return "--data-dir '" + work.file("data") + "'"; }
    fwtest::TempDir work;
};

TEST_F(StartupTest, WhatCannotStartIsOneLineWithItsStatus) {
    // A folder without index.tsv, as opposed to the folder with an empty index used by the missing
    // picture test.
    fwtest::TempDir empty;
    const std::string noIndex = empty.path().string();
    // In this table, status 2 goes with wrong options or assets and status 1 with a window that
    // cannot be opened.
    struct Case {
        std::string name, env, args;
        int status;
        std::string says;
    };
    const std::vector<Case> cases = {
        {"headless without an end", "", "--headless", 2, "--headless needs --script FILE or --seconds S"},
        {"assets without an index", "", "--headless --seconds 1 --assets '" + noIndex + "'", 2, noIndex},
        {"FROSTWICK_ASSETS without an index", "FROSTWICK_ASSETS='" + noIndex + "'", "--headless --seconds 1", 2,
         "FROSTWICK_ASSETS"},
        {"a display that cannot be reached", "-u SDL_VIDEODRIVER -u WAYLAND_DISPLAY DISPLAY=:9917", "--seconds 1", 1,
         "cannot open a window: the display :9917 cannot be reached"},
        {"no display at all", "-u SDL_VIDEODRIVER -u WAYLAND_DISPLAY -u DISPLAY", "--seconds 1", 1,
         "cannot open a window: no display"},
        {"an unknown option", "", "--colour blue", 2, "unknown option '--colour'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(run(c.env, data() + " " + c.args), c.status);
        // Not a timed goal: a refusal that played on would take the whole --seconds or more.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(30));
        std::vector<std::string> lines = linesOf(err());
        ASSERT_EQ(lines.size(), 1u) << err();
        // rfind with position 0 can match only at the start, so this is a test for a prefix.
        EXPECT_EQ(lines[0].rfind("frostwick: ", 0), 0u) << lines[0];
        EXPECT_NE(lines[0].find(c.says), std::string::npos) << lines[0];
    }
}

TEST_F(StartupTest, UnwritableDataFolderIsOneWarningAndTheGamePlaysOn) {
    // A path below a regular file cannot be created by any user, so this works even when the tests
    // run as root, whom folder permissions would not stop.
    fwtest::writeTextFile(work.file("a-file"), "not a folder");
    const std::string dataDir = work.file("a-file") + "/data";
    // No --shots is given, so the picture is looked for in the work folder, where the program was
    // started.
    fwtest::writeTextFile(work.file("play.script"), "wait 7\nshot title.png\n");
    ASSERT_EQ(run("", "--headless --script play.script --data-dir '" + dataDir + "'"), 0) << err();
    std::vector<std::string> lines = linesOf(err());
    ASSERT_EQ(lines.size(), 1u) << err();
    EXPECT_EQ(lines[0].rfind("frostwick: cannot write to the data folder " + dataDir, 0), 0u) << lines[0];
    EXPECT_NE(lines[0].find("settings and photos will not be kept"), std::string::npos) << lines[0];
    EXPECT_FALSE(fwtest::readTextFile(work.file("title.png")).empty()) << "the game must play on";
}

TEST_F(StartupTest, LogLinesReachTheTerminalOnlyWithVerbose) {
    // Taps on the title screen make the game's developer log lines.
    fwtest::writeTextFile(work.file("play.script"), "wait 9.5\ntap 100 100\ntap 500 600\nwait 0.5\n");
    const std::string args = "--headless " + data() + " --script play.script --trace trace.jsonl";
    ASSERT_EQ(run("", args), 0) << err();
    EXPECT_EQ(err(), "") << "a normal run prints nothing";
    // Read before the second run, which is given the same trace file.
    std::string trace = fwtest::readTextFile(work.file("trace.jsonl"));
    EXPECT_NE(trace.find("Vec2(POSX*"), std::string::npos) << "the trace keeps every log line";

    ASSERT_EQ(run("", args + " --verbose"), 0) << err();
    EXPECT_NE(err().find("Vec2(POSX*"), std::string::npos) << err();
}

TEST_F(StartupTest, ShotThatCannotBeWrittenIsSaidWithoutVerbose) {
    fwtest::writeTextFile(work.file("a-file"), "not a folder");
    fwtest::writeTextFile(work.file("play.script"), "wait 1\nshot title.png\n");
    // The shots folder named here is a regular file, so nothing can be written below it. Unlike an
    // unwritable data folder, this must end in status 1.
    EXPECT_EQ(run("", "--headless " + data() + " --script play.script --shots a-file"), 1);
    std::vector<std::string> lines = linesOf(err());
    ASSERT_EQ(lines.size(), 1u) << err();
    // The line in the message is that of the shot command in play.script, the second one.
    EXPECT_EQ(lines[0].rfind("frostwick: line 2: cannot write shot", 0), 0u) << lines[0];
}

TEST_F(StartupTest, MissingPictureIsAWarningEvenWithoutVerbose) {
    fwtest::TempDir assets;
    // The index exists, so the program starts, but its only line is a comment and no picture can
    // be found.
    fwtest::writeTextFile(assets.file("index.tsv"), "# nothing in here\n");
    ASSERT_EQ(run("", "--headless --seconds 1 " + data() + " --assets '" + assets.path().string() + "'"), 0) << err();
    std::vector<std::string> lines = linesOf(err());
    ASSERT_FALSE(lines.empty());
    // The number of warnings is left open; what counts is that nothing without the prefix is
    // printed.
    for (const std::string& line : lines) EXPECT_EQ(line.rfind("frostwick: ", 0), 0u) << line;
    EXPECT_NE(err().find("missing picture"), std::string::npos) << err();
}

}  // namespace
