// Temporary files that a killed run left in the data folder are removed at the next start;
// nothing else is touched.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <set>
#include <string>

#include "engine/storage/FileUtils.h"
#include "tests/support/EngineTest.h"

namespace fwtest {
namespace {

using namespace fw;
namespace fs = std::filesystem;

// The number of a process that has ended and been reaped.
long goneProcess() {
    pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    int status = 0;
    ::waitpid(child, &status, 0);
    return child;
}

std::set<std::string> namesIn(const fs::path& dir) {
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.insert(e.path().filename().string());
    return names;
}

using TemporaryFilesTest = EngineTest;

TEST_F(TemporaryFilesTest, OnlyOursOfAnEndedOrLongGoneWriteAreRemovedAtStart) {
    TempDir dir;
    const std::string gone = std::to_string(goneProcess());
    const std::string living = std::to_string(::getppid());
    const std::string self = std::to_string(::getpid());
    const std::set<std::string> removed = {"settings.txt.tmp-" + gone, "SantaPhoto.png.tmp-" + gone + "-3",
                                           "SantaPhoto.png.tmp-" + living + "-9"};
    const std::set<std::string> kept = {"settings.txt",
                                        "SantaPhoto.png",
                                        "settings.txt.tmp-" + living,         // being written right now
                                        "SantaPhoto.png.tmp-" + self + "-1",  // this process's own
                                        "notes.tmp-",
                                        "notes.tmp-12x",
                                        "notes.tmp-4294967297",  // no process has that number
                                        "notes.tmp-" + gone + "-",
                                        ".tmp-" + gone,
                                        "notes.tmp-" + gone + ".bak"};
    for (const auto& name : removed) writeTextFile(dir.file(name), "half");
    for (const auto& name : kept) writeTextFile(dir.file(name), "keep");
    fs::create_directory(dir.path() / ("folder.tmp-" + gone));
    // A living process's file of an hour ago: its writer died and the number was reused.
    fs::last_write_time(dir.file("SantaPhoto.png.tmp-" + living + "-9"),
                        fs::file_time_type::clock::now() - std::chrono::hours(1));

    director().files().setWritablePath(dir.path().string());

    std::set<std::string> expected = kept;
    expected.insert("folder.tmp-" + gone);
    EXPECT_EQ(namesIn(dir.path()), expected);
    EXPECT_EQ(logLines().size(), removed.size()) << "each removal is logged";
    EXPECT_EQ(FileUtils::removeStaleTemporaries(dir.path().string()), 0) << "nothing is left to remove";
}

}  // namespace
}  // namespace fwtest

namespace fwtest {
namespace {

// Both ways of writing through a temporary file: synced (settings, photos) and not (the
// copies of a package's assets, thrown away at the next start). Either replaces the file
// whole, leaves no temporary file, and fails into a folder that is not there with errno set
// and nothing written.
TEST(AtomicWrites, ReplaceTheFileWholeAndLeaveNothingBehindSyncedOrNot) {
    using Write = bool (*)(const std::string&, const std::string&);
    for (Write write : {Write{&FileUtils::writeFileAtomically}, Write{&FileUtils::writeCopyAtomically}}) {
        SCOPED_TRACE(write == &FileUtils::writeFileAtomically ? "synced" : "a copy");
        TempDir dir;
        const std::string target = dir.file("picture.png");
        writeTextFile(target, "an older and much longer content than the new one");
        ASSERT_TRUE(write(target, "new"));
        EXPECT_EQ(readTextFile(target), "new");
        EXPECT_EQ(namesIn(dir.path()), (std::set<std::string>{"picture.png"}));
        errno = 0;
        EXPECT_FALSE(write(dir.file("no such folder/picture.png"), "new"));
        EXPECT_EQ(errno, ENOENT);
        EXPECT_EQ(namesIn(dir.path()), (std::set<std::string>{"picture.png"}));
    }
}

}  // namespace
}  // namespace fwtest
