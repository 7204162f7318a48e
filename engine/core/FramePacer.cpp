#include "engine/core/FramePacer.h"

#include <cmath>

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

}  // namespace fw
