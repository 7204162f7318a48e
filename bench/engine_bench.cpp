// The engine core under load: one frame step of a busy scene, and building a big scene.
// Ends with one summary line per figure.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "app/run/GameRunner.h"
#include "bench/SummaryReporter.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Layer.h"
#include "engine/core/Scene.h"
#include "engine/nodes/ReleasePool.h"
#include "engine/nodes/Sprite.h"

namespace {

using namespace fw;
namespace fs = std::filesystem;

constexpr int kNodes = 1000;
constexpr int kPictures = 25;

// Names repeat every kPictures, so 27 gives bench2.png and the 1000 sprites share 25 files.
std::string pictureName(int i) { return "bench" + std::to_string(i % kPictures) + ".png"; }

// An asset folder of PNG headers: the texture cache only reads sizes.
class BenchAssets {
public:
    BenchAssets() {
        std::string tmpl = (fs::temp_directory_path() / "frostwick-bench-XXXXXX").string();
        // mkdtemp fills in the X's inside the buffer it is given, so tmpl has to be a writable
        // string and not a literal.
        dir_ = ::mkdtemp(tmpl.data());
        for (int i = 0; i < kPictures; ++i) {
            // Widths run from 16 to 40 with the picture's index, and the height is 32. The bytes
            // not listed, the checksum among them, stay zero, so the file serves a reader of sizes
            // but not a decoder.
            unsigned char h[33] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R',
                                   0, 0, 0, static_cast<unsigned char>(16 + i), 0, 0, 0, 32, 8, 6};
            std::ofstream((fs::path(dir_) / pictureName(i)), std::ios::binary)
                .write(reinterpret_cast<const char*>(h), sizeof h);
        }
    }
    ~BenchAssets() {
        // With an error code remove_all reports a failed delete there instead of throwing out of
        // the destructor.
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    const std::string& dir() const { return dir_; }

private:
    std::string dir_;
};

GameRunner::Options quietOptions(const BenchAssets& assets) {
    GameRunner::Options o;
    o.assets = assets.dir();
    return o;
}

Scene* buildScene() {
    Scene* scene = Scene::create();
    Layer* layer = Layer::create();
    scene->addChild(layer);
    for (int i = 0; i < kNodes; ++i) {
        Sprite* s = Sprite::create(pictureName(i));
        // A grid of 40 columns and 25 rows: sprite 85 lands in column 5, row 2, at (125, 60).
        s->setPosition(static_cast<float>(i % 40) * 25.f, static_cast<float>(i / 40) * 30.f);
        layer->addChild(s, i % 7, i);
    }
    return scene;
}

void frameStepBusyScene(benchmark::State& state) {
    // Declared before the runner so that it is destroyed after it: the folder outlasts the game
    // that reads from it.
    BenchAssets assets;
    GameRunner runner(quietOptions(assets));
    runner.director().trace().setKeepInMemory(false);
    Scene* scene = buildScene();
    runner.director().runWithScene(scene);
    // Child 0 is the layer buildScene adds. One round takes 1.6 s and undoes its own move and
    // scaling, so the load stays alike however many iterations run.
    for (Node* n : scene->getChildren()[0]->getChildren())
        n->runAction(act::repeatForever(act::sequence(act::moveBy(0.5, {10, 0}), act::scaleTo(0.25, 1.2f),
                                                      act::scaleTo(0.25, 1.f), act::moveBy(0.5, {-10, 0}),
                                                      act::delay(0.1))));
    // The first step after the scene and its actions are set up is left out of the timing.
    runner.step();
    for (auto _ : state) runner.step();
}

void buildSceneOfSprites(benchmark::State& state) {
    BenchAssets assets;
    GameRunner runner(quietOptions(assets));
    runner.director().trace().setKeepInMemory(false);
    for (auto _ : state) {
        Scene* scene = buildScene();
        benchmark::DoNotOptimize(scene);
        // Draining the pool is kept off the clock, so the figure covers building alone.
        state.PauseTiming();
        ReleasePool::drain();
        state.ResumeTiming();
    }
}

BENCHMARK(frameStepBusyScene)->Name("engine/frame_step_1000_nodes")->Unit(benchmark::kMicrosecond);
BENCHMARK(buildSceneOfSprites)->Name("engine/build_1000_sprites")->Unit(benchmark::kMillisecond);


}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // A benchmark left out by a command-line filter reads as 0 here.
    auto get = [&](const char* n) { return reporter.usOf(n); };
    std::printf("\nframe step 1000 nodes: %.1f us\n", get("engine/frame_step_1000_nodes"));
    // The reporter holds microseconds whatever unit a benchmark shows, hence the division: 2500
    // prints as 2.500 ms.
    std::printf("build 1000 sprites: %.3f ms\n", get("engine/build_1000_sprites") / 1000.0);
    benchmark::Shutdown();
    return 0;
}
