/*
 * Page changes as scale actions: leaving replaces what the node runs, while entering is added
 * beside it and waits out the shrink.
 */
#include "game/kit/picker/PageMotion.h"

#include "engine/actions/Actions.h"

namespace kit {

void leavePage(fw::Node* node) {
    node->stopAllActions();
    node->runAction(fw::act::easeBackIn(fw::act::scaleTo(kPageScaleSeconds, 0.f)));
}

void enterPage(fw::Node* node) {
    node->runAction(fw::act::sequence(fw::act::delay(kPageScaleSeconds),
                                      fw::act::easeBackOut(fw::act::scaleTo(kPageScaleSeconds, 1.f))));
}

}  // namespace kit
