#pragma once
// Where the design frame goes in a window: stretched over all of it (the game's exact fit)
// or, with --keep-aspect, as large as it fits at its own shape, centred, with bars on two
// sides in the colours of the frame's edge beside them: a soft strip of band means along
// the edge, stretched across the bar, so that the sky goes on as sky and the snow as snow
// without every snowflake on the edge drawn out into a streak.
#include <vector>

#include "engine/base/Types.h"
#include "engine/render/Image.h"

namespace fw {

struct FrameRect {
    float x = 0, y = 0, w = 0, h = 0;  // from the top left, in the units given
};

// The frame's place in a window of `width` × `height` (pixels or window units alike).
FrameRect placeFrame(float width, float height, Size design, bool keepAspect);

enum class Edge { Left, Right, Top, Bottom };
struct Bar {
    Edge edge;
    FrameRect dest;  // the bar, in the window's units
};
// The bars around a frame placed at `frame` in a window of `width` × `height`; none when
// the frame covers the window.
std::vector<Bar> barsBeside(const FrameRect& frame, float width, float height);

// The colours along one edge of the frame: each pixel of the strip is the mean of a band
// `band` pixels long and `depth` pixels deep at that edge. A strip along the left or right
// edge is one pixel wide, along the top or bottom one pixel high; opaque.
Image edgeStrip(const Image& frame, Edge edge, int band, int depth);

}  // namespace fw
