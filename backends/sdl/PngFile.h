#pragma once
// A PNG reader for the pictures the game ships (8-bit RGB or RGBA, not interlaced, no
// transparent colour): the whole file in memory, its pixel data inflated by libdeflate in
// one call, rows unfiltered straight into premultiplied RGBA. Several times faster than
// libpng on the big backgrounds, with the same bytes out. Every other kind of PNG is left to
// the general reader. Keeps no state between calls: pictures may be read on several threads
// at once.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "engine/render/Image.h"

namespace fw {

struct PngRead {
    enum class Outcome {
        Decoded,    // `image` holds the picture
        Broken,     // a damaged or lying file: no picture
        OtherKind,  // a PNG (or not) this reader does not handle
    };
    Outcome outcome = Outcome::OtherKind;
    std::shared_ptr<Image> image;
};

// Reads a PNG held in memory; the bytes are overwritten (the pixel data's chunks are joined
// where they lie). A picture wider or taller than `maxSide` is broken, refused before
// anything is allocated for it. Large pictures are decoded on the shared worker pool too.
PngRead readPng(uint8_t* bytes, size_t size, int maxSide);

}  // namespace fw
