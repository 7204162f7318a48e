/*
 * Each step ages the living particles, then spawns new ones while emission lasts. Spawning fixes a
 * particle's start values and its rates of change, so ageing mostly adds rate times dt and nears
 * the finish values as life runs out. Positions are relative to the emitter's source. All
 * randomness comes from the generator passed in, so the number and order of draws affect the
 * result.
 */
#include "engine/particles/ParticleEmitter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/base/Random.h"

namespace fw {

namespace {

// Summed steps can fall just short of the duration through rounding; without this slack emission
// would run one step too long.
constexpr double kTimeTolerance = 1e-6;

float radians(float degrees) { return degrees * std::numbers::pi_v<float> / 180.f; }

// base ± variance, from the engine's seeded generator only, so runs repeat exactly.
float draw(const Varying& v, Random& random) {
    // A uniformReal of 0.75 gives a spread of 0.5, so 60 ± 20 yields 70. A number is drawn even
    // for zero variance, so editing a variance does not shift later draws.
    float spread = static_cast<float>(random.uniformReal() * 2.0 - 1.0);
    return v.base + v.variance * spread;
}

float clamp01(float v) { return std::clamp(v, 0.f, 1.f); }

// Channels vary independently, so the hue can shift too. Clamping piles up values at the limits:
// base 1 with any variance never exceeds 1.
ColorF drawColor(const ColorVarying& c, Random& random) {
    ColorF out;
    out.r = clamp01(draw({c.base.r, c.variance.r}, random));
    out.g = clamp01(draw({c.base.g, c.variance.g}, random));
    out.b = clamp01(draw({c.base.b, c.variance.b}, random));
    out.a = clamp01(draw({c.base.a, c.variance.a}, random));
    return out;
}

// Change per second that takes `from` to `to` over `life` seconds.
float perSecond(float from, float to, float life) { return life > 0 ? (to - from) / life : 0.f; }

}  // namespace

ParticleEmitter::ParticleEmitter(ParticleDefinition definition)
    : def_(std::move(definition)), duration_(def_.duration) {
    // emit stays below maxParticles, so this one allocation is enough. The count must not be
    // negative, as the cast would turn it into a huge size.
    particles_.reserve(static_cast<size_t>(def_.maxParticles));
}

// Living particles are kept and age on beside the new ones.
void ParticleEmitter::restart() {
    elapsed_ = 0;
    birthDebt_ = 0;
    emitting_ = true;
}

void ParticleEmitter::step(float dt, Random& random) {
    if (dt <= 0) return;
    // Ageing comes first so that newborns keep their start state for this step, and it goes on
    // after emission ends so the last particles can die out.
    age(dt);
    if (!emitting_) return;
    emit(dt, random);
    elapsed_ += dt;
    if (duration_ >= 0 && elapsed_ >= duration_ - kTimeTolerance) emitting_ = false;
}

void ParticleEmitter::age(float dt) {
    for (Particle& p : particles_) {
        p.timeToLive -= dt;
        // Expired particles are not moved; the erase after the loop drops them.
        if (p.timeToLive <= 0) continue;
        if (def_.emitterType == EmitterType::Radial)
            moveOnCircle(p, dt);
        else
            moveByGravity(p, dt);
        p.color.r += p.colorPerSecond.r * dt;
        p.color.g += p.colorPerSecond.g * dt;
        p.color.b += p.colorPerSecond.b * dt;
        p.color.a += p.colorPerSecond.a * dt;
        p.size = std::max(0.f, p.size + p.sizePerSecond * dt);
        p.rotation += p.rotationPerSecond * dt;
    }
    // Erase keeps the order of birth, which is the drawing order.
    std::erase_if(particles_, [](const Particle& p) { return p.timeToLive <= 0; });
}

void ParticleEmitter::emit(float dt, Random& random) {
    // Fractions carry over between steps: 30 particles with a life of 1 s give a rate of 30, so at
    // 1/60 s the debt grows by 0.5 and one is born every second step.
    birthDebt_ += dt * static_cast<double>(def_.emissionRate());
    auto capacity = static_cast<size_t>(def_.maxParticles);
    while (birthDebt_ >= 1.0 && particles_.size() < capacity) {
        particles_.push_back(spawn(random));
        birthDebt_ -= 1.0;
    }
    // A full system does not save births up for a burst later.
    birthDebt_ = std::min(birthDebt_, 1.0);
}

Particle ParticleEmitter::spawn(Random& random) const {
    Particle p;
    // A variance above the base can give life 0. perSecond then returns zero rates, and the next
    // ageing removes the particle.
    float life = std::max(0.f, draw(def_.lifespan, random));
    p.timeToLive = life;
    // Braces evaluate left to right, so x is drawn before y; plain function arguments would not
    // guarantee that.
    p.origin = {draw({0, def_.sourceVarianceX}, random), draw({0, def_.sourceVarianceY}, random)};
    p.position = p.origin;

    p.color = drawColor(def_.startColor, random);
    ColorF finish = drawColor(def_.finishColor, random);
    p.colorPerSecond = {perSecond(p.color.r, finish.r, life), perSecond(p.color.g, finish.g, life),
                        perSecond(p.color.b, finish.b, life), perSecond(p.color.a, finish.a, life)};

    p.size = std::max(0.f, draw(def_.startSize, random));
    // A negative base takes the size just drawn, so the rate is 0 and no random number is used.
    float finishSize = def_.finishSize.base < 0 ? p.size : std::max(0.f, draw(def_.finishSize, random));
    p.sizePerSecond = perSecond(p.size, finishSize, life);

    p.rotation = draw(def_.rotationStart, random);
    // Turning from 0 to 360 over 2 s gives 180 degrees per second.
    p.rotationPerSecond = perSecond(p.rotation, draw(def_.rotationEnd, random), life);

    float angle = draw(def_.angle, random);
    if (def_.emitterType == EmitterType::Radial) {
        p.angle = angle;
        p.radius = draw(def_.maxRadius, random);
        p.radiusPerSecond = perSecond(p.radius, def_.minRadius, life);
        p.degreesPerSecond = draw(def_.rotatePerSecond, random);
        // Places the newborn on its circle at once, since it is not moved until the next step.
        p.position = p.origin + Vec2{std::cos(radians(angle)), std::sin(radians(angle))} * p.radius;
    } else {
        float speed = draw(def_.speed, random);
        p.velocity = Vec2{std::cos(radians(angle)), std::sin(radians(angle))} * speed;
        p.radialAccel = draw(def_.radialAccel, random);
        p.tangentialAccel = draw(def_.tangentialAccel, random);
    }
    return p;
}

void ParticleEmitter::moveByGravity(Particle& p, float dt) const {
    // Radial acceleration pushes away from the source, tangential turns around it.
    Vec2 outward;
    // Exactly at the source there is no outward direction; it stays zero, which avoids a division
    // by zero and leaves only gravity.
    if (float len = p.position.length(); len > 0) outward = p.position * (1.f / len);
    // A quarter turn counter-clockwise: outward (1, 0) gives (0, 1).
    Vec2 around{-outward.y, outward.x};
    Vec2 accel = outward * p.radialAccel + around * p.tangentialAccel + Vec2{def_.gravityX, def_.gravityY};
    // Velocity changes first and moves the particle in the same step: from rest, gravity -100 and
    // dt 0.1 give velocity -10 and a move of -1.
    p.velocity += accel * dt;
    p.position += p.velocity * dt;
}

void ParticleEmitter::moveOnCircle(Particle& p, float dt) const {
    p.angle += p.degreesPerSecond * dt;
    p.radius += p.radiusPerSecond * dt;
    // Recomputed from angle and radius instead of moved along, so the particle cannot drift off
    // its circle.
    p.position = p.origin + Vec2{std::cos(radians(p.angle)), std::sin(radians(p.angle))} * p.radius;
}

}  // namespace fw
