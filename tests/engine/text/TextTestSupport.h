#pragma once
// Shared by the text tests: a real font, an asset root whose index maps the game's font
// name to it, and a running scene to put nodes in.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/run/GameRunner.h"
#include "backends/sdl/SdlText.h"
#include "engine/core/Scene.h"

namespace fwtest {

namespace fs = std::filesystem;

inline std::string systemFont() {
    for (const char* p : {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "/usr/share/fonts/TTF/DejaVuSans.ttf"})
        if (fs::exists(p)) return p;
    return {};
}

// A temporary asset root holding "crackregular.ttf" through its index.
class FontAssets {
public:
    FontAssets() {
        root_ = fs::temp_directory_path() / ("frostwick-fonts-" + std::to_string(::getpid()));
        fs::create_directories(root_ / "fonts");
        std::string font = systemFont();
        if (font.empty()) return;
        fs::copy_file(font, root_ / "fonts" / "crack.ttf", fs::copy_options::overwrite_existing);
        std::ofstream(root_ / "index.tsv") << "crackregular.ttf\tfont\t0\t0\tfonts/crack.ttf\n";
        ok_ = true;
    }
    ~FontAssets() {
        std::error_code ec;
        fs::remove_all(root_, ec);
    }
    bool ok() const { return ok_; }
    std::string root() const { return root_.string() + "/"; }

private:
    fs::path root_;
    bool ok_ = false;
};

// A runner over the font assets, with SDL_ttf installed and a scene running.
struct TextRunner {
    FontAssets assets;
    fw::GameRunner runner{options()};
    fw::Scene* scene = nullptr;

    TextRunner() {
        installSdlText();
        scene = fw::Scene::create();
        runner.director().runWithScene(scene);
        runner.step();
    }
    fw::GameRunner::Options options() const {
        fw::GameRunner::Options o;
        o.assets = assets.root();
        return o;
    }
};

#define REQUIRE_FONT(th) \
    if (!(th).assets.ok()) GTEST_SKIP() << "no DejaVu font on this machine"

}  // namespace fwtest
