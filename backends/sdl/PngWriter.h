#pragma once
// Photos and shots written as 8-bit RGBA PNG, fast enough to write while the game runs: the
// rows are filtered and compressed in strips on the shared worker pool, each strip a run of
// deflate blocks ending on a byte boundary, joined into one zlib stream.
#include <string>

#include "engine/render/Image.h"

namespace fw {

// Writes `image` (premultiplied) to `path` with straight alpha; false when it cannot be
// written whole. Safe on any thread, a pool helper's included, and on several at once.
bool writePng(const Image& image, const std::string& path);

}  // namespace fw
