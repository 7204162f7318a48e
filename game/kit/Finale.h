#pragma once
// How a level ends: the celebration, and the hand-over from a level's first half to its
// second.
//
//   kit::celebrate(*this);                 // panel out, level button pulsing, burst
//   kit::handOverTo(&fw::Scene::create);   // the second half's createScene: a fade straight to it
#include "engine/base/Types.h"
#include "game/kit/Place.h"

class ActivityView;
namespace fw {
class Scene;
}

namespace kit {

inline constexpr float kCelebrationDelay = 0.5f;
inline constexpr float kHandOverFade = 0.5f;

// Folds out the settings panel, makes its level button pulse and shows the full-screen
// burst at `at` after `delay`. Nothing is stored and no scene change follows.
void celebrate(ActivityView& activity, float delay = kCelebrationDelay, fw::Vec2 at = kScreenCentre);
// Replaces the running scene by a new scene of `createScene`, inside a fade, without the
// loading scene.
void handOverTo(fw::Scene* (*createScene)(), float fade = kHandOverFade);

}  // namespace kit
