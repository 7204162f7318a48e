#pragma once
// Chaining a level's stages through action sequences, so each step starts when the one
// before has ended instead of at delays that must add up.
//
//   kit::then(basket, kit::slideIn(kit::toLayer({667, 153})), [this] { pointAtLaundry(); });
//   kit::after(this, 1.3f, [this] { voice.say("Put the trash into the trash can.mp3"); });
#include <functional>

#include "engine/actions/Actions.h"
#include "engine/core/Node.h"

namespace kit {

inline constexpr float kSlideSeconds = 0.8f;

// Runs `action` on `node`, then `next` in the frame where the action ends.
inline void then(fw::Node* node, fw::ActionPtr action, std::function<void()> next) {
    node->runAction(fw::act::sequence(std::move(action), fw::act::callFunc(std::move(next))));
}

// Calls `next` after `seconds`, as an action of `node` (stopped with the node's actions).
inline void after(fw::Node* node, float seconds, std::function<void()> next) {
    then(node, fw::act::delay(seconds), std::move(next));
}

// The game's slide of an object into view: a move with a slight overshoot on arrival.
inline fw::IntervalPtr slideIn(fw::Vec2 to, float seconds = kSlideSeconds) {
    return fw::act::easeBackOut(fw::act::moveTo(seconds, to));
}

// A slide that waits `delay` first.
inline fw::ActionPtr slideInAfter(float delay, fw::Vec2 to, float seconds = kSlideSeconds) {
    return fw::act::sequence(fw::act::delay(delay), slideIn(to, seconds));
}

}  // namespace kit
