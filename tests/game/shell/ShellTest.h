#pragma once
// A headless runner with a stand-in activity built on the shared activity frame, a picture
// encoder the test controls, and helpers to read the trace.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "app/run/GameRunner.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/Image.h"
#include "game/shell/ActivityView.h"
#include "hosts/recording/RecordingHost.h"
#include "tests/support/ActivityTest.h"

namespace fwtest {

// An activity with no content of its own but a marker picture at (200, 200). What it
// reports as its class, and whether it has a particle layer or video locks, is set before
// it is built.
class ProbeActivity : public ActivityView {
public:
    struct Config {
        std::string className = "HomeCleanView";
        bool particleLayer = true;
        bool videoLocks = false;
        bool contentBuilds = true;
        std::string voiceOver;
        // Count camera requests instead of taking the photo.
        bool countCapturesOnly = false;
        // Keep the marker out of the photo as well.
        bool hideMarkerInPhoto = false;
    };
    static Config config;

    static fw::Scene* createScene() { return ActivityView::createSceneOf<ProbeActivity>(); }
    std::string className() const override { return config.className; }
    void capturePhotoToSave() override;

    int unlocks = 0;
    int captures = 0;
    std::vector<fw::Vec2> touchesEnded;
    // Children of the layer when buildContent() ran.
    size_t childrenAtBuild = 0;
    fw::Sprite* marker = nullptr;

    using ActivityView::onBackKey;

protected:
    bool buildContent() override;
    bool hasParticleLayer() const override { return config.particleLayer; }
    std::string entrySoundFile() const override { return config.voiceOver; }
    bool hasVideoLocks() const override { return config.videoLocks; }
    std::vector<fw::Node*> photoHiddenNodes() override {
        if (config.hideMarkerInPhoto) return {marker};
        return {};
    }
    void unlockRecordedItem() override { ++unlocks; }
    void onTouchEnded(fw::Vec2 p) override { touchesEnded.push_back(p); }
};

// Writes a small stand-in file instead of a real PNG, or fails on request; keeps the last
// picture it was given. Photos are encoded on their worker threads, so it is thread-safe as
// every codec must be.
class FakeCodec : public fw::ImageCodec {
public:
    std::shared_ptr<fw::Image> decode(const std::string&) override { return nullptr; }
    bool encodePng(const fw::Image& image, const std::string& path) override;
    fw::Image lastPicture() const;
    std::atomic<bool> failWrites{false};
    std::atomic<int> written{0};

private:
    mutable std::mutex mutex_;
    fw::Image last_;
};

// The probe is no screen of the game: it runs with the launch state's screen code.
class ShellTest : public ActivityTest<ProbeActivity> {
protected:
    ShellTest();
    ~ShellTest() override;

    fw::Director& director() { return h.director(); }
    fw::RecordingHost& host() { return static_cast<fw::RecordingHost&>(h.host()); }
    // Runs a fresh probe activity scene and steps one frame.
    ProbeActivity* startProbe();
    ProbeActivity* probe() const;
    // Files of the `effect` events since the trace was last cleared.
    std::vector<std::string> effects() const;
    std::vector<std::string> logLines() const;
    // The host methods called so far, as "method signature" or "method signature arg".
    std::vector<std::string> hostCalls();

    FakeCodec codec;
};

}  // namespace fwtest
