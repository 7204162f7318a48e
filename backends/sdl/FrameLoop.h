#pragma once
// A window's frame loop, apart from the window so that it can be run on a fake clock.
//
// The game steps in whole 1/60 s frames taken from an accumulator of real time, never by the
// measured frame time, so a window plays the same game as a headless run of the same input,
// on any display. Each turn waits for the next frame's due time, steps every frame due by
// then and shows only the latest state. After a stall the frames owed are caught up a few at
// a time (kMaxCatchUp a turn); time beyond that is dropped rather than played in a burst.
//
// The loop always waits on the clock, whatever presenting did: a display that waits for its
// refresh costs no extra frames, and one that claims to and returns at once (or has no
// refresh at all) does not turn the loop into a busy one.
//
//     FrameLoop loop({.now = seconds, .sleepUntil = sleep, .step = stepGame, .show = draw});
//     while (running) loop.turn();
#include <functional>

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

class FrameLoop {
public:
    struct Io {
        std::function<double()> now;                   // real time, seconds
        std::function<void(double until)> sleepUntil;  // returns at once for a time passed
        std::function<void(int frames)> step;          // input is read here, before the frames
        std::function<void()> show;                    // draws the latest state and presents it
    };
    explicit FrameLoop(Io io);

    // One turn of a loop that steps the game itself: waits for the next due frame, steps
    // every frame due and shows the result. Returns the frames stepped.
    int turn();
    // For frames stepped by someone else one at a time (a script playing): call after each.
    // Frames are handed out in the same batches a turn steps, and the last of each is shown.
    void frameStepped();

private:
    int takeDue();

    Io io_;
    FramePacer pacer_;
    int owed_ = 0;  // frames of the current batch still to be stepped elsewhere
};

}  // namespace fw
