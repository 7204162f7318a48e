/*
 * Builds the surroundings of an engine test: a temporary asset folder, a headless runner reading
 * from it, and a running scene with one layer. The folder is created before the runner that needs
 * its path, and on the way out the runner goes first, then the folder, then the destruction flags
 * that dying nodes may still write to. That order comes from the order of the fixture's members,
 * so moving them would break it.
 */
#include "tests/support/EngineTest.h"

#include <fstream>
#include <random>
#include <sstream>

namespace fwtest {

namespace fs = std::filesystem;

TempDir::TempDir() {
    std::random_device rd;
    for (;;) {
        path_ = fs::temp_directory_path() / ("frostwick-test-" + std::to_string(rd()));
        // create_directory returns false when the folder already exists, so a taken name leads to
        // another draw.
        if (fs::create_directory(path_)) break;
    }
}

TempDir::~TempDir() {
    // With an error code remove_all reports failure without throwing, which a destructor must not
    // do.
    std::error_code ec;
    fs::remove_all(path_, ec);
}

void writePngHeader(const std::string& path, int width, int height) {
    // The 33 bytes are the 8-byte signature, then IHDR's length, type, 13 data bytes and 4
    // checksum bytes, which stay zero.
    unsigned char h[33] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    for (int i = 0; i < 4; ++i) {
        // PNG stores sizes with the high byte first: a width of 300 becomes 0, 0, 1, 44.
        h[16 + i] = static_cast<unsigned char>(static_cast<unsigned>(width) >> (24 - 8 * i));
        h[20 + i] = static_cast<unsigned char>(static_cast<unsigned>(height) >> (24 - 8 * i));
    }
    h[24] = 8;  // bit depth
    h[25] = 6;  // RGBA
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(h), sizeof h);
}

void writeTextFile(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

std::string readTextFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

WatchedNode* WatchedNode::create(bool* destroyed) {
    auto* n = fw::createNode<WatchedNode>();
    n->destroyed_ = destroyed;
    return n;
}

WatchedNode::~WatchedNode() {
    if (destroyed_) *destroyed_ = true;
}

namespace {
fw::GameRunner::Options optionsWithAssets(const TempDir& assets) {
    fw::GameRunner::Options o;
    o.assets = assets.path().string();
    return o;
}
}  // namespace

EngineTest::EngineTest() : runner(optionsWithAssets(assets)) {
    scene = makeScene(&layer);
    director().runWithScene(scene);
}

fw::Scene* EngineTest::makeScene(fw::Layer** layerOut) {
    fw::Scene* s = fw::Scene::create();
    fw::Layer* l = fw::Layer::create();
    s->addChild(l);
    if (layerOut) *layerOut = l;
    return s;
}

// Does nothing when frame f has already been reached.
void EngineTest::stepTo(uint64_t f) {
    while (frame() < f) runner.step();
}

fw::Node* EngineTest::addNode(fw::Size size) {
    fw::Node* n = fw::Node::create();
    n->setContentSize(size);
    layer->addChild(n);
    return n;
}

std::vector<std::string> EngineTest::logLines() const {
    std::vector<std::string> out;
    for (const auto& e : runner.eventsOf("log")) out.push_back(e.get("text"));
    return out;
}

void EngineTest::makePicture(const std::string& name, int width, int height) {
    writePngHeader(assets.file(name), width, height);
}

}  // namespace fwtest

namespace fwtest {
WatchedNode* EngineTest::watchedNode(bool*& gone) {
    // A deque keeps its elements in place as it grows at the end, so flags handed out earlier stay
    // valid.
    gone = &destroyedFlags.emplace_back(false);
    return WatchedNode::create(gone);
}
}  // namespace fwtest
