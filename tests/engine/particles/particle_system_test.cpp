/*
 * Builds particle systems from plist text and checks how they emit, move, age, fall back on bad
 * input and draw. Most tests turn a body of key/value lines straight into a definition, while
 * those about bad files write one into the runner's data directory and load it by path. A system
 * is then driven either by calling its update directly, with no scene, or by adding it to a
 * running scene and letting the runner's frames step it. The runner has to exist before the system
 * is made, and each runner serves one case, so events and random numbers do not carry over.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "app/run/GameRunner.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/nodes/SceneDraw.h"
#include "engine/particles/ParticleDefinition.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/storage/Plist.h"

using namespace fw;

namespace {

constexpr float kFrame = 1.f / 60.f;

// A particle-definition plist from key/value lines already in plist XML.
std::string plistXml(const std::string& body) {
    // The body goes in unescaped, so it must already be well-formed XML; a wrong value type is
    // fine and is what some cases need.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>" + body + "</dict></plist>";
}

std::string writeFile(const GameRunner& h, const std::string& name, const std::string& text) {
    std::string path = h.dataDir() + "/" + name;
    // The stream is a temporary, so it is flushed and closed at the end of this statement and the
    // file is complete before its path is handed out.
    std::ofstream(path) << text;
    return path;
}

ParticleDefinition definitionFrom(const std::string& body) { return ParticleDefinition::fromValue(plist::parse(plistXml(body))); }

// A running scene the systems can be added to, so they step through the frame loop.
Scene* runScene(GameRunner& h) {
    Scene* scene = Scene::create();
    h.director().runWithScene(scene);
    // This frame passes before any system is added, so it does not count towards a system's
    // emission time.
    h.step();
    return scene;
}

// The variances are what make a seed visible: with all of them zero, two seeds could give the same
// positions.
const char* kBurst =
    "<key>maxParticles</key><integer>40</integer>"
    "<key>particleLifespan</key><real>1.0</real><key>particleLifespanVariance</key><real>0.3</real>"
    "<key>angle</key><real>90</real><key>angleVariance</key><real>180</real>"
    "<key>speed</key><real>120</real><key>speedVariance</key><real>40</real>"
    "<key>gravityx</key><real>0</real><key>gravityy</key><real>-200</real>"
    "<key>sourcePositionVariancex</key><real>20</real><key>sourcePositionVariancey</key><real>5</real>"
    "<key>startParticleSize</key><real>20</real><key>finishParticleSize</key><real>4</real>";

std::vector<Vec2> positionsAfter(uint64_t seed, int frames) {
    GameRunner::Options options;
    options.seed = seed;
    // The seed has to be in place before the system draws its first random number.
    GameRunner h(options);
    ParticleSystem* ps = ParticleSystem::createWithDefinition(definitionFrom(kBurst));
    for (int i = 0; i < frames; ++i) ps->update(kFrame);
    return ps->particlePositions();
}

}  // namespace

TEST(ParticleSystem, SameSeedRepeatsExactlyAndAnotherSeedDiffers) {
    std::vector<Vec2> first = positionsAfter(11, 45);
    std::vector<Vec2> again = positionsAfter(11, 45);
    std::vector<Vec2> other = positionsAfter(12, 45);
    // Two empty lists would compare equal, so the repeat check means something only once particles
    // exist.
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first, again);
    EXPECT_NE(first, other);
}

TEST(ParticleSystem, EmissionStopsAfterTheDurationAndTheLastParticleDies) {
    GameRunner h;
    Scene* scene = runScene(h);
    // 60 a second for 0.5 s, each living exactly 1 s; the file's own duration is overridden.
    ParticleSystem* ps = ParticleSystem::createWithDefinition(definitionFrom(
        "<key>maxParticles</key><integer>60</integer><key>duration</key><real>5</real>"
        "<key>particleLifespan</key><real>1</real><key>particleLifespanVariance</key><real>0</real>"));
    ps->setDuration(0.5f);
    scene->addChild(ps);
    h.wait(0.5);
    EXPECT_FALSE(ps->isActive());
    int born = ps->particleCount();
    // The rate is maxParticles over lifespan, 60 / 1 = 60 a second, so 0.5 s gives 30 births. One
    // more or less is allowed for where the last frame falls.
    EXPECT_NEAR(born, 30, 1);
    // At 0.75 s the oldest particle has not reached its 1 s life, so nothing has died and a
    // changed count could only come from new births.
    h.wait(0.25);
    EXPECT_EQ(ps->particleCount(), born) << "no births after the emission time";
    h.wait(0.8);  // the last births were 1 s ago
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_EQ(ps->getParent(), scene) << "a finished system stays attached";
    DrawList list;
    collectDrawList(scene, list);
    EXPECT_TRUE(list.quads().empty());
}

TEST(ParticleSystem, EndlessSystemKeepsItsCountNearTheMaximum) {
    GameRunner h;
    Scene* scene = runScene(h);
    // 50 particles over 0.5 s is 100 births a second, and ten seconds is twenty lifetimes, long
    // enough for births and deaths to balance just under the maximum.
    ParticleSystem* ps = ParticleSystem::createWithDefinition(definitionFrom(
        "<key>maxParticles</key><integer>50</integer><key>duration</key><real>-1</real>"
        "<key>particleLifespan</key><real>0.5</real><key>particleLifespanVariance</key><real>0</real>"));
    scene->addChild(ps);
    h.wait(10);
    EXPECT_TRUE(ps->isActive());
    EXPECT_GE(ps->particleCount(), 45);
    EXPECT_LE(ps->particleCount(), 50);
}

TEST(ParticleSystem, UnusableDefinitionsFallBackToDefaults) {
    const ParticleDefinition defaults;
    struct Case {
        const char* name;
        std::string content;  // empty: no file at all
    };
    // The first three cannot be used as a whole: no file, text cut off, a root that is an array.
    // The last two are readable dictionaries with bad single values, among them the strings "nan"
    // and "inf", which a plain text-to-number conversion would accept.
    const std::vector<Case> cases = {
        {"missing.plist", ""},
        {"broken.plist", "<plist><dict><key>maxParticles</key><integer>5"},
        {"not-a-dict.plist", "<plist><array><integer>1</integer></array></plist>"},
        {"wrong-types.plist",
         plistXml("<key>maxParticles</key><string>lots</string><key>particleLifespan</key><dict/>"
                  "<key>angle</key><string>nan</string><key>speed</key><array/>"
                  "<key>startParticleSize</key><string>inf</string>")},
        {"out-of-range.plist",
         plistXml("<key>maxParticles</key><real>1e12</real><key>particleLifespan</key><real>0</real>")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameRunner h;
        std::string file = c.content.empty() ? h.dataDir() + "/" + c.name : writeFile(h, c.name, c.content);
        ParticleSystem* ps = ParticleSystem::create(file);
        ASSERT_NE(ps, nullptr);
        const ParticleDefinition& def = ps->definition();
        // A lifespan of exactly 0 gives the default here, whereas the tiny positive 1e-30 in the
        // next test is raised to the lower bound of 0.05.
        EXPECT_EQ(def.lifespan.base, defaults.lifespan.base);
        EXPECT_EQ(def.angle.base, defaults.angle.base);
        EXPECT_EQ(def.speed.base, defaults.speed.base);
        EXPECT_EQ(def.startSize.base, defaults.startSize.base);
        EXPECT_LE(def.maxParticles, ParticleDefinition::kMaxParticlesLimit);
        // A count of 1e12 is a number, only too large, so that case is held to the limit and not
        // to the default.
        if (std::string(c.name) != "out-of-range.plist") {
            EXPECT_EQ(def.maxParticles, defaults.maxParticles);
        }
        for (int i = 0; i < 90; ++i) ps->update(kFrame);
        EXPECT_GT(ps->particleCount(), 0);
        for (Vec2 p : ps->particlePositions()) EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
        // Only a file that yields no dictionary is reported as a missing asset; bad values inside
        // a readable one raise no such event.
        bool unreadable = c.content.empty() || std::string(c.name) == "broken.plist" ||
                          std::string(c.name) == "not-a-dict.plist";
        EXPECT_EQ(h.eventsOf("missingAsset").size(), unreadable ? 1u : 0u);
    }
}

// A broken file must not cost the game its frame rate: each value beyond what makes an
// effect is clamped into range, said once, and the effect still plays.
TEST(ParticleSystem, ValuesBeyondSaneRangesAreClampedWithOneWarningEach) {
    struct Case {
        const char* key;
        const char* value;
        // Each case sets exactly one of the two member pointers, and the check below follows
        // whichever is not null. With both null it would dereference a null member pointer.
        float ParticleDefinition::*plain = nullptr;
        Varying ParticleDefinition::*varying = nullptr;
        float expected;
    };
    // Clamping keeps the sign, so gravity of -1e30 becomes -1e6. A negative finish size is the
    // exception: it turns into the same-as-start marker instead of a bound.
    const std::vector<Case> cases = {
        {"particleLifespan", "1e-30", nullptr, &ParticleDefinition::lifespan, 0.05f},
        {"particleLifespan", "1e9", nullptr, &ParticleDefinition::lifespan, 600.f},
        {"startParticleSize", "1e8", nullptr, &ParticleDefinition::startSize, 2048.f},
        {"finishParticleSize", "-1e8", nullptr, &ParticleDefinition::finishSize, ParticleDefinition::kSameAsStart},
        {"speed", "3e38", nullptr, &ParticleDefinition::speed, 1e5f},
        {"gravityy", "-1e30", &ParticleDefinition::gravityY, nullptr, -1e6f},
        {"sourcePositionVariancex", "1e12", &ParticleDefinition::sourceVarianceX, nullptr, 1e5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + c.value);
        GameRunner h;
        std::string body = std::string("<key>") + c.key + "</key><real>" + c.value + "</real>";
        std::string file = writeFile(h, "hostile.plist", plistXml(body + body));  // the key twice
        ParticleSystem* ps = ParticleSystem::create(file);
        const ParticleDefinition& def = ps->definition();
        EXPECT_EQ(c.plain ? def.*c.plain : (def.*c.varying).base, c.expected);
        ParticleSystem::create(file);  // the same file again: no second warning
        // Counts log events naming both the key and the file. Two creations from a file holding
        // the key twice are expected to leave two, not four.
        size_t warnings = 0;
        for (const auto& e : h.eventsOf("log"))
            if (e.get("text").find(c.key) != std::string::npos &&
                e.get("text").find("hostile.plist") != std::string::npos)
                ++warnings;
        EXPECT_EQ(warnings, 2u) << "traced each time";
    }

    // The file that took a level a minute a frame: now a bounded effect.
    GameRunner h;
    Scene* scene = runScene(h);
    // Taken literally, these values ask for 1e6 / 1e-30 = 1e36 births a second, so both the count
    // and the lifespan have to be bounded before emission starts.
    ParticleSystem* ps = ParticleSystem::createWithDefinition(definitionFrom(
        "<key>maxParticles</key><integer>1000000</integer><key>particleLifespan</key><real>1e-30</real>"));
    EXPECT_EQ(ps->definition().maxParticles, ParticleDefinition::kMaxParticlesLimit);
    scene->addChild(ps);
    h.wait(2);
    EXPECT_GT(ps->particleCount(), 0) << "the effect still plays";
    EXPECT_LE(ps->particleCount(), ParticleDefinition::kMaxParticlesLimit);
}

TEST(ParticleSystem, RadialEmitterMovesParticlesOnCircles) {
    struct Case {
        float maxRadius, minRadius;
    };
    // Constant radius, and a radius shrinking to nothing over the one-second life.
    for (Case c : {Case{100, 100}, Case{100, 0}}) {
        SCOPED_TRACE(c.minRadius);
        GameRunner h;
        ParticleSystem* ps = ParticleSystem::createWithDefinition(definitionFrom(
            "<key>emitterType</key><integer>1</integer><key>maxParticles</key><integer>60</integer>"
            "<key>particleLifespan</key><real>1</real><key>particleLifespanVariance</key><real>0</real>"
            "<key>angle</key><real>0</real><key>angleVariance</key><real>0</real>"
            "<key>maxRadius</key><real>" + std::to_string(c.maxRadius) + "</real>"
            "<key>minRadius</key><real>" + std::to_string(c.minRadius) + "</real>"
            "<key>rotatePerSecond</key><real>360</real>"));
        // At 60 births a second one frame yields exactly one particle, which makes index 0 a known
        // particle to follow.
        ps->update(kFrame);  // the first one is born at angle 0
        ASSERT_EQ(ps->particleCount(), 1);
        Vec2 start = ps->particlePositions()[0];
        EXPECT_NEAR(start.x, c.maxRadius, 1e-3);
        EXPECT_NEAR(start.y, 0, 1e-3);
        for (int i = 0; i < 30; ++i) ps->update(kFrame);  // half a life: half a turn
        // No particle dies within half a life, so index 0 is still the first one born.
        Vec2 half = ps->particlePositions()[0];
        // The radius runs linearly from maximum to minimum: 100 to 0 gives 50 at half life, and
        // 100 to 100 stays 100. Half a turn from angle 0 puts the particle at minus that on x.
        float expectedRadius = (c.maxRadius + c.minRadius) / 2;
        EXPECT_NEAR(half.length(), expectedRadius, 0.05);
        EXPECT_NEAR(half.x, -expectedRadius, 0.05);
        // At half a turn a small angle error shows almost wholly in y, hence the wider tolerance:
        // at radius 100, 0.1 allows about 0.001 radians.
        EXPECT_NEAR(half.y, 0, 0.1);
    }
}

TEST(ParticleSystem, DrawsOneQuadPerParticleAtTheNodePositionWithItsBlend) {
    for (int destination : {771, 1}) {
        SCOPED_TRACE(destination);
        GameRunner h;
        Scene* scene = runScene(h);
        // With no speed and no speed variance the particles stay where they are born, so each quad
        // can be compared with the node's own position.
        ParticleSystem* ps = ParticleSystem::createWithDefinition(definitionFrom(
            "<key>maxParticles</key><integer>10</integer><key>speed</key><real>0</real>"
            "<key>speedVariance</key><real>0</real><key>startParticleSize</key><real>8</real>"
            "<key>startParticleSizeVariance</key><real>0</real>"
            "<key>blendFuncDestination</key><integer>" + std::to_string(destination) + "</integer>"));
        ps->setPosition(200, 300);
        scene->addChild(ps);
        h.wait(0.5);
        DrawList list;
        collectDrawList(scene, list);
        ASSERT_EQ(static_cast<int>(list.quads().size()), ps->particleCount());
        ASSERT_FALSE(list.quads().empty());
        for (const DrawQuad& q : list.quads()) {
            // Corners 0 and 3 lie diagonally opposite, so their midpoint is the quad's centre and
            // their x difference its width.
            EXPECT_NEAR((q.corners[0].x + q.corners[3].x) / 2, 200, 1e-3);
            EXPECT_NEAR((q.corners[0].y + q.corners[3].y) / 2, 300, 1e-3);
            EXPECT_NEAR(q.corners[3].x - q.corners[0].x, 8, 1e-3);
            // The definition names no texture, yet each quad must still carry one.
            EXPECT_NE(q.texture, nullptr);
            EXPECT_EQ(q.blend, destination == 1 ? BlendMode::Additive : BlendMode::Alpha);
        }
    }
}
