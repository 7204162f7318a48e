// The celebration layer: where and when bursts appear, with which definition and sound.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/particles/ParticleSystem.h"
#include "game/shell/Particle.h"
#include "tests/game/shell/ShellTest.h"

namespace fwtest {
namespace {

// Starts a probe activity, takes its particle layer and checks the bursts that showParticle() adds
// to that layer as children. A burst is read back from the layer's particle systems as a Burst,
// and its sound from the trace, which SetUp clears once the scene stands. Delays are checked to
// the frame, at sixty frames a second. A waiting burst belongs to its kind, but the position is
// one field of the layer shared by both kinds, so a later call moves bursts that are still
// waiting.
struct Burst {
    std::string definition;
    fw::Vec2 position;
    float duration;
};

class ParticleTest : public ShellTest {
protected:
    void SetUp() override {
        layer = startProbe()->particleLayer;
        ASSERT_NE(layer, nullptr);
        h.clearTrace();
    }
    // The tests rely on the order of the children: back() is taken as the newest burst.
    std::vector<Burst> bursts() const {
        std::vector<Burst> out;
        for (fw::Node* child : layer->getChildren())
            if (auto* system = dynamic_cast<fw::ParticleSystem*>(child))
                out.push_back({system->definitionFile(), system->getPosition(), system->getDuration()});
        return out;
    }
    Particle* layer = nullptr;
};

struct Kind {
    bool fullScreen;
    float delay;
    // 0.5 s at 60 frames a second is 30 frames. A delay of 0 still takes 1 frame, so the burst
    // never appears inside the call itself.
    int framesUntilBurst;
    const char* definition;
    const char* sound;
};

TEST_F(ParticleTest, ShowsTheBurstOfItsKindAfterTheDelayAtTheGivenPoint) {
    const Kind kinds[] = {
        {true, 0.5f, 30, "successSparkle_fullScreen.plist", "success_particle_1.mp3"},
        {false, 0.f, 1, "fruit.plist", "success_particle_4.mp3"},
    };
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.definition);
        h.clearTrace();
        // Bursts of the case before may still be in the layer, so the growth is measured and not
        // the total.
        size_t before = bursts().size();
        layer->showParticle({321, 123}, k.fullScreen, k.delay);
        h.step(k.framesUntilBurst - 1);
        EXPECT_EQ(bursts().size(), before) << "burst came early";
        EXPECT_TRUE(effects().empty());
        h.step();
        auto now = bursts();
        ASSERT_EQ(now.size(), before + 1);
        EXPECT_EQ(now.back().definition, k.definition);
        EXPECT_EQ(now.back().position, fw::Vec2(321, 123));
        EXPECT_FLOAT_EQ(now.back().duration, 0.5f);
        auto sounds = h.eventsOf("effect");
        ASSERT_EQ(sounds.size(), 1u);
        EXPECT_EQ(sounds[0].get("file"), k.sound);
        EXPECT_EQ(sounds[0].get("loop"), "false");
        EXPECT_FALSE(sounds[0].has("pitch") || sounds[0].has("pan") || sounds[0].has("gain"));
    }
}

TEST_F(ParticleTest, ASecondCallOfTheSameKindMovesTheWaitingBurstInsteadOfAddingOne) {
    layer->showParticle({100, 100}, true, 0.5f);
    h.step(10);
    layer->showParticle({700, 500}, true, 0.5f);
    EXPECT_EQ(layer->particlePos, fw::Vec2(700, 500)) << "the position is stored at once";
    // 10 + 19 = 29 frames since the first call, one short of its 30. A delay started afresh by the
    // second call would end at frame 40 instead.
    h.step(19);
    EXPECT_TRUE(bursts().empty());
    h.step();  // half a second after the first call
    auto shown = bursts();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].position, fw::Vec2(700, 500));
    h.wait(1.0);
    EXPECT_EQ(bursts().size(), 1u) << "the second call must not give a burst of its own";
    EXPECT_EQ(effects(), std::vector<std::string>{"success_particle_1.mp3"});
}

TEST_F(ParticleTest, CallsOfBothKindsGiveOneBurstEachAtThePositionStoredLast) {
    layer->showParticle({100, 100}, true, 0.2f);
    layer->showParticle({400, 300}, false, 0.2f);
    h.wait(0.5);
    auto shown = bursts();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].definition, "successSparkle_fullScreen.plist");
    EXPECT_EQ(shown[1].definition, "fruit.plist");
    EXPECT_EQ(shown[0].position, fw::Vec2(400, 300));
    EXPECT_EQ(shown[1].position, fw::Vec2(400, 300));
}

TEST_F(ParticleTest, BuildingTheLayerSwitchesInputOnAgain) {
    // Switched off by hand first, or the check below would pass even if create() did nothing.
    director().eventDispatcher().setEnabled(false);
    Particle* fresh = Particle::create();
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(director().eventDispatcher().isEnabled());
}

}  // namespace
}  // namespace fwtest
