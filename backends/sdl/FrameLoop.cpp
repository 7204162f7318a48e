#include "backends/sdl/FrameLoop.h"

#include <cmath>
#include <utility>

namespace fw {

namespace {
// Due times are sums of 1/60; a frame whose time is reached within this counts as due.
constexpr double kTolerance = 1e-9;
}  // namespace

int FramePacer::takeDue(double now) {
    if (now < nextDue_ - kTolerance) return 0;
    const double behind = std::floor((now - nextDue_ + kTolerance) / kStep) + 1;
    if (behind > kMaxCatchUp) {
        nextDue_ = now + kStep;
        return kMaxCatchUp;
    }
    const int frames = static_cast<int>(behind);
    nextDue_ += frames * kStep;
    return frames;
}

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
    if (--owed_ == 0) {
        show(batch_);
        batch_ = FrameWork{};
    }
    if (io_.measured) resumed_ = io_.now();
}

}  // namespace fw
