// Particle definitions as the game reads them: any file gives a definition within the sane
// ranges, and a system made from it plays two seconds with finite particles, never more than
// the cap, in bounded time, whatever the file asks for.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzSupport.h"
#include "app/run/GameRunner.h"
#include "engine/core/Director.h"
#include "engine/nodes/ReleasePool.h"
#include "engine/particles/ParticleDefinition.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/DrawList.h"
#include "engine/storage/Plist.h"

namespace {
fw::GameRunner* runner = nullptr;
constexpr int kFrames = 120;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    runner = new fw::GameRunner();
    fwtest::quietEngine();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fw::Value v = fw::plist::parse(std::string(reinterpret_cast<const char*>(data), size), "fuzz.plist");
    fw::ParticleDefinition def = fw::ParticleDefinition::fromValue(v, "fuzz.plist");
    if (def.maxParticles < 0 || def.maxParticles > fw::ParticleDefinition::kMaxParticlesLimit) std::abort();
    if (!(def.lifespan.base > 0.f) || def.lifespan.base > 600.f) std::abort();
    if (!std::isfinite(def.emissionRate())) std::abort();
    if (def.startSize.base > 2048.f || def.finishSize.base > 2048.f) std::abort();

    fw::ParticleSystem* system = fw::ParticleSystem::createWithDefinition(def, "fuzz.plist");
    fw::DrawList list;
    for (int frame = 0; frame < kFrames; ++frame) {
        system->update(1.f / 60.f);
        if (system->particleCount() > def.maxParticles) std::abort();
    }
    for (fw::Vec2 p : system->particlePositions())
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) std::abort();
    system->draw(list, fw::Affine{});
    fw::ReleasePool::drain();
    return 0;
}
