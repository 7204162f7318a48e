#pragma once
// The snow that falls over every dress-up scene, from the top edge of the window.
#include "engine/core/Node.h"
#include "engine/particles/ParticleSystem.h"
#include "game/kit/Place.h"

namespace decorating {

inline constexpr fw::Vec2 kSnowfallPosition{512, 739};

inline fw::ParticleSystem* addSnowfall(fw::Node* parent) {
    fw::ParticleSystem* snow = fw::ParticleSystem::create("SnowFalling.plist");
    snow->setPosition(kit::toLayer(kSnowfallPosition));
    parent->addChild(snow);
    return snow;
}

}  // namespace decorating
