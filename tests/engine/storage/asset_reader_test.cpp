// Assets read through the host's reader (a phone's package) instead of a folder: names
// resolve through the package's index, each asset is copied out once for the decoders, and
// nothing outside the package is ever asked for or written.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/storage/FileUtils.h"
#include "tests/support/EngineTest.h"

namespace fwtest {
namespace {

class PackageStandIn : public fw::AssetReader {
public:
    std::optional<std::string> read(const std::string& path) override {
        asked.push_back(path);
        auto it = files.find(path);
        if (it == files.end()) return std::nullopt;
        return it->second;
    }
    std::map<std::string, std::string> files;
    std::vector<std::string> asked;
};

class AssetReaderTest : public ::testing::Test {
protected:
    AssetReaderTest() {
        package->files = {
            {"index.tsv", "Title.png\tpicture\t4\t2\tpictures/title.png\n"
                          "Escape.png\tpicture\t4\t2\t../../escape.png\n"},
            {"pictures/title.png", "the title's bytes"},
            {"Loose.plist", "<plist/>"},
        };
        files.setAssetReader(package, cache.file("assets"));
        package->asked.clear();
    }
    std::shared_ptr<PackageStandIn> package = std::make_shared<PackageStandIn>();
    TempDir cache;
    fw::FileUtils files;
};

TEST_F(AssetReaderTest, NamesResolveThroughThePackagesIndexToCopiesAskedForOnce) {
    const std::string title = files.fullPathForFilename("Title.png");
    EXPECT_EQ(title, cache.file("assets") + "/pictures/title.png");
    EXPECT_EQ(readTextFile(title), "the title's bytes");
    ASSERT_NE(files.indexEntry("Title.png"), nullptr);
    EXPECT_EQ(files.indexEntry("Title.png")->width, 4);

    const std::string loose = files.fullPathForFilename("Loose.plist");
    EXPECT_EQ(readTextFile(loose), "<plist/>") << "a name not in the index is looked up under the root";

    EXPECT_EQ(files.fullPathForFilename("Missing.png"), "");
    // Found or not, the package is asked once per asset.
    files.fullPathForFilename("Title.png");
    files.fullPathForFilename("Missing.png");
    EXPECT_EQ(package->asked, (std::vector<std::string>{"pictures/title.png", "Loose.plist", "Missing.png"}));
}

TEST_F(AssetReaderTest, NothingOutsideThePackageIsAskedForOrWritten) {
    for (const char* name : {"Escape.png", "../escape.png", "pictures/../../escape.png", "./Loose.plist"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(files.fullPathForFilename(name), "");
    }
    // Escape.png is in the index: its name is tried under the root, its path is not.
    EXPECT_EQ(package->asked, (std::vector<std::string>{"Escape.png"}));
    EXPECT_FALSE(std::filesystem::exists(cache.path() / "escape.png"));
}

TEST_F(AssetReaderTest, ANewReaderEmptiesTheCacheAndTheFolderFormComesBack) {
    const std::string title = files.fullPathForFilename("Title.png");
    ASSERT_TRUE(std::filesystem::exists(title));
    // A newer package: the old copy must not stand in for its file.
    auto newer = std::make_shared<PackageStandIn>();
    newer->files = {{"index.tsv", package->files["index.tsv"]}, {"pictures/title.png", "the new title"}};
    files.setAssetReader(newer, cache.file("assets"));
    EXPECT_FALSE(std::filesystem::exists(title)) << "emptied when the reader came";
    EXPECT_EQ(readTextFile(files.fullPathForFilename("Title.png")), "the new title");

    TempDir folder;
    writeTextFile(folder.file("Loose.plist"), "<plist>folder</plist>");
    files.setAssetRoot(folder.path().string());
    EXPECT_EQ(files.fullPathForFilename("Loose.plist"), folder.file("Loose.plist"));
    EXPECT_EQ(files.indexEntry("Title.png"), nullptr) << "the folder has no index";
}

}  // namespace
}  // namespace fwtest
