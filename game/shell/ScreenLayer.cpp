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

void ScreenLayer::TouchOn() { director()->eventDispatcher().setEnabled(true); }

void ScreenLayer::TouchOff() { director()->eventDispatcher().setEnabled(false); }

void ScreenLayer::listenForInput() {
    applyScreenScale(*this);

    fw::KeyListener keys;
    keys.onReleased = [this](int keyCode) { onKeyReleased(keyCode); };
    director()->eventDispatcher().addKeyListener(this, keys);

    fw::TouchListener touch;
    touch.onBegan = [this](const fw::Touches& t) {
        if (!t.empty()) onTouchBegan(firstTouch(t));
    };
    touch.onMoved = [this](const fw::Touches& t) {
        if (t.empty()) return;
        touchDelta_ = t.front()->getDelta();
        onTouchMoved(firstTouch(t));
    };
    touch.onEnded = [this](const fw::Touches& t) {
        if (t.empty()) return;
        fw::Vec2 p = firstTouch(t);
        if (logsTouchEnds_) fw::log("Vec2(POSX*%2.0f,POSY*%2.0f)", p.x, p.y);
        onTouchEnded(p);
    };
    touch.onCancelled = touch.onEnded;
    director()->eventDispatcher().addTouchListener(this, touch);
}

fw::Vec2 ScreenLayer::firstTouch(const fw::Touches& touches) const {
    return convertToNodeSpace(touches.front()->getLocation());
}

}  // namespace game
