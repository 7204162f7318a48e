#pragma once
// A frame drawn at its own size, shown at another: a bilinear stretch onto a box of a pixel
// buffer (a window's surface, a phone host's frame), rows shared out over the worker pool and
// written straight into the buffer.
//
// The rule, exact to the byte: pixel (u, v) of a box w × h samples the frame (W × H) at
// ((u + ½)·W/w − ½, (v + ½)·H/h − ½), taken in 1/256 of a pixel rounded to nearest and clamped
// to the frame. The two columns either side are blended first, each channel
// (a·(256 − f) + b·f + 128) >> 8 for the fraction f, then the two rows so blended, in the same
// way. A frame of the box's own size comes out unchanged.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/render/Image.h"

namespace fw {

// A box of pixels, from the top left.
struct PixelBox {
    int x = 0, y = 0, width = 0, height = 0;
};

// Rows of 4-byte pixels from the top, in the frame's own byte order (R, G, B, A) or with red
// and blue swapped (B, G, R, A: the usual window surface); the fourth byte is the frame's.
struct PixelTarget {
    uint8_t* pixels = nullptr;
    int width = 0, height = 0;
    size_t stride = 0;  // bytes from one row to the next
    bool blueFirst = false;
};

class FrameStretch {
public:
    // `frame` onto `box` of `target` (the part of the box inside the target), on up to
    // `threads` threads of the pool; with `blackAround`, every other pixel of the target is
    // made opaque black in the same pass. The tables for a size are kept for the next call.
    void draw(const Image& frame, const PixelBox& box, const PixelTarget& target, bool blackAround, int threads);

    // The routines doing the work: plain ones for any processor, or vector ones where it has
    // them (the best there is, unless a test asks for another to compare them).
    enum class Path { Plain, Avx2, Avx512 };
    static bool pathAvailable(Path path);
    static void usePath(Path path);

    // Where each box column or row samples the frame: the two neighbours and the second's
    // weight (0–255).
    struct Axis {
        std::vector<int> first, second;
        std::vector<uint16_t> weight;
    };
    static Axis axis(int source, int target);

private:
    // The columns for a group of box pixels at a time (8 or 16), as the vector routine reads
    // them: from twice as many source pixels at most.
    struct Groups {
        int size = 0;
        std::vector<int> base;             // the first of the source pixels the group reads
        std::vector<uint8_t> fits;         // 1: its neighbours lie within them
        std::vector<uint8_t> left, right;  // each pixel's neighbours, from `base`
        std::vector<int16_t> weights;      // × 128, in the order the routine unpacks pixels
    };
    void prepare(int frameWidth, int frameHeight, int boxWidth, int boxHeight);
    void drawRows(const Image& frame, const PixelBox& box, const PixelTarget& target, bool blackAround, int first,
                  int end) const;

    int frameWidth_ = 0, frameHeight_ = 0, boxWidth_ = 0, boxHeight_ = 0;
    Path path_ = Path::Plain;
    Axis columns_, rows_;
    Groups groups_;
};

}  // namespace fw
