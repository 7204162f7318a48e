// Where a run takes its assets from: the folder the player names, else $FROSTWICK_ASSETS,
// else the installed assets beside the binary (the build tree has the same layout). A named
// folder without the asset index is refused, never silently passed over.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/AssetLookup.h"
#include "tests/support/EngineTest.h"

namespace {

namespace fs = std::filesystem;

// Lays out small install trees under one temporary root. Only folders given an index.tsv can be
// chosen; "empty" exists without one, so it tells a missing index apart from a missing folder.
class AssetLookupTest : public ::testing::Test {
protected:
    AssetLookupTest() {
        fs::create_directories(root.path() / "bin");
        fs::create_directories(root.path() / "empty");
        // Beside this binary folder only share/games/frostwick gets an index, so the search must
        // pass over share/frostwick and go on to its second candidate.
        fs::create_directories(root.path() / "debian/games");
        fs::create_directories(root.path() / "both/bin");
        // Where both layouts hold assets, the usual GNU one wins over Debian's games.
        for (const char* dir : {"share/frostwick", "mine", "debian/share/games/frostwick", "both/share/frostwick",
                                "both/share/games/frostwick"}) {
            fs::create_directories(root.path() / dir);
            fwtest::writeTextFile((root.path() / dir / "index.tsv").string(), "# index\n");
        }
    }
    std::string at(const char* dir) const { return (root.path() / dir).string(); }
    fwtest::TempDir root;
};

// Each row is one search and either the folder it must choose or words its refusal must contain. A
// bad named folder ends the search: with "empty" as option and "mine" in the environment the
// result is a refusal naming --assets, not "mine".
TEST_F(AssetLookupTest, NamedFoldersComeFirstThenTheInstalledOne) {
    struct Case {
        const char* option;       // --assets, "" = not given
        const char* environment;  // FROSTWICK_ASSETS, "" = unset
        const char* exeDir;       // "" = unknown
        const char* chosen;       // "" = refused
        const char* errorNames;   // what the refusal must mention
    };
    const Case cases[] = {
        {"", "", "bin", "share/frostwick", ""},
        {"mine", "", "bin", "mine", ""},
        {"", "mine", "bin", "mine", ""},
        {"mine", "empty", "bin", "mine", ""},
        {"empty", "mine", "bin", "", "--assets"},
        {"empty", "", "bin", "", "empty"},
        {"", "empty", "bin", "", "FROSTWICK_ASSETS"},
        {"", "", "empty/bin", "", "empty/share/frostwick"},
        {"", "", "debian/games", "debian/share/games/frostwick", ""},
        {"", "", "both/bin", "both/share/frostwick", ""},
        {"nowhere", "", "bin", "", "nowhere (--assets): no such folder"},
        {"", "nowhere", "bin", "", "nowhere (FROSTWICK_ASSETS): no such folder"},
        {"mine/index.tsv", "", "bin", "", "index.tsv (--assets) is not a folder"},
        {"empty", "", "bin", "", "empty (--assets) has no index.tsv"},
        {"", "", "", "", "--assets DIR"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("--assets '") + c.option + "' FROSTWICK_ASSETS '" + c.environment + "' binary in '" +
                     c.exeDir + "'");
        fw::AssetSearch search;
        // An empty entry leaves its field untouched. Passing it through at() would give the root
        // folder itself, which exists and has no index, and so test another case.
        if (*c.option) search.option = at(c.option);
        if (*c.environment) search.environment = at(c.environment);
        if (*c.exeDir) search.executableDir = at(c.exeDir);
        fw::AssetChoice choice = fw::findAssets(search);
        if (*c.chosen) {
            // Only the expected path is normalised, so the search itself must return a path
            // without dot steps: for "bin" that is share/frostwick under the root, not
            // bin/../share/frostwick.
            EXPECT_EQ(fs::path(choice.root), fs::path(at(c.chosen)).lexically_normal());
            EXPECT_EQ(choice.error, "");
        } else {
            EXPECT_EQ(choice.root, "");
            // An empty text would be found in any message, so every refused row needs words of its
            // own in errorNames.
            EXPECT_NE(choice.error.find(c.errorNames), std::string::npos) << choice.error;
        }
    }
}

// The last folder of the given path is replaced by the two share layouts, in order of preference:
// /usr/games gives /usr/share/frostwick first, then /usr/share/games/frostwick.
TEST(AssetFoldersBesideTest, EveryUsualLayoutIsTriedBesideTheBinary) {
    EXPECT_EQ(fw::assetFoldersBeside("/opt/games/bin"),
              (std::vector<std::string>{"/opt/games/share/frostwick", "/opt/games/share/games/frostwick"}));
    EXPECT_EQ(fw::assetFoldersBeside("/usr/games"),
              (std::vector<std::string>{"/usr/share/frostwick", "/usr/share/games/frostwick"}));
    EXPECT_EQ(fw::assetFoldersBeside("/home/kid/frostwick/build/play/app"),
              (std::vector<std::string>{"/home/kid/frostwick/build/play/share/frostwick",
                                        "/home/kid/frostwick/build/play/share/games/frostwick"}));
    // An unknown binary folder must give no candidates, rather than paths made from nothing.
    EXPECT_TRUE(fw::assetFoldersBeside("").empty());
}

TEST(AssetFoldersBesideTest, RunningBinaryKnowsItsOwnFolder) {
    std::string dir = fw::executableDir();
    // Stops here when the folder is unknown, since the checks below would say nothing useful about
    // an empty path.
    ASSERT_FALSE(dir.empty());
    EXPECT_TRUE(fs::is_directory(dir));
    EXPECT_TRUE(fs::path(dir).is_absolute());
}

}  // namespace
