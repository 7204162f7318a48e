/*
 * Creates, aims and hides an arrow whose bob is an endless action on the sprite itself.
 */
#include "game/kit/HintArrow.h"

#include "engine/actions/Actions.h"
#include "game/kit/Place.h"

namespace kit {

fw::Sprite* addHintArrow(fw::Node* parent, int z, float scale, float rotation) {
    fw::Sprite* arrow = fw::Sprite::create(kHintArrowFile);
    scaleToWindow(arrow, scale);
    arrow->setRotation(rotation);
    arrow->setVisible(false);
    parent->addChild(arrow, z);
    return arrow;
}

void pointArrow(fw::Sprite* arrow, fw::Vec2 rest, fw::Vec2 out, bool restFirst, float seconds) {
    // The previous bob never ends by itself and would fight the new one over the position.
    // Stopping it lets a visible arrow be aimed again without hideArrow.
    arrow->stopAllActions();
    arrow->setPosition(rest);
    arrow->setVisible(true);
    fw::ActionPtr bob = restFirst ? fw::act::sequence(fw::act::moveTo(seconds, rest), fw::act::moveTo(seconds, out))
                                  : fw::act::sequence(fw::act::moveTo(seconds, out), fw::act::moveTo(seconds, rest));
    arrow->runAction(fw::act::repeatForever(std::move(bob)));
}

void hideArrow(fw::Sprite* arrow) {
    arrow->setVisible(false);
    arrow->stopAllActions();
}

}  // namespace kit
