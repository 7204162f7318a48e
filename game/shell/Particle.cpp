#include "game/shell/Particle.h"

#include "engine/core/Director.h"
#include "engine/particles/ParticleSystem.h"
#include "game/shell/ScreenScale.h"

namespace {
constexpr float kBurstSeconds = 0.5f;
}

Particle* Particle::create() { return fw::createNode<Particle>(); }

bool Particle::init() {
    game::applyScreenScale(*this);
    // Whatever the previous screen left switched off, an activity starts listening.
    fw::Director::getInstance()->eventDispatcher().setEnabled(true);
    return true;
}

void Particle::showParticle(fw::Vec2 position, bool fullScreen, float delay) {
    particlePos = position;
    // Keyed per kind: a burst already waiting keeps its time and picks up the new position.
    if (fullScreen)
        scheduleOnce([this] { levelCompleteParticle(); }, delay, "levelCompleteParticle");
    else
        scheduleOnce([this] { eventCompleteParticle(); }, delay, "eventCompleteParticle");
}

void Particle::levelCompleteParticle() { addBurst("successSparkle_fullScreen.plist", "success_particle_1.mp3"); }

void Particle::eventCompleteParticle() { addBurst("fruit.plist", "success_particle_4.mp3"); }

void Particle::addBurst(const char* definition, const char* sound) {
    fw::ParticleSystem* burst = fw::ParticleSystem::create(definition);
    burst->setDuration(kBurstSeconds);
    burst->setPosition(particlePos);
    addChild(burst);
    fw::Director::getInstance()->audio().playEffect(sound, false, 1.f, 0.f, 1.f);
}
