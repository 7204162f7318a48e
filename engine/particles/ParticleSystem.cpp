/*
 * Joins the particle simulation to the node tree: update steps the emitter held in the state, and
 * draw turns its particles into textured quads. Emitter and texture live together in one state
 * object, built with default settings first and replaced when a definition is set. Updating is
 * scheduled on entering and by a restart, and it ends by itself once emission is over and no
 * particle is left.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/base/Random.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/particles/ParticleTexture.h"
#include "engine/render/DrawList.h"

namespace fw {

struct ParticleSystem::State {
    explicit State(const ParticleDefinition& def) : emitter(def) {}
    ParticleEmitter emitter;
    TexturePtr texture;
};

ParticleSystem::ParticleSystem() : state_(std::make_unique<State>(ParticleDefinition{})) {}

// Defined here because destroying the unique_ptr needs the complete State, which the header merely
// declares.
ParticleSystem::~ParticleSystem() = default;

ParticleSystem* ParticleSystem::create(const std::string& plistFile) {
    ParticleSystem* system = createNode<ParticleSystem>();
    system->file_ = plistFile;
    system->setDefinition(ParticleDefinition::load(plistFile));
    return system;
}

ParticleSystem* ParticleSystem::createWithDefinition(const ParticleDefinition& definition, const std::string& name) {
    ParticleSystem* system = createNode<ParticleSystem>();
    system->file_ = name;
    system->setDefinition(definition);
    return system;
}

void ParticleSystem::setDefinition(const ParticleDefinition& definition) {
    // A fresh state drops the living particles, the elapsed time and a duration set earlier.
    state_ = std::make_unique<State>(definition);
    state_->texture = particleTexture(definition.textureFileName);
}

void ParticleSystem::setDuration(float seconds) { state_->emitter.setDuration(seconds); }

float ParticleSystem::getDuration() const { return state_->emitter.duration(); }

int ParticleSystem::particleCount() const { return static_cast<int>(state_->emitter.particles().size()); }

bool ParticleSystem::isActive() const { return state_->emitter.isEmitting(); }

const ParticleDefinition& ParticleSystem::definition() const { return state_->emitter.definition(); }

std::vector<Vec2> ParticleSystem::particlePositions() const {
    std::vector<Vec2> out;
    for (const Particle& p : state_->emitter.particles()) out.push_back(p.position);
    return out;
}

void ParticleSystem::resetSystem() {
    state_->emitter.restart();
    // A finished system has unscheduled its own update, so a restart must ask for it again; for a
    // node not yet running, onEnter does that later.
    if (isRunning()) scheduleUpdate();
}

void ParticleSystem::stopSystem() { state_->emitter.stop(); }

void ParticleSystem::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void ParticleSystem::update(float dt) {
    Random* random = runRandom();
    // Without a generator nothing ages or is born, and a system still emitting stays scheduled.
    if (random) state_->emitter.step(dt, *random);
    // Nothing left to move: a finished system costs nothing per frame.
    if (!isActive() && particleCount() == 0) unscheduleUpdate();
}

namespace {

uint8_t channel(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); }

// The particle's picture as a quad: its longer side is the particle size, turned by its
// rotation (clockwise on screen) about its centre.
DrawQuad particleQuad(const Particle& p, const Texture& texture, const Affine& toWorld, uint8_t opacity) {
    float longer = static_cast<float>(std::max(texture.width, texture.height));
    // A 64 by 32 picture at size 16 gives half sides of 8 and 4; a texture without dimensions
    // gives a square.
    float hw = longer > 0 ? p.size * 0.5f * texture.width / longer : p.size * 0.5f;
    float hh = longer > 0 ? p.size * 0.5f * texture.height / longer : p.size * 0.5f;
    // Negated because y points up, where a positive angle turns counter-clockwise: at rotation 90
    // the picture's right edge ends up at the bottom.
    float rad = -p.rotation * std::numbers::pi_v<float> / 180.f;
    float c = std::cos(rad), s = std::sin(rad);
    auto corner = [&](float x, float y) { return toWorld.apply(p.position + Vec2{x * c - y * s, x * s + y * c}); };
    DrawQuad q;
    q.corners[0] = corner(-hw, -hh);
    q.corners[1] = corner(hw, -hh);
    q.corners[2] = corner(-hw, hh);
    q.corners[3] = corner(hw, hh);
    q.texture = &texture;
    // Alpha combines the particle's fade with the node's: 0.5 becomes 128, and with opacity 128
    // that gives 128 * 128 / 255 = 64.
    q.color = {channel(p.color.r), channel(p.color.g), channel(p.color.b),
               static_cast<uint8_t>(channel(p.color.a) * opacity / 255)};
    return q;
}

}  // namespace

void ParticleSystem::draw(DrawList& list, const Affine& toWorld) const {
    const Texture* texture = state_->texture.get();
    if (!texture) return;
    BlendMode blend = definition().additive ? BlendMode::Additive : BlendMode::Alpha;
    for (const Particle& p : state_->emitter.particles()) {
        if (p.size <= 0) continue;
        DrawQuad q = particleQuad(p, *texture, toWorld, getOpacity());
        q.blend = blend;
        list.add(q);
    }
}

}  // namespace fw
