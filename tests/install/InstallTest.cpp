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
#include <utility>
#include <vector>

#include "engine/render/TextureCache.h"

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
        do top = fs::temp_directory_path() / ("frostwick-install-" + std::to_string(rd()));
        while (!fs::create_directory(top));
        prefix = top / "prefix";
        ASSERT_EQ(install({}, prefix), 0) << readFile(top / "install.log");
    }
    void TearDown() override {
        // The build keeps a record of each install; those of this test's trees go with them.
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(records(), ec))
            if (readFile(entry.path()).find(top.string()) != std::string::npos) fs::remove(entry.path(), ec);
        fs::remove_all(top, ec);
    }
    static fs::path records() { return fs::path(FROSTWICK_BUILD_DIR) / "installs"; }
    // tools/uninstall ARGS; its exit status, its words in `said`.
    int uninstall(const std::string& args, std::string& said) {
        fs::path log = top / "uninstall.log";
        int status = shell(quoted(fs::path(FROSTWICK_SOURCE_DIR) / "tools/uninstall") + " " + args + " >" +
                           quoted(log) + " 2>&1");
        said = readFile(log);
        return status;
    }
    // `cmake --install` of the build into `destdir` (empty: none) under `at`.
    int install(const fs::path& destdir, const fs::path& at) {
        std::string env = destdir.empty() ? "env -u DESTDIR " : "env DESTDIR=" + quoted(destdir) + " ";
        return shell(env + quoted(FROSTWICK_CMAKE) + " --install " + quoted(FROSTWICK_BUILD_DIR) + " --prefix " +
                     quoted(at) + " >" + quoted(top / "install.log") + " 2>&1");
    }
    // The install moved elsewhere, the original gone: nothing can lead back to it or to the
    // build, and the binary has only its own place to go by.
    fs::path moveInstall() {
        fs::path moved = top / "moved" / "games";
        fs::create_directories(moved.parent_path());
        fs::rename(prefix, moved);
        return moved;
    }
    // Runs `binary ARGS` from a fresh folder of its own, without FROSTWICK_ASSETS.
    int runFromElsewhere(const fs::path& binary, const std::string& args) {
        fs::create_directories(elsewhere);
        return shell("cd " + quoted(elsewhere) + " && env -u FROSTWICK_ASSETS " + quoted(binary) + " " + args +
                     " >stdout 2>stderr </dev/null");
    }
    std::string err() const { return readFile(elsewhere / "stderr"); }

    fs::path top, prefix;
    fs::path elsewhere = fs::temp_directory_path();  // replaced in each test
};

TEST_F(InstallTest, EverythingGoesToItsPlaceUnderThePrefix) {
    EXPECT_EQ(fs::status(prefix / "bin/frostwick").permissions() & fs::perms::owner_exec, fs::perms::owner_exec);
    EXPECT_TRUE(fs::is_regular_file(prefix / "share/frostwick/index.tsv"));
    EXPECT_TRUE(fs::is_regular_file(prefix / "share/frostwick/pictures/AdBreak_Video.png"));
    EXPECT_TRUE(fs::is_regular_file(prefix / "share/frostwick/fonts/CherryBomb-Regular.otf"));

    std::string entry = readFile(prefix / "share/applications" / (std::string(kAppId) + ".desktop"));
    EXPECT_NE(entry.find("\nExec=frostwick\n"), std::string::npos) << entry;
    EXPECT_NE(entry.find(std::string("\nIcon=") + kAppId + "\n"), std::string::npos) << entry;
    for (int size : kIconSizes) {
        SCOPED_TRACE("icon " + std::to_string(size));
        fs::path icon = prefix / "share/icons/hicolor" / (std::to_string(size) + "x" + std::to_string(size)) / "apps" /
                        (std::string(kAppId) + ".png");
        int w = 0, h = 0;
        ASSERT_TRUE(fw::TextureCache::readPngSize(icon.string(), w, h)) << icon;
        EXPECT_EQ(w, size);
        EXPECT_EQ(h, size);
    }
    std::string metainfo = readFile(prefix / "share/metainfo" / (std::string(kAppId) + ".metainfo.xml"));
    EXPECT_NE(metainfo.find(std::string("<id>") + kAppId + "</id>"), std::string::npos);
    EXPECT_NE(metainfo.find(std::string("version=\"") + FROSTWICK_VERSION + "\""), std::string::npos)
        << "the release must be the project's version";
    std::string man = readFile(prefix / "share/man/man6/frostwick.6");
    EXPECT_EQ(man.rfind(".TH FROSTWICK 6", 0), 0u);
    EXPECT_NE(man.find(FROSTWICK_VERSION), std::string::npos);
    EXPECT_NE(readFile(prefix / "share/doc/frostwick/LICENSE").find("MIT License"), std::string::npos);
    // Documents go with the documents, not among the assets.
    EXPECT_TRUE(fs::is_regular_file(prefix / "share/doc/frostwick/CREDITS.md"));
    EXPECT_TRUE(fs::is_regular_file(prefix / "share/doc/frostwick/fonts/CherryBomb-Regular-LICENSE.txt"));
    EXPECT_FALSE(fs::exists(prefix / "share/frostwick/CREDITS.md"));
    EXPECT_FALSE(fs::exists(prefix / "share/frostwick/fonts/CherryBomb-Regular-LICENSE.txt"));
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
    fs::create_directories(prefix / "share/games");
    std::ofstream(prefix / "share/games/other.txt") << "another game's file";
    std::string said;
    ASSERT_EQ(uninstall(quoted(FROSTWICK_BUILD_DIR), said), 0) << said;
    EXPECT_EQ(readFile(prefix / "share/games/other.txt"), "another game's file");
    for (const char* gone : {"bin", "share/frostwick", "share/applications", "share/icons", "share/metainfo", "share/man",
                             "share/doc"})
        EXPECT_FALSE(fs::exists(prefix / gone)) << gone << " is left behind";
}

