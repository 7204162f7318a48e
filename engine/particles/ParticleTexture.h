#pragma once
// The picture a particle system draws its particles with.
#include <string>

#include "engine/render/TextureCache.h"

namespace fw {

// The named picture from the texture cache (a missing one shows the cache's placeholder);
// a definition that names no picture gets a soft round dot.
TexturePtr particleTexture(const std::string& fileName);

}  // namespace fw
