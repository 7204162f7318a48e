#pragma once
// The fixture of an activity's own tests: a fresh launch state with `whichLevel` set to the
// activity's screen code, the activity's scene running on a headless runner (the bundled
// assets unless the fixture brings its own), and the layer at hand. A fixture that must set
// the runner up first passes StartLater and calls start() itself.
//
//   class SnowmanTest : public fwtest::ActivityTest<SnowmanView> {
//   protected:
//       SnowmanTest() : ActivityTest(3) {}
//   };
//   TEST_F(SnowmanTest, ...) { h.tap({820, 600}); EXPECT_EQ(fwtest::effectCount(h, "button.mp3"), 1u); }
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "app/run/GameRunner.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/nodes/Sprite.h"
#include "game/shell/GameState.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TraceReading.h"

namespace fwtest {

// The finished level's look: the menu folded out (the Home, Level and More-apps buttons at
// their places beside the toggle) and the level-map button pulsing.
::testing::AssertionResult celebrationShown(const fw::GameRunner& h);

// The sprite showing `texture` (a failure if there is none).
inline fw::Sprite* spriteWith(const fw::GameRunner& h, const std::string& texture) {
    auto* s = dynamic_cast<fw::Sprite*>(h.findByTexture(texture));
    EXPECT_NE(s, nullptr) << texture;
    return s;
}

// Tells ActivityTest to leave the start to the fixture, for one that sets the runner up
// first (a codec, pictures of its own) or starts the scene in the test.
struct StartLater {};

// An asset folder of the test's own, empty at first, for a fixture that writes the pictures
// it needs. Inherited before ActivityTest, it is there when the runner starts.
struct OwnAssets {
    TempDir assets;
    fw::GameRunner::Options withOwnAssets() const {
        fw::GameRunner::Options options;
        options.assets = assets.path().string();
        return options;
    }
};

template <typename View>
class ActivityTest : public ::testing::Test {
protected:
    explicit ActivityTest(float screenCode, fw::GameRunner::Options options = {})
        : ActivityTest(screenCode, StartLater{}, std::move(options)) {
        start();
    }
    ActivityTest(float screenCode, StartLater, fw::GameRunner::Options options = {}) : h(std::move(options)) {
        game::resetGameState();
        whichLevel = screenCode;
    }
    // A fixture that started the activity in its constructor finds it built.
    void SetUp() override {
        if (started_) {
            ASSERT_NE(view, nullptr) << "the activity did not build";
        }
    }

    // Runs a new scene of View, without stepping a frame, and finds its layer (null if it did
    // not build). `whichLevel` stays as the test left it.
    void start() {
        started_ = true;
        view = nullptr;
        fw::Scene* scene = View::createScene();
        h.director().runWithScene(scene);
        // The new scene's own layer: a scene that ran before stays on until the next frame.
        if (!scene) return;
        for (fw::Node* child : scene->getChildren())
            if (auto* layer = dynamic_cast<View*>(child)) view = layer;
    }
    uint64_t frame() { return h.director().frame(); }
    // The frame the activity's scene entered on (a failure if it never did).
    uint64_t enteredFrame() const {
        auto entered = h.eventsWith("scene", "name", view ? view->className() : "");
        if (entered.empty()) {
            ADD_FAILURE() << "the activity's scene never entered";
            return 0;
        }
        return entered.front().f;
    }

    fw::GameRunner h;
    View* view = nullptr;

private:
    bool started_ = false;
};

}  // namespace fwtest
