// Levels 1 and 2 played frame by frame as a window plays them: every frame drawn by the
// frame renderer, each frame's wall time measured (game step and drawing; presenting is
// the window's). Reports the longest frame overall and at scene changes (a scene's entry
// and its fade), and how many frames took longer than a 60 Hz refresh. Frames come as
// fast as they can, except around scene changes, where they are paced at 60 a second.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "app/run/GameRunner.h"
#include "app/run/Script.h"
#include "app/run/ScriptRunner.h"
#include "backends/sdl/SdlImageCodec.h"
#include "backends/sdl/SdlText.h"
#include "engine/core/Director.h"
#include "engine/core/FrameRenderer.h"
#include "engine/render/DrawList.h"
#include "game/shell/GameApplication.h"

namespace fs = std::filesystem;
using namespace fw;
using Clock = std::chrono::steady_clock;

int main() {
    std::ifstream in(fs::path(FROSTWICK_SOURCE_DIR) / "bench" / "data" / "levels12.script");
    // Shots and dumps are the script's, not play: dumps are written to disk on the main
    // thread (synced), so they are left out, and shots are not written.
    std::string text, line;
    while (std::getline(in, line)) text += line.rfind("dump ", 0) == 0 ? "\n" : line + "\n";
    ScriptError err{};
    auto script = Script::parse(text, err);
    if (!script) {
        std::fprintf(stderr, "levels12.script: bad line %d\n", err.line);
        return 1;
    }
    GameRunner runner;
    installSdlImageCodec();
    installSdlText();
    if (!runner.launch(std::make_unique<GameApplication>())) return 1;
    Director& d = runner.director();

    FrameRenderer renderer;
    std::vector<double> frameMs;
    std::vector<bool> nearChange;
    auto last = Clock::now();
    std::string shownScene = runner.runningSceneName();
    int sinceChange = 1000;
    d.setFrameDrawer([&](const DrawList& list) {
        auto drawStart = Clock::now();
        renderer.render(list);
        auto now = Clock::now();
        double drawMs = std::chrono::duration<double, std::milli>(now - drawStart).count();
        frameMs.push_back(std::chrono::duration<double, std::milli>(now - last).count());
        last = now;
        std::string scene = runner.runningSceneName();
        if (scene != shownScene) {
            shownScene = scene;
            sinceChange = 0;
        }
        // The entry frame and the fade after it (0.5 s).
        bool changing = sinceChange++ <= 31;
        nearChange.push_back(changing);
        if (frameMs.back() > 1000.0 / 60 && frameMs.size() > 1)
            std::printf("slow frame %llu: %.2f ms (drawing %.2f ms) in %s, %d frames after its entry\n",
                        static_cast<unsigned long long>(d.frame()), frameMs.back(), drawMs, scene.c_str(),
                        sinceChange - 1);
        // Around a scene change the frames come at 60 a second, as in a window, so work
        // handed to the background has the time it would have there.
        if (changing) {
            std::this_thread::sleep_until(now + std::chrono::microseconds(16667));
            last = Clock::now();
        }
    });
    fs::path scratch = fs::temp_directory_path() / "frostwick-play-bench";
    fs::create_directories(scratch);
    ScriptRunner scriptRunner(runner, scratch.string());
    scriptRunner.setShotWriter([](const std::string&) { return true; });  // frames are what is measured
    bool ok = scriptRunner.run(*script);
    d.setFrameDrawer(nullptr);
    fs::remove_all(scratch);
    if (!ok || frameMs.size() < 2) return 1;

    // The first frame also measures the launch.
    double longest = 0, longestAtChange = 0;
    int over = 0, overAtChange = 0;
    for (size_t i = 1; i < frameMs.size(); ++i) {
        longest = std::max(longest, frameMs[i]);
        over += frameMs[i] > 1000.0 / 60;
        if (nearChange[i]) {
            longestAtChange = std::max(longestAtChange, frameMs[i]);
            overAtChange += frameMs[i] > 1000.0 / 60;
        }
    }
    std::vector<double> sorted(frameMs.begin() + 1, frameMs.end());
    std::sort(sorted.begin(), sorted.end());
    std::printf("play levels 1-2: %zu frames drawn on %d threads\n", sorted.size(), FrameRenderer::defaultThreads());
    std::printf("play frame median: %.2f ms\n", sorted[sorted.size() / 2]);
    std::printf("play longest frame: %.2f ms\n", longest);
    std::printf("play longest frame at a scene change: %.2f ms\n", longestAtChange);
    std::printf("play frames over 16.7 ms: %d (at scene changes: %d)\n", over, overAtChange);
    return 0;
}
