#pragma once
// Text pictures in a browser: the game's font files rasterized by stb_truetype (a header from
// Debian's libstb-dev), so labels come out of the same files, at the same sizes, as on the
// desktop, and a frame needs no round trip to the page's canvas.

#include <memory>

namespace fw {

class FontRenderer;

// A renderer of its own (for comparing with another one).
std::unique_ptr<FontRenderer> makeWebText();

// Installs the renderer for every label; safe to call more than once.
void installWebText();

}  // namespace fw
