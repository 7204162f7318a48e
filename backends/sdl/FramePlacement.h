#pragma once
// Where the design frame goes in a window: stretched over all of it (the game's exact fit)
// or, with --keep-aspect, as large as it fits at its own shape, centred, with bars on two
// sides in the colour of the frame's edge beside them.
#include "engine/core/Types.h"
#include "engine/render/Image.h"

namespace fw {

struct FrameRect {
    float x = 0, y = 0, w = 0, h = 0;  // from the window's top left, in the units given
};

// The frame's place in a window of `width` × `height` (pixels or window units alike).
FrameRect placeFrame(float width, float height, Size design, bool keepAspect);

// Bars beside a kept-aspect frame: left and right when the window is wider than the frame,
// else top and bottom. Each is the mean colour of the frame's row or column next to it.
struct EdgeColours {
    Color4B first;   // left or top
    Color4B second;  // right or bottom
};
EdgeColours edgeColours(const Image& frame, bool barsLeftAndRight);

}  // namespace fw
