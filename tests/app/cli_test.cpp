// The built frostwick binary, run headless the way testers and scripted plays run it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

#include "tests/support/EngineTest.h"
#include "tests/support/Json.h"

namespace fwtest {
namespace {

// GoogleTest builds a new fixture for each test, so settings saved in one play do not reach the
// next. The game's data and the test's own files are kept in separate folders.
class CommandLineTest : public ::testing::Test {
protected:
    // Runs frostwick with `args` (the data folder is always our own); returns its exit status.
    int run(const std::string& args) {
        // The shell splits `args`, so tests must quote the paths they put in it. Each run
        // overwrites the captured output, and out() and err() therefore show the latest run only.
        std::string cmd = std::string("'") + FROSTWICK_BINARY + "' --headless --seed 1 --data-dir '" +
                          data.path().string() + "' " + args + " >'" + work.file("stdout") + "' 2>'" +
                          work.file("stderr") + "' </dev/null";
        int status = std::system(cmd.c_str());
        // std::system returns a wait status, not an exit code. If the shell did not exit normally,
        // -1 matches none of the statuses the tests expect.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string out() const { return readTextFile(work.file("stdout")); }
    std::string err() const { return readTextFile(work.file("stderr")); }
    std::string script(const std::string& text) const {
        std::string path = work.file("play.script");
        writeTextFile(path, text);
        return path;
    }
    TempDir data, work;
};

TEST_F(CommandLineTest, TraceToStandardOutputIsJsonLinesOnly) {
    ASSERT_EQ(run("--seconds 5 --trace -"), 0) << err();
    std::istringstream in(out());
    int count = 0;
    uint64_t lastFrame = 0;
    for (std::string line; std::getline(in, line); ++count) {
        auto j = parseJson(line);
        ASSERT_TRUE(j.has_value()) << "line " << count + 1 << ": " << line;
        ASSERT_EQ((*j)["t"].kind, Json::Kind::Number) << line;
        // The number is checked as it was written: "1.250" has 5 characters and its point at index
        // 1, and 5 - 1 = 4 covers the point and three digits.
        EXPECT_EQ((*j)["t"].text.size() - (*j)["t"].text.find('.'), 4u) << "three decimals: " << line;
        ASSERT_EQ((*j)["ev"].kind, Json::Kind::String) << line;
        lastFrame = static_cast<uint64_t>((*j)["f"].number);
    }
    // An empty trace would skip the loop and all its checks.
    EXPECT_GT(count, 0);
    // At 60 frames a second, 5 seconds are 300 frames.
    EXPECT_LE(lastFrame, 300u);
    EXPECT_NE(out().find("\"ev\":\"scene\""), std::string::npos);
}

TEST_F(CommandLineTest, ScriptWithATypoStopsWithStatus2NamingItsLine) {
    std::string path = script("# a short play\nwait 1\ntapp 512 384\nwait 1\n");
    EXPECT_EQ(run("--script '" + path + "' --trace '" + work.file("trace") + "'"), 2);
    EXPECT_NE(err().find(path + ":3:"), std::string::npos) << err();
    EXPECT_EQ(readTextFile(work.file("trace")), "") << "nothing of the play ran";
}

TEST_F(CommandLineTest, DumpWritesTheNodeTreeIntoTheShotsFolder) {
    std::string path = script("wait 0.5\ndump tree.json\n");
    ASSERT_EQ(run("--script '" + path + "' --shots '" + work.file("shots") + "'"), 0) << err();
    auto tree = parseJson(readTextFile(work.file("shots/tree.json")));
    ASSERT_TRUE(tree.has_value());
    EXPECT_EQ((*tree)["type"].text, "Scene");
    EXPECT_EQ((*tree)["children"].kind, Json::Kind::Array);
}

TEST_F(CommandLineTest, BadOptionStopsWithStatus2) {
    EXPECT_EQ(run("--seconds soon"), 2);
    EXPECT_NE(err().find("--seconds"), std::string::npos);
}


// At 60 frames a second 35791395 s makes 2147483700 frames, above the 2147483647 of a 32-bit int.
// 10000001 s would still fit, so it tests the limit itself.
TEST_F(CommandLineTest, SecondsBeyondTenMillionAreRefusedNotOverflowed) {
    // 35791395 s is more frames than an int holds: the run used to end at once with 0.
    for (const char* seconds : {"35791395", "10000001", "1e300"}) {
        SCOPED_TRACE(seconds);
        EXPECT_EQ(run(std::string("--seconds ") + seconds), 2);
        EXPECT_NE(err().find("--seconds"), std::string::npos) << err();
    }
}

// On Linux a folder can be opened for reading and fails only at the read, so a successful open
// does not prove there is a script.
TEST_F(CommandLineTest, AFolderAsScriptStopsWithStatus2) {
    EXPECT_EQ(run("--script '" + work.path().string() + "'"), 2);
    EXPECT_NE(err().find("cannot read script"), std::string::npos) << err();
}

// /dev/full opens normally and refuses the data written to it, so the error appears only once the
// trace is written out. The options were valid, hence status 1 and not 2.
TEST_F(CommandLineTest, ATraceThatCannotBeWrittenEndsTheRunWith1) {
    EXPECT_EQ(run("--seconds 1 --trace /dev/full"), 1);
    EXPECT_NE(err().find("cannot write trace /dev/full"), std::string::npos) << err();
}

TEST_F(CommandLineTest, CorruptSettingsAreLoggedInTheTraceToo) {
    writeTextFile(data.file("settings.txt"), "not settings at all\n");
    ASSERT_EQ(run("--seconds 0.1 --trace '" + work.file("trace") + "'"), 0) << err();
    std::istringstream in(readTextFile(work.file("trace")));
    std::string first;
    // The warning must be the very first trace line, ahead of any event of the play.
    std::getline(in, first);
    auto j = parseJson(first);
    ASSERT_TRUE(j.has_value()) << first;
    EXPECT_EQ((*j)["ev"].text, "log");
    EXPECT_NE((*j)["text"].text.find("corrupt"), std::string::npos) << first;
    EXPECT_NE(err().find("corrupt"), std::string::npos) << "and on standard error";
}

}  // namespace
}  // namespace fwtest
