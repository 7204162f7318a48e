/*
 * Connects a screen layer to the engine's input and restarts the looping music. The listeners pass
 * on the first touch of an event, in layer coordinates, if accepts() lets it through. In
 * one-finger mode that check also keeps the record of which fingers are down, so it has to see the
 * touches it turns away as well.
 */
#include "game/shell/ScreenLayer.h"

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "game/shell/ScreenScale.h"

namespace game {

namespace {
fw::Director* director() { return fw::Director::getInstance(); }
}  // namespace

void restartMusic() {
    fw::Audio& audio = director()->audio();
    audio.stopBackgroundMusic();
    audio.setBackgroundMusicVolume(0.3f);
    audio.playBackgroundMusic("bg_music.mp3", true);
}

void ScreenLayer::enableInput() { director()->eventDispatcher().setEnabled(true); }

void ScreenLayer::disableInput() { director()->eventDispatcher().setEnabled(false); }

void ScreenLayer::listenForInput() {
    applyScreenScale(*this);

    fw::KeyListener keys;
    keys.onReleased = [this](int keyCode) { onKeyReleased(keyCode); };
    director()->eventDispatcher().addKeyListener(this, keys);

    fw::TouchListener touch;
    touch.onBegan = [this](const fw::Touches& t) {
        if (!t.empty() && accepts(*t.front(), fw::TouchPhase::Began)) onTouchBegan(firstTouch(t));
    };
    touch.onMoved = [this](const fw::Touches& t) {
        if (t.empty() || !accepts(*t.front(), fw::TouchPhase::Moved)) return;
        // Stored before the handler runs, so that touchDelta() already describes this move inside
        // onTouchMoved().
        touchDelta_ = t.front()->getDelta();
        onTouchMoved(firstTouch(t));
    };
    touch.onEnded = [this](const fw::Touches& t) {
        if (t.empty() || !accepts(*t.front(), fw::TouchPhase::Ended)) return;
        fw::Vec2 p = firstTouch(t);
        if (logsTouchEnds_) fw::log("Vec2(POSX*%2.0f,POSY*%2.0f)", p.x, p.y);
        onTouchEnded(p);
    };
    // This copies the handler, so it must follow the assignment of onEnded. A cancelled touch
    // therefore reaches accepts() with the phase Ended.
    touch.onCancelled = touch.onEnded;
    director()->eventDispatcher().addTouchListener(this, touch);
}

bool ScreenLayer::accepts(const fw::Touch& touch, fw::TouchPhase phase) {
    return !followsOneFinger_ || followsFinger(touch.id, phase);
}

bool ScreenLayer::followsFinger(int id, fw::TouchPhase phase) {
    if (phase == fw::TouchPhase::Began) {
        // Fingers lifted while input was off (or during a fade) were never heard to end.
        const fw::EventDispatcher& dispatcher = director()->eventDispatcher();
        std::erase_if(fingersDown_, [&](int finger) { return finger == id || !dispatcher.isTouchInProgress(finger); });
        if (followedFinger_ && !fingersDown_.count(*followedFinger_)) followedFinger_.reset();
        // Say finger 0 is down and finger 1 joins: the set is {0}, so 1 is recorded but not
        // followed. When 0 lifts, 1 does not take over, because followedFinger_ stays empty until
        // a finger begins with no other down.
        const bool follow = fingersDown_.empty();
        fingersDown_.insert(id);
        if (follow) followedFinger_ = id;
        return follow;
    }
    // A finger that began before this screen could hear it is followed only when it is alone.
    if (!fingersDown_.count(id)) return fingersDown_.empty();
    // Read before the erase below, so the followed finger's own end still reaches onTouchEnded().
    const bool followed = followedFinger_ == id;
    if (phase == fw::TouchPhase::Ended || phase == fw::TouchPhase::Cancelled) {
        fingersDown_.erase(id);
        if (followed) followedFinger_.reset();
    }
    return followed;
}

fw::Vec2 ScreenLayer::firstTouch(const fw::Touches& touches) const {
    return convertToNodeSpace(touches.front()->getLocation());
}

}  // namespace game
