#pragma once
// The bobbing hint arrow that points at what to touch next.
//
//   #include "game/kit/Place.h"
//   fw::Sprite* arrow = kit::addHintArrow(this, 30, 0.6f, 30);    // hidden until pointed
//   const fw::Vec2 target = kit::toLayer({400, 300});
//   kit::pointArrow(arrow, target, target + kit::toLayer({10, 20}));  // rests, then bobs out
//   kit::hideArrow(arrow);
#include "engine/nodes/Node.h"
#include "engine/nodes/Sprite.h"

namespace kit {

inline constexpr const char* kHintArrowFile = "commonHint_arrow.png";
inline constexpr float kArrowBobSeconds = 0.5f;

// A hidden arrow added to `parent`, scaled to the window and turned by `rotation` degrees.
fw::Sprite* addHintArrow(fw::Node* parent, int z, float scale = 1.f, float rotation = 0.f);
// Shows the arrow at `rest` and bobs it out to `out` and back for ever, half a second each
// way. With `restFirst` the first half second is spent resting at `rest` (a move to where
// it already is) before it swings out.
void pointArrow(fw::Sprite* arrow, fw::Vec2 rest, fw::Vec2 out, bool restFirst = false,
                float seconds = kArrowBobSeconds);
// Hides the arrow and stops its bob.
void hideArrow(fw::Sprite* arrow);

}  // namespace kit
