/*
 * Gives each new layer the window's size and turns its anchor point off.
 */
#include "engine/core/Layer.h"

#include "engine/core/Director.h"

namespace fw {

Layer::Layer() {
    setIgnoreAnchorPoint(true);
    setContentSize(Director::getInstance()->getWinSize());
}

Layer* Layer::create() { return createNode<Layer>(); }

}  // namespace fw
