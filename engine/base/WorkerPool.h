#pragma once
// Helper threads started once and parked between uses. Drawing a frame in bands and
// decoding a scene's pictures hand their work to them instead of starting threads each time.
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace fw {

class WorkerPool {
public:
    // The process's pool: one helper fewer than the machine's cores (at most 15), as the
    // calling thread works too.
    static WorkerPool& shared();
    // Threads a machine offers to drawing and decoding, the calling one included (1–16).
    static int defaultThreads();

    explicit WorkerPool(int helpers);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    int helpers() const { return static_cast<int>(threads_.size()); }

    // Runs task(i) for every i in [0, count) on the calling thread and on up to `threads - 1`
    // helpers, each taking the next index when it is free; returns when every task is done.
    // The calling thread alone runs them when `threads` is 1 or the pool has no helpers.
    void parallelFor(int count, int threads, const std::function<void(int)>& task);
    // Runs `job` on a helper later (on the calling thread now when the pool has no helpers).
    // Background jobs run at a lower scheduling priority, so that work started ahead of need
    // (pictures for a coming scene) never takes a core from the frame being made.
    void post(std::function<void()> job);
    void postBackground(std::function<void()> job);

private:
    void helperLoop();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace fw
