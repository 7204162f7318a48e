/*
 * Paces game frames by the clock and shows one picture per batch. takeDue sleeps, then asks the
 * pacer how many frames are due. turn steps them itself, while frameStepped counts them off as
 * another stepper runs them; both end in show.
 */
#include "backends/sdl/FrameLoop.h"

#include <utility>

namespace fw {

// io_ must stay declared before pacer_, which is built from its clock.
FrameLoop::FrameLoop(Io io) : io_(std::move(io)), pacer_(io_.now()), resumed_(pacer_.nextDue()) {}

int FrameLoop::takeDue() {
    io_.sleepUntil(pacer_.nextDue());
    return pacer_.takeDue(io_.now());
}

void FrameLoop::show(FrameWork& work) {
    if (!io_.measured) {
        io_.draw();
        io_.present();
        return;
    }
    const double drawStart = io_.now();
    io_.draw();
    const double presentStart = io_.now();
    io_.present();
    work.draw = presentStart - drawStart;
    work.present = io_.now() - presentStart;
    io_.measured(work);
}

int FrameLoop::turn() {
    const int frames = takeDue();
    if (frames == 0) return 0;  // woken early
    FrameWork work;
    work.frames = frames;
    if (io_.measured) work.start = io_.now();
    io_.step(frames);
    if (io_.measured) work.steps = io_.now() - work.start;
    show(work);
    return frames;
}

void FrameLoop::frameStepped() {
    // The frame was stepped before this call, between the stepper getting control back and now.
    if (io_.measured) {
        const double now = io_.now();
        if (batch_.frames == 0) batch_.start = resumed_;
        batch_.steps += now - resumed_;
        ++batch_.frames;
    }
    while (owed_ == 0) owed_ = takeDue();
    // With 3 frames taken, this call and the next only count down; the third shows the batch.
    if (--owed_ == 0) {
        show(batch_);
        // Zero frames marks the next call as the start of a batch.
        batch_ = FrameWork{};
    }
    if (io_.measured) resumed_ = io_.now();
}

}  // namespace fw
