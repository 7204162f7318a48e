#pragma once
// The fixture of an activity's own tests: a fresh launch state, the activity's scene
// running on a headless harness with the bundled assets, and the layer at hand.
//
//   class SnowmanTest : public fwtest::ActivityTest<SnowmanView> {
//   protected:
//       SnowmanTest() : ActivityTest(3) {}
//   };
//   TEST_F(SnowmanTest, ...) { h.tap({820, 600}); EXPECT_EQ(fwtest::effectCount(h, "button.mp3"), 1u); }
#include <gtest/gtest.h>

#include <utility>

#include "backends/headless/Harness.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "game/shell/GameState.h"
#include "tests/support/TraceReading.h"

namespace fwtest {

// Runs a new scene of View with `whichLevel` set to its screen code, without stepping a
// frame, and returns its layer (null if it did not build).
template <typename View>
View* startActivity(fw::Harness& h, float screenCode) {
    whichLevel = screenCode;
    h.director().runWithScene(View::createScene());
    for (fw::Node* child : h.director().getRunningScene()->getChildren())
        if (auto* layer = dynamic_cast<View*>(child)) return layer;
    return nullptr;
}

// The finished level's look: the menu folded out (the Home, Level and More-apps buttons at
// their places beside the toggle) and the level-map button pulsing.
::testing::AssertionResult celebrationShown(const fw::Harness& h);

template <typename View>
class ActivityTest : public ::testing::Test {
protected:
    explicit ActivityTest(float screenCode, fw::Harness::Options options = {}) : h(std::move(options)) {
        game::resetGameState();
        view = startActivity<View>(h, screenCode);
    }
    void SetUp() override { ASSERT_NE(view, nullptr); }

    uint64_t frame() { return h.director().frame(); }

    fw::Harness h;
    View* view = nullptr;
};

}  // namespace fwtest
