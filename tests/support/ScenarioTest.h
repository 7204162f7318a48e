#pragma once
// The fixture of a whole play: a fresh launch of the real game on a headless runner, with
// photos written as real PNGs unless the test asks for the runner's own pictures.
//
//   class Level9Test : public fwtest::ScenarioTest {};
//   TEST_F(Level9Test, ...) { fwtest::playToLevel(h, 9); ... }
#include <gtest/gtest.h>

#include <memory>

#include "app/run/GameRunner.h"
#include "backends/sdl/SdlImageCodec.h"
#include "engine/core/Director.h"
#include "game/shell/GameApplication.h"
#include "game/shell/GameState.h"

namespace fwtest {

// How the play reads its pictures and writes its photos: through the headless runner's own
// codec, or as real PNGs.
enum class Pictures { Headless, Real };

class ScenarioTest : public ::testing::Test {
protected:
    explicit ScenarioTest(Pictures pictures = Pictures::Real) {
        game::resetGameState();
        if (pictures == Pictures::Real) h.director().textureCache().setCodec(&codec);
        EXPECT_TRUE(h.launch(std::make_unique<GameApplication>()));
    }

    fw::SdlImageCodec codec;  // declared before the runner, so it outlives the photo worker
    fw::GameRunner h;
};

// A play that reads its pictures through the headless runner's own codec.
class HeadlessScenarioTest : public ScenarioTest {
protected:
    HeadlessScenarioTest() : ScenarioTest(Pictures::Headless) {}
};

}  // namespace fwtest
