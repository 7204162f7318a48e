/*
 * Chooses the texture for particles: a named file goes through the texture cache, while an empty
 * name or an absent cache gives a soft dot computed once and shared.
 */
#include "engine/particles/ParticleTexture.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Image.h"
#include "engine/render/TextureCache.h"

namespace fw {

namespace {

constexpr int kDotSize = 32;

// White, premultiplied, fading from the centre to a transparent rim.
std::shared_ptr<const Image> softDot() {
    auto img = std::make_shared<Image>(kDotSize, kDotSize);
    float r = kDotSize * 0.5f;
    for (int y = 0; y < kDotSize; ++y)
        for (int x = 0; x < kDotSize; ++x) {
            // Measuring from pixel centres keeps the dot symmetric; in the corners d reaches about
            // 1.37, which the clamp turns into full transparency.
            float d = std::hypot(x + 0.5f - r, y + 0.5f - r) / r;
            float a = std::clamp(1.f - d, 0.f, 1.f);
            // Squaring makes the fade steeper near the centre: at pixel (15, 15) d is about 0.044,
            // a about 0.956 and v 233.
            auto v = static_cast<uint8_t>(std::lround(a * a * 255.f));
            uint8_t* p = img->pixel(x, y);
            p[0] = p[1] = p[2] = p[3] = v;
        }
    return img;
}

TexturePtr dotTexture() {
    static const TexturePtr dot = [] {
        auto tex = std::make_shared<Texture>();
        tex->name = "particle-dot";
        tex->image = softDot();
        tex->width = tex->height = kDotSize;
        tex->decodeTried = true;
        return tex;
    }();
    return dot;
}

}  // namespace

TexturePtr particleTexture(const std::string& fileName) {
    if (fileName.empty()) return dotTexture();
    TextureCache* cache = runTextureCache();
    return cache ? cache->get(fileName) : dotTexture();
}

}  // namespace fw
