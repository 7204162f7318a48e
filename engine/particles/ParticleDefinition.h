#pragma once
// The settings of a particle effect as particle designers write them into a plist. Every
// value has a default, so a definition with missing or unusable keys still makes a
// sensible small burst.
#include <string>

namespace fw {

class Value;

struct ColorF {
    float r = 1, g = 1, b = 1, a = 1;
};

// A value with its random spread: the particle gets base ± variance.
struct Varying {
    float base = 0;
    float variance = 0;
};

struct ColorVarying {
    ColorF base;
    ColorF variance{0, 0, 0, 0};
};

enum class EmitterType { Gravity, Radial };

struct ParticleDefinition {
    // Negative sizes in the file mean "the finish size is the start size".
    static constexpr float kSameAsStart = -1.f;
    // Upper bound on particles, so a broken file cannot ask for unbounded memory or time
    // (the game's own effects use at most 400).
    static constexpr int kMaxParticlesLimit = 2000;

    int maxParticles = 30;
    float duration = -1.f;  // seconds of emission; negative: for ever
    EmitterType emitterType = EmitterType::Gravity;
    Varying lifespan{1.f, 0.25f};
    Varying angle{90.f, 360.f};  // degrees, counter-clockwise from +x
    Varying startSize{16.f, 4.f};
    Varying finishSize{kSameAsStart, 0.f};
    Varying rotationStart;
    Varying rotationEnd;
    ColorVarying startColor;
    ColorVarying finishColor{{1, 1, 1, 0}, {0, 0, 0, 0}};
    float sourceVarianceX = 0;
    float sourceVarianceY = 0;

    // Gravity emitter.
    Varying speed{60.f, 20.f};
    float gravityX = 0;
    float gravityY = 0;
    Varying radialAccel;
    Varying tangentialAccel;

    // Radial emitter: particles circle the source while the radius goes from
    // maxRadius to minRadius over their life.
    Varying maxRadius{100.f, 0.f};
    float minRadius = 0;
    Varying rotatePerSecond;

    bool additive = false;
    std::string textureFileName;

    // Particles born per second, so that a full system stays near maxParticles.
    float emissionRate() const { return lifespan.base > 0 ? maxParticles / lifespan.base : 0.f; }

    // Reads a plist dictionary; keys that are missing or of the wrong type keep their
    // defaults, values beyond what makes an effect (a life under 0.05 s, more than
    // kMaxParticlesLimit particles, sizes over 2048) are clamped with one warning naming
    // `name` and the key. A null value (missing or broken file) gives the defaults.
    static ParticleDefinition fromValue(const Value& dict, const std::string& name = "particle definition");
    // Reads by game file name; a missing file is reported once by the plist reader.
    static ParticleDefinition load(const std::string& file);
};

}  // namespace fw
