#pragma once
// The snow that falls over most scenes, from the top edge of the window.
//
//   kit::addSnowfall(this);   // after the background
#include "engine/nodes/Node.h"
#include "engine/particles/ParticleSystem.h"
#include "game/kit/Place.h"

namespace kit {

inline constexpr fw::Vec2 kSnowfallPosition{512, 739};

inline fw::ParticleSystem* addSnowfall(fw::Node* parent) {
    fw::ParticleSystem* snow = fw::ParticleSystem::create("SnowFalling.plist");
    snow->setPosition(toLayer(kSnowfallPosition));
    parent->addChild(snow);
    return snow;
}

}  // namespace kit
