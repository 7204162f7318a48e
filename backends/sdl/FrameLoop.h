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
//     FrameLoop loop({.now = seconds, .sleepUntil = sleep, .step = stepGame, .draw = draw,
//                     .present = present});
//     while (running) loop.turn();
//
// Given `measured`, the loop also reports how long each shown frame's work took (the time
// asleep waiting for it is not work); without it the loop reads the clock no more than it
// must.
#include <functional>

#include "engine/core/FramePacer.h"

namespace fw {

// The work behind one shown frame, in real seconds.
struct FrameWork {
    double start = 0;  // when the work began
    int frames = 0;    // game frames stepped for it
    double steps = 0;  // stepping those frames (and reading input)
    double draw = 0;
    double present = 0;
    double total() const { return steps + draw + present; }
};

class FrameLoop {
public:
    struct Io {
        std::function<double()> now;                   // real time, seconds
        std::function<void(double until)> sleepUntil;  // returns at once for a time passed
        std::function<void(int frames)> step;          // input is read here, before the frames
        std::function<void()> draw;                    // draws the latest state
        std::function<void()> present;                 // shows what was drawn
        std::function<void(const FrameWork&)> measured;  // optional: after each shown frame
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
    // Draws and presents; with `measured`, reports the frame's work.
    void show(FrameWork& work);

    Io io_;
    FramePacer pacer_;
    int owed_ = 0;  // frames of the current batch still to be stepped elsewhere
    // Frames stepped elsewhere: their work so far, and when the stepper last got control back.
    FrameWork batch_;
    double resumed_ = 0;
};

}  // namespace fw
