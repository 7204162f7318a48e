/*
 * Writes one text line for each recorded frame to a file opened beforehand, and does nothing while
 * none is open. A failed write does not stop the recording: failed_ remembers it until close()
 * reports it.
 */
#include "backends/sdl/FrameTimeLog.h"

namespace fw {

namespace {
constexpr const char* kHeader = "# real_s frame frames steps_ms draw_ms present_ms work_ms scene\n";
double ms(double seconds) { return seconds * 1000.0; }
}  // namespace

FrameTimeLog::~FrameTimeLog() { close(); }

bool FrameTimeLog::open(const std::string& path) {
    // Closing first keeps an earlier log's handle from leaking; failed_ is cleared after that, so
    // its failures do not count against the new file.
    close();
    failed_ = false;
    file_ = std::fopen(path.c_str(), "w");
    if (!file_) return false;
    // A large buffer: a line is written to the disk every few hundred frames.
    std::setvbuf(file_, nullptr, _IOFBF, 1 << 16);
    if (std::fputs(kHeader, file_) < 0) failed_ = true;
    return true;
}

void FrameTimeLog::record(const FrameWork& work, uint64_t frame, const std::string& scene) {
    if (!file_) return;
    const int written = std::fprintf(file_, "%.3f %llu %d %.3f %.3f %.3f %.3f %s\n", work.start,
                                     static_cast<unsigned long long>(frame), work.frames, ms(work.steps),
                                     ms(work.draw), ms(work.present), ms(work.total()),
                                     scene.empty() ? "-" : scene.c_str());
    if (written < 0) failed_ = true;
}

void FrameTimeLog::noteClock(double monotonicSeconds) {
    if (file_ && std::fprintf(file_, "# clock_s %.6f\n", monotonicSeconds) < 0) failed_ = true;
}

bool FrameTimeLog::close() {
    if (!file_) return !failed_;
    // Closing flushes the buffered lines, so a full disk may show up only here.
    if (std::fclose(file_) != 0) failed_ = true;
    file_ = nullptr;
    return !failed_;
}

}  // namespace fw
