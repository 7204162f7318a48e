// The decorating scene with a crowded tree: 1,000 placed decorations spread over the tree,
// the lights on, the snowflakes, sleigh and snowfall running. One frame must step and draw
// in well under 1/60 s. Ends with summary lines against the frame budget.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "app/run/GameRunner.h"
#include "backends/sdl/SdlImageCodec.h"
#include "bench/SummaryReporter.h"
#include "engine/core/Director.h"
#include "engine/core/FrameRenderer.h"
#include "game/activities/decorating/DecorView.h"
#include "game/activities/decorating/TreeLayout.h"
#include "game/shell/GameState.h"

namespace {

using namespace fw;

constexpr double kFrameBudgetUs = 1e6 / 60;

// A runner running DecorView with `decorations` placed: every category but the lights in
// turn, each item in turn, scattered over the tree's outline in a fixed pattern.
class CrowdedTree {
public:
    explicit CrowdedTree(int decorations) {
        runner.director().trace().setKeepInMemory(false);
        installSdlImageCodec();
        game::resetGameState();
        runner.director().runWithScene(DecorView::createScene());
        runner.step();
        view = dynamic_cast<DecorView*>(runner.findByClass("DecorView"));
        if (decorations > 0) view->applyItem(decor::kLights, 1);
        const int categories[] = {1, 2, 3, 4, 5, 7, 8, 9};
        for (int n = 0; n < decorations; ++n) {
            int category = categories[n % 8];
            int item = 1 + (n / 8) % decor::kCategories[category - 1].itemCount;
            view->applyItem(category, item);
            // Rows narrowing towards the top of the tree, 220 to 640 high.
            float row = static_cast<float>((n * 7) % 20) / 19.f;
            float half = 230 * (1 - row) + 20;
            float across = static_cast<float>((n * 13) % 31) / 30.f * 2 - 1;
            view->decoration(n + 1)->setPosition(487 + across * half, 220 + row * 420);
        }
        runner.step(60);  // the bursts of the placing are over
    }

    GameRunner runner;
    DecorView* view = nullptr;
};

void stepAndDraw(benchmark::State& state) {
    CrowdedTree tree(static_cast<int>(state.range(0)));
    FrameRenderer renderer;
    for (auto _ : state) {
        tree.runner.step();
        benchmark::DoNotOptimize(renderer.render().rgba.data());
    }
}

void stepOnly(benchmark::State& state) {
    CrowdedTree tree(static_cast<int>(state.range(0)));
    for (auto _ : state) tree.runner.step();
}

void drawOnly(benchmark::State& state) {
    CrowdedTree tree(static_cast<int>(state.range(0)));
    FrameRenderer renderer;
    for (auto _ : state) benchmark::DoNotOptimize(renderer.render().rgba.data());
}

// A touch on the sky: the scene looks through every decoration for one under the finger.
void touchOnCrowdedTree(benchmark::State& state) {
    CrowdedTree tree(static_cast<int>(state.range(0)));
    for (auto _ : state) tree.runner.tap({200, 700});
}

BENCHMARK(stepAndDraw)->Name("decor/step_and_draw")->Arg(0)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(stepOnly)->Name("decor/step")->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(drawOnly)->Name("decor/draw")->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(touchOnCrowdedTree)->Name("decor/tap_two_frames")->Arg(1000)->Unit(benchmark::kMicrosecond);


}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    auto get = [&](const char* n) { return reporter.us(n); };
    const double crowded = get("decor/step_and_draw/1000");
    std::printf("\ndecorating, bare tree: step + draw %.0f us a frame\n", get("decor/step_and_draw/0"));
    std::printf("decorating, 1000 decorations: step + draw %.0f us a frame (step %.0f, draw %.0f), %.0f%% of 1/60 s\n",
                crowded, get("decor/step/1000"), get("decor/draw/1000"), crowded / kFrameBudgetUs * 100);
    benchmark::Shutdown();
    return 0;
}
