/*
 * Shows a texture as one quad spanning the content rectangle, tinted with the node's colour and
 * opacity.
 */
#include "engine/nodes/Sprite.h"

#include "engine/render/DrawList.h"

namespace fw {

Sprite::Sprite() { setAnchorPoint({0.5f, 0.5f}); }

Sprite* Sprite::create() { return createNode<Sprite>(); }

Sprite* Sprite::create(const std::string& file) {
    Sprite* s = create();
    s->setTexture(file);
    return s;
}

void Sprite::setTexture(const std::string& file) {
    if (TextureCache* cache = runTextureCache()) setTexture(cache->get(file));
}

void Sprite::setTexture(TexturePtr texture) {
    texture_ = std::move(texture);
    // A null texture leaves the old content size in place, and draw then adds nothing.
    if (texture_) setContentSize({static_cast<float>(texture_->width), static_cast<float>(texture_->height)});
}

void Sprite::draw(DrawList& list, const Affine& toWorld) const {
    if (!texture_) return;
    Size s = getContentSize();
    DrawQuad q;
    q.corners[0] = toWorld.apply({0, 0});
    q.corners[1] = toWorld.apply({s.width, 0});
    q.corners[2] = toWorld.apply({0, s.height});
    q.corners[3] = toWorld.apply({s.width, s.height});
    // Flipping swaps texture coordinates, not corners, so the bounding box stays put: with flipX_
    // the left edge reads u = 1 and the right edge u = 0. Unflipped, v is 0 at the top and 1 at
    // the bottom, opposite to the y-up corners.
    float u0 = flipX_ ? 1.f : 0.f, u1 = flipX_ ? 0.f : 1.f;
    float vTop = flipY_ ? 1.f : 0.f, vBottom = flipY_ ? 0.f : 1.f;
    q.uv[0] = {u0, vBottom};
    q.uv[1] = {u1, vBottom};
    q.uv[2] = {u0, vTop};
    q.uv[3] = {u1, vTop};
    q.texture = texture_.get();
    Color3B c = getColor();
    q.color = {c.r, c.g, c.b, getOpacity()};
    list.add(q);
}

}  // namespace fw
