// `cmake --install` into a temporary prefix: what goes where, that the installed binary
// plays from any folder once the install is moved away from the sources, and that the
// desktop files pass the validators that distributions run.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include "engine/core/TextureCache.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kAppId = "com.tinselworks.Frostwick";
// The install holds one icon per size, each in a folder named after it, such as 48x48.
const int kIconSizes[] = {16, 24, 32, 48, 64, 128, 256, 512};

// A file that cannot be opened gives an empty string and no error, so a missing file makes the
// searches for its contents fail.
std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// std::system returns a wait status, not an exit code, so the code has to be taken out of it. A
// command ended by a signal gives -1, which no exit code can equal.
int shell(const std::string& cmd) {
    int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The quotes keep the shell from splitting a path at its spaces or expanding characters in it.
std::string quoted(const fs::path& p) { return "'" + p.string() + "'"; }

class InstallTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device rd;
        // create_directory returns false when the folder exists already, so the loop draws new
        // numbers until it has made one itself. Tests running side by side therefore never share a
        // folder.
        do top = fs::temp_directory_path() / ("frostwick-install-" + std::to_string(rd()));
        while (!fs::create_directory(top));
        prefix = top / "prefix";
        // CMake puts DESTDIR in front of the prefix, so a value left in the caller's environment
        // would send the install somewhere else.
        std::string cmd = "env -u DESTDIR " + quoted(FROSTWICK_CMAKE) + " --install " + quoted(FROSTWICK_BUILD_DIR) +
                          " --prefix " + quoted(prefix) + " >" + quoted(top / "install.log") + " 2>&1";
        ASSERT_EQ(shell(cmd), 0) << readFile(top / "install.log");
    }
    void TearDown() override {
        // With an error code, a folder that cannot be removed does not throw out of the teardown.
        std::error_code ec;
        fs::remove_all(top, ec);
    }
    // The install moved elsewhere, the original gone: nothing can lead back to it or to the
    // build, and the binary has only its own place to go by.
    fs::path moveInstall() {
        fs::path moved = top / "moved" / "games";
        // Makes only the parent: rename needs it to exist, while the target itself is left for the
        // rename to create. Afterwards prefix no longer exists, so tests must go on with the path
        // returned.
        fs::create_directories(moved.parent_path());
        fs::rename(prefix, moved);
        return moved;
    }
    // Runs `binary ARGS` from a fresh folder of its own, without FROSTWICK_ASSETS.
    int runFromElsewhere(const fs::path& binary, const std::string& args) {
        fs::create_directories(elsewhere);
        // After the cd the output files land in the fresh folder, where err() reads them. Input
        // comes from /dev/null, so the game cannot wait for a terminal. The result is the exit
        // code of the binary.
        return shell("cd " + quoted(elsewhere) + " && env -u FROSTWICK_ASSETS " + quoted(binary) + " " + args +
                     " >stdout 2>stderr </dev/null");
    }
    std::string err() const { return readFile(elsewhere / "stderr"); }

    fs::path top, prefix;
    fs::path elsewhere = fs::temp_directory_path();  // replaced in each test
};

TEST_F(InstallTest, EverythingGoesToItsPlaceUnderThePrefix) {
    // Masks out the owner's execute bit, so the other permissions may be whatever the install
    // gives.
    EXPECT_EQ(fs::status(prefix / "bin/frostwick").permissions() & fs::perms::owner_exec, fs::perms::owner_exec);
    EXPECT_TRUE(fs::is_regular_file(prefix / "share/frostwick/index.tsv"));
    EXPECT_TRUE(fs::is_regular_file(prefix / "share/frostwick/pictures/AdBreak_Video.png"));
    EXPECT_TRUE(fs::is_regular_file(prefix / "share/frostwick/fonts/CherryBomb-Regular.otf"));

    std::string entry = readFile(prefix / "share/applications" / (std::string(kAppId) + ".desktop"));
    // The line breaks on both sides ask for the whole line: a TryExec line or an Exec line with
    // further arguments would not match.
    EXPECT_NE(entry.find("\nExec=frostwick\n"), std::string::npos) << entry;
    EXPECT_NE(entry.find(std::string("\nIcon=") + kAppId + "\n"), std::string::npos) << entry;
    for (int size : kIconSizes) {
        SCOPED_TRACE("icon " + std::to_string(size));
        fs::path icon = prefix / "share/icons/hicolor" / (std::to_string(size) + "x" + std::to_string(size)) / "apps" /
                        (std::string(kAppId) + ".png");
        int w = 0, h = 0;
        // The size is read from the PNG itself, so a picture copied into the folder of another
        // size is found out.
        ASSERT_TRUE(fw::TextureCache::readPngSize(icon.string(), w, h)) << icon;
        EXPECT_EQ(w, size);
        EXPECT_EQ(h, size);
    }
    std::string metainfo = readFile(prefix / "share/metainfo" / (std::string(kAppId) + ".metainfo.xml"));
    EXPECT_NE(metainfo.find(std::string("<id>") + kAppId + "</id>"), std::string::npos);
    EXPECT_NE(metainfo.find(std::string("version=\"") + FROSTWICK_VERSION + "\""), std::string::npos)
        << "the release must be the project's version";
    std::string man = readFile(prefix / "share/man/man6/frostwick.6");
    // A search that may match only at position 0, which is to say that the page has to begin with
    // this heading.
    EXPECT_EQ(man.rfind(".TH FROSTWICK 6", 0), 0u);
    EXPECT_NE(man.find(FROSTWICK_VERSION), std::string::npos);
    EXPECT_NE(readFile(prefix / "share/doc/frostwick/LICENSE").find("MIT License"), std::string::npos);
}