// A packager stages a tree with DESTDIR and the same prefix as a live install: each
// uninstall takes away its own tree only, the last install first.
TEST_F(InstallTest, StagedAndLiveInstallsUninstallEachOnItsOwn) {
    const fs::path stage = top / "stage";
    ASSERT_EQ(install(stage, prefix), 0) << readFile(top / "install.log");
    const fs::path liveIndex = prefix / "share/frostwick/index.tsv";
    const fs::path stagedIndex = stage / prefix.relative_path() / "share/frostwick/index.tsv";
    ASSERT_TRUE(fs::exists(stagedIndex));

    std::string said;
    ASSERT_EQ(uninstall(quoted(FROSTWICK_BUILD_DIR), said), 0) << said;
    EXPECT_NE(said.find("DESTDIR='" + stage.string() + "'"), std::string::npos) << said;
    EXPECT_FALSE(fs::exists(stagedIndex)) << "the staged tree, installed last, stays";
    EXPECT_FALSE(fs::exists(stage)) << "its emptied folders stay";
    EXPECT_TRUE(fs::exists(liveIndex)) << "the live tree went with the staged one";
    EXPECT_TRUE(fs::exists(prefix / "bin/frostwick"));

    // The last install is gone: a plain uninstall says so instead of guessing.
    EXPECT_EQ(uninstall(quoted(FROSTWICK_BUILD_DIR), said), 1);
    EXPECT_NE(said.find("the last install is gone already"), std::string::npos) << said;
    EXPECT_NE(said.find("PREFIX='" + prefix.string() + "'"), std::string::npos) << "names what is left: " << said;
    EXPECT_TRUE(fs::exists(liveIndex));

    EXPECT_EQ(uninstall("--destdir " + quoted(stage) + " " + quoted(FROSTWICK_BUILD_DIR), said), 1)
        << "the staged tree is uninstalled already";
    ASSERT_EQ(uninstall("--destdir '' --prefix " + quoted(prefix) + " " + quoted(FROSTWICK_BUILD_DIR), said), 0)
        << said;
    EXPECT_FALSE(fs::exists(prefix)) << "the live tree stays after its own uninstall";
}

TEST_F(InstallTest, UninstallRefusesWhenItCannotTellWhereTheInstallWent) {
    // A build whose only trace of an install is CMake's manifest, which leaves DESTDIR out.
    const fs::path build = top / "old-build";
    fs::create_directories(build);
    std::ofstream(build / "install_manifest.txt") << (prefix / "share/frostwick/index.tsv").string();
    std::string said;
    EXPECT_EQ(uninstall(quoted(build), said), 1);
    EXPECT_EQ(said.rfind("frostwick: cannot tell where the last install went", 0), 0u) << said;
    EXPECT_TRUE(fs::exists(prefix / "share/frostwick/index.tsv"));
    EXPECT_EQ(uninstall(quoted(top / "no-build"), said), 1);
    EXPECT_EQ(said.rfind("frostwick: nothing to uninstall", 0), 0u) << said;
}

