#pragma once
// How much of a text is drawn: the pixels of the scene that change when the text node is
// shown, as the player sees the frame. A text cut at its box draws less than the same
// letters laid out in full.
#include <cstddef>

#include "engine/core/RenderTexture.h"
#include "engine/nodes/Node.h"
#include "engine/render/Image.h"

namespace fwtest {

inline size_t inkOf(fw::Node* scene, fw::Node* text) {
    auto drawn = [scene] {
        auto target = fw::RenderTexture::create(1024, 768);
        target->clear();
        target->draw(scene);
        return target->image();
    };
    const bool wasVisible = text->isVisible();
    text->setVisible(true);
    fw::Image with = drawn();
    text->setVisible(false);
    fw::Image without = drawn();
    text->setVisible(wasVisible);
    size_t changed = 0;
    for (size_t i = 0; i < with.rgba.size(); i += 4)
        for (size_t k = 0; k < 4; ++k)
            if (with.rgba[i + k] != without.rgba[i + k]) {
                ++changed;
                break;
            }
    return changed;
}

}  // namespace fwtest