TEST_F(InstallTest, MovedInstallPlaysAScriptFromAnotherFolder) {
    fs::path moved = moveInstall();
    elsewhere = top / "elsewhere";
    fs::create_directories(elsewhere);
    // The temporary stream is closed at the end of the statement, so the script is complete on
    // disk before the game reads it. Its 7 s wait outlasts the 6 s of loading, so the shot shows
    // the title.
    std::ofstream(elsewhere / "play.script") << "wait 7\nshot title.png\n";
    ASSERT_EQ(runFromElsewhere(moved / "bin/frostwick",
                               "--headless --seed 1 --script play.script --shots shots --data-dir data --trace trace.jsonl"),
              0)
        << err();
    EXPECT_EQ(err(), "");
    std::string trace = readFile(elsewhere / "trace.jsonl");
    EXPECT_NE(trace.find("\"name\":\"MainScreen\""), std::string::npos) << "the game reached its title";
    EXPECT_EQ(trace.find("missingAsset"), std::string::npos) << "every asset came with the install";
    EXPECT_GT(fs::file_size(elsewhere / "shots/title.png"), 10000u);
}

TEST_F(InstallTest, InstallWithoutItsAssetsIsRefusedNotFilledFromTheSources) {
    fs::path moved = moveInstall();
    // Only the index goes and the pictures stay, so the index alone must decide whether the assets
    // count as found.
    fs::remove(moved / "share/frostwick/index.tsv");
    elsewhere = top / "elsewhere";
    EXPECT_EQ(runFromElsewhere(moved / "bin/frostwick", "--headless --seconds 1 --data-dir data"), 2);
    // The message has to name the folder of the moved install, which shows where the binary
    // looked.
    EXPECT_EQ(err().rfind("frostwick: no assets found in " + (moved / "share/frostwick").string(), 0), 0u) << err();
}

TEST_F(InstallTest, UninstallTakesAwayWhatTheInstallPutThereAndNothingElse) {
    // Placed after the install and therefore not in its manifest. It lies under share, next to the
    // installed folders, so removing share as a whole would take it along.
    fs::create_directories(prefix / "share/games");
    std::ofstream(prefix / "share/games/other.txt") << "another game's file";
    // CMake writes the manifest into the build folder at each install, so the last install from
    // there must be the one made in SetUp.
    std::string cmd = quoted(fs::path(FROSTWICK_SOURCE_DIR) / "tools/uninstall") + " " +
                      quoted(fs::path(FROSTWICK_BUILD_DIR) / "install_manifest.txt") + " >" +
                      quoted(top / "uninstall.log") + " 2>&1";
    ASSERT_EQ(shell(cmd), 0) << readFile(top / "uninstall.log");
    EXPECT_EQ(readFile(prefix / "share/games/other.txt"), "another game's file");
    // These are folders, so the uninstall must also remove those it has emptied. share itself is
    // not listed, since it still holds the other game's file.
    for (const char* gone : {"bin", "share/frostwick", "share/applications", "share/icons", "share/metainfo", "share/man",
                             "share/doc"})
        EXPECT_FALSE(fs::exists(prefix / gone)) << gone << " is left behind";
}

// The validators are Debian packages that `tools/install-deps test` installs; where one is
// missing its check shows as skipped.
void validate(const fs::path& file, const std::string& tool, const std::string& args) {
    // The skip returns from this function and marks the running test as skipped. That works
    // because the call is the last thing each test does.
    if (shell("command -v " + tool + " >/dev/null 2>&1") != 0)
        GTEST_SKIP() << tool << " is not installed (tools/install-deps test installs it)";
    // The log lies beside the file, inside the temporary prefix, and disappears with it.
    fs::path log = file.string() + ".log";
    EXPECT_EQ(shell(tool + " " + args + " " + quoted(file) + " >" + quoted(log) + " 2>&1"), 0) << readFile(log);
}

TEST_F(InstallTest, DesktopEntryPassesDesktopFileValidate) {
    validate(prefix / "share/applications" / (std::string(kAppId) + ".desktop"), "desktop-file-validate", "");
}

TEST_F(InstallTest, MetainfoPassesAppstreamcliValidate) {
    // With --no-net the tool does not try to reach the addresses named in the file, so the result
    // does not depend on a connection.
    validate(prefix / "share/metainfo" / (std::string(kAppId) + ".metainfo.xml"), "appstreamcli", "validate --no-net");
}

}  // namespace
