#pragma once
// The game's button: a picture that is enabled at full opacity and dimmed when disabled,
// shrinks and springs back when pressed, with a click, and ignores touches while it runs
// any action (its bounce, a page's scale-in) and while disabled.
//
//   #include "game/kit/Place.h"
//   fw::Sprite* next = kit::addPicture(this, "Next.png", {65, 120});
//   kit::setEnabled(next, false);                  // the first page: nothing before it
//   bool turned = kit::pressIfReady(next, p, 0.2f);  // in onTouchBegan(p)
//   kit::press(next, 0.6f, kit::Click::Silent);    // a bounce without the click
//   kit::pressBounce(next, 0, 0.3);                // a slower bounce, busy only while it lasts
#include <cstdint>

#include "engine/base/Types.h"
#include "engine/nodes/Node.h"

namespace kit {

inline constexpr uint8_t kEnabledOpacity = 255;
inline constexpr uint8_t kDisabledOpacity = 150;
inline constexpr const char* kClickSound = "button.mp3";
inline constexpr float kBounceSeconds = 0.1f;
inline constexpr float kBounceScale = 0.8f;

enum class Click { Sound, Silent };

void setEnabled(fw::Node* button, bool enabled);
// Enabled is opacity exactly 255: a used or locked target at 250 or 254 looks the same
// and is not.
bool isEnabled(const fw::Node* button);
// A button runs no action while it waits for a touch.
inline bool isIdle(const fw::Node* button) { return button->getNumberOfRunningActions() == 0; }
// A touch at `p` (the parent's coordinates) on an enabled, idle button.
bool isReady(const fw::Node* button, fw::Vec2 p);

// The shrink to `scale` and back, `seconds` each way (to 0.8 in a tenth of a second unless
// the screen's buttons are slower); `rest` seconds more keep the button busy, and so deaf to
// touches, after it has sprung back.
void pressBounce(fw::Node* button, float rest, double seconds = kBounceSeconds, float scale = kBounceScale);
// The click alone, for a press whose bounce is the screen's own.
void playClick();
// The click (unless silent) and the bounce.
void press(fw::Node* button, float rest, Click click = Click::Sound);
// Presses the button when the touch finds it ready; says whether it did.
bool pressIfReady(fw::Node* button, fw::Vec2 p, float rest, Click click = Click::Sound);

}  // namespace kit
