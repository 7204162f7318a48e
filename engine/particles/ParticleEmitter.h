#pragma once
// The simulation behind a particle system: births at the definition's rate while the
// emission lasts, then motion, colour, size and spin over each particle's life. It knows
// nothing of nodes or drawing, so it can be stepped and inspected on its own.
#include <vector>

#include "engine/base/Types.h"
#include "engine/particles/ParticleDefinition.h"

namespace fw {

class Random;

struct Particle {
    Vec2 position;  // relative to the emitter
    Vec2 origin;    // where it was born (the source spread)
    ColorF color;
    ColorF colorPerSecond;
    float size = 0;
    float sizePerSecond = 0;
    float rotation = 0;  // degrees, clockwise on screen
    float rotationPerSecond = 0;
    float timeToLive = 0;

    // Gravity emitter.
    Vec2 velocity;
    float radialAccel = 0;
    float tangentialAccel = 0;

    // Radial emitter.
    float angle = 0;  // degrees
    float degreesPerSecond = 0;
    float radius = 0;
    float radiusPerSecond = 0;
};

class ParticleEmitter {
public:
    explicit ParticleEmitter(ParticleDefinition definition);

    const ParticleDefinition& definition() const { return def_; }
    // Seconds of emission from the start; negative: for ever.
    void setDuration(float seconds) { duration_ = seconds; }
    float duration() const { return duration_; }

    // Ages the living particles by dt, then gives birth to this step's share.
    void step(float dt, Random& random);
    // Starts emitting again from time 0 (living particles stay).
    void restart();
    // Stops emitting; living particles finish their lives.
    void stop() { emitting_ = false; }
    bool isEmitting() const { return emitting_; }
    const std::vector<Particle>& particles() const { return particles_; }

private:
    void age(float dt);
    void emit(float dt, Random& random);
    Particle spawn(Random& random) const;
    void moveByGravity(Particle& p, float dt) const;
    void moveOnCircle(Particle& p, float dt) const;

    ParticleDefinition def_;
    float duration_;
    double elapsed_ = 0;
    double birthDebt_ = 0;  // particles owed by the rate, not yet born
    bool emitting_ = true;
    std::vector<Particle> particles_;
};

}  // namespace fw
