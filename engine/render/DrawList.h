#pragma once
// What a frame shows: textured quads in world (design) coordinates, in draw order.
#include <vector>

#include "engine/base/Types.h"
#include "engine/render/TextureCache.h"

namespace fw {

enum class BlendMode { Alpha, Additive };

struct DrawQuad {
    // Corners in world coordinates (origin bottom left, y up): bottom-left, bottom-right,
    // top-left, top-right of the picture as shown.
    Vec2 corners[4];
    const Texture* texture = nullptr;
    // Texture coordinates of the same corners (0..1, v down the picture).
    Vec2 uv[4] = {{0, 1}, {1, 1}, {0, 0}, {1, 0}};
    Color4B color;  // tint (rgb) and opacity (a)
    BlendMode blend = BlendMode::Alpha;
};

class DrawList {
public:
    void add(const DrawQuad& q) { quads_.push_back(q); }
    const std::vector<DrawQuad>& quads() const { return quads_; }
    void clear() { quads_.clear(); }

private:
    std::vector<DrawQuad> quads_;
};

}  // namespace fw
