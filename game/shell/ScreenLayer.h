#pragma once
// What every screen layer shares (title, map, loading scene and the activity frame): the
// window's scale factors, one touch and one key listener that call the handlers below with
// the first touch in the layer's coordinates, the global input switch and the music restart.
//
//   class LevelScreen : public game::ScreenLayer {
//       bool init() override { listenForInput(); ...; enableInput(); return true; }
//       void onTouchBegan(fw::Vec2 p) override;      // touchDelta() in onTouchMoved
//       void onKeyReleased(int keyCode) override;    // fw::kKeyBack is the back key
//   };
#include <optional>
#include <set>

#include "engine/base/Types.h"
#include "engine/core/Layer.h"
#include "engine/input/EventDispatcher.h"

namespace game {

// "bg_music.mp3" from its beginning, looped, at volume 0.3.
void restartMusic();

class ScreenLayer : public fw::Layer {
public:
    // Enable / disable the engine's whole event dispatch (outlives the scene).
    void enableInput();
    void disableInput();

    float scaleX = 1, scaleY = 1, scaleMean = 1;

protected:
    // Fills the scale factors and installs the two listeners. A cancelled touch arrives as
    // an ended one.
    void listenForInput();
    // Writes the "Vec2(POSX*%2.0f,POSY*%2.0f)" log line of every touch end, before
    // onTouchEnded runs.
    void logTouchEnds() { logsTouchEnds_ = true; }
    // Follows one finger at a time: the one that began while no other was down. Whatever the
    // screen carries belongs to it; other fingers' touches do not reach the handlers.
    void followOneFinger() { followsOneFinger_ = true; }

    virtual void onTouchBegan(fw::Vec2 /*p*/) {}
    virtual void onTouchMoved(fw::Vec2 /*p*/) {}
    virtual void onTouchEnded(fw::Vec2 /*p*/) {}
    virtual void onKeyReleased(int /*keyCode*/) {}
    // How far the touch moved since the event before, in onTouchMoved.
    fw::Vec2 touchDelta() const { return touchDelta_; }

    fw::Vec2 firstTouch(const fw::Touches& touches) const;

private:
    bool accepts(const fw::Touch& touch, fw::TouchPhase phase);
    bool followsFinger(int id, fw::TouchPhase phase);

    bool logsTouchEnds_ = false;
    bool followsOneFinger_ = false;
    std::set<int> fingersDown_;
    std::optional<int> followedFinger_;
    fw::Vec2 touchDelta_;
};

}  // namespace game
