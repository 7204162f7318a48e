#pragma once
// The software rasterizer: draws a frame's quads into a premultiplied RGBA picture.
//
// The same draw list gives the same pixels on every machine: each quad's setup runs once in
// double precision and is rounded to fixed point, and everything per row and per pixel is
// integer arithmetic. World coordinates (origin bottom left, y up) map one to one onto the
// target's pixels, with the target's rows running from the top.
//
// Quads that are axis-aligned take a path that samples along rows without walking edges;
// pictures shown at their own size and on whole pixels are blended texel for texel. Rotated
// and skewed quads are clipped to the target and walked row by row, with the texture
// position stepped per pixel.
#include <cstdint>

#include "engine/base/Types.h"
#include "engine/render/DrawList.h"
#include "engine/render/Image.h"

namespace fw {

class Rasterizer {
public:
    // Draws into `target`; the rasterizer keeps a reference, so the target must outlive it.
    explicit Rasterizer(Image& target) : target_(target) {}

    void clear(Color4B color);
    void draw(const DrawList& list);
    void draw(const DrawQuad& quad);

    // Draws only the target's rows [rowBegin, rowEnd). Drawing a list band by band gives
    // the same pixels as drawing it whole, so bands can be drawn on several threads (the
    // quads' pictures must have been decoded before, see prepare()).
    void draw(const DrawList& list, int rowBegin, int rowEnd);
    // Decodes every picture the list shows that is not decoded yet, through the run's
    // picture store (in parallel on the worker pool; main thread). Outside a run there is
    // no store, and each picture decodes when it is first drawn.
    static void prepare(const DrawList& list);

private:
    void drawQuad(const DrawQuad& quad, int rowBegin, int rowEnd);

    Image& target_;
};

// Draws a list into `target` on up to `threads` threads (bands of rows, on the shared worker
// pool); same pixels as Rasterizer::draw. A frame with little pixel work is drawn on the
// calling thread alone, as waking helpers would cost more than they save.
void drawParallel(Image& target, const DrawList& list, int threads);
// The same on exactly `threads` threads, whatever the work (to compare thread counts).
void drawInBands(Image& target, const DrawList& list, int threads);
// A whole frame: the background colour, then the list, as drawParallel. The background is
// cleared band by band with the drawing, and only where no wide opaque picture of the list
// covers it (not at all under an opaque picture over the whole target).
void drawFrame(Image& target, const DrawList& list, Color4B background, int threads);
// How a frame is cut to be drawn: `threads` threads draw `bands` bands of rows, band b the
// rows [height·b/bands, height·(b+1)/bands), each thread starting on a share of its own
// (WorkerPool::parallelForInShares); one thread draws them in order.
struct BandPlan {
    int threads = 1;
    int bands = 1;
};
// The plan drawFrame follows for `list` on up to `threads` threads (for others that draw the
// same frame, to compare like with like).
BandPlan frameBandPlan(const DrawList& list, int w, int h, int threads);
// Whether rows skip the pixels where a picture has nothing to draw (on unless set; the
// bytes are the same either way, which tests check by turning it off). Main thread,
// between frames.
void setSkipEmptyMargins(bool on);
// Where drawing leaves out what opaque pixels drawn later cover: never, in bands where
// scaled and turned pictures lie many deep (unless set; elsewhere looking costs more than it
// saves), or everywhere. The same bytes in every case, as with the margins. Main thread,
// between frames.
enum class HiddenPixels { Drawn, SkippedWhereDeep, Skipped };
void setHiddenPixels(HiddenPixels mode);

// The last quad that paints every pixel of a w × h target opaque (what is under it never
// shows), or -1. Its picture must have been decoded.
int coveringQuad(const DrawList& list, int w, int h);

}  // namespace fw
