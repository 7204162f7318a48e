#pragma once
// A particle system made from a particle-definition plist (gravity or radial emitter),
// drawn with its texture; random numbers come from the engine's seeded generator.
#include <memory>
#include <string>

#include "engine/core/Node.h"

namespace fw {

class ParticleSystem : public Node {
public:
    // A missing or broken definition gives a system with default values (never null).
    static ParticleSystem* create(const std::string& plistFile);
    const char* typeName() const override { return "ParticleSystem"; }
    // Emission time in seconds; negative: emit for ever. Overrides the definition's value.
    void setDuration(float seconds);
    float getDuration() const;
    // Live particles now.
    int particleCount() const;
    bool isActive() const;
    const std::string& definitionFile() const { return file_; }

    void update(float dt) override;
    void draw(DrawList& list, const Affine& toWorld) const override;
    void onEnter() override;

    ParticleSystem();
    ~ParticleSystem() override;
    struct State;

private:
    std::string file_;
    std::unique_ptr<State> state_;
};

}  // namespace fw
