// The binary at start, as a family or a packager meets it: what cannot work is said at
// once on one line starting "frostwick:", with the right exit status, and a normal run
// keeps the terminal quiet.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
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
        std::string cmd = "cd '" + work.path().string() + "' && env " + env + " '" + FROSTWICK_BINARY + "' " + args +
                          " >stdout 2>stderr </dev/null";
        int status = std::system(cmd.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string err() const { return fwtest::readTextFile(work.file("stderr")); }
    std::string out() const { return fwtest::readTextFile(work.file("stdout")); }
    std::string data() const { return "--data-dir '" + work.file("data") + "'"; }
    // `xvfb-run -a` takes the first free display from the one it is given; two tests that
    // start together from the same number can both take it and one fails to reach its
    // display. Starting each process from a number of its own keeps them apart.
    static std::string xvfbRun(const std::string& screen = "") {
        const int firstDisplay = 100 + static_cast<int>(getpid() % 4000) * 4;
        return "xvfb-run -a -n " + std::to_string(firstDisplay) + (screen.empty() ? "" : " -s '" + screen + "'") + " ";
    }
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

// Every exit status the README and the manual name, with the first line the player reads.
TEST_F(StartupTest, ExitStatusTableHolds) {
    fwtest::writeTextFile(work.file("bad.script"), "wait 1\njump 3 4\n");
    fwtest::writeTextFile(work.file("play.script"), "wait 1\nshot title.png\n");
    fwtest::writeTextFile(work.file("a-file"), "not a folder");
    std::filesystem::create_directories(work.file("a-folder"));
    const std::string headless = "--headless " + data() + " ";
    struct Case {
        std::string args;
        int status;
        std::string firstLine;  // the start of the first line of standard error (or output)
        bool onStdout = false;
    };
    const std::vector<Case> cases = {
        {headless + "--script play.script --shots shots", 0, ""},
        {"-h", 0, "usage: frostwick [options]", true},
        {"--help", 0, "usage: frostwick [options]", true},
        {"-v", 0, std::string("frostwick ") + FROSTWICK_VERSION, true},
        {"--version", 0, std::string("frostwick ") + FROSTWICK_VERSION, true},
        // What the no-display message suggests must itself run.
        {headless + "--seconds 60", 0, ""},
        {headless + "--script play.script --shots a-file", 1, "frostwick: line 2: cannot write shot"},
        {headless + "--seconds 1 --trace a-folder", 1, "frostwick: cannot write trace a-folder: it is a folder"},
        // A missing folder for the trace is made; one that cannot be (a file in the way) is not.
        {headless + "--seconds 1 --trace=new/folder/t.jsonl", 0, ""},
        {headless + "--seconds 1 --trace=a-file/t.jsonl", 1, "frostwick: cannot write trace a-file/t.jsonl: "},
        {"--headless", 2, "frostwick: --headless needs --script FILE or --seconds S"},
        {"--version=2", 2, "frostwick: --version takes no value"},
        {"--windowed=yes", 2, "frostwick: --windowed takes no value"},
        {headless + "--script a-folder", 2, "frostwick: cannot read script a-folder: it is a folder"},
        {headless + "--script missing.script", 2, "frostwick: cannot read script missing.script: No such file"},
        {headless + "--script bad.script", 2, "frostwick: bad.script:2: "},
        {headless + "--seconds 1 --assets /nonexistent", 2,
         "frostwick: the assets folder /nonexistent (--assets): no such folder"},
        {headless + "--seconds 1 --assets a-file", 2, "frostwick: the assets folder a-file (--assets) is not a folder"},
        {headless + "--seconds 1 --assets a-folder", 2,
         "frostwick: the assets folder a-folder (--assets) has no index.tsv"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        EXPECT_EQ(run("", c.args), c.status) << err();
        std::vector<std::string> lines = linesOf(c.onStdout ? out() : err());
        if (c.firstLine.empty()) {
            EXPECT_EQ(err(), "") << "a normal run prints nothing";
            continue;
        }
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines[0].rfind(c.firstLine, 0), 0u) << lines[0];
    }
}

// A real window on a virtual laptop screen of 1366 x 768: it opens 4:3 within 85 % of the
// height, and what the player leaves it at (full screen here) is what the next run opens.
TEST_F(StartupTest, WindowFitsALaptopScreenAndOpensAsItWasLeft) {
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "xvfb-run is not installed (tools/install-deps test installs it)";
    const std::string onLaptop = xvfbRun("-screen 0 1366x768x24") + "'" + std::string(FROSTWICK_BINARY) + "' " +
                                 data() + " --mute --seconds 0.5";
    auto play = [&](const std::string& args) {
        std::string cmd = "cd '" + work.path().string() + "' && env -u SDL_VIDEODRIVER " + onLaptop + " " + args +
                          " >stdout 2>stderr </dev/null";
        int status = std::system(cmd.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };
    auto remembered = [&] { return fwtest::readTextFile(work.file("data") + "/window.txt"); };
    ASSERT_EQ(play(""), 0) << err();
    EXPECT_EQ(err(), "");
    // 4:3, at most 85 % of 768: 868 x 651 on a screen without panels.
    EXPECT_NE(remembered().find("fullscreen false\nwidth 868\nheight 651\n"), std::string::npos) << remembered();
    ASSERT_EQ(play("-f"), 0) << err();
    EXPECT_NE(remembered().find("fullscreen true\nwidth 868\nheight 651\n"), std::string::npos)
        << "full screen kept with the size it goes back to: " << remembered();
    ASSERT_EQ(play(""), 0) << err();
    EXPECT_NE(remembered().find("fullscreen true\n"), std::string::npos) << "full screen was not remembered";
    ASSERT_EQ(play("--windowed --window 700x500"), 0) << err();
    EXPECT_NE(remembered().find("fullscreen false\nwidth 700\nheight 500\n"), std::string::npos) << remembered();
}

// On a virtual display OpenGL could only be drawn by the processor: the frames go through the
// window surface and no OpenGL library (libGL, Mesa's drivers, their LLVM) is ever loaded, some
// 50 MB the window does not need. A renderer asked for by name still gets its OpenGL.
TEST_F(StartupTest, WindowOnAVirtualDisplayLoadsNoOpenGl) {
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "xvfb-run is not installed (tools/install-deps test installs it)";
    auto librariesLoaded = [&](const std::string& env) {
        std::string cmd = "cd '" + work.path().string() + "' && env -u SDL_VIDEODRIVER -u SDL_RENDER_DRIVER " + env +
                          " " + xvfbRun() + "env LD_DEBUG=files LD_DEBUG_OUTPUT='" + work.file("loaded") + "' '" +
                          FROSTWICK_BINARY + "' " + data() + " --mute --seconds 0.5 >stdout 2>stderr </dev/null";
        EXPECT_EQ(std::system(cmd.c_str()), 0) << err();
        std::string loaded;
        for (const auto& entry : std::filesystem::directory_iterator(work.path()))
            if (entry.path().filename().string().rfind("loaded.", 0) == 0) {
                loaded += fwtest::readTextFile(entry.path().string());
                std::filesystem::remove(entry.path());
            }
        return loaded;
    };
    const std::string plain = librariesLoaded("");
    ASSERT_NE(plain.find("file=libSDL2-2.0.so.0"), std::string::npos) << "the loader's record was not read";
    EXPECT_EQ(plain.find("file=libGL"), std::string::npos) << "OpenGL was loaded for the window surface";
    EXPECT_EQ(plain.find("LLVM"), std::string::npos) << "Mesa's LLVM was loaded for the window surface";
    EXPECT_NE(librariesLoaded("SDL_RENDER_DRIVER=opengl").find("file=libGL"), std::string::npos)
        << "a renderer named by the player was not made";
}

// ALSA prints lines of its own for every device it cannot open; the player reads only the
// game's one line about the sound (none where a sound card is found).
TEST_F(StartupTest, OnlyTheGameSpeaksAboutAMissingSoundDevice) {
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "xvfb-run is not installed (tools/install-deps test installs it)";
    std::string cmd = "cd '" + work.path().string() + "' && env -u SDL_VIDEODRIVER SDL_AUDIODRIVER=alsa " + xvfbRun() + "'" +
                      FROSTWICK_BINARY + "' " + data() + " --seconds 0.5 >stdout 2>stderr </dev/null";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << err();
    std::vector<std::string> lines = linesOf(err());
    EXPECT_LE(lines.size(), 1u) << err();
    for (const std::string& line : lines) EXPECT_EQ(line.rfind("frostwick: no audio", 0), 0u) << line;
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

TEST_F(StartupTest, TheLanguageComesFromLangElseTheLocaleElseEnglish) {
    struct Case {
        const char* env;
        const char* lang;  // --lang's value, empty: none
        const char* spoken;
        const char* warning;  // the start of the one warning line, empty: none
    } const cases[] = {
        {"LANGUAGE= LC_ALL= LC_MESSAGES= LANG=C.UTF-8", "de", "de", ""},
        {"LANGUAGE= LC_ALL= LC_MESSAGES= LANG=pl_PL.UTF-8", "", "pl", ""},
        {"LANGUAGE=ru:en LC_ALL= LC_MESSAGES= LANG=fr_FR.UTF-8", "", "ru", ""},
        {"LANGUAGE= LC_ALL=POSIX LC_MESSAGES= LANG=de_DE.UTF-8", "", "en", ""},
        {"LANGUAGE= LC_ALL= LC_MESSAGES= LANG=it_IT.UTF-8", "nl", "it", "frostwick: no language \"nl\""},
    };
    for (const Case& c : cases) {
        const std::string lang = *c.lang ? std::string(" --lang ") + c.lang : "";
        ASSERT_EQ(run(c.env, "--headless --seconds 1 " + data() + " --trace trace.jsonl" + lang), 0) << err();
        const std::string trace = fwtest::readTextFile(work.file("trace.jsonl"));
        const std::string said = std::string("\"text\":\"language ") + c.spoken + "\"";
        if (std::string(c.spoken) == "en")
            EXPECT_EQ(trace.find("\"text\":\"language "), std::string::npos) << c.env << lang << ": English says nothing";
        else
            EXPECT_NE(trace.find(said), std::string::npos) << c.env << lang;
        EXPECT_EQ(trace.find("the English one is used"), std::string::npos) << c.env << lang;
        if (*c.warning) EXPECT_EQ(err().rfind(c.warning, 0), 0u) << err();
        else EXPECT_EQ(err(), "") << c.env << lang;
    }
    EXPECT_EQ(run("", "--headless --seconds 1 " + data() + " --lang 42"), 2);
    EXPECT_EQ(err(), "frostwick: --lang needs a language code such as de or pl_PL, not '42' (see frostwick --help)\n");
}
