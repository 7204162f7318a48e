// Pictures in and out: decoding with a placeholder for broken files, photos written as PNG
// with alpha through a temporary file, and screenshots of the running frame.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>

#include "app/run/Script.h"
#include "app/run/ScriptRunner.h"
#include "backends/sdl/SdlImageCodec.h"
#include "backends/sdl/SdlRenderShot.h"
#include "engine/base/WorkerPool.h"
#include "engine/core/Director.h"
#include "engine/core/Layer.h"
#include "engine/core/RenderTexture.h"
#include "engine/core/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/DrawList.h"
#include "engine/render/Image.h"
#include "engine/render/TextureCache.h"
#include "tests/support/EngineTest.h"

namespace fwtest {
namespace {

using namespace fw;
namespace fs = std::filesystem;

// Writes a picture of one straight-alpha colour through the codec.
void writePicture(const std::string& path, int w, int h, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    Image img(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t* p = img.pixel(x, y);
            // Image holds colour already multiplied by alpha, so red 255 at alpha 128 is stored as
            // 128. The products are computed as int and cannot overflow a byte before the
            // division.
            p[0] = uint8_t(r * a / 255), p[1] = uint8_t(g * a / 255), p[2] = uint8_t(b * a / 255), p[3] = a;
        }
    SdlImageCodec codec;
    // A failed ASSERT leaves only this helper; the calling test goes on and fails again where it
    // needs the picture.
    ASSERT_TRUE(codec.encodePng(img, path));
}

// In a PNG the signature takes 8 bytes, the chunk length and name 8, width and height 8 and the
// bit depth 1, so the colour type is at offset 25. Type 6 is colour with alpha; -1 means the file
// is too short to tell.
int pngColourType(const std::string& path) {
    std::string bytes = readTextFile(path);
    return bytes.size() > 25 ? static_cast<unsigned char>(bytes[25]) : -1;
}

// Rows count down from the top while world positions count up from the bottom, so a world y is
// found in row height - 1 - y.
std::array<int, 4> pixelOf(const Image& img, int x, int yFromTop) {
    const uint8_t* p = img.pixel(x, yFromTop);
    return {p[0], p[1], p[2], p[3]};
}

class PictureTest : public EngineTest {
protected:
    PictureTest() { installSdlImageCodec(); }
    // Runs before the members of EngineTest are destroyed, so a save still under way finishes
    // while the fixture's directories exist.
    ~PictureTest() override { RenderTexture::waitForSaves(); }

