// What a host app pays through the embedding API, and whether it ever stalls:
// - a step and the frame read back at the design size, or onto a 1920 × 1080 phone surface
//   (stretched or letterboxed), on the title screen, which draws as much as any screen;
// - every level script played through the library as a host does (a frame read after every
//   step), with the longest step at each scene build and the longest read-back, per level;
// - the process's CPU at a paced 60 Hz (design-size frames), on all cores and on one.
// Ends with summary lines.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/embed/EmbeddedGame.h"
#include "app/run/GameRunner.h"
#include "app/run/Script.h"
#include "bench/SummaryReporter.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/storage/AssetReader.h"
#include "engine/storage/FileUtils.h"

namespace {

namespace embed = fw::embed;
using Clock = std::chrono::steady_clock;

constexpr double kFrameBudgetUs = 1e6 / 60;

// The assets as a phone's package gives them: each file read whole when asked for.
class PackageReader : public fw::AssetReader {
public:
    std::optional<std::string> read(const std::string& path) override {
        return fw::FileUtils::readFile(fw::GameRunner::bundledAssets() + "/" + path);
    }
};

// --reader: the levels' assets come through a reader instead of a folder.
bool g_assetsThroughReader = false;

embed::Config config(int width, int height, bool letterbox, int threads = 0) {
    embed::Config c;
    c.dataDir = (std::filesystem::temp_directory_path() / "frostwick-embed-bench").string();
    c.assetRoot = fw::GameRunner::bundledAssets();
    c.windowWidth = width;
    c.windowHeight = height;
    c.letterbox = letterbox;
    c.threads = threads;
    c.seed = 1;
    return c;
}

// A game on the title screen.
class TitleScreen {
public:
    explicit TitleScreen(embed::Config c) {
        ok = embed::create(std::move(c)) == embed::Status::Ok;
        for (int i = 0; ok && i < 7 * 60; ++i) ok = embed::step() == embed::Status::Ok;
    }
    ~TitleScreen() { embed::destroy(); }
    bool ok = false;
};

void stepAndRead(benchmark::State& state) {
    const int mode = static_cast<int>(state.range(0));  // 0 design, 1 stretched, 2 letterboxed
    TitleScreen title(config(1920, 1080, mode == 2, static_cast<int>(state.range(1))));
    if (!title.ok) {
        state.SkipWithError("the game did not start");
        return;
    }
    std::vector<uint8_t> frame(1920 * 1080 * 4);
    for (auto _ : state) {
        embed::step();
        embed::readFrame(mode != 0, frame.data(), frame.size());
        benchmark::DoNotOptimize(frame.data());
    }
}

void stepOnly(benchmark::State& state) {
    TitleScreen title(config(1920, 1080, false));
    if (!title.ok) {
        state.SkipWithError("the game did not start");
        return;
    }
    for (auto _ : state) embed::step();
}

// Second argument: the threads (0: the cores; 1: the caller alone, which a loaded machine
// cannot slow down by keeping helpers from their cores; 2: a phone's battery-saving count).
constexpr int kThreadCounts[] = {0, 1, 2};
BENCHMARK(stepAndRead)
    ->Name("embed/step_and_read_design")
    ->ArgsProduct({{0}, {0, 1, 2}})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(stepAndRead)
    ->Name("embed/step_and_read_1920x1080")
    ->ArgsProduct({{1}, {0, 1, 2}})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(stepAndRead)
    ->Name("embed/step_and_read_1920x1080_letterboxed")
    ->ArgsProduct({{2}, {0, 1, 2}})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(stepOnly)->Name("embed/step")->Unit(benchmark::kMicrosecond);

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// A step in which a scene was built, and the frame read after it (which waits for any of
// the new scene's pictures not decoded yet).
struct SceneBuild {
    std::string scene;
    uint64_t frame = 0;
    double stepMs = 0;
    double readMs = 0;
};

// One level's figures through the library.
struct LevelPlay {
    std::vector<SceneBuild> builds;
    double worstStepMs = 0;
    double worstReadMs = 0;
    uint64_t worstReadFrame = 0;
    std::string worstReadScene;
    int stepsOver4Ms = 0;
    // The longest step in which no scene was built, and where it was.
    double worstOtherStepMs = 0;
    uint64_t worstOtherFrame = 0;
    std::string worstOtherScene;

    const SceneBuild* worstBuild() const {
        auto worst = std::max_element(builds.begin(), builds.end(),
                                      [](const SceneBuild& a, const SceneBuild& b) { return a.stepMs < b.stepMs; });
        return worst == builds.end() ? nullptr : &*worst;
    }
};

class LevelPlayer {
public:
    explicit LevelPlayer(LevelPlay& out) : out_(out), frame_(1920 * 1080 * 4) {}

