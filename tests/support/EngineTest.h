#pragma once
// A running scene with one layer on a fresh headless runner, for engine tests. Pictures
// can be made on the fly in the fixture's own asset folder.
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include "app/run/GameRunner.h"
#include "engine/core/Layer.h"
#include "engine/core/Scene.h"
#include "engine/nodes/Node.h"

namespace fwtest {

// A folder under the system's temporary directory, removed with everything in it.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }
    std::string file(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

// The texture cache reads a picture's size from the PNG header alone, so a header is all
// a size test needs.
void writePngHeader(const std::string& path, int width, int height);
void writeTextFile(const std::string& path, const std::string& text);
std::string readTextFile(const std::string& path);

// A node that reports its own destruction.
class WatchedNode : public fw::Node {
public:
    static WatchedNode* create(bool* destroyed);
    ~WatchedNode() override;

private:
    bool* destroyed_ = nullptr;
};

class EngineTest : public ::testing::Test {
protected:
    EngineTest();

    fw::Director& director() { return runner.director(); }
    uint64_t frame() { return director().frame(); }
    // Steps until the director has run frame `f`.
    void stepTo(uint64_t f);
    // A plain node of the given content size, added to the layer.
    fw::Node* addNode(fw::Size size = {100, 50});
    // A scene holding one fresh layer (not yet running).
    static fw::Scene* makeScene(fw::Layer** layerOut = nullptr);
    // Texts of the trace's `log` events.
    std::vector<std::string> logLines() const;
    // Makes a picture of the given size in the fixture's asset folder.
    void makePicture(const std::string& name, int width, int height);
    // A new node that sets *gone when it is freed; the flag lives as long as the fixture,
    // since the node may only go when the runner does.
    WatchedNode* watchedNode(bool*& gone);

    std::deque<bool> destroyedFlags;
    TempDir assets;
    fw::GameRunner runner;
    fw::Scene* scene = nullptr;
    fw::Layer* layer = nullptr;
};

}  // namespace fwtest
