// Plays a script through the real game headless and, at each `shot NAME.png`, writes the
// frame's draw list as bench data (NAME.drawlist) instead of a picture; pictures made in
// memory (texts, particle dots) go beside it as PNG files.
//   frostwick_record_scenes SCRIPT OUTDIR
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "app/OptionalBackends.h"
#include "backends/headless/Harness.h"
#include "backends/headless/Script.h"
#include "backends/headless/ScriptRunner.h"
#include "backends/sdl/SdlImageCodec.h"
#include "bench/DrawListFile.h"
#include "engine/core/Director.h"
#include "engine/render/DrawList.h"
#include "engine/render/Image.h"
#include "game/shell/GameApplication.h"

namespace fs = std::filesystem;
using namespace fw;

namespace {

// Takes the director's current frame and swaps its texture pointers for indices into
// frame.pictures, so that the list can be read back in another process. Returns false when a PNG
// or the list itself cannot be written; a failed PNG ends it before the list is written.
bool recordFrame(const std::string& shotPath, const fs::path& assetRoot) {
    Director* d = Director::getInstance();
    DrawList list;
    d->collectFrame(list);
    fs::path shot(shotPath);
    std::string scene = shot.stem().string();
    bench::RecordedFrame frame;
    // One entry a texture, however many quads use it, so a picture is listed and encoded once.
    std::map<const Texture*, int> index;
    for (const DrawQuad& q : list.quads()) {
        bench::RecordedQuad r;
        r.quad = q;
        r.quad.texture = nullptr;
        if (q.texture) {
            // The index offered is the size before the push below: the first texture gets 0, the
            // second 1, and a texture met again keeps its old index, since emplace leaves an
            // existing entry alone.
            auto [it, added] = index.emplace(q.texture, static_cast<int>(frame.pictures.size()));
            if (added) {
                bench::RecordedPicture p;
                // A picture counts as an asset only when its path lies under assetRoot:
                // assets/pictures/a.png becomes pictures/a.png, while a path elsewhere starts with
                // .. and is saved as a PNG, like a picture with no path.
                fs::path rel = q.texture->path.empty() ? fs::path() : fs::relative(q.texture->path, assetRoot);
                if (!rel.empty() && *rel.begin() != "..") {
                    p.path = rel.generic_string();
                } else {
                    p.fromAssets = false;
                    p.path = scene + "-" + std::to_string(frame.pictures.size()) + ".png";
                    if (!d->textureCache().codec()->encodePng(q.texture->pixels(), (shot.parent_path() / p.path).string()))
                        return false;
                }
                frame.pictures.push_back(p);
            }
            r.picture = it->second;
        }
        frame.quads.push_back(r);
    }
    fs::path out = shot.parent_path() / (scene + ".drawlist");
    std::printf("%s: %zu quads, %zu pictures\n", out.string().c_str(), frame.quads.size(), frame.pictures.size());
    return bench::writeRecordedFrame(frame, out.string());
}

}  // namespace

// Exits with 2 for wrong arguments or a script that cannot be read or parsed, 1 when the game does
// not launch or the run fails, 0 otherwise.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s SCRIPT OUTDIR\n", argv[0]);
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
    Harness harness;
    installSdlImageCodec();
    installTextRenderer();
    if (!harness.launch(std::make_unique<GameApplication>())) return 1;
    fs::path assetRoot = fs::path(FROSTWICK_SOURCE_DIR) / "assets";
    ScriptRunner runner(harness, argv[2]);
    // The lambda borrows assetRoot, which lives until main returns and so outlasts the run.
    runner.setShotWriter([&](const std::string& path) { return recordFrame(path, assetRoot); });
    return runner.run(*script) ? 0 : 1;
}