    void step() {
        fw::Director* d = fw::Director::getInstance();
        const fw::Scene* before = d->getRunningScene();
        const auto start = Clock::now();
        embed::step();
        const double ms = msSince(start);
        out_.worstStepMs = std::max(out_.worstStepMs, ms);
        out_.stepsOver4Ms += ms > 4.0;
        const fw::Scene* now = d->getRunningScene();
        const std::string scene = now ? now->className() : "";
        const bool built = now != before;
        if (built) out_.builds.push_back({scene, d->frame(), ms, 0});
        if (!built && ms > out_.worstOtherStepMs) {
            out_.worstOtherStepMs = ms;
            out_.worstOtherFrame = d->frame();
            out_.worstOtherScene = scene;
        }
        const auto read = Clock::now();
        embed::readFrame(true, frame_.data(), frame_.size());
        const double readMs = msSince(read);
        if (readMs > out_.worstReadMs) {
            out_.worstReadMs = readMs;
            out_.worstReadFrame = d->frame();
            out_.worstReadScene = scene;
        }
        if (built) out_.builds.back().readMs = readMs;
    }
    void steps(double seconds) {
        for (int64_t i = 0; i < fw::GameRunner::framesFor(seconds); ++i) step();
    }
    // Design point to surface pixels, through the placement.
    void touch(fw::TouchPhase phase, fw::Vec2 p, int finger) {
        const embed::Placement box = embed::placement();
        embed::touch(phase, finger, box.x + p.x * box.width / 1024.f, box.y + (768.f - p.y) * box.height / 768.f);
        step();
    }

