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

FrameLoop::FrameLoop(Io io) : io_(std::move(io)), pacer_(io_.now()) {}

int FrameLoop::takeDue() {
    io_.sleepUntil(pacer_.nextDue());
    return pacer_.takeDue(io_.now());
}

int FrameLoop::turn() {
    const int frames = takeDue();
    if (frames == 0) return 0;  // woken early
    io_.step(frames);
    io_.show();
    return frames;
}

void FrameLoop::frameStepped() {
    while (owed_ == 0) owed_ = takeDue();
    if (--owed_ == 0) io_.show();
}

}  // namespace fw
