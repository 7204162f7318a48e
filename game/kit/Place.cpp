/*
 * Converts design units to the window with the two factors from screenScale, x and y apart, so
 * that positions and sprite sizes stretch alike; the picture helpers build on that.
 */
#include "game/kit/Place.h"

#include <cstdio>

#include "game/shell/ScreenScale.h"

namespace kit {

fw::Vec2 toLayer(fw::Vec2 design) {
    const game::ScreenScale s = game::screenScale();
    return {design.x * s.x, design.y * s.y};
}

// Sets the scale outright instead of multiplying the current one, so a second call does not
// compound.
void scaleToWindow(fw::Node* node, float scale) {
    const game::ScreenScale s = game::screenScale();
    node->setScale(scale * s.x, scale * s.y);
}

fw::Sprite* addPicture(fw::Node* parent, const std::string& file, fw::Vec2 design, int z) {
    fw::Sprite* sprite = fw::Sprite::create(file);
    scaleToWindow(sprite);
    sprite->setPosition(toLayer(design));
    parent->addChild(sprite, z);
    return sprite;
}

fw::Sprite* addBackground(fw::Node* parent, const std::string& file, int z) {
    return addPicture(parent, file, kScreenCentre, z);
}

std::string numbered(const char* pattern, int n) {
    char name[128];
    // snprintf cuts a name at 127 characters, which keeps the last byte for the terminator.
    std::snprintf(name, sizeof name, pattern, n);
    return name;
}

std::vector<std::string> numberedFrames(const char* pattern, int count) {
    std::vector<std::string> frames;
    for (int i = 1; i <= count; ++i) frames.push_back(numbered(pattern, i));
    return frames;
}

}  // namespace kit
