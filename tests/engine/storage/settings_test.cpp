// The persistent settings file: round trips, atomic writes, missing and corrupt files.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/storage/FileUtils.h"
#include "engine/storage/Settings.h"
#include "tests/support/EngineTest.h"

namespace fwtest {
namespace {

using namespace fw;
namespace fs = std::filesystem;

// Gives each test an empty folder and a store that is not yet opened, so a test can put a file at
// path() first and then open it.
class SettingsTest : public EngineTest {
protected:
    std::string path() const { return dir.file("settings.txt"); }
    TempDir dir;
    Settings settings;
};

TEST_F(SettingsTest, ValuesSurviveAFlushAndAReopen) {
    settings.open(path());
    EXPECT_TRUE(settings.getBoolForKey("AllowApplovin", true)) << "a missing file reads as defaults";
    settings.setBoolForKey("AllowApplovin", true);
    settings.setBoolForKey("Other", false);
    ASSERT_TRUE(settings.flush());
    // A second store has only the file to read from, so its answers prove what flush wrote and not
    // what the first one held in memory.
    Settings reread;
    reread.open(path());
    EXPECT_TRUE(reread.getBoolForKey("AllowApplovin", false));
    EXPECT_FALSE(reread.getBoolForKey("Other", true));
    EXPECT_TRUE(reread.getBoolForKey("NeverSet", true));
    EXPECT_EQ(runner.eventsWith("setting", "key", "AllowApplovin").at(0).get("value"), "true");
    EXPECT_EQ(runner.eventsOf("flush").size(), 1u);
    EXPECT_EQ(runner.eventsOf("flush").at(0).get("ok"), "true");
}

TEST_F(SettingsTest, FlushLeavesNoTemporaryFileBehind) {
    settings.open(path());
    settings.setBoolForKey("k", true);
    ASSERT_TRUE(settings.flush());
    // The first flush creates the file and the second replaces it; neither may leave its temporary
    // file.
    ASSERT_TRUE(settings.flush());
    std::vector<std::string> files;
    for (const auto& e : fs::directory_iterator(dir.path())) files.push_back(e.path().filename().string());
    EXPECT_EQ(files, (std::vector<std::string>{"settings.txt"}));
}

TEST_F(SettingsTest, FailedWriteLeavesTheOldFileIntact) {
    settings.open(path());
    settings.setBoolForKey("AllowApplovin", true);
    ASSERT_TRUE(settings.flush());
    std::string before = readTextFile(path());
    // The names alone take at least 200 times 12 characters, 2400 bytes, far beyond the 100 bytes
    // of room the limit below leaves.
    for (int i = 0; i < 200; ++i) settings.setBoolForKey("key number " + std::to_string(i), true);
    // Cap the size of any file this process writes below what the new store needs.
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit oldLimit{};
    getrlimit(RLIMIT_FSIZE, &oldLimit);
    rlimit small = oldLimit;
    // Only the soft limit is lowered, so the process may raise it again afterwards. With SIGXFSZ
    // ignored, a write past the limit fails with EFBIG instead of ending the process.
    small.rlim_cur = before.size() + 100;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    // Nothing but the flush runs under the limit. Its result is kept and checked once the limit
    // and the signal handler are restored, so no other output of the test process is cut short.
    bool written = settings.flush();
    setrlimit(RLIMIT_FSIZE, &oldLimit);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_FALSE(written);
    EXPECT_EQ(readTextFile(path()), before);
    EXPECT_FALSE(logLines().empty());
    ASSERT_FALSE(runner.eventsOf("flush").empty());
    EXPECT_EQ(runner.eventsOf("flush").back().get("ok"), "false") << "the trace tells a failed flush";
    EXPECT_EQ(runner.eventsOf("flush").back().get("error"), std::strerror(EFBIG)) << "and why";
    EXPECT_EQ(settings.lastWriteError(), EFBIG);
    Settings reread;
    reread.open(path());
    EXPECT_TRUE(reread.getBoolForKey("AllowApplovin", false));
    // The new keys were set in memory only, so the file must not know them.
    EXPECT_FALSE(reread.getBoolForKey("key number 0", false));
}

TEST_F(SettingsTest, UnwritablePlaceFailsTheFlushWithALogLine) {
    writeTextFile(dir.file("plain-file"), "not a folder");
    // The parent of this path is a plain file, so the system refuses it with ENOTDIR.
    settings.open(dir.file("plain-file/settings.txt"));
    settings.setBoolForKey("k", true);
    EXPECT_FALSE(settings.flush());
    // The count covers open and flush together: one line for both.
    ASSERT_EQ(logLines().size(), 1u);
    EXPECT_NE(logLines()[0].find("settings"), std::string::npos);
    EXPECT_TRUE(settings.getBoolForKey("k", false)) << "the value stays set in memory";
    EXPECT_EQ(settings.lastWriteError(), ENOTDIR);
    // The same store can be pointed at a good place after a failure and written there.
    settings.open(path());
    EXPECT_TRUE(settings.flush());
    EXPECT_EQ(settings.lastWriteError(), 0) << "a good write clears the error";
}

// A file saved by a text editor on another system has CRLF line ends: still the settings.
TEST_F(SettingsTest, WindowsLineEndsReadTheSame) {
    writeTextFile(path(), "frostwick-settings 1\r\nbool\tAllowApplovin\ttrue\r\nbool\tOther\tfalse\r\n");
    settings.open(path());
    EXPECT_TRUE(settings.getBoolForKey("AllowApplovin", false));
    EXPECT_FALSE(settings.getBoolForKey("Other", true));
    EXPECT_TRUE(logLines().empty());
}

// The whole content of a settings file that must be rejected.
struct CorruptCase {
    const char* name;
    std::string content;
};

class CorruptSettingsTest : public SettingsTest, public ::testing::WithParamInterface<CorruptCase> {};

// The key is read with both defaults. A stored value would give the same answer twice, so getting
// each default back proves that nothing was taken from the file.
TEST_P(CorruptSettingsTest, ReadsAsDefaultsAndIsLogged) {
    writeTextFile(path(), GetParam().content);
    settings.open(path());
    EXPECT_FALSE(settings.getBoolForKey("AllowApplovin", false));
    EXPECT_TRUE(settings.getBoolForKey("AllowApplovin", true));
    ASSERT_EQ(logLines().size(), 1u);
    EXPECT_NE(logLines()[0].find("corrupt"), std::string::npos);
}

// One bad line rejects the whole file: truncatedLine begins with a valid entry that must not be
// used either. An empty file counts as corrupt, unlike a missing one. The binary content gives its
// length, 7, because it contains a zero byte that would otherwise end the string.
INSTANTIATE_TEST_SUITE_P(
    Settings, CorruptSettingsTest,
    ::testing::Values(CorruptCase{"empty", ""}, CorruptCase{"binary", std::string("\x89PNG\0\x01\xff", 7)},
                      CorruptCase{"wrongHeader", "something else\nbool\tAllowApplovin\ttrue\n"},
                      CorruptCase{"badValue", "frostwick-settings 1\nbool\tAllowApplovin\tyes\n"},
                      CorruptCase{"truncatedLine", "frostwick-settings 1\nbool\tAllowApplovin\ttrue\nbool\tOth"},
                      CorruptCase{"unknownType", "frostwick-settings 1\nint\tAllowApplovin\t1\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsTest, RunnerStoreLivesInTheWritableDirectory) {
    Settings& s = director().settings();
    // Both sides go through parent_path: for a folder path ending in a slash it drops just the
    // slash, and for the settings file it drops the name.
    EXPECT_EQ(fs::path(s.path()).parent_path(), fs::path(director().files().getWritablePath()).parent_path());
    s.setBoolForKey("AllowApplovin", true);
    ASSERT_TRUE(s.flush());
    // This change is not flushed, so reload must discard it and bring back the true that is on
    // disk.
    s.setBoolForKey("AllowApplovin", false);
    s.reload();
    EXPECT_TRUE(s.getBoolForKey("AllowApplovin", false));
}

// Only a small regular file is read: anything else would hang the launch (a FIFO with no
// writer), never end (a device) or cost far more memory than the file's size.
struct NotASettingsFile {
    const char* name;
    // Runs inside the test and not when the cases are listed, because the folder it fills belongs
    // to that one test.
    std::function<std::string(const TempDir&)> make;  // returns the path to open
    const char* says;                                 // the warning's reason
};
// Adds the path parameter to the settings fixture, whose folder is handed to make.
class UnreadableSettingsTest : public SettingsTest, public ::testing::WithParamInterface<NotASettingsFile> {};

TEST_P(UnreadableSettingsTest, ReadsAsDefaultsAndIsLogged) {
    std::string where = GetParam().make(dir);
    settings.open(where);
    EXPECT_FALSE(settings.getBoolForKey("AllowApplovin", false));
    // Exactly one line is allowed, and it must hold both the reason and the note that defaults are
    // used.
    ASSERT_EQ(logLines().size(), 1u);
    EXPECT_NE(logLines()[0].find(GetParam().says), std::string::npos) << logLines()[0];
    EXPECT_NE(logLines()[0].find("using defaults"), std::string::npos) << logLines()[0];
}
INSTANTIATE_TEST_SUITE_P(
    Files, UnreadableSettingsTest,
    ::testing::Values(NotASettingsFile{"Fifo",
                                       [](const TempDir& d) {
                                           std::string p = d.file("fifo");
                                           EXPECT_EQ(::mkfifo(p.c_str(), 0600), 0);
                                           return p;
                                       },
                                       "not a regular file"},
                      NotASettingsFile{"EndlessDevice", [](const TempDir&) { return std::string("/dev/zero"); },
                                       "not a regular file"},
                      NotASettingsFile{"Folder",
                                       [](const TempDir& d) {
                                           fs::create_directory(d.path() / "folder");
                                           return d.file("folder");
                                       },
                                       "not a regular file"},
                      // A regular file whose reading fails (as a bad disk sector would), even for root.
                      NotASettingsFile{"ReadFails", [](const TempDir&) { return std::string("/proc/self/mem"); },
                                       "cannot be read (Input/output error)"},
                      NotASettingsFile{"LargerThanOneMegabyte",
                                       [](const TempDir& d) {
                                           std::string text = "frostwick-settings 1\n";
                                           // The header and each line are valid, so size is the
                                           // only ground for refusing this file. An entry takes 24
                                           // bytes, so the loop ends at most 24 bytes over the
                                           // limit.
                                           while (text.size() <= Settings::kMaxFileBytes)
                                               text += "bool\tAllowApplovin\ttrue\n";
                                           writeTextFile(d.file("big.txt"), text);
                                           return d.file("big.txt");
                                       },
                                       "larger than"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsTest, AFileOfExactlyTheLimitIsStillRead) {
    std::string text = "frostwick-settings 1\nbool\tAllowApplovin\ttrue\n";
    // Pads the text with newlines to exactly kMaxFileBytes. The limit itself is therefore still
    // allowed, and the blank lines after the last entry must not count as corrupt.
    text.resize(Settings::kMaxFileBytes, '\n');
    writeTextFile(path(), text);
    settings.open(path());
    EXPECT_TRUE(settings.getBoolForKey("AllowApplovin", false));
    EXPECT_TRUE(logLines().empty());
}

}  // namespace
}  // namespace fwtest