// Debian's games layout, staged as a package build does it: the binary in /usr/games, the
// assets in /usr/share/games/frostwick, the fonts from the distribution's packages. The
// build's own binary (built for the usual layout) is installed, so it finds its assets
// from another layout than its own.
class DebianLayoutTest : public InstallTest {
protected:
    void SetUp() override {
        InstallTest::SetUp();
        stage = top / "stage";
        const fs::path build = top / "debian-build";
        ASSERT_EQ(shell(quoted(FROSTWICK_CMAKE) + " -S " + quoted(FROSTWICK_SOURCE_DIR) + " -B " + quoted(build) +
                        " -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_INSTALL_BINDIR=games -DCMAKE_INSTALL_DATADIR=share/games"
                        " -DFROSTWICK_SYSTEM_FONTS=ON -DFROSTWICK_TESTS=OFF -DFROSTWICK_JNI=OFF >" +
                        quoted(top / "configure.log") + " 2>&1"),
                  0)
            << readFile(top / "configure.log");
        fs::create_directories(build / "app");
        fs::copy_file(FROSTWICK_BINARY, build / "app/frostwick");
        ASSERT_EQ(shell("env DESTDIR=" + quoted(stage) + " " + quoted(FROSTWICK_CMAKE) + " --install " + quoted(build) +
                        " --strip >" + quoted(top / "install.log") + " 2>&1"),
                  0)
            << readFile(top / "install.log");
    }
    // The distribution's font files, as dist/font-packages.tsv lists them: bundled name → path.
    static std::vector<std::pair<std::string, fs::path>> fontPackages() {
        std::vector<std::pair<std::string, fs::path>> rows;
        std::istringstream in(readFile(fs::path(FROSTWICK_SOURCE_DIR) / "dist/font-packages.tsv"));
        for (std::string line; std::getline(in, line);) {
            if (line.empty() || line[0] == '#') continue;
            std::istringstream fields(line);
            std::string bundled, package, path;
            if (std::getline(fields, bundled, '\t') && std::getline(fields, package, '\t') &&
                std::getline(fields, path))
                rows.emplace_back(bundled, path);
        }
        return rows;
    }
    fs::path usr() const { return stage / "usr"; }
    fs::path stage;
};

TEST_F(DebianLayoutTest, EveryFileIsWhereADesktopLooksAndTheGamePlaysFromThere) {
    const std::string id = kAppId;
    for (const char* wanted : {"games/frostwick", "share/games/frostwick/index.tsv", "share/man/man6/frostwick.6",
                               "share/doc/frostwick/CREDITS.md", "share/doc/frostwick/README.md"})
        EXPECT_TRUE(fs::is_regular_file(usr() / wanted)) << wanted;
    // Desktops, menus and software centres look under /usr/share, never /usr/share/games.
    EXPECT_TRUE(fs::is_regular_file(usr() / "share/applications" / (id + ".desktop")));
    EXPECT_TRUE(fs::is_regular_file(usr() / "share/metainfo" / (id + ".metainfo.xml")));
    for (int size : kIconSizes) {
        std::string folder = std::to_string(size) + "x" + std::to_string(size);
        EXPECT_TRUE(fs::is_regular_file(usr() / "share/icons/hicolor" / folder / "apps" / (id + ".png"))) << folder;
    }
    EXPECT_FALSE(fs::exists(usr() / "share/games/applications"));
    EXPECT_FALSE(fs::exists(usr() / "share/games/icons"));
    EXPECT_FALSE(fs::exists(usr() / "share/games/doc"));

    // The fonts are links to the packages' files, relative within /usr as Debian asks.
    const auto fonts = fontPackages();
    ASSERT_FALSE(fonts.empty());
    for (const auto& [bundled, packaged] : fonts) {
        SCOPED_TRACE(bundled);
        fs::path link = usr() / "share/games/frostwick/fonts" / bundled;
        ASSERT_TRUE(fs::is_symlink(link));
        fs::path target = fs::read_symlink(link);
        EXPECT_TRUE(target.is_relative()) << target;
        EXPECT_EQ((link.parent_path() / target).lexically_normal(),
                  (stage / packaged.relative_path()).lexically_normal());
        // The package's file in the staged tree, as it will be beside the game once installed.
        if (fs::exists(packaged)) {
            fs::create_directories((stage / packaged.relative_path()).parent_path());
            fs::copy_file(packaged, stage / packaged.relative_path());
        }
    }

    // Stripped: no symbol table left (the section names of the ELF file).
    EXPECT_NE(shell("readelf -S " + quoted(usr() / "games/frostwick") + " | grep -q '\\.symtab'"), 0)
        << "the installed binary is not stripped";

    // Hardened as distributions build: full RELRO, bound at load, position independent, the
    // stack protector in; checked libc calls where the optimiser allows them.
    const std::string binary = quoted(usr() / "games/frostwick");
    EXPECT_EQ(shell("readelf -d " + binary + " | grep -q BIND_NOW"), 0) << "linked without -z now";
    EXPECT_EQ(shell("readelf -d " + binary + " | grep FLAGS_1 | grep -q PIE"), 0) << "not a PIE";
    EXPECT_EQ(shell("readelf -lW " + binary + " | grep -q GNU_RELRO"), 0) << "no RELRO";
    EXPECT_EQ(shell("readelf -sW --dyn-syms " + binary + " | grep -q __stack_chk_fail"), 0) << "no stack protector";
    if (std::string(FROSTWICK_BUILD_TYPE) != "Debug" && std::string(FROSTWICK_BUILD_TYPE) != "") {
        EXPECT_EQ(shell("readelf -sW --dyn-syms " + binary + " | grep -q '__[a-z]*_chk'"), 0) << "no _FORTIFY_SOURCE";
    }

    elsewhere = top / "elsewhere";
    fs::create_directories(elsewhere);
    std::ofstream(elsewhere / "play.script") << "wait 7\nshot title.png\n";
    ASSERT_EQ(runFromElsewhere(usr() / "games/frostwick",
                               "--headless --seed 1 --script play.script --data-dir data --trace trace.jsonl"),
              0)
        << err();
    std::string trace = readFile(elsewhere / "trace.jsonl");
    EXPECT_NE(trace.find("\"name\":\"MainScreen\""), std::string::npos);
    bool fontsThere = true;
    for (const auto& font : fonts) fontsThere = fontsThere && fs::exists(font.second);
    if (fontsThere) {
        EXPECT_EQ(trace.find("missingAsset"), std::string::npos) << "every asset was found";
    }
}

