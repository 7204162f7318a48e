#pragma once
// A particle system made from a particle-definition plist (gravity or radial emitter),
// drawn with its texture; random numbers come from the engine's seeded generator.
//
// Particles live in the node's own space: they are born at the node's origin and follow
// the node when it moves. Once the emission time is over and the last particle has died,
// the system stays attached and shows nothing.
#include <memory>
#include <string>
#include <vector>

#include "engine/nodes/Node.h"

namespace fw {

struct ParticleDefinition;
class ParticleEmitter;

class ParticleSystem : public Node {
public:
    // A missing or broken definition gives a system with default values (never null).
    static ParticleSystem* create(const std::string& plistFile);
    // A system from settings made in code; `name` is what definitionFile() reports.
    static ParticleSystem* createWithDefinition(const ParticleDefinition& definition, const std::string& name = {});
    const char* typeName() const override { return "ParticleSystem"; }
    // Emission time in seconds; negative: emit for ever. Overrides the definition's value.
    void setDuration(float seconds);
    float getDuration() const;
    // Live particles now.
    int particleCount() const;
    // True while the system still emits.
    bool isActive() const;
    const std::string& definitionFile() const { return file_; }
    const ParticleDefinition& definition() const;
    // Where the living particles are, in the node's space, oldest first.
    std::vector<Vec2> particlePositions() const;

    // Emits again from the start of the emission time.
    void resetSystem();
    // Stops emitting; living particles finish their lives.
    void stopSystem();

    void update(float dt) override;
    void draw(DrawList& list, const Affine& toWorld) const override;
    void onEnter() override;

    ParticleSystem();
    ~ParticleSystem() override;
    struct State;

private:
    void setDefinition(const ParticleDefinition& definition);

    std::string file_;
    std::unique_ptr<State> state_;
};

}  // namespace fw
