// Picture sizes while pictures are decoded ahead: taken from the asset index once its sizes
// were checked against the files, and from the file's header whenever the index is silent,
// wrong or names a file that is not there; the file always decides.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/run/GameRunner.h"
#include "engine/base/WorkerPool.h"
#include "engine/core/Director.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/storage/FileUtils.h"
#include "tests/support/EngineTest.h"

namespace fwtest {
namespace {

using namespace fw;
namespace fs = std::filesystem;

// A cache that decodes ahead, as the window's and the library's do.
class TextureSizeTest : public EngineTest {
protected:
    TextureCache& cache() { return director().textureCache(); }
    void decodeAhead() {
        cache().setDecodeAhead(true);
        // The first picture asked for starts the check; wait for it, so that every case
        // below takes the index's way where it may.
        writePngHeader(assets.file("first.png"), 1, 1);
        cache().get("first.png");
        cache().waitForIndexSizeCheck();
        // Without helpers nothing is checked and every size is read from its file.
        ASSERT_EQ(cache().indexSizesChecked(), WorkerPool::shared().helpers() > 0);
    }
};

TEST_F(TextureSizeTest, EveryBundledPictureHasItsFilesSizeInEveryLanguage) {
    FileUtils& files = director().files();
    files.setAssetRoot(GameRunner::bundledAssets());
    const std::vector<std::string> languages = files.languages();
    ASSERT_GT(languages.size(), 1u);
    const auto index = FileUtils::parseIndex(*FileUtils::readFile(GameRunner::bundledAssets() + "/index.tsv"));
    for (const std::string& language : languages) {
        SCOPED_TRACE(language);
        files.setLanguage(language);
        // A cache of its own, so that each language's index is checked afresh.
        TextureCache textures;
        textures.setDecodeAhead(true);
        textures.get("Setting_4.png");
        textures.waitForIndexSizeCheck();
        int pictures = 0;
        for (const auto& [name, entry] : index) {
            if (entry.kind != "picture") continue;
            TexturePtr tex = textures.get(name);
            int w = 0, h = 0;
            ASSERT_TRUE(TextureCache::readPngSize(files.fullPathForFilename(name), w, h)) << name;
            EXPECT_FALSE(tex->missing) << name;
            EXPECT_EQ(tex->width, w) << name;
            EXPECT_EQ(tex->height, h) << name;
            ++pictures;
        }
        EXPECT_GT(pictures, 1000);
    }
}

TEST_F(TextureSizeTest, TheFileDecidesWhereverTheIndexIsSilentWrongOrNamesNothing) {
    struct Case {
        const char* name;
        const char* indexRow;       // null: not in the index
        int fileWidth, fileHeight;  // 0: no file
        bool broken;                // the file is not a PNG
        int width, height;          // the texture's size
        bool missing;
    };
    const Case cases[] = {
        {"listed.png", "listed.png\tpicture\t12\t7\tpics/listed.png", 12, 7, false, 12, 7, false},
        {"unlisted.png", nullptr, 9, 5, false, 9, 5, false},
        {"smaller.png", "smaller.png\tpicture\t40\t40\tpics/smaller.png", 8, 6, false, 8, 6, false},
        {"nosize.png", "nosize.png\tpicture\t-\t-\tpics/nosize.png", 11, 3, false, 11, 3, false},
        {"zero.png", "zero.png\tpicture\t0\t0\tpics/zero.png", 4, 4, false, 4, 4, false},
        {"huge.png", "huge.png\tpicture\t99999\t99999\tpics/huge.png", 20, 10, false, 20, 10, false},
        {"sound.png", "sound.png\tsound\t13\t13\tpics/sound.png", 6, 2, false, 6, 2, false},
        {"gone.png", "gone.png\tpicture\t30\t30\tpics/gone.png", 0, 0, false, TextureCache::kPlaceholderSize,
         TextureCache::kPlaceholderSize, true},
        {"junk.png", "junk.png\tpicture\t30\t30\tpics/junk.png", 30, 30, true, TextureCache::kPlaceholderSize,
         TextureCache::kPlaceholderSize, true},
    };
    std::string index;
    fs::create_directories(assets.path() / "pics");
    for (const Case& c : cases) {
        if (c.indexRow) index += std::string(c.indexRow) + "\n";
        const std::string file = assets.file(std::string(c.indexRow ? "pics/" : "") + c.name);
        if (c.broken) writeTextFile(file, "not a picture, though the index says it is one");
        else if (c.fileWidth) writePngHeader(file, c.fileWidth, c.fileHeight);
    }
    writeTextFile(assets.file("index.tsv"), index);
    director().files().setAssetRoot(assets.path().string());
    decodeAhead();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TexturePtr tex = cache().get(c.name);
        EXPECT_EQ(tex->missing, c.missing);
        EXPECT_EQ(tex->width, c.width);
        EXPECT_EQ(tex->height, c.height);
        EXPECT_EQ(runner.eventsWith("missingAsset", "file", c.name).size(), c.missing ? 1u : 0u);
    }
}

TEST_F(TextureSizeTest, ASpriteOfAWronglyIndexedPictureTakesTheFilesSizeInItsScene) {
    fs::create_directories(assets.path() / "pics");
    writePngHeader(assets.file("pics/badge.png"), 24, 16);
    writeTextFile(assets.file("index.tsv"), "badge.png\tpicture\t240\t160\tpics/badge.png\n");
    director().files().setAssetRoot(assets.path().string());
    decodeAhead();
    Sprite* badge = Sprite::create("badge.png");
    badge->setPosition({100, 100});
    layer->addChild(badge);
    runner.step();
    EXPECT_EQ(badge->getContentSize().width, 24);
    EXPECT_EQ(badge->getContentSize().height, 16);
    const Rect box = badge->getBoundingBox();
    EXPECT_FLOAT_EQ(box.origin.x, 88);
    EXPECT_FLOAT_EQ(box.origin.y, 92);
}

}  // namespace
}  // namespace fwtest
