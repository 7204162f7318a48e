// The embedding API as a host app uses it, and as a careless one misuses it: calls before
// create, after destroy, from other threads, from inside the host's calls, with bad
// arguments; its clock, its sound and store link, its frame and its threads.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "EmbedTestFiles.h"
#include "app/embed/EmbeddedGame.h"
#include "app/run/GameRunner.h"
#include "backends/sdl/FrameStretch.h"
#include "engine/base/WorkerPool.h"
#include "engine/storage/FileUtils.h"

namespace {

namespace fs = std::filesystem;
namespace embed = fw::embed;
using embed::Status;

using fwtest::readFile;
using fwtest::TempFolder;

// A host that runs a hook inside each call the game makes, as a careless activity might.
class HookHost : public fw::Host {
public:
    explicit HookHost(std::function<void(const std::string&)> hook) : hook_(std::move(hook)) {}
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
    std::optional<std::string> read(const std::string& path) override {
        ++reads;
        auto bytes = fw::FileUtils::readFile(fw::GameRunner::bundledAssets() + "/" + path);
        if (bytes) ++found;
        return bytes;
    }
    int reads = 0, found = 0;
};

// A package that answers nothing.
class NothingReader : public fw::AssetReader {
public:
    std::optional<std::string> read(const std::string&) override { return std::nullopt; }
};

// An AudioBackend that writes down each call, and whether the game could be called from it.
class SoundLog : public fw::AudioBackend {
public:
    void playMusic(const std::string& path, bool loop) override { note("music " + name(path) + (loop ? " loop" : "")); }
    void stopMusic() override { note("musicStop"); }
    void pauseMusic() override { note("musicPause"); }
    void resumeMusic() override { note("musicResume"); }
    void setMusicVolume(float v) override { note("musicVolume " + std::to_string(v)); }
    void playEffect(unsigned id, const std::string& path, bool loop, float, float, float) override {
        note("effect " + name(path) + " " + std::to_string(id) + (loop ? " loop" : ""));
    }
    void stopEffect(unsigned id) override { note("effectStop " + std::to_string(id)); }
    void pauseAllEffects() override { note("effectsPause"); }
    void resumeAllEffects() override { note("effectsResume"); }
    void stopAllEffects() override { note("effectsStopAll"); }
    std::vector<std::string> calls;
    bool reentered = true;  // every call could reach the game

private:
    static std::string name(const std::string& path) { return fs::path(path).filename().string(); }
    void note(const std::string& call) {
        calls.push_back(call);
        // Not inside a frame: the game takes calls (a created() would say so even inside).
        reentered = reentered && embed::keyReleased(12345) == Status::Ok;
    }
};

class EmbeddedGameTest : public ::testing::Test {
protected:
    ~EmbeddedGameTest() override {
        if (embed::created()) embed::destroy();
    }
    embed::Config config(int width = 1024, int height = 768) {
        embed::Config c;
        c.dataDir = data / "data";
        c.assetRoot = fw::GameRunner::bundledAssets();
        c.windowWidth = width;
        c.windowHeight = height;
        c.seed = 1;
        c.tracePath = data / "trace.jsonl";
        return c;
    }
    void steps(double seconds) {
        for (int i = 0; i < fw::GameRunner::framesFor(seconds); ++i) ASSERT_EQ(embed::step(), Status::Ok);
    }
    // A tap at a design point, given in window pixels of a window of width × height.
    void tap(float x, float y, int width, int height) {
        float px = x * width / 1024.f, py = (768.f - y) * height / 768.f;
        ASSERT_EQ(embed::touch(fw::TouchPhase::Began, 0, px, py), Status::Ok);
        ASSERT_EQ(embed::step(), Status::Ok);
        ASSERT_EQ(embed::touch(fw::TouchPhase::Ended, 0, px, py), Status::Ok);
        ASSERT_EQ(embed::step(), Status::Ok);
    }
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

void expectNoGame(const char* when) {
    for (const auto& [name, call] : kCalls) {
        SCOPED_TRACE(std::string(name) + " " + when);
        EXPECT_EQ(call(), Status::NotCreated);
        EXPECT_EQ(embed::lastError().rfind(name, 0), 0u) << embed::lastError();
    }
    EXPECT_FALSE(embed::created());
    EXPECT_FALSE(embed::ended());
    EXPECT_FALSE(embed::keyboardWanted());
    EXPECT_EQ(embed::frameSize(false).width, 0);
    EXPECT_EQ(embed::frameSize(true).height, 0);
}

// Every sampled window pixel inside `box` lies, channel by channel, between the design pixels
// around the point it was filtered from (a filtered stretch, not a copy of one pixel or
// noise), and every pixel outside is opaque black; and the whole read is, byte for byte, the
// design frame stretched by the window's own rule (tests/backends/sdl/frame_stretch_test.cpp).
void expectFilteredOnto(const embed::Frame& design, const embed::Frame& window, embed::Placement box) {
    fw::Image frame(design.width, design.height);
    frame.rgba = design.rgba;
    std::vector<uint8_t> stretched(window.rgba.size());
    fw::FrameStretch().draw(frame, {box.x, box.y, box.width, box.height},
                            {stretched.data(), window.width, window.height, static_cast<size_t>(window.width) * 4, false},
                            true, 1);
    EXPECT_TRUE(stretched == window.rgba) << "the read-back is not the design frame stretched by the rule";
    for (int y = 0; y < window.height; y += 3)
        for (int x = 0; x < window.width; x += 3) {
            const uint8_t* w = &window.rgba[(static_cast<size_t>(y) * window.width + x) * 4];
            if (x < box.x || x >= box.x + box.width || y < box.y || y >= box.y + box.height) {
                ASSERT_TRUE(w[0] == 0 && w[1] == 0 && w[2] == 0 && w[3] == 255) << "bar at " << x << "," << y;
                continue;
            }
            const double sx = std::clamp((x - box.x + 0.5) * design.width / box.width - 0.5, 0.0, design.width - 1.0);
            const double sy =
                std::clamp((y - box.y + 0.5) * design.height / box.height - 0.5, 0.0, design.height - 1.0);
            const int x0 = static_cast<int>(sx), y0 = static_cast<int>(sy);
            const int x1 = std::min(x0 + 1, design.width - 1), y1 = std::min(y0 + 1, design.height - 1);
            for (int c = 0; c < 4; ++c) {
                int lo = 255, hi = 0;
                for (int px : {x0, x1})
                    for (int py : {y0, y1}) {
                        const int v = design.rgba[(static_cast<size_t>(py) * design.width + px) * 4 + c];
                        lo = std::min(lo, v);
                        hi = std::max(hi, v);
                    }
                ASSERT_TRUE(w[c] >= lo && w[c] <= hi) << "at " << x << "," << y << " channel " << c;
            }
        }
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
        const char* named;
    };
    const Case cases[] = {
        {"no writable folder", [](embed::Config& c) { c.dataDir.clear(); }, "writable"},
        {"an empty window", [](embed::Config& c) { c.windowWidth = 0; }, "window size"},
        {"a negative window", [](embed::Config& c) { c.windowHeight = -768; }, "window size"},
        {"a window too large to draw", [](embed::Config& c) { c.windowWidth = 1 << 30; }, "window size"},
        {"an asset folder that is not there", [this](embed::Config& c) { c.assetRoot = data / "nowhere"; }, "nowhere"},
        {"no assets at all", [](embed::Config& c) { c.assetRoot.clear(); }, "no assets"},
        {"an empty asset folder",
         [this](embed::Config& c) {
             fs::create_directories(data / "empty");
             c.assetRoot = data / "empty";
         },
         "index.tsv"},
        {"a reader that has nothing", [](embed::Config& c) { c.assetReader = std::make_shared<NothingReader>(); },
         "index.tsv"},
        {"a thread count below zero", [](embed::Config& c) { c.threads = -1; }, "thread"},
        {"a trace that cannot be written", [this](embed::Config& c) { c.tracePath = data / "no/such/trace"; }, "trace"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        embed::Config spoilt = config();
        c.spoil(spoilt);
        EXPECT_EQ(embed::create(std::move(spoilt)), Status::BadArgument);
        EXPECT_NE(embed::lastError().find(c.named), std::string::npos) << embed::lastError();
        EXPECT_FALSE(embed::created());
        EXPECT_EQ(embed::step(), Status::NotCreated);
    }
    EXPECT_EQ(embed::create(config()), Status::Ok) << "a good configuration still starts the game";
}

TEST_F(EmbeddedGameTest, AnyThreadDrivesTheGameOneCallAtATime) {
    ASSERT_EQ(embed::create(config()), Status::Ok);
    EXPECT_EQ(embed::create(config()), Status::AlreadyCreated);
    // A UI thread pauses and resumes while the game thread steps; both run to the end.
    std::thread ui([] {
        for (int i = 0; i < 30; ++i) {
            EXPECT_EQ(embed::pause(), Status::Ok);
            EXPECT_EQ(embed::resume(), Status::Ok);
            EXPECT_EQ(embed::touch(fw::TouchPhase::Began, 1, 5, 5), Status::Ok);
            EXPECT_TRUE(embed::created());
        }
    });
    for (int i = 0; i < 60; ++i) ASSERT_EQ(embed::step(), Status::Ok);
    ui.join();
    const std::string t = trace();
    size_t pauses = 0;
    for (size_t at = t.find(R"("ev":"musicPause")"); at != std::string::npos;
         at = t.find(R"("ev":"musicPause")", at + 1))
        ++pauses;
    EXPECT_EQ(pauses, 30u);
}

// A host whose game thread went away (a render thread replaced with its surface) ends the
// game from another thread, and can start the next one there.
TEST_F(EmbeddedGameTest, AGameWhoseThreadIsGoneIsEndedFromAnother) {
    std::thread gameThread([this] {
        ASSERT_EQ(embed::create(config()), Status::Ok);
        steps(0.5);
    });
    gameThread.join();
    EXPECT_TRUE(embed::created());
    EXPECT_EQ(embed::step(), Status::Ok);
    EXPECT_EQ(embed::destroy(), Status::Ok);
    EXPECT_FALSE(embed::created());
    ASSERT_EQ(embed::create(config()), Status::Ok);
    steps(0.5);
}

// The reward comes from the ad network's thread: accepted at once and written, or said to be
// unwritten. (The JVM test plays a map that takes it.)
TEST_F(EmbeddedGameTest, TheRewardFromAnotherThreadIsTakenAndWritten) {
    ASSERT_EQ(embed::create(config()), Status::Ok);
    steps(1);
    Status granted = Status::NotCreated;
    std::thread ad([&] { granted = embed::setSetting("AllowApplovin", true); });
    ad.join();
    EXPECT_EQ(granted, Status::Ok);
    EXPECT_NE(trace().find(R"("ev":"setting","key":"AllowApplovin","value":true)"), std::string::npos);
    EXPECT_NE(readFile(data / "data/settings.txt").find("AllowApplovin\ttrue"), std::string::npos);
    // A data folder that cannot be written says so, and the value still holds for the run.
    ASSERT_EQ(embed::destroy(), Status::Ok);
    embed::Config c = config();
    c.dataDir = data / "data";
    ASSERT_EQ(embed::create(std::move(c)), Status::Ok);
    fs::remove_all(data / "data");
    std::ofstream(data / "data") << "a file where the folder was";
    std::string why;
    std::thread failing([&] {
        granted = embed::setSetting("AllowApplovin", true);
        why = embed::lastError();
    });
    failing.join();
    EXPECT_EQ(granted, Status::WriteFailed);
    EXPECT_NE(why.find("written"), std::string::npos) << why;
}

// What the game asks of the host comes after the call that caused it, on its thread, so the
// host may call back in: pause, step, read the settings, anything.
TEST_F(EmbeddedGameTest, HostCallsArriveAfterTheCallAndMayCallBackIn) {
    std::vector<std::pair<std::string, Status>> inside;
    std::vector<std::thread::id> threads;
    embed::Config c = config();
    c.host = std::make_unique<HookHost>([&](const std::string& method) {
        threads.push_back(std::this_thread::get_id());
        for (const auto& [name, call] : kCalls)
            if (std::string(name) != "destroy") inside.emplace_back(method + " " + name, call());
        inside.emplace_back(method + " create", embed::create(config()));
    });
    // The loading scene asks the host to cache an interstitial while the game launches.
    ASSERT_EQ(embed::create(std::move(c)), Status::Ok);
    ASSERT_FALSE(inside.empty());
    for (const auto& [what, status] : inside) {
        SCOPED_TRACE(what);
        EXPECT_EQ(status, what.ends_with(" create") ? Status::AlreadyCreated : Status::Ok);
    }
    for (std::thread::id id : threads) EXPECT_EQ(id, std::this_thread::get_id());
    steps(1);
    EXPECT_NE(trace().find(R"("ev":"setting","key":"AllowApplovin","value":true)"), std::string::npos);
}

// Only the asset reader is called inside a call; from there the game cannot be re-entered.
TEST_F(EmbeddedGameTest, TheAssetReaderCannotReenterTheGame) {
    class ReenteringReader : public FolderReader {
    public:
        std::optional<std::string> read(const std::string& path) override {
            if (path != "index.tsv" && statuses.size() < 3) {
                statuses.push_back(embed::step());
                statuses.push_back(embed::destroy());
            }
            return FolderReader::read(path);
        }
        std::vector<Status> statuses;
    };
    auto reader = std::make_shared<ReenteringReader>();
    embed::Config c = config();
    c.assetReader = reader;
    ASSERT_EQ(embed::create(std::move(c)), Status::Ok);
    steps(1);
    ASSERT_FALSE(reader->statuses.empty());
    for (Status s : reader->statuses) EXPECT_EQ(s, Status::InsideFrame);
}

TEST_F(EmbeddedGameTest, BadArgumentsOnARunningGameChangeNothing) {
    ASSERT_EQ(embed::create(config()), Status::Ok);
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    EXPECT_EQ(embed::touch(fw::TouchPhase::Began, 0, nan, 10), Status::BadArgument);
    EXPECT_EQ(embed::touch(fw::TouchPhase::Moved, 0, 10, inf), Status::BadArgument);
    EXPECT_EQ(embed::eraseText(-1), Status::BadArgument);
    EXPECT_EQ(embed::setSetting("", true), Status::BadArgument);
    EXPECT_EQ(embed::setWindowSize(0, 600), Status::BadArgument);
    EXPECT_EQ(embed::setWindowSize(800, 1 << 20), Status::BadArgument);
    EXPECT_EQ(embed::frameSize(true).width, 1024);
    // Typing with no text field attached does nothing.
    EXPECT_FALSE(embed::keyboardWanted());
    EXPECT_EQ(embed::typeText("ho ho"), Status::Ok);
    EXPECT_EQ(embed::closeKeyboard(), Status::Ok);
    steps(1);
}

TEST_F(EmbeddedGameTest, TouchesInWindowPixelsReachTheGameAtAnyWindowSize) {
    // A window of another shape than the design: the exact-fit view stretches it both ways.
    ASSERT_EQ(embed::create(config(800, 640)), Status::Ok);
    steps(9.5);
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
        if (design.rgba[i] + design.rgba[i + 1] + design.rgba[i + 2] > 72) ++lit;
    }
    EXPECT_GT(lit, design.rgba.size() / 4 / 2) << "the title is not black";
    expectFilteredOnto(design, window, {0, 0, 512, 300});
    // A resized window is read at its new size.
    ASSERT_EQ(embed::setWindowSize(300, 200), Status::Ok);
    ASSERT_EQ(embed::readFrame(true, window), Status::Ok);
    EXPECT_EQ(window.rgba.size(), 300u * 200 * 4);
}

TEST_F(EmbeddedGameTest, InTheBackgroundNothingRunsAndPauseAndResumeCountOnce) {
    ASSERT_EQ(embed::create(config()), Status::Ok);
    steps(1);
    ASSERT_EQ(embed::pause(), Status::Ok);
    ASSERT_EQ(embed::pause(), Status::Ok);
    const std::string before = trace();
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
    ASSERT_EQ(embed::step(), Status::Ok);
    EXPECT_TRUE(embed::ended());
    EXPECT_EQ(embed::step(), Status::Ended);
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
    const std::string first = trace();
    ASSERT_NE(first.find(R"("name":"LevelScreen")"), std::string::npos);

    ASSERT_EQ(embed::create(config()), Status::Ok);
    steps(9.5);
    const std::string second = trace();
    EXPECT_EQ(second.rfind(R"({"t":0.000,"f":0,)", 0), 0u) << "the clock starts again";
    EXPECT_NE(second.find(R"("name":"MainScreen")"), std::string::npos);
    EXPECT_EQ(second.find(R"("name":"LevelScreen")"), std::string::npos);
    EXPECT_EQ(second, first.substr(0, second.size())) << "the same launch as the first";
}

TEST_F(EmbeddedGameTest, AssetsThroughTheHostsReaderPlayLikeTheFolder) {
    auto reader = std::make_shared<FolderReader>();
    embed::Config c = config();
    c.assetReader = reader;
    c.assetRoot = data / "nowhere";  // the reader wins
    ASSERT_EQ(embed::create(std::move(c)), Status::Ok);
    steps(9.5);
    ASSERT_EQ(embed::destroy(), Status::Ok);
    const std::string throughReader = trace();

    ASSERT_EQ(embed::create(config()), Status::Ok);
    steps(9.5);
    ASSERT_EQ(embed::destroy(), Status::Ok);
    EXPECT_EQ(throughReader, trace());
    EXPECT_EQ(throughReader.find("missingAsset"), std::string::npos);
    EXPECT_GT(reader->found, 20);
    size_t copied = 0;
    for (const auto& e : fs::recursive_directory_iterator(data / "data/asset-cache")) copied += e.is_regular_file();
    EXPECT_GT(copied, 10u) << "the pictures, fonts and sounds the game opened are copied out";
}

// The host's clock at the display's rate: 60 game frames a game second at any rate, the first
// vsync steps one, a stall is caught up to five frames and a longer one dropped.
TEST_F(EmbeddedGameTest, TheHostsClockStepsSixtyFramesAGameSecondAtAnyRate) {
    ASSERT_EQ(embed::create(config()), Status::Ok);
    int total = 0;
    const double start = 1000.0;
    double now = start;
    auto vsyncs = [&](double hz, double seconds) {
        for (int i = 0; i < static_cast<int>(std::lround(seconds * hz)); ++i) {
            int stepped = -1;
            ASSERT_EQ(embed::advance(now, &stepped), Status::Ok);
            ASSERT_GE(stepped, 0);
            ASSERT_LE(stepped, 1) << "no catch-up at a steady rate";
            total += stepped;
            now += 1.0 / hz;
        }
    };
    // Each rate for one second; every vsync on a 60 Hz grid steps a frame.
    for (double hz : {60.0, 90.0, 120.0, 144.0}) {
        SCOPED_TRACE(hz);
        const int before = total;
        vsyncs(hz, 1.0);
        EXPECT_NEAR(total - before, 60, 1);
    }
    // Four seconds on the clock: every frame due, the first vsync's included.
    EXPECT_EQ(total, static_cast<int>(std::floor((now - 1.0 / 144 - start) * 60 + 1e-6)) + 1);
    // A 50 ms stall: its three or four frames (as the phase falls) in one turn, none lost.
    auto dueBy = [&](double t) { return static_cast<int>(std::floor((t - start) * 60 + 1e-6)) + 1; };
    now += 0.05;
    int stepped = 0;
    ASSERT_EQ(embed::advance(now, &stepped), Status::Ok);
    EXPECT_GE(stepped, 3);
    total += stepped;
    EXPECT_EQ(total, dueBy(now));
    // A 2 s stall: five frames, the rest dropped, and the pace goes on from there.
    now += 2.0;
    ASSERT_EQ(embed::advance(now, &stepped), Status::Ok);
    EXPECT_EQ(stepped, 5);
    ASSERT_EQ(embed::advance(now + 1.0 / 120, &stepped), Status::Ok);
    EXPECT_EQ(stepped, 0);
    ASSERT_EQ(embed::advance(now + 1.0 / 60, &stepped), Status::Ok);
    EXPECT_EQ(stepped, 1);
    // The background is not a stall: after resume the clock starts afresh.
    ASSERT_EQ(embed::pause(), Status::Ok);
    ASSERT_EQ(embed::resume(), Status::Ok);
    ASSERT_EQ(embed::advance(now + 60.0, &stepped), Status::Ok);
    EXPECT_EQ(stepped, 1);
    EXPECT_EQ(embed::advance(std::nan(""), &stepped), Status::BadArgument);
}

// Every effect and music change of the launch, the title and the map reaches the host's
// sound, in the trace's order, after the step (so the host may call in), and the store link
// reaches the host's opener with its URL.
TEST_F(EmbeddedGameTest, SoundAndTheStoreLinkReachTheHost) {
    auto sound = std::make_shared<SoundLog>();
    std::vector<std::string> urls;
    embed::Config c = config();
    c.audio = sound;
    c.openUrl = [&](const std::string& url) {
        urls.push_back(url);
        EXPECT_EQ(embed::pause(), Status::Ok) << "the host may pause for the browser";
        EXPECT_EQ(embed::resume(), Status::Ok);
    };
    ASSERT_EQ(embed::create(std::move(c)), Status::Ok);
    steps(9.5);
    tap(763, 149, 1024, 768);  // more apps: the store
    steps(1);
    tap(908, 200, 1024, 768);  // Play
    steps(8);
    ASSERT_EQ(embed::destroy(), Status::Ok);

    std::vector<std::string> traced;
    std::istringstream lines(trace());
    auto field = [](const std::string& line, const std::string& key) {
        const std::string quoted = "\"" + key + "\":";
        size_t at = line.find(quoted);
        if (at == std::string::npos) return std::string();
        at += quoted.size();
        if (line[at] == '"') return line.substr(at + 1, line.find('"', at + 1) - at - 1);
        return line.substr(at, line.find_first_of(",}", at) - at);
    };
    for (std::string line; std::getline(lines, line);) {
        const std::string ev = field(line, "ev");
        const std::string loop = field(line, "loop") == "true" ? " loop" : "";
        if (ev == "effect") traced.push_back("effect " + field(line, "file") + " " + field(line, "id") + loop);
        else if (ev == "music") traced.push_back("music " + field(line, "file") + loop);
        else if (ev == "musicVolume")
            traced.push_back("musicVolume " + std::to_string(std::stof(field(line, "volume"))));
        else if (ev.starts_with("music") || ev.starts_with("effect")) traced.push_back(ev);
    }
    ASSERT_GT(traced.size(), 3u);
    EXPECT_EQ(sound->calls, traced);
    EXPECT_TRUE(sound->reentered) << "a sound call came inside a frame";
    ASSERT_EQ(urls.size(), 1u);
    EXPECT_NE(urls[0].find("/store/apps/developer?id="), std::string::npos) << urls[0];
}

// On a 16:9 surface the letterboxed frame keeps 4:3 between black bars, filtered; touches
// map back through the same box.
TEST_F(EmbeddedGameTest, ALetterboxedFrameKeepsItsShapeAndTouchesMapThroughIt) {
    embed::Config c = config(1920, 1080);
    c.letterbox = true;
    ASSERT_EQ(embed::create(std::move(c)), Status::Ok);
    const embed::Placement box = embed::placement();
    EXPECT_EQ(box.x, 240);
    EXPECT_EQ(box.y, 0);
    EXPECT_EQ(box.width, 1440);
    EXPECT_EQ(box.height, 1080);
    steps(9.5);
    embed::Frame design, window;
    ASSERT_EQ(embed::readFrame(false, design), Status::Ok);
    ASSERT_EQ(embed::readFrame(true, window), Status::Ok);
    ASSERT_EQ(window.width, 1920);
    expectFilteredOnto(design, window, box);
    // Play, tapped through the box.
    const float px = box.x + 908.f * box.width / 1024, py = box.y + (768.f - 200) * box.height / 768;
    ASSERT_EQ(embed::touch(fw::TouchPhase::Began, 0, px, py), Status::Ok);
    steps(0.02);
    ASSERT_EQ(embed::touch(fw::TouchPhase::Ended, 0, px, py), Status::Ok);
    steps(10);
    EXPECT_NE(trace().find(R"("name":"LevelScreen")"), std::string::npos) << "Play was not hit through the box";
    // A portrait surface: bars above and below.
    ASSERT_EQ(embed::setWindowSize(1080, 1920), Status::Ok);
    const embed::Placement tall = embed::placement();
    EXPECT_EQ(tall.width, 1080);
    EXPECT_EQ(tall.height, 810);
    EXPECT_EQ(tall.y, 555);
    EXPECT_EQ(embed::setLetterbox(false), Status::Ok);
    EXPECT_EQ(embed::placement().height, 1920);
}

#if defined(__linux__)
// The process's threads, and those of them that are the game's helpers.
struct Threads {
    int all = 0, helpers = 0, cores = 0;
};
Threads threadsOfThisProcess() {
    Threads n;
    for (const auto& e : fs::directory_iterator("/proc/self/task")) {
        ++n.all;
        n.helpers += readFile((e.path() / "comm").string()).rfind("frostwick-pool", 0) == 0;
    }
    return n;
}

// The host's thread count is the pool's, and no thread of the game outlives destroy.
TEST_F(EmbeddedGameTest, TheGamesThreadsAreTheHostsCountAndEndAtDestroy) {
    fw::WorkerPool::stopShared();
    Threads before = threadsOfThisProcess();
    before.cores = fw::WorkerPool::defaultThreads();
    EXPECT_EQ(before.helpers, 0);
    embed::Config c = config();
    c.threads = 2;
    ASSERT_EQ(embed::create(std::move(c)), Status::Ok);
    steps(9.5);
    embed::Frame frame;
    ASSERT_EQ(embed::readFrame(true, frame), Status::Ok);
    EXPECT_EQ(fw::WorkerPool::defaultThreads(), std::min(2, before.cores));
    EXPECT_EQ(threadsOfThisProcess().helpers, fw::WorkerPool::defaultThreads() - 1) << "one helper beside the caller";
    ASSERT_EQ(embed::destroy(), Status::Ok);
    EXPECT_FALSE(fw::WorkerPool::sharedRunning());
    const Threads after = threadsOfThisProcess();
    EXPECT_EQ(after.helpers, 0);
#if !defined(__SANITIZE_THREAD__)
    // (The thread sanitizer starts a thread of its own along the way.)
    EXPECT_EQ(after.all, before.all);
#endif
}
#endif

}  // namespace

namespace {

TEST_F(EmbeddedGameTest, TheHostsLocaleChoosesTheLanguageAndEnglishWhenTheAssetsLackIt) {
    auto reader = std::make_shared<FolderReader>();
    embed::Config c = config();
    c.assetReader = reader;
    c.locale = "pl_PL";
    ASSERT_EQ(embed::create(std::move(c)), Status::Ok);
    steps(9.5);
    ASSERT_EQ(embed::destroy(), Status::Ok);
    EXPECT_NE(trace().find(R"("text":"language pl")"), std::string::npos);
    EXPECT_TRUE(fs::is_regular_file(data / "data/asset-cache/lang/pl/pictures/MS_Title.png"))
        << "the title is the Polish one, copied out of the package";

    for (const char* locale : {"nl-NL", "C", ""}) {
        embed::Config english = config();
        english.locale = locale;
        ASSERT_EQ(embed::create(std::move(english)), Status::Ok);
        steps(1);
        ASSERT_EQ(embed::destroy(), Status::Ok);
        EXPECT_EQ(trace().find(R"("text":"language )"), std::string::npos) << locale;
    }
}

}  // namespace
