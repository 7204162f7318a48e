// The embedding API as a host app uses it, and as a careless one misuses it: calls before
// create, after destroy, from another thread, from inside a frame, with bad arguments.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <sstream>
#include <string>
#include <thread>

#include "app/embed/EmbeddedGame.h"
#include "backends/headless/Harness.h"
#include "engine/storage/FileUtils.h"
#include "EmbedTestFiles.h"

namespace {

namespace fs = std::filesystem;
namespace embed = fw::embed;
using embed::Status;

using embedtest::readFile;
using embedtest::TempFolder;

// A host that runs a hook inside each call the game makes, as a careless activity might.
class HookHost : public fw::Host {
public:
    // The hook is handed each method name the game calls; a test puts its own embed calls in it.
    explicit HookHost(std::function<void(const std::string&)> hook) : hook_(std::move(hook)) {}
    // The hook runs before this returns, so whatever it calls lands while the game is still inside
    // its own call to the host. Only the method name is passed on; the class, the argument and the
    // optional flag are ignored, and the answer is true for every method.
    bool callStaticVoid(const std::string&, const std::string& method, const std::string&,
                        std::optional<bool>) override {
        hook_(method);
        return true;
    }

private:
    std::function<void(const std::string&)> hook_;
};

// The bundled assets, read by name the way a phone reads its package.
class FolderReader : public fw::AssetReader {
public:
    // A path the folder lacks comes back empty and counts in reads but not in found, so found
    // tells how many assets really came through the reader.
    std::optional<std::string> read(const std::string& path) override {
        ++reads;
        auto bytes = fw::FileUtils::readFile(fw::Harness::bundledAssets() + "/" + path);
        if (bytes) ++found;
        return bytes;
    }
    int reads = 0, found = 0;
};

// Gives each test its own folder and a configuration that keeps the game's data and trace inside
// it. A test creates the game itself, drives it with steps and tap, and judges the run by the text
// of the trace.
class EmbeddedGameTest : public ::testing::Test {
protected:
    // A test that stops at a failed ASSERT leaves its game running, and the next create would then
    // answer AlreadyCreated. This body runs before the members are destroyed, so the game is gone
    // before its folder is removed.
    ~EmbeddedGameTest() override {
        if (embed::created()) embed::destroy();
    }
    // Each call gives the same seed and the same paths, so two games made in one test can be
    // compared, and the later one writes its trace where the earlier one did.
    embed::Config config(int width = 1024, int height = 768) {
        embed::Config c;
        c.dataDir = data / "data";
        c.windowWidth = width;
        c.windowHeight = height;
        c.seed = 1;
        c.tracePath = data / "trace.jsonl";
        return c;
    }
    // One second is 60 frames. A failed ASSERT here leaves only this helper; the calling test goes
    // on.
    void steps(double seconds) {
        for (int i = 0; i < fw::Harness::framesFor(seconds); ++i) ASSERT_EQ(embed::step(), Status::Ok);
    }
    // A tap at a design point, given in window pixels of a window of width × height.
    void tap(float x, float y, int width, int height) {
        // Design points count y upwards from the bottom, window pixels downwards from the top,
        // hence the 768 - y. For (908, 200) in an 800 x 640 window, px = 908 * 800 / 1024 = 709.4
        // and py = 568 * 640 / 768 = 473.3.
        float px = x * width / 1024.f, py = (768.f - y) * height / 768.f;
        ASSERT_EQ(embed::touch(fw::TouchPhase::Began, 0, px, py), Status::Ok);
        // A frame runs between finger down and finger up, so the game sees the two phases in
        // separate frames.
        ASSERT_EQ(embed::step(), Status::Ok);
        ASSERT_EQ(embed::touch(fw::TouchPhase::Ended, 0, px, py), Status::Ok);
        ASSERT_EQ(embed::step(), Status::Ok);
    }
    // Reads the file anew at each call, also while the game runs, so a kept copy is a snapshot. A
    // missing file reads as an empty string.
    std::string trace() const { return readFile(data / "trace.jsonl"); }
    TempFolder data;
};

// Every call that needs a game, with what a host would pass.
const std::pair<const char*, std::function<Status()>> kCalls[] = {
    {"step", [] { return embed::step(); }},
    {"touch", [] { return embed::touch(fw::TouchPhase::Began, 0, 10, 10); }},
    {"keyReleased", [] { return embed::keyReleased(embed::kBackKey); }},
    {"pause", [] { return embed::pause(); }},
    {"resume", [] { return embed::resume(); }},
    {"typeText", [] { return embed::typeText("Dear Santa"); }},
    {"eraseText", [] { return embed::eraseText(1); }},
    {"closeKeyboard", [] { return embed::closeKeyboard(); }},
    {"setSetting", [] { return embed::setSetting("AllowApplovin", true); }},
    {"setWindowSize", [] { return embed::setWindowSize(800, 600); }},
    {"readFrame", [] {
         embed::Frame f;
         return embed::readFrame(false, f);
     }},
    {"destroy", [] { return embed::destroy(); }},
};

// Shared by the checks before create and after destroy: calls that return a status must refuse,
// and the plain queries must give false or zero.
void expectNoGame(const char* when) {
    for (const auto& [name, call] : kCalls) {
        SCOPED_TRACE(std::string(name) + " " + when);
        EXPECT_EQ(call(), Status::NotCreated);
        // rfind from position 0 can match only at the start, so this asks that the message begin
        // with the name of the refused call. The names in kCalls must therefore match the wording
        // of the messages.
        EXPECT_EQ(embed::lastError().rfind(name, 0), 0u) << embed::lastError();
    }
    EXPECT_FALSE(embed::created());
    EXPECT_FALSE(embed::ended());
    EXPECT_FALSE(embed::keyboardWanted());
    EXPECT_EQ(embed::frameSize(false).width, 0);
    EXPECT_EQ(embed::frameSize(true).height, 0);
}

TEST_F(EmbeddedGameTest, WithoutAGameEveryCallIsRefusedBeforeCreateAndAfterDestroy) {
    expectNoGame("before create");
    ASSERT_EQ(embed::create(config()), Status::Ok);
    steps(1);
    ASSERT_EQ(embed::destroy(), Status::Ok);
    expectNoGame("after destroy");
}

TEST_F(EmbeddedGameTest, ABadConfigurationStartsNothingAndSaysWhy) {
    struct Case {
        const char* what;
        std::function<void(embed::Config&)> spoil;
        // A piece of text the error message must contain, so that the refusal is known to be for
        // the spoilt field.
        const char* named;
    };
    const Case cases[] = {
        {"no writable folder", [](embed::Config& c) { c.dataDir.clear(); }, "writable"},
        {"an empty window", [](embed::Config& c) { c.windowWidth = 0; }, "window size"},
        {"a negative window", [](embed::Config& c) { c.windowHeight = -768; }, "window size"},
        {"a window too large to draw", [](embed::Config& c) { c.windowWidth = 1 << 30; }, "window size"},
        {"an asset folder that is not there", [this](embed::Config& c) { c.assetRoot = data / "nowhere"; }, "nowhere"},
        {"a trace that cannot be written", [this](embed::Config& c) { c.tracePath = data / "no/such/trace"; }, "trace"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a fresh good configuration, so just one field is wrong at a time.
        embed::Config spoilt = config();
        c.spoil(spoilt);
        EXPECT_EQ(embed::create(std::move(spoilt)), Status::BadArgument);
        // Read before the step below, whose own refusal also leaves a message.
        EXPECT_NE(embed::lastError().find(c.named), std::string::npos) << embed::lastError();
        EXPECT_FALSE(embed::created());
        EXPECT_EQ(embed::step(), Status::NotCreated);
    }
    EXPECT_EQ(embed::create(config()), Status::Ok) << "a good configuration still starts the game";
}

TEST_F(EmbeddedGameTest, OneGameAtATimeOnTheThreadThatMadeIt) {
    ASSERT_EQ(embed::create(config()), Status::Ok);
    EXPECT_EQ(embed::create(config()), Status::AlreadyCreated);
    // Statuses are gathered on the other thread and compared after the join, where this thread can
    // read them without a race.
    std::vector<Status> fromElsewhere;
    std::string why;
    std::thread other([&] {
        // The table ends with destroy, so this also shows that another thread cannot end the game.
        for (const auto& [name, call] : kCalls) fromElsewhere.push_back(call());
        fromElsewhere.push_back(embed::create(config()));
        why = embed::lastError();
        // The same query answers true on the owning thread below: a stranger is told there is no
        // game.
        EXPECT_FALSE(embed::created());
        EXPECT_FALSE(embed::keyboardWanted());
    });
    other.join();
    for (Status s : fromElsewhere) EXPECT_EQ(s, Status::WrongThread);
    EXPECT_NE(why.find("another thread"), std::string::npos) << why;
    // The game on its own thread was not touched.
    EXPECT_TRUE(embed::created());
    steps(0.5);
}

TEST_F(EmbeddedGameTest, AHostMethodCannotReenterTheGameButCanGrantTheReward) {
    std::vector<std::pair<std::string, Status>> inside;
    embed::Config c = config();
    c.host = std::make_unique<HookHost>([&](const std::string& method) {
        // Each host call adds one entry per table row plus one for create, labelled with the host
        // method and then the call, which is how the loop below tells them apart.
        for (const auto& [name, call] : kCalls) inside.emplace_back(method + " " + name, call());
        inside.emplace_back(method + " create", embed::create(config()));
    });
    // The loading scene asks the host to cache an interstitial while the game launches.
    ASSERT_EQ(embed::create(std::move(c)), Status::Ok);
    // No step has run yet, so the host was called from within create itself. Without this check an
    // empty list would let the loop below pass untested.
    ASSERT_FALSE(inside.empty());
    for (const auto& [what, status] : inside) {
        SCOPED_TRACE(what);
        // Of all the calls made from inside, setSetting alone is accepted. The leading space makes
        // the whole last word match.
        if (what.ends_with(" setSetting")) EXPECT_EQ(status, Status::Ok);
        else if (what.ends_with(" create")) EXPECT_EQ(status, Status::AlreadyCreated);
        else EXPECT_EQ(status, Status::InsideFrame);
    }
    steps(1);
    // The accepted setting did reach the game, and with its value.
    EXPECT_NE(trace().find(R"("ev":"setting","key":"AllowApplovin","value":true)"), std::string::npos);
}

TEST_F(EmbeddedGameTest, BadArgumentsOnARunningGameChangeNothing) {
    ASSERT_EQ(embed::create(config()), Status::Ok);
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    EXPECT_EQ(embed::touch(fw::TouchPhase::Began, 0, nan, 10), Status::BadArgument);
    EXPECT_EQ(embed::touch(fw::TouchPhase::Moved, 0, 10, inf), Status::BadArgument);
    EXPECT_EQ(embed::eraseText(-1), Status::BadArgument);
    EXPECT_EQ(embed::setSetting("", true), Status::BadArgument);
    EXPECT_EQ(embed::setWindowSize(0, 600), Status::BadArgument);
    // Here only the height is out of range. A refusal that still took the width would show as 800
    // in the next check.
    EXPECT_EQ(embed::setWindowSize(800, 1 << 20), Status::BadArgument);
    EXPECT_EQ(embed::frameSize(true).width, 1024);
    // Typing with no text field attached does nothing.
    EXPECT_FALSE(embed::keyboardWanted());
    // Ok here means the call was allowed, not that any text went in.
    EXPECT_EQ(embed::typeText("ho ho"), Status::Ok);
    EXPECT_EQ(embed::closeKeyboard(), Status::Ok);
    steps(1);
}

TEST_F(EmbeddedGameTest, TouchesInWindowPixelsReachTheGameAtAnyWindowSize) {
    // A window of another shape than the design: the exact-fit view stretches it both ways.
    ASSERT_EQ(embed::create(config(800, 640)), Status::Ok);
    steps(9.5);
    // The scales differ, 800 / 1024 across and 640 / 768 down, so a game using one scale for both
    // axes would put this touch in the wrong place.
    tap(908, 200, 800, 640);  // Play
    steps(10);
    EXPECT_NE(trace().find(R"("name":"LevelScreen")"), std::string::npos) << "Play was not hit";
}

TEST_F(EmbeddedGameTest, TheFrameReadBackAtTheDesignAndTheWindowSize) {
    ASSERT_EQ(embed::create(config(512, 300)), Status::Ok);
    steps(7);  // the title
    embed::Frame design, window;
    ASSERT_EQ(embed::readFrame(false, design), Status::Ok);
    ASSERT_EQ(embed::readFrame(true, window), Status::Ok);
    ASSERT_EQ(design.width, 1024);
    ASSERT_EQ(design.height, 768);
    ASSERT_EQ(design.rgba.size(), 1024u * 768 * 4);
    ASSERT_EQ(window.width, 512);
    ASSERT_EQ(window.height, 300);
    ASSERT_EQ(window.rgba.size(), 512u * 300 * 4);
    size_t lit = 0;
    for (size_t i = 0; i < design.rgba.size(); i += 4) {
        EXPECT_EQ(design.rgba[i + 3], 255) << "the frame is opaque";
        // A pixel counts as lit when its three channels add up to more than 72, about 24 each;
        // more than half of the 1024 x 768 pixels must be.
        if (design.rgba[i] + design.rgba[i + 1] + design.rgba[i + 2] > 72) ++lit;
    }
    EXPECT_GT(lit, design.rgba.size() / 4 / 2) << "the title is not black";
    // Each window pixel is the design pixel under it.
    for (int y = 0; y < 300; y += 7)
        for (int x = 0; x < 512; x += 5) {
            const uint8_t* w = &window.rgba[(static_cast<size_t>(y) * 512 + x) * 4];
            // The nearest design pixel, rounded down: across the factor is exactly 2, down it is
            // 768 / 300 = 2.56. Window pixel (5, 7) takes design column 10 and row 7 * 768 / 300 =
            // 17.
            const uint8_t* d = &design.rgba[(static_cast<size_t>(y * 768 / 300) * 1024 + x * 2) * 4];
            ASSERT_EQ(std::memcmp(w, d, 4), 0) << "at " << x << "," << y;
        }
    // A resized window is read at its new size.
    ASSERT_EQ(embed::setWindowSize(300, 200), Status::Ok);
    // No step comes between the resize and this read, and the Frame is one already filled at the
    // old size, so its contents must be replaced whole.
    ASSERT_EQ(embed::readFrame(true, window), Status::Ok);
    EXPECT_EQ(window.rgba.size(), 300u * 200 * 4);
}

TEST_F(EmbeddedGameTest, InTheBackgroundNothingRunsAndPauseAndResumeCountOnce) {
    ASSERT_EQ(embed::create(config()), Status::Ok);
    steps(1);
    ASSERT_EQ(embed::pause(), Status::Ok);
    ASSERT_EQ(embed::pause(), Status::Ok);
    // Kept only to cut the failure message below down to what was written after the pause.
    const std::string before = trace();
    // Steps in the background still answer Ok, so a host may keep its loop running.
    steps(2);
    ASSERT_EQ(embed::resume(), Status::Ok);
    ASSERT_EQ(embed::resume(), Status::Ok);
    steps(1);
    const std::string after = trace();
    auto count = [](const std::string& text, const std::string& what) {
        size_t n = 0;
        for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
        return n;
    };
    EXPECT_EQ(count(after, R"("ev":"musicPause")"), 1u);
    EXPECT_EQ(count(after, R"("ev":"musicResume")"), 1u);
    // Two seconds in the background did not move the clock: the resume is in frame 60.
    EXPECT_NE(after.find(R"("f":60,"ev":"musicResume")"), std::string::npos) << after.substr(before.size());
}

TEST_F(EmbeddedGameTest, TheBackKeyOnTheTitleEndsTheGameAndStepsSaySo) {
    ASSERT_EQ(embed::create(config()), Status::Ok);
    steps(9.5);
    ASSERT_EQ(embed::keyReleased(embed::kBackKey), Status::Ok);
    // The step that takes the key still answers Ok; the refusal starts with the one after it.
    ASSERT_EQ(embed::step(), Status::Ok);
    EXPECT_TRUE(embed::ended());
    EXPECT_EQ(embed::step(), Status::Ended);
    // The message points the host to the one call left to make.
    EXPECT_NE(embed::lastError().find("destroy"), std::string::npos) << embed::lastError();
    embed::Frame frame;
    EXPECT_EQ(embed::readFrame(false, frame), Status::Ok) << "the last frame can still be shown";
    EXPECT_EQ(embed::destroy(), Status::Ok);
    EXPECT_NE(trace().find(R"("ev":"quit")"), std::string::npos);
}

TEST_F(EmbeddedGameTest, ANewCreateAfterDestroyLaunchesAfresh) {
    ASSERT_EQ(embed::create(config()), Status::Ok);
    steps(9.5);
    tap(908, 200, 1024, 768);
    steps(10);
    ASSERT_EQ(embed::destroy(), Status::Ok);
    // Saved now, because the second game writes to the same trace path.
    const std::string first = trace();
    ASSERT_NE(first.find(R"("name":"LevelScreen")"), std::string::npos);

    ASSERT_EQ(embed::create(config()), Status::Ok);
    steps(9.5);
    const std::string second = trace();
    // The file must open with frame 0, so nothing of the first run is left in front.
    EXPECT_EQ(second.rfind(R"({"t":0.000,"f":0,)", 0), 0u) << "the clock starts again";
    EXPECT_NE(second.find(R"("name":"MainScreen")"), std::string::npos);
    EXPECT_EQ(second.find(R"("name":"LevelScreen")"), std::string::npos);
    // The second run is shorter and has no tap, so it is compared with just the opening of the
    // first. The data folder is shared too, and what the first game left there must not alter the
    // launch.
    EXPECT_EQ(second, first.substr(0, second.size())) << "the same launch as the first";
}

TEST_F(EmbeddedGameTest, AssetsThroughTheHostsReaderPlayLikeTheFolder) {
    // The test keeps its own share of the reader, to look at its count after the game is gone.
    auto reader = std::make_shared<FolderReader>();
    embed::Config c = config();
    c.assetReader = reader;
    // On its own this folder makes create fail with BadArgument, so a successful create shows that
    // it was not used.
    c.assetRoot = data / "nowhere";  // the reader wins
    ASSERT_EQ(embed::create(std::move(c)), Status::Ok);
    steps(9.5);
    ASSERT_EQ(embed::destroy(), Status::Ok);
    // Taken before the second game writes over the same trace file.
    const std::string throughReader = trace();

    ASSERT_EQ(embed::create(config()), Status::Ok);
    steps(9.5);
    ASSERT_EQ(embed::destroy(), Status::Ok);
    EXPECT_EQ(throughReader, trace());
    EXPECT_EQ(throughReader.find("missingAsset"), std::string::npos);
    EXPECT_GT(reader->found, 20);
    size_t copied = 0;
    // Only regular files add one; folders add nothing. A missing asset-cache folder makes the
    // iterator throw, which also fails the test.
    for (const auto& e : fs::recursive_directory_iterator(data / "data/asset-cache")) copied += e.is_regular_file();
    EXPECT_GT(copied, 10u) << "the pictures, fonts and sounds the game opened are copied out";
}

}  // namespace
