#pragma once
// The rows of a PNG's inflated pixel data turned into the engine's pixels: each row's filter
// undone and its pixels widened to RGBA, and straight alpha premultiplied. SSE4.1 where the
// CPU has it (undoing Paeth and Avg is a chain from pixel to pixel: what pays is doing each
// pixel's channels at once), plain C++ elsewhere; both give the same bytes.
#include <cstdint>

namespace fw::png {

// Bytes a stored row may be read past its end: a three-channel row is read four bytes a
// pixel, and rows are read in groups of four pixels.
constexpr int kRowReadSlack = 16;

// Undoes the filter of one row of 8-bit RGB (channels 3) or RGBA (channels 4) pixels.
// `stored` is the row as inflated, without its filter byte (readable kRowReadSlack bytes
// past its end); `prior` the row above, already undone, 4 bytes a pixel (zeros for the first
// row); `out` receives the row, 4 bytes a pixel, alpha 255 for RGB. `out` may lie in the
// same buffer as `stored`, before it: each pixel's stored bytes are read before anything is
// written over them. False for a filter type PNG does not have.
bool unfilterRow(uint8_t filter, const uint8_t* stored, int channels, const uint8_t* prior, uint8_t* out, int width);

// Straight alpha, as files store it, to the premultiplied pixels the engine draws; `dst`
// may be `src`.
void premultiplyRow(const uint8_t* src, uint8_t* dst, int width);

// Premultiplied back to straight alpha, as PNG stores it; premultiplying the result gives
// back every premultiplied pixel exactly. Opaque and clear pixels take a fast path.
void unpremultiplyRow(const uint8_t* src, uint8_t* dst, int width);

// The plain C++ routines alone, whatever the CPU: the SSE4.1 ones must give their bytes.
bool unfilterRowPlain(uint8_t filter, const uint8_t* stored, int channels, const uint8_t* prior, uint8_t* out,
                      int width);
void premultiplyRowPlain(const uint8_t* src, uint8_t* dst, int width);

}  // namespace fw::png
