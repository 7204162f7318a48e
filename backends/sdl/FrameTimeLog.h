#pragma once
// How long each frame a window showed took to make, for a developer chasing stutter: one
// line a shown frame, written to a file only when asked for (--frame-times FILE).
//
//     # real_s frame frames steps_ms draw_ms present_ms work_ms scene
//     12.350 741 1 0.812 0.402 0.131 1.345 LoadingScreen
//
// real_s: when the frame's work began, seconds since the loop started; frame: the game frame
// shown; frames: game frames stepped for it; work_ms: steps + draw + present; scene: the
// running scene's class name. Lines are buffered and written as they fill, so recording
// costs the frame loop next to nothing.
#include <cstdint>
#include <cstdio>
#include <string>

#include "backends/sdl/FrameLoop.h"

namespace fw {

class FrameTimeLog {
public:
    FrameTimeLog() = default;
    ~FrameTimeLog();
    FrameTimeLog(const FrameTimeLog&) = delete;
    FrameTimeLog& operator=(const FrameTimeLog&) = delete;

    // Creates (or empties) the file and writes the header; false when it cannot.
    bool open(const std::string& path);
    bool isOpen() const { return file_ != nullptr; }
    void record(const FrameWork& work, uint64_t frame, const std::string& scene);
    // A comment line `# clock_s S`: real_s 0 on the system's monotonic clock (CLOCK_MONOTONIC),
    // so that a tool that started the game can tell how long it took to show its first frame.
    void noteClock(double monotonicSeconds);
    // Writes out what is buffered and closes the file; false when any of it was not written.
    bool close();

private:
    std::FILE* file_ = nullptr;
    bool failed_ = false;
};

}  // namespace fw
