#pragma once
// The fixed game step taken from a clock: every port that paces the game itself (the desktop
// window, the phone library, the browser) turns real time into whole 1/60 s frames here, so all
// of them play the same game as a headless run of the same input.

namespace fw {

// Real time in, whole game frames out; times are real seconds from any origin.
class FramePacer {
public:
    static constexpr double kStep = 1.0 / 60.0;
    // Frames stepped in one turn at most, however long the stall before it.
    static constexpr int kMaxCatchUp = 5;

    // The first frame is due at `start`.
    explicit FramePacer(double start) : nextDue_(start) {}
    // Takes the frames due by `now` (at most kMaxCatchUp; a longer backlog is dropped and the
    // next frame is due a full step after `now`).
    int takeDue(double now);
    double nextDue() const { return nextDue_; }

private:
    double nextDue_;
};

}  // namespace fw
