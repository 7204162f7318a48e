#pragma once
// Placing pictures in design units. The design frame is 1024 × 768 with exact fit, so the
// window's scale factors are computed here once and every screen places through these.
//
//   #include "engine/actions/Actions.h"
//   kit::addBackground(this, "DecorView_Bg.png");                 // over the whole frame
//   fw::Sprite* tree = kit::addPicture(this, "DecorView_Tree.png", {512, 360}, 2);
//   fw::Sprite* star = kit::addPicture(this, "DecorView_Star.png", {0, 0});
//   star->setPosition(kit::toLayer({300, 600}));
//   kit::addPicture(this, kit::numbered("Snowman_Hat%d.png", 3), {820, 600});
//   fw::Sprite* lights = kit::addPicture(this, "GiftView_Light1.png", {514, 406});
//   lights->runAction(fw::act::animate(kit::numberedFrames("GiftView_Light%d.png", 8), 0.1));
#include <string>
#include <vector>

#include "engine/base/Types.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Sprite.h"

namespace kit {

inline constexpr fw::Vec2 kScreenCentre{512, 384};

// A design point as a point of a full-window layer.
fw::Vec2 toLayer(fw::Vec2 design);
// The window's scale over the design frame, applied to a sprite's own scale.
void scaleToWindow(fw::Node* node, float scale = 1.f);
// A sprite of `file` at the design point, scaled to the window, added to `parent` at z.
fw::Sprite* addPicture(fw::Node* parent, const std::string& file, fw::Vec2 design, int z = 0);
// A picture that covers the frame: centred on the screen, scaled to the window.
fw::Sprite* addBackground(fw::Node* parent, const std::string& file, int z = 0);
// printf-style file name with one number: numbered("Gift%d.png", 3) is "Gift3.png".
std::string numbered(const char* pattern, int n);
// The frames of a picture animation: numbered(pattern, 1) to numbered(pattern, count).
std::vector<std::string> numberedFrames(const char* pattern, int count);

}  // namespace kit
