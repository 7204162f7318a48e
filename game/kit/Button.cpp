/*
 * Button state is kept in the node itself: opacity tells enabled from disabled, and running
 * actions make it busy. pressIfReady checks both through isReady, then press starts the bounce,
 * whose actions block further presses until they end.
 */
#include "game/kit/Button.h"

#include "engine/actions/Actions.h"
#include "game/kit/Hit.h"
#include "game/kit/Sound.h"

namespace kit {

void setEnabled(fw::Node* button, bool enabled) { button->setOpacity(enabled ? kEnabledOpacity : kDisabledOpacity); }

bool isEnabled(const fw::Node* button) { return button->getOpacity() == kEnabledOpacity; }

// isHit comes first because it rejects a null button, which the other two tests would dereference.
bool isReady(const fw::Node* button, fw::Vec2 p) { return isHit(button, p) && isEnabled(button) && isIdle(button); }

void pressBounce(fw::Node* button, float rest, double seconds, float scale) {
    // With rest 0.6 and the default 0.1 s each way, the button stays busy for 0.8 s.
    if (rest > 0)
        button->runAction(
            fw::act::sequence(fw::act::scaleTo(seconds, scale), fw::act::scaleTo(seconds, 1.f), fw::act::delay(rest)));
    else button->runAction(fw::act::sequence(fw::act::scaleTo(seconds, scale), fw::act::scaleTo(seconds, 1.f)));
}

void playClick() { playSound(kClickSound); }

void press(fw::Node* button, float rest, Click click) {
    if (click == Click::Sound) playClick();
    pressBounce(button, rest);
}

bool pressIfReady(fw::Node* button, fw::Vec2 p, float rest, Click click) {
    if (!isReady(button, p)) return false;
    press(button, rest, click);
    return true;
}

}  // namespace kit