    Sprite* addSprite(const std::string& file, Vec2 at) {
        Sprite* s = Sprite::create(file);
        s->setPosition(at);
        layer->addChild(s);
        return s;
    }
    size_t missingEvents(const std::string& file) { return runner.eventsWith("missingAsset", "file", file).size(); }
};

TEST_F(PictureTest, CodecKeepsColoursAndAlpha) {
    writePicture(assets.file("half.png"), 4, 2, 255, 0, 0, 128);
    EXPECT_EQ(pngColourType(assets.file("half.png")), 6);
    auto img = SdlImageCodec().decode(assets.file("half.png"));
    ASSERT_TRUE(img);
    EXPECT_EQ(img->width, 4);
    EXPECT_EQ(img->height, 2);
    auto p = pixelOf(*img, 3, 1);
    EXPECT_NEAR(p[0], 128, 1);  // premultiplied
    EXPECT_EQ(p[1], 0);
    EXPECT_EQ(p[3], 128);
}

TEST_F(PictureTest, MissingOrBrokenPicturesShowThePlaceholderAndAreReportedOnce) {
    writePicture(assets.file("whole.png"), 64, 64, 0, 0, 255, 255);
    std::string bytes = readTextFile(assets.file("whole.png"));
    writeTextFile(assets.file("broken.png"), bytes.substr(0, bytes.size() / 2));
    writeTextFile(assets.file("garbage.png"), bytes.substr(0, 33) + std::string(400, 'x'));
    for (const char* name : {"broken.png", "garbage.png", "nowhere.png"}) {
        SCOPED_TRACE(name);
        layer->removeAllChildren();
        Sprite* s = addSprite(name, {100, 100});
        auto rt = RenderTexture::create(200, 200);
        rt->draw(layer);
        rt->draw(layer);
        runner.step();
        // The checker's first square is magenta.
        Vec2 corner = s->convertToWorldSpace({1, s->getContentSize().height - 1});
        auto p = pixelOf(rt->image(), int(corner.x), 200 - 1 - int(corner.y));
        EXPECT_EQ(p, (std::array<int, 4>{255, 0, 255, 255}));
        Sprite::create(name);  // asked for again: still one report
        EXPECT_EQ(missingEvents(name), 1u);
    }
    // And a good one is drawn as it is.
    layer->removeAllChildren();
    addSprite("whole.png", {100, 100});
    auto rt = RenderTexture::create(200, 200);
    rt->draw(layer);
    EXPECT_EQ(pixelOf(rt->image(), 100, 100), (std::array<int, 4>{0, 0, 255, 255}));
    EXPECT_EQ(missingEvents("whole.png"), 0u);
}

TEST_F(PictureTest, HiddenSubtreeIsLeftOutOfThePhoto) {
    writePicture(assets.file("red.png"), 10, 10, 255, 0, 0, 255);
    Sprite* shown = addSprite("red.png", {20, 20});
    Sprite* hidden = addSprite("red.png", {60, 20});
    Sprite* child = Sprite::create("red.png");
    hidden->addChild(child);
    // Only the parent is hidden. The child's own flag is untouched, so it must be left out because
    // of its parent.
    hidden->setVisible(false);
    auto rt = RenderTexture::create(100, 50);
    rt->draw(layer);
    (void)shown;
    // World y 20 in a target 50 high is row 29; row 30 is still well inside the 10-pixel sprite.
    EXPECT_EQ(pixelOf(rt->image(), 20, 30)[3], 255);
    EXPECT_EQ(pixelOf(rt->image(), 60, 30)[3], 0);
    EXPECT_EQ(pixelOf(rt->image(), 55, 35)[3], 0);  // where the child would be
}

TEST_F(PictureTest, PhotoIsWrittenWithAlphaAndCompletesOnTheNextFrame) {
    writePicture(assets.file("red.png"), 10, 10, 255, 0, 0, 255);
    addSprite("red.png", {512, 384});
    std::string donePath;
    int calls = 0;
    uint64_t doneFrame = 0;
    {
        auto rt = RenderTexture::create(1024, 768);
        rt->draw(layer);
        rt->saveToFile("SantaPhoto.png", [&](const std::string& p) {
            donePath = p;
            doneFrame = frame();
            ++calls;
        });
    }  // the game lets go of the target at once; the save keeps it
    uint64_t asked = frame();
    runner.step();  // the file is written after this frame
    runner.step();  // and the completion runs at the start of this one
    std::string full = runner.dataDir() + "/SantaPhoto.png";
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(doneFrame, asked + 1);
    EXPECT_TRUE(fs::equivalent(donePath, full));
    EXPECT_EQ(pngColourType(full), 6);
    int w = 0, h = 0;
    ASSERT_TRUE(TextureCache::readPngSize(full, w, h));
    EXPECT_EQ(w, 1024);
    EXPECT_EQ(h, 768);
    auto img = SdlImageCodec().decode(full);
    ASSERT_TRUE(img);
    EXPECT_EQ(pixelOf(*img, 512, 384), (std::array<int, 4>{255, 0, 0, 255}));
    EXPECT_EQ(pixelOf(*img, 10, 10)[3], 0);
    auto photos = runner.eventsOf("photo");
    ASSERT_EQ(photos.size(), 1u);
    EXPECT_EQ(photos[0].get("file"), "SantaPhoto.png");
    EXPECT_EQ(photos[0].get("w"), "1024");
    EXPECT_EQ(photos[0].get("h"), "768");
    for (const auto& e : fs::directory_iterator(runner.dataDir()))
        EXPECT_EQ(e.path().string().find(".tmp"), std::string::npos) << e.path();
}

// Writes half a file and then fails, as a full disk would.
class FailingCodec : public SdlImageCodec {
public:
    // Decoding still works as in the base class; only writing reports failure.
    bool encodePng(const Image&, const std::string& path) override {
        // The partial file matters: if the codec were given the final name, this would overwrite
        // the earlier photo.
        writeTextFile(path, "half a pic");
        return false;
    }
};

TEST_F(PictureTest, FailedWriteCallsNothingAndKeepsThePreviousPhoto) {
    writePicture(assets.file("red.png"), 10, 10, 255, 0, 0, 255);
    addSprite("red.png", {50, 50});
    int calls = 0;
    auto rt = RenderTexture::create(100, 100);
    rt->draw(layer);
    rt->saveToFile("SantaPhoto.png", [&](const std::string&) { ++calls; });
    runner.step(2);
    ASSERT_EQ(calls, 1);
    std::string full = runner.dataDir() + "/SantaPhoto.png";
    std::string before = readTextFile(full);

    FailingCodec failing;
    director().textureCache().setCodec(&failing);
    rt->saveToFile("SantaPhoto.png", [&](const std::string&) { ++calls; });
    runner.step(3);
    installSdlImageCodec();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(readTextFile(full), before);
    EXPECT_EQ(runner.eventsOf("photo").size(), 1u);

    // A writable directory that cannot exist (its parent is a file): root can't write there
    // either.
    writeTextFile(assets.file("plainfile"), "x");
    director().files().setWritablePath(assets.file("plainfile") + "/photos");
    rt->saveToFile("SantaPhoto.png", [&](const std::string&) { ++calls; });
    runner.step(3);
    EXPECT_EQ(calls, 1);
    bool logged = false;
    for (const auto& line : logLines())
        logged = logged || (line.find("the photo could not be saved") != std::string::npos &&
                            line.find(std::strerror(ENOTDIR)) != std::string::npos);
    EXPECT_TRUE(logged) << "a warning with the reason";
    for (const auto& e : fs::directory_iterator(runner.dataDir()))
        EXPECT_EQ(e.path().string().find(".tmp"), std::string::npos) << e.path();
}

// Encodes only once let through, so that a test can act while a save is under way.
class HeldCodec : public SdlImageCodec {
public:
    bool encodePng(const Image& image, const std::string& path) override {
        std::unique_lock<std::mutex> lock(mutex_);
        open_.wait(lock, [this] { return opened_; });
        return SdlImageCodec::encodePng(image, path);
    }
    void letThrough() {
        std::lock_guard<std::mutex> lock(mutex_);
        opened_ = true;
        open_.notify_all();
    }

private:
    std::mutex mutex_;
    std::condition_variable open_;
    bool opened_ = false;
};

TEST_F(PictureTest, ATargetDrawnAgainWhileItsPhotoIsWrittenSavesWhatItShowedWhenSaved) {
    writePicture(assets.file("red.png"), 10, 10, 255, 0, 0, 255);
    writePicture(assets.file("blue.png"), 10, 10, 0, 0, 255, 255);
    Sprite* sprite = addSprite("red.png", {50, 50});
    HeldCodec held;
    director().textureCache().setCodec(&held);
    auto rt = RenderTexture::create(100, 100);
    rt->clear();
    rt->draw(layer);
    int calls = 0;
    rt->saveToFile("SantaPhoto.png", [&](const std::string&) { ++calls; });
    runner.step();  // the encoding starts after this frame's work, and waits
    // The game draws into the same target again before the file is written.
    sprite->setTexture("blue.png");
    rt->clear();
    rt->draw(layer);
    held.letThrough();
    runner.step();
    installSdlImageCodec();
    ASSERT_EQ(calls, 1);
    auto saved = SdlImageCodec().decode(runner.dataDir() + "/SantaPhoto.png");
    ASSERT_TRUE(saved);
    EXPECT_EQ(pixelOf(*saved, 50, 50), (std::array<int, 4>{255, 0, 0, 255}));
    EXPECT_EQ(pixelOf(rt->image(), 50, 50), (std::array<int, 4>{0, 0, 255, 255}));
}

TEST_F(PictureTest, ThePixelsOfAPictureNoSceneShowsAnyMoreAreFreedAsWellWhenItIsDropped) {
    writePicture(assets.file("big.png"), 300, 200, 0, 255, 0, 255);
    // Running helpers free them in the background; without, they go at once. A scene's
    // end drops the unused pictures, a photo all of them.
    for (bool helpers : {false, true})
        for (bool all : {false, true}) {
            SCOPED_TRACE(::testing::Message() << (helpers ? "with helpers, " : "without helpers, ")
                                              << (all ? "all dropped" : "unused dropped"));
            if (helpers) WorkerPool::shared();
            else WorkerPool::stopShared();
            std::weak_ptr<Texture> texture;
            std::weak_ptr<const Image> pixels;
            {
                Sprite* sprite = addSprite("big.png", {100, 100});
                TexturePtr held = director().textureCache().get("big.png");
                held->pixels();
                texture = held;
                pixels = held->image;
                ASSERT_FALSE(pixels.expired());
                sprite->removeFromParent();
            }
            runner.step();
            if (all) director().textureCache().removeAllTextures();
            else director().textureCache().removeUnusedTextures();
            EXPECT_TRUE(texture.expired());
            for (int i = 0; i < 1000 && !pixels.expired(); ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            EXPECT_TRUE(pixels.expired());
        }
}

// A photo empties the cache while its scene still shows the pictures, and a replay then asks
// for them all again: a picture still shown must be the very same, not a second decoded copy
// beside the first, while every other comes from its file afresh.
TEST_F(PictureTest, AfterAPhotoEmptiesTheCacheOnlyPicturesStillShownAreFoundAgain) {
    writePicture(assets.file("shown.png"), 30, 20, 255, 0, 0, 255);
    writePicture(assets.file("unheld.png"), 30, 20, 255, 0, 0, 255);
    TextureCache& cache = director().textureCache();
    Sprite* shown = addSprite("shown.png", {50, 50});
    Sprite* placeholder = addSprite("late.png", {50, 50});  // not there yet
    ASSERT_TRUE(placeholder->getTexture()->missing);
    const Image* shownPixels = &shown->getTexture()->pixels();
    std::weak_ptr<Texture> unheld = cache.get("unheld.png");
    unheld.lock()->pixels();
    // Meanwhile the files change: only a picture read again shows that.
    writePicture(assets.file("unheld.png"), 30, 20, 0, 255, 0, 255);
    writePicture(assets.file("late.png"), 30, 20, 0, 255, 0, 255);

    for (int photo = 0; photo < 2; ++photo) {  // what taking a photo does to the cache
        cache.removeAllTextures();
        cache.removeUnusedTextures();
    }
    EXPECT_EQ(cache.size(), 0u);
    EXPECT_TRUE(unheld.expired());
    EXPECT_EQ(cache.get("shown.png"), shown->getTexture());
    EXPECT_EQ(&cache.get("shown.png")->pixels(), shownPixels);
    EXPECT_EQ(pixelOf(cache.get("unheld.png")->pixels(), 0, 0), (std::array<int, 4>{0, 255, 0, 255}));
    TexturePtr late = cache.get("late.png");
    EXPECT_NE(late, placeholder->getTexture()) << "a placeholder is no picture to keep";
    EXPECT_FALSE(late->missing);
    EXPECT_EQ(pixelOf(late->pixels(), 0, 0), (std::array<int, 4>{0, 255, 0, 255}));
    EXPECT_EQ(missingEvents("late.png"), 1u);
    late.reset();

    // Found again, the picture is the cache's as before: the scene that showed it goes, and
    // so does the picture, and a later photo does not bring it back.
    std::weak_ptr<Texture> found = shown->getTexture();
    std::weak_ptr<const Image> pixels = shown->getTexture()->image;
    layer->removeAllChildren();
    runner.step();
    cache.removeUnusedTextures();
    EXPECT_TRUE(found.expired());
    for (int i = 0; i < 1000 && !pixels.expired(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_TRUE(pixels.expired());
    cache.removeAllTextures();
    EXPECT_FALSE(cache.get("shown.png")->decodeTried) << "read afresh, not decoded yet";
}

TEST_F(PictureTest, ShotWritesTheWholeFrameWithTheFadeCover) {
    writePicture(assets.file("green.png"), 100, 100, 0, 255, 0, 255);
    addSprite("green.png", {100, 668});  // near the top-left corner
    TempDir shots;
    ScriptRunner scriptRunner(runner, shots.path().string());
    scriptRunner.setShotWriter(writeFrameShot);
    ScriptError err{};
    auto script = Script::parse("shot plain.png\n", err);
    ASSERT_TRUE(script);
    ASSERT_TRUE(scriptRunner.run(*script));
    int w = 0, h = 0;
    ASSERT_TRUE(TextureCache::readPngSize(shots.file("plain.png"), w, h));
    EXPECT_EQ(w, 1024);
    EXPECT_EQ(h, 768);
    auto img = SdlImageCodec().decode(shots.file("plain.png"));
    ASSERT_TRUE(img);
    EXPECT_EQ(pixelOf(*img, 100, 100), (std::array<int, 4>{0, 255, 0, 255}));
    EXPECT_EQ(pixelOf(*img, 900, 700), (std::array<int, 4>{0, 0, 0, 255}));

    // Half way into the first half of a fade the leaving scene is half covered.
    director().replaceSceneWithFade(makeScene(), 1.0f);
    runner.step(16);
    ASSERT_TRUE(writeFrameShot(shots.file("fade.png")));
    auto faded = SdlImageCodec().decode(shots.file("fade.png"));
    ASSERT_TRUE(faded);
    auto p = pixelOf(*faded, 100, 100);
    EXPECT_GT(p[1], 60);
    EXPECT_LT(p[1], 200);
}

// A header may claim any size; decoding it, or even a placeholder of that size, would
// take gigabytes or abort. Such a picture is a broken one.
TEST_F(PictureTest, PicturesLargerThanTheLimitAreBrokenWithASmallPlaceholder) {
    struct Case {
        const char* name;
        int w, h;
    };
    // The first overflows 32-bit arithmetic when its sides are multiplied, the second would need
    // 3.6 GB at four bytes a pixel, and the third is over the limit by one on a single side.
    const Case cases[] = {{"huge.png", 0x7fffffff, 0x7fffffff}, {"wide.png", 30000, 30000},
                          {"tall.png", 16, TextureCache::kMaxPictureSide + 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writePngHeader(assets.file(c.name), c.w, c.h);
        Sprite* s = addSprite(c.name, {100, 100});
        // The sprite takes the placeholder's size and not the claimed one, so layout never sees
        // the huge numbers.
        EXPECT_EQ(s->getContentSize().width, TextureCache::kPlaceholderSize);
        // Asking for the pixels forces the decoding step, which must give the same small picture.
        const Image& img = director().textureCache().get(c.name)->pixels();
        EXPECT_EQ(img.width, TextureCache::kPlaceholderSize);
        EXPECT_EQ(img.height, TextureCache::kPlaceholderSize);
        EXPECT_EQ(missingEvents(c.name), 1u);
    }
    auto rt = RenderTexture::create(200, 200);
    rt->draw(layer);  // the game goes on drawing
    writePngHeader(assets.file("edge.png"), TextureCache::kMaxPictureSide, 1);
    EXPECT_EQ(director().textureCache().get("edge.png")->width, TextureCache::kMaxPictureSide) << "the limit itself is fine";
}

TEST_F(PictureTest, ABrokenPictureIsReportedOncePerRunNotAfterEveryPhoto) {
    writePicture(assets.file("whole.png"), 64, 64, 0, 0, 255, 255);
    std::string bytes = readTextFile(assets.file("whole.png"));
    writeTextFile(assets.file("broken.png"), bytes.substr(0, bytes.size() / 2));
    addSprite("broken.png", {100, 100});
    for (int photo = 0; photo < 3; ++photo) {
        // What taking a photo does to the cache first.
        director().textureCache().removeAllTextures();
        // The old sprite goes too, so the next one has to look the file up again instead of
        // sharing a texture still in use.
        layer->removeAllChildren();
        addSprite("broken.png", {100, 100});
        auto rt = RenderTexture::create(200, 200);
        rt->draw(layer);
    }
    // The record of what was reported must therefore outlast both the cache entries and the
    // textures.
    EXPECT_EQ(missingEvents("broken.png"), 1u);
}

// Chunks whole, pixel data spoiled: libpng gives up half-way through the rows. Nothing the
// decoder made on the way may be left behind (the sanitizer builds check for leaks).
TEST_F(PictureTest, APictureWhosePixelDataIsSpoiledDecodesToNothing) {
    writePicture(assets.file("whole.png"), 64, 64, 0, 0, 255, 255);
    std::string bytes = readTextFile(assets.file("whole.png"));
    size_t idat = bytes.find("IDAT");
    ASSERT_NE(idat, std::string::npos);
    // Starts after the chunk name and the first four data bytes, so the start of the compressed
    // stream is intact and decoding gets under way before it fails. XOR with a nonzero value
    // changes every byte it touches, and the file keeps its length.
    for (size_t i = idat + 8; i < idat + 24 && i < bytes.size(); ++i) bytes[i] = static_cast<char>(bytes[i] ^ 0x5a);
    writeTextFile(assets.file("spoiled.png"), bytes);
    EXPECT_EQ(SdlImageCodec().decode(assets.file("spoiled.png")), nullptr);
    // The untouched original still decodes, so it is the damage that is refused and not the kind
    // of picture.
    EXPECT_NE(SdlImageCodec().decode(assets.file("whole.png")), nullptr);
}

TEST_F(PictureTest, TheCodecRefusesAnOversizedPictureBeforeDecodingIt) {
    writePngHeader(assets.file("huge.png"), 0x7fffffff, 0x7fffffff);
    // This goes straight to the codec, so the size limit has to hold there too and not just in the
    // texture cache.
    EXPECT_EQ(SdlImageCodec().decode(assets.file("huge.png")), nullptr);
}

TEST_F(PictureTest, PicturesOnlyADroppedSceneShowedAreReleasedOnceItGoes) {
    writePicture(assets.file("old.png"), 8, 8, 255, 0, 0, 255);
    writePicture(assets.file("both.png"), 8, 8, 0, 255, 0, 255);
    writePicture(assets.file("new.png"), 8, 8, 0, 0, 255, 255);
    for (float fade : {0.f, 0.5f}) {
        SCOPED_TRACE(::testing::Message() << "fade " << fade);
        Layer* oldLayer = nullptr;
        Scene* oldScene = makeScene(&oldLayer);
        director().replaceScene(oldScene);
        runner.step();
        for (const char* name : {"old.png", "both.png"}) oldLayer->addChild(Sprite::create(name));
        runner.step();
        std::weak_ptr<Texture> oldTex = director().textureCache().get("old.png");
        TexturePtr bothTex = director().textureCache().get("both.png");
        oldTex.lock()->pixels();

        Layer* newLayer = nullptr;
        Scene* newScene = makeScene(&newLayer);
        for (const char* name : {"both.png", "new.png"}) newLayer->addChild(Sprite::create(name));
        director().replaceSceneWithFade(newScene, fade);
        runner.step();
        EXPECT_EQ(oldTex.expired(), fade == 0) << "the leaving scene still shows during its fade";
        runner.wait(fade + 0.1);
        EXPECT_TRUE(oldTex.expired());
        // A picture the new scene shows too is the same texture, decoded once.
        EXPECT_EQ(director().textureCache().get("both.png"), bothTex);
        bothTex.reset();
    }
}

TEST_F(PictureTest, PicturesDecodedInTheBackgroundAreTheFileAndABrokenOneIsReportedOnce) {
    writePicture(assets.file("solid.png"), 40, 30, 10, 20, 30, 255);
    writePicture(assets.file("soft.png"), 40, 30, 10, 20, 30, 200);
    std::string bytes = readTextFile(assets.file("solid.png"));
    writeTextFile(assets.file("cut.png"), bytes.substr(0, bytes.size() / 2));
    TextureCache& cache = director().textureCache();
    std::vector<TexturePtr> held;
    std::vector<const Texture*> textures;
    for (const char* name : {"solid.png", "soft.png", "cut.png"}) {
        held.push_back(cache.get(name));
        textures.push_back(held.back().get());
    }
    cache.decodeInBackground(textures);
    cache.decode(textures);  // waits for what is under way
    for (size_t i = 0; i < 2; ++i) {
        auto direct = SdlImageCodec().decode(held[i]->path);
        ASSERT_TRUE(direct);
        EXPECT_EQ(held[i]->pixels().rgba, direct->rgba) << held[i]->name;
    }
    EXPECT_TRUE(held[0]->opaque);
    EXPECT_FALSE(held[1]->opaque);
    EXPECT_EQ(pixelOf(held[2]->pixels(), 0, 0), (std::array<int, 4>{255, 0, 255, 255}));
    cache.decode(textures);
    runner.step();
    EXPECT_EQ(missingEvents("cut.png"), 1u);
    EXPECT_EQ(missingEvents("solid.png"), 0u);
}

TEST_F(PictureTest, WhileFramesAreDrawnPicturesAreDecodedAheadAsTheSceneIsBuilt) {
    writePicture(assets.file("next.png"), 64, 64, 0, 0, 255, 255);
    writePicture(assets.file("hidden.png"), 64, 64, 0, 255, 0, 255);
    int drawn = 0;
    director().setFrameDrawer([&](const DrawList&) { ++drawn; });  // draws nothing itself
    Layer* next = nullptr;
    Scene* nextScene = makeScene(&next);
    next->addChild(Sprite::create("next.png"));
    Sprite* hidden = Sprite::create("hidden.png");
    hidden->setVisible(false);  // shown later: decoded as well
    next->addChild(hidden);
    director().replaceSceneWithFade(nextScene, 1.0f);
    runner.step();
    TexturePtr shown = director().textureCache().get("next.png"), later = director().textureCache().get("hidden.png");
    for (int i = 0; i < 2000 && !(shown->decodeTried && later->decodeTried); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_TRUE(shown->decodeTried);
    EXPECT_TRUE(later->decodeTried);
    EXPECT_EQ(pixelOf(shown->pixels(), 3, 3), (std::array<int, 4>{0, 0, 255, 255}));
    EXPECT_GT(drawn, 0);
    director().setFrameDrawer(nullptr);
    // Without drawing (a headless run without shots) nothing is decoded that is not drawn.
    writePicture(assets.file("unseen.png"), 8, 8, 1, 2, 3, 255);
    TexturePtr unseen = director().textureCache().get("unseen.png");
    runner.step(3);
    EXPECT_FALSE(unseen->decodeTried);
}

}  // namespace
}  // namespace fwtest
