// What a host app pays each frame through the embedding API: one step and the frame read
// back at the design size, or stretched to a phone's surface. On the title screen (sky, snow,
// characters, buttons), which draws as much as any screen. Ends with summary lines against the
// frame budget.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "app/embed/EmbeddedGame.h"
#include "bench/SummaryReporter.h"

namespace {

namespace embed = fw::embed;

constexpr double kFrameBudgetUs = 1e6 / 60;

// A game on the title screen, in a window of width × height.
class TitleScreen {
public:
    TitleScreen(int width, int height) {
        embed::Config c;
        c.dataDir = (std::filesystem::temp_directory_path() / "frostwick-embed-bench").string();
        c.windowWidth = width;
        c.windowHeight = height;
        c.seed = 1;
        ok = embed::create(std::move(c)) == embed::Status::Ok;
        for (int i = 0; ok && i < 7 * 60; ++i) ok = embed::step() == embed::Status::Ok;
    }
    ~TitleScreen() { embed::destroy(); }
    bool ok = false;
};

void stepAndRead(benchmark::State& state) {
    const bool windowSize = state.range(0) != 0;
    TitleScreen title(1920, 1080);
    if (!title.ok) {
        state.SkipWithError("the game did not start");
        return;
    }
    embed::Frame frame;
    for (auto _ : state) {
        embed::step();
        embed::readFrame(windowSize, frame);
        benchmark::DoNotOptimize(frame.rgba.data());
    }
}

void stepOnly(benchmark::State& state) {
    TitleScreen title(1920, 1080);
    if (!title.ok) {
        state.SkipWithError("the game did not start");
        return;
    }
    for (auto _ : state) embed::step();
}

BENCHMARK(stepAndRead)->Name("embed/step_and_read_design")->Arg(0)->Unit(benchmark::kMicrosecond);
BENCHMARK(stepAndRead)->Name("embed/step_and_read_1920x1080")->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(stepOnly)->Name("embed/step")->Unit(benchmark::kMicrosecond);


}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    auto get = [&](const char* n) { return reporter.us(n); };
    const double design = get("embed/step_and_read_design/0"), surface = get("embed/step_and_read_1920x1080/1");
    std::printf("\nembedded, title screen: step %.0f us; step + frame read back %.0f us (%.0f%% of 1/60 s), "
                "stretched to 1920x1080 %.0f us (%.0f%%)\n",
                get("embed/step"), design, design / kFrameBudgetUs * 100, surface, surface / kFrameBudgetUs * 100);
    benchmark::Shutdown();
    return 0;
}
