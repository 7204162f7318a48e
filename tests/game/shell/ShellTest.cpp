#include "tests/game/shell/ShellTest.h"

#include <fstream>

#include "engine/core/Director.h"
#include "engine/core/RenderTexture.h"
#include "engine/core/Scene.h"
#include "game/shell/GameState.h"
#include "tests/support/TraceReading.h"

namespace fwtest {

ProbeActivity::Config ProbeActivity::config;

bool ProbeActivity::buildContent() {
    // Counted before the marker is added, so the number covers just what the shared frame put
    // there.
    childrenAtBuild = getChildren().size();
    marker = fw::Sprite::create("probe_marker.png");
    marker->setPosition(200, 200);
    addChild(marker);
    return config.contentBuilds;
}

void ProbeActivity::capturePhotoToSave() {
    ++captures;
    if (!config.countCapturesOnly) ActivityView::capturePhotoToSave();
}

bool FakeCodec::encodePng(const fw::Image& image, const std::string& path) {
    if (failWrites) return false;
    std::ofstream(path, std::ios::binary) << "stand-in png " << image.width << "x" << image.height;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        last_ = image;
    }
    // Raised after the picture is stored, so whoever sees the new count can already fetch that
    // picture.
    ++written;
    return true;
}

fw::Image FakeCodec::lastPicture() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return last_;
}

ShellTest::ShellTest() : ActivityTest(game::kTitleCode, StartLater{}) {
    ProbeActivity::config = {};
    director().textureCache().setCodec(&codec);
}

ShellTest::~ShellTest() {
    // Saves on worker threads may still be using the codec, which is a member of this fixture, so
    // they must end before it is withdrawn and destroyed.
    fw::RenderTexture::waitForSaves();
    director().textureCache().setCodec(nullptr);
}

ProbeActivity* ShellTest::startProbe() {
    start();
    h.step();
    return probe();
}

ProbeActivity* ShellTest::probe() const {
    fw::Scene* scene = fw::Director::getInstance()->getRunningScene();
    if (!scene) return nullptr;
    for (fw::Node* child : scene->getChildren())
        if (auto* p = dynamic_cast<ProbeActivity*>(child)) return p;
    return nullptr;
}

std::vector<std::string> ShellTest::effects() const {
    return fwtest::effectFiles(h);
}

std::vector<std::string> ShellTest::logLines() const {
    std::vector<std::string> lines;
    for (const auto& e : h.eventsOf("log")) lines.push_back(e.get("text"));
    return lines;
}

std::vector<std::string> ShellTest::hostCalls() {
    std::vector<std::string> calls;
    for (const auto& c : host().calls()) {
        std::string text = c.method + " " + c.signature;
        if (c.arg) text += *c.arg ? " true" : " false";
        calls.push_back(text);
    }
    return calls;
}

}  // namespace fwtest
