// Plays a script through the real game headless and, at each `shot NAME.png`, writes the
// frame's draw list as bench data (OUTDIR/NAME.drawlist) instead of a picture; pictures made
// in memory (texts, particle dots) go beside it as PNG files named by their content, so
// scenes that show the same one share its file. With SHOT names, only those shots are
// recorded (a name the script never shoots is an error); dumps go nowhere.
//   frostwick_record_scenes SCRIPT OUTDIR [SHOT...]
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "app/run/GameRunner.h"
#include "app/run/Script.h"
#include "app/run/ScriptRunner.h"
#include "backends/sdl/SdlImageCodec.h"
#include "backends/sdl/SdlText.h"
#include "bench/DrawListFile.h"
#include "engine/core/Director.h"
#include "engine/render/DrawList.h"
#include "engine/render/Image.h"
#include "game/shell/GameApplication.h"

namespace fs = std::filesystem;
using namespace fw;

namespace {

// FNV-1a of a picture's size and pixels: the same picture made twice gets one file.
std::string contentName(const Image& img) {
    uint64_t h = 1469598103934665603ull;
    auto mix = [&h](uint8_t b) { h = (h ^ b) * 1099511628211ull; };
    for (int v : {img.width, img.height})
        for (int i = 0; i < 4; ++i) mix(static_cast<uint8_t>(v >> (8 * i)));
    for (uint8_t b : img.rgba) mix(b);
    char name[32];
    std::snprintf(name, sizeof name, "made-%016llx.png", static_cast<unsigned long long>(h));
    return name;
}

bool recordFrame(const std::string& scene, const fs::path& outDir, const fs::path& assetRoot) {
    Director* d = Director::getInstance();
    DrawList list;
    d->collectFrame(list);
    bench::RecordedFrame frame;
    std::map<const Texture*, int> index;
    for (const DrawQuad& q : list.quads()) {
        bench::RecordedQuad r;
        r.quad = q;
        r.quad.texture = nullptr;
        if (q.texture) {
            auto [it, added] = index.emplace(q.texture, static_cast<int>(frame.pictures.size()));
            if (added) {
                bench::RecordedPicture p;
                fs::path rel = q.texture->path.empty() ? fs::path() : fs::relative(q.texture->path, assetRoot);
                if (!rel.empty() && *rel.begin() != "..") {
                    p.path = rel.generic_string();
                } else {
                    p.fromAssets = false;
                    p.path = contentName(q.texture->pixels());
                    fs::path file = outDir / p.path;
                    if (!fs::exists(file) && !d->textureCache().codec()->encodePng(q.texture->pixels(), file.string()))
                        return false;
                }
                frame.pictures.push_back(p);
            }
            r.picture = it->second;
        }
        frame.quads.push_back(r);
    }
    fs::path out = outDir / (scene + ".drawlist");
    std::printf("%s: %zu quads, %zu pictures\n", out.string().c_str(), frame.quads.size(), frame.pictures.size());
    return bench::writeRecordedFrame(frame, out.string());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s SCRIPT OUTDIR [SHOT...]\n", argv[0]);
        return 2;
    }
    std::FILE* in = std::fopen(argv[1], "rb");
    if (!in) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 2;
    }
    std::string text;
    char buf[4096];
    for (size_t n; (n = std::fread(buf, 1, sizeof buf, in)) > 0;) text.append(buf, n);
    std::fclose(in);
    ScriptError err{};
    auto script = Script::parse(text, err);
    if (!script) {
        std::fprintf(stderr, "%s: bad script line %d\n", argv[1], err.line);
        return 2;
    }
    const fs::path outDir = argv[2];
    std::set<std::string> wanted(argv + 3, argv + argc);
    const bool everyShot = wanted.empty();
    GameRunner game;
    installSdlImageCodec();
    installSdlText();
    if (!game.launch(std::make_unique<GameApplication>())) return 1;
    fs::path assetRoot = fs::path(FROSTWICK_SOURCE_DIR) / "assets";
    // The script's dumps are of no use to the benchmark: they go to the game runner's own
    // temporary folder, with its settings.
    ScriptRunner runner(game, game.dataDir());
    runner.setShotWriter([&](const std::string& path) {
        std::string scene = fs::path(path).stem().string();
        if (!everyShot && wanted.erase(scene) == 0) return true;
        return recordFrame(scene, outDir, assetRoot);
    });
    if (!runner.run(*script)) return 1;
    for (const std::string& missing : wanted) std::fprintf(stderr, "%s: no shot %s.png\n", argv[1], missing.c_str());
    return wanted.empty() ? 0 : 1;
}