    void play(const fw::ScriptCommand& c) {
        using K = fw::ScriptCommand::Kind;
        switch (c.kind) {
            case K::Wait: steps(c.seconds); break;
            case K::Tap:
                touch(fw::TouchPhase::Began, c.a, 0);
                touch(fw::TouchPhase::Ended, c.a, 0);
                break;
            case K::Down: touch(fw::TouchPhase::Began, c.a, c.finger); break;
            case K::Move: touch(fw::TouchPhase::Moved, c.a, c.finger); break;
            case K::Up: touch(fw::TouchPhase::Ended, c.a, c.finger); break;
            case K::Cancel: touch(fw::TouchPhase::Cancelled, c.a, c.finger); break;
            case K::Drag:
                touch(fw::TouchPhase::Began, c.a, 0);
                for (int i = 1; i <= c.count; ++i) {
                    const float k = static_cast<float>(i) / c.count;
                    touch(fw::TouchPhase::Moved, {c.a.x + (c.b.x - c.a.x) * k, c.a.y + (c.b.y - c.a.y) * k}, 0);
                }
                touch(fw::TouchPhase::Ended, c.b, 0);
                break;
            case K::Key:
                embed::keyReleased(c.count);
                step();
                break;
            case K::Reward: {
                std::thread ad([] { embed::setSetting("AllowApplovin", true); });
                ad.join();
                step();
                break;
            }
            case K::Type:
                embed::typeText(c.text);
                step();
                break;
            case K::Erase:
                embed::eraseText(c.count);
                step();
                break;
            case K::Enter:
                embed::closeKeyboard();
                step();
                break;
            case K::Background:
                embed::pause();
                step();
                break;
            case K::Foreground:
                embed::resume();
                step();
                break;
            case K::Shot:
            case K::Dump: break;
        }
    }

private:
    LevelPlay& out_;
    std::vector<uint8_t> frame_;
};

bool playLevel(int level, LevelPlay& out) {
    const std::string path =
        std::string(FROSTWICK_SOURCE_DIR) + "/tools/scripts/level" + std::to_string(level) + ".script";
    auto text = fw::FileUtils::readFile(path);
    fw::ScriptError error;
    std::optional<fw::Script> script = text ? fw::Script::parse(*text, error) : std::nullopt;
    if (!script) return false;
    embed::Config c = config(1920, 1080, true);
    if (g_assetsThroughReader) c.assetReader = std::make_shared<PackageReader>();
    if (embed::create(std::move(c)) != embed::Status::Ok) return false;
    LevelPlayer player(out);
    for (const auto& c : script->commands) player.play(c);
    // Then back to the level map, as bench/window_frames plays it: the back key, the loading
    // scene's 6 s and its fade, a moment on the map.
    fw::ScriptCommand back;
    back.kind = fw::ScriptCommand::Kind::Key;
    back.count = embed::kBackKey;
    player.play(back);
    player.steps(8);
    embed::destroy();
    return true;
}

double cpuSeconds() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec * 1e-6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Cores the process used on the title screen paced at 60 Hz by a host clock, a design-size
// frame read after each vsync, for `seconds` of real time.
double pacedCores(int threads, double seconds) {
    TitleScreen title(config(1024, 768, false, threads));
    if (!title.ok) return -1;
    std::vector<uint8_t> frame(1024 * 768 * 4);
    const auto start = Clock::now();
    const double cpuStart = cpuSeconds();
    const auto period = std::chrono::nanoseconds(1'000'000'000 / 60);
    for (int vsync = 0;; ++vsync) {
        const auto due = start + vsync * period;
        std::this_thread::sleep_until(due);
        if (msSince(start) > seconds * 1000) break;
        int stepped = 0;
        embed::advance(Clock::now(), &stepped);
        embed::readFrame(false, frame.data(), frame.size());
    }
    return (cpuSeconds() - cpuStart) / (msSince(start) / 1000);
}

}  // namespace

int main(int argc, char** argv) {
    // --no-levels: the title's figures alone; --level=N: that level's play alone;
    // --levels-only: the levels' plays and nothing else; --reader: the levels' assets
    // through an asset reader, as a phone's package gives them.
    bool levels = true, paced = true, title = true;
    int onlyLevel = 0;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--no-levels") == 0) levels = false;
        if (std::strcmp(argv[i], "--levels-only") == 0) title = paced = false;
        if (std::strcmp(argv[i], "--reader") == 0) g_assetsThroughReader = true;
        if (std::strncmp(argv[i], "--level=", 8) == 0) {
            onlyLevel = std::atoi(argv[i] + 8);
            paced = false;
        }
    }
    benchmark::Initialize(&argc, argv);
    SummaryReporter reporter;
    if (title) benchmark::RunSpecifiedBenchmarks(&reporter);
    auto get = [&](const char* n) { return reporter.us(n); };
    const double step = get("embed/step");
    for (int threads : kThreadCounts) {
        if (!title) break;
        const std::string t = "/" + std::to_string(threads);
        const double design = get(("embed/step_and_read_design/0" + t).c_str()) - step,
                     surface = get(("embed/step_and_read_1920x1080/1" + t).c_str()) - step,
                     boxed = get(("embed/step_and_read_1920x1080_letterboxed/2" + t).c_str()) - step;
        std::printf(
            "%sembedded, title screen, %s: frame read back at the design size %.0f us (%.0f%% of 1/60 s), "
            "onto 1920x1080 stretched %.0f us (%.2fx), letterboxed %.0f us (%.2fx); a step %.0f us\n",
            threads ? "" : "\n",
            threads == 0   ? "every core"
            : threads == 1 ? "one thread"
                           : "two threads",
            design, design / kFrameBudgetUs * 100, surface, surface / design, boxed, boxed / design, step);
    }
    if (paced) {
        const double all = pacedCores(0, 4), two = pacedCores(2, 4), one = pacedCores(1, 4);
        std::printf(
            "embedded, paced 60 Hz on the title, design-size frames: %.3f cores on every core (%.2fx), "
            "%.3f on two (%.2fx), %.3f on one\n",
            all, all / one, two, two / one, one);
    }
    if (levels) {
        for (int level = 1; level <= 10; ++level) {
            if (onlyLevel && level != onlyLevel) continue;
            LevelPlay play;
            if (!playLevel(level, play)) {
                std::printf("embedded, level %d: could not be played\n", level);
                continue;
            }
            for (const SceneBuild& b : play.builds)
                std::printf("embedded, level %2d, %s built at frame %llu: step %5.2f ms, next read-back %5.2f ms\n",
                            level, b.scene.c_str(), static_cast<unsigned long long>(b.frame), b.stepMs, b.readMs);
            const SceneBuild* worst = play.worstBuild();
            std::printf(
                "embedded, level %2d: %2zu scene builds, longest build step %5.2f ms (%s), longest other step "
                "%5.2f ms (%s, frame %llu), steps over 4 ms %d, longest surface read-back %5.2f ms (%s, frame %llu)\n",
                level, play.builds.size(), worst ? worst->stepMs : 0.0, worst ? worst->scene.c_str() : "",
                play.worstOtherStepMs, play.worstOtherScene.c_str(),
                static_cast<unsigned long long>(play.worstOtherFrame), play.stepsOver4Ms, play.worstReadMs,
                play.worstReadScene.c_str(), static_cast<unsigned long long>(play.worstReadFrame));
        }
    }
    benchmark::Shutdown();
    return 0;
}
