// The pictures that dominate scene entry read one at a time, by the codec (the fast reader)
// and by libpng; and a photo-sized picture written as PNG. Ends with a summary, one figure
// a line.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "backends/sdl/SdlImageCodec.h"
#include "bench/SummaryReporter.h"
#include "engine/render/Image.h"

namespace {

using namespace fw;
namespace fs = std::filesystem;

const fs::path kPictures = fs::path(FROSTWICK_SOURCE_DIR) / "assets" / "pictures";
// The largest backgrounds (RGB) and the largest picture with alpha.
const std::vector<std::string> kNames = {"LevelScreen_Bg", "MainScreen_Bg", "ShopView_Bg", "MS_Char"};

// The codec is built on the first call and shared by all benchmarks, so its construction is paid
// once rather than in each iteration.
SdlImageCodec& codec() {
    static SdlImageCodec c;
    return c;
}

std::string pictureFile(const std::string& name) { return (kPictures / (name + ".png")).string(); }

// SkipWithError doesn't leave the loop body; the loop stops at its next check, and get() on the
// empty result merely yields null.
void readOurs(benchmark::State& state, const std::string& file) {
    for (auto _ : state) {
        auto img = codec().decode(file);
        if (!img) state.SkipWithError("decode");
        benchmark::DoNotOptimize(img.get());
    }
}

// The same loop as readOurs, so that the two figures differ by the decoder and not by the
// measuring.
void readLibpng(benchmark::State& state, const std::string& file) {
    for (auto _ : state) {
        auto img = decodePngWithLibpng(file);
        if (!img) state.SkipWithError("decode");
        benchmark::DoNotOptimize(img.get());
    }
}

// A photo-sized picture with transparent margins, as a photo of the tree has.
void writePhoto(benchmark::State& state) {
    auto scene = codec().decode(pictureFile("MainScreen_Bg"));
    auto character = codec().decode(pictureFile("MS_Char"));
    if (!scene || !character) {
        state.SkipWithError("decode");
        return;
    }
    // Only the upper half takes the scene's rows, at 4 bytes a pixel; below it, nothing but the
    // character is copied in.
    Image photo(scene->width, scene->height);
    for (int y = 0; y < photo.height / 2; ++y)
        std::copy(scene->pixel(0, y), scene->pixel(0, y) + 4 * photo.width, photo.pixel(0, y));
    // The character is clipped to the photo and replaces pixels outright, alpha included, rather
    // than blending over the scene.
    for (int y = 0; y < character->height && y < photo.height; ++y)
        for (int x = 0; x < character->width && x < photo.width; ++x)
            std::copy(character->pixel(x, y), character->pixel(x, y) + 4, photo.pixel(x, y));
    // The process id keeps two runs at the same time from writing to one file; within a run every
    // iteration reuses the path.
    std::string path = (fs::temp_directory_path() / ("frostwick-bench-png-" + std::to_string(::getpid()))).string();
    for (auto _ : state)
        if (!codec().encodePng(photo, path)) state.SkipWithError("write");
    std::remove(path.c_str());
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // Returns the benchmark so that callers can chain their own MinTime. Real time makes waiting
    // for the disk count as well.
    auto reg = [](const std::string& name, auto fn) {
        return benchmark::RegisterBenchmark(name.c_str(), fn)->Unit(benchmark::kMillisecond)->UseRealTime();
    };
    for (const std::string& name : kNames) {
        std::string file = pictureFile(name);
        // The lambdas capture file by value because they run after this loop has ended.
        reg("png/read/" + name + "/ours", [file](benchmark::State& st) { readOurs(st, file); })->MinTime(0.3);
        reg("png/read/" + name + "/libpng", [file](benchmark::State& st) { readLibpng(st, file); })->MinTime(0.3);
    }
    reg("png/write/photo", writePhoto)->MinTime(0.5);

    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // MinTime and UseRealTime append suffixes to a run's full name, so the lookup goes by function
    // name, which lacks them. Dividing by 1000 turns microseconds into milliseconds.
    auto get = [&](const std::string& n) { return reporter.usOf(n) / 1000.0; };
    std::printf("\n");
    for (const std::string& name : kNames)
        std::printf("png read %s: %.2f ms (libpng %.2f ms)\n", name.c_str(), get("png/read/" + name + "/ours"),
                    get("png/read/" + name + "/libpng"));
    std::printf("png write photo: %.2f ms\n", get("png/write/photo"));
    benchmark::Shutdown();
    return 0;
}