// What lintian says about a .deb of the staged tree. The test wraps the tree as debhelper
// would (compressed manual page, copyright, changelog, checksums, dependencies), so what is
// left is about the project's own files; errors and warnings fail the test.
TEST_F(DebianLayoutTest, LintianFindsNothingAboutTheProjectsFiles) {
    if (shell("command -v lintian >/dev/null 2>&1 && command -v dpkg-deb >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "lintian is not installed (tools/install-deps test installs it)";
    const fs::path doc = usr() / "share/doc/frostwick";
    std::ofstream(doc / "copyright")
        << "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"
           "Upstream-Name: frostwick\n\nFiles: *\nCopyright: 2026 the Frostwick developers\nLicense: Expat\n"
           "\nFiles: assets/fonts/*\nCopyright: 2026 the fonts' authors\nLicense: OFL-1.1\n"
           "\nLicense: Expat\n See /usr/share/doc/frostwick/LICENSE.\n"
           "\nLicense: OFL-1.1\n See /usr/share/doc/frostwick/fonts/.\n";
    std::ofstream(doc / "changelog.Debian")
        << "frostwick (" << FROSTWICK_VERSION << "-1) unstable; urgency=medium\n\n  * Test package.\n\n"
        << " -- Frostwick developers <frostwick@example.org>  Thu, 24 Dec 2026 12:00:00 +0000\n";
    std::string fontDepends;
    for (const char* package : {"fonts-cherrybomb", "fonts-dancingscript"}) fontDepends += std::string(", ") + package;
    const std::string wrap =
        "cd " + quoted(stage) + " && gzip -9n usr/share/man/man6/frostwick.6 usr/share/doc/frostwick/changelog.Debian" +
        " && mkdir DEBIAN && find usr -type f -exec md5sum {} + >DEBIAN/md5sums" +
        " && printf 'Package: frostwick\\nVersion: " + FROSTWICK_VERSION +
        "-1\\nArchitecture: %s\\nMaintainer: Frostwick developers <frostwick@example.org>\\nInstalled-Size: %s\\n"
        "Depends: libc6, libstdc++6" +
        fontDepends +
        "\\nSection: games\\nPriority: optional\\nDescription: Christmas activity game for children\\n"
        " Ten Christmas activities for young children: cookies, a snowman and more.\\n'"
        " \"$(dpkg --print-architecture)\" \"$(du -ks usr | cut -f1)\" >DEBIAN/control"
        " && dpkg-deb --root-owner-group --build . " +
        quoted(top / "frostwick.deb") + " >/dev/null";
    ASSERT_EQ(shell("(" + wrap + ") >" + quoted(top / "wrap.log") + " 2>&1"), 0) << readFile(top / "wrap.log");
    shell("lintian --tag-display-limit 0 " + quoted(top / "frostwick.deb") + " >" + quoted(top / "lintian.log") +
          " 2>&1");
    std::istringstream findings(readFile(top / "lintian.log"));
    // A first upload of a package closes a bug asking for it; this one is the test's own.
    const std::string wrapperOnly = "initial-upload-closes-no-bugs";
    int count = 0;
    for (std::string line; std::getline(findings, line);)
        if ((line.rfind("E: ", 0) == 0 || line.rfind("W: ", 0) == 0) && line.find(wrapperOnly) == std::string::npos) {
            ADD_FAILURE() << line;
            ++count;
        }
    EXPECT_EQ(count, 0) << readFile(top / "lintian.log");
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
