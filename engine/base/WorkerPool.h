#pragma once
// Helper threads started once and parked between uses. Drawing a frame in bands and
// decoding a scene's pictures hand their work to them instead of starting threads each time.
//
// Waking a parked thread costs tens of microseconds on a virtual machine, more than a
// frame's band takes to draw; so a helper that has just worked keeps looking for work for a
// short while (kSpin) before it parks, and a caller wakes one parked helper only when too
// few are looking, which wakes the next when there is work left for it. A frame's batch is
// handed over without a lock (one batch at a time, by whoever gets there first); batches
// asked for at the same time, or from inside a batch, go through the job queue.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace fw {

class WorkerPool {
public:
    // How long a helper looks for more work after its last before it parks: longer than the
    // gap between the bands of one frame and the next frame's in a benchmark, far shorter
    // than a frame of the game at 60 frames a second, so an idle game keeps no core busy.
    static constexpr std::chrono::microseconds kSpin{300};
    // Work left in a batch that pays for waking a parked helper: one wakes some 40 us after
    // it is asked on this machine's virtual cores, asking costs the caller about 10 us, and
    // the woken one starts with cold caches; frames of 0.1-0.25 ms drawn on all threads
    // were no faster than on one, so a caller that would be done sooner than this alone
    // wakes nobody.
    static constexpr std::chrono::microseconds kWorthWaking{200};

    // The process's pool: one helper fewer than defaultThreads(), as the calling thread
    // works too. Started on first use.
    static WorkerPool& shared();
    // Threads for drawing and decoding, the calling one included (1–16): the cores this
    // process may run on, or fewer when an embedding host asked for fewer.
    static int defaultThreads();
    // A host's cap on those threads (0: the cores). Takes effect when the shared pool next
    // starts: call it while the pool is stopped.
    static void setThreadLimit(int threads);
    // Ends the shared pool's helpers (queued jobs are finished first); the next shared()
    // starts it afresh. Only while nothing uses the pool: a library's teardown, so that no
    // thread outlives the game.
    static void stopShared();
    // Whether the shared pool's helpers are running.
    static bool sharedRunning();

    explicit WorkerPool(int helpers);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    int helpers() const { return static_cast<int>(threads_.size()); }
    // Helpers looking for work park now instead of at the end of kSpin, and so do those that
    // come late to the last batch: a frame is done and the next is a whole frame away.
    void parkNow();
    // Helpers parked at this moment, waiting to be woken.
    int parkedHelpers() const { return parked_.load(); }
    // Wakes of parked helpers asked for so far (a light batch asks for none).
    uint64_t wakes() const { return wakes_.load(std::memory_order_relaxed); }

    // Runs task(i) for every i in [0, count) on the calling thread and on up to `threads - 1`
    // helpers, each taking the next index when it is free; returns when every task is done.
    // The calling thread alone runs them when `threads` is 1 or the pool has no helpers.
    // Any thread may call it, a helper too (the caller works, so nobody waits on itself).
    void parallelFor(int count, int threads, const std::function<void(int)>& task);
    // As parallelFor, with the indices cut into one share a thread, in order: each thread
    // works through a share of its own first, then helps with what is left of the others'.
    // The tasks being short beside a wake (a frame's bands), helpers looking for work join at
    // once, and parked ones are woken only when the caller's first tasks show that the rest
    // would take it longer than kWorthWaking alone: a light batch wakes nobody.
    // A thread's share depends on its place in the pool alone, so asked the same again, each
    // thread starts on the same share, and what a share's tasks write stays in its core's
    // cache (a frame's bands, frame after frame) instead of moving from core to core.
    // `wakeAtOnce`: the caller knows the batch is heavy, so parked helpers are woken at once,
    // as by parallelFor, instead of after the caller's first tasks.
    void parallelForInShares(int count, int threads, const std::function<void(int)>& task, bool wakeAtOnce = false);
    // Runs `job` on a helper later (on the calling thread now when the pool has no helpers).
    // Background jobs run at a lower scheduling priority, so that work started ahead of need
    // (pictures for a coming scene) never takes a core from the frame being made.
    void post(std::function<void()> job);
    void postBackground(std::function<void()> job);
    // Several background jobs at once: one hand-over and one wake for all of them.
    void postBackground(std::vector<std::function<void()>> jobs);

private:
    struct Batch;
    struct SharedBatch;

    void helperLoop();
    // When a batch wakes parked helpers: at once, or once the caller's pace shows it pays.
    enum class Wake { AtOnce, WhenWorthIt };
    void run(int count, int threads, const std::function<void(int)>& task, Wake wake);
    // The lock-free hand-over: false when another batch holds it.
    bool runShared(int count, int threads, const std::function<void(int)>& task, Wake wake);
    void runQueued(int count, int helpersWanted, const std::function<void(int)>& task);
    // Joins the shared batch published as `epoch` if it still has a seat; false when none.
    bool joinShared(uint32_t epoch);
    void wakeOneParked();
    // The shared batch's tasks, taken one by one (the caller's and a seated helper's).
    void runSharedTasks();
    // After each of the caller's own tasks: wakes a parked helper once the `tasksLeft`
    // (nobody has started them) would outlast kWorthWaking at the caller's pace so far.
    void taskDone(int tasksLeft);
    // Whether the calling thread is the one whose batch is the shared one now.
    bool ownsSharedBatch() const;
    // Whether a batch with `seats` free seats should wake a parked helper.
    bool needsWaking(int seats) const;
    // Queues jobs and wakes a parked helper for them if none is looking for work.
    void enqueue(std::vector<std::function<void()>> jobs);
    // A queued job, or an empty one when there is none.
    std::function<void()> take();
    // Looks for work until `until` or a parkNow; true when some came.
    bool spinForWork(uint32_t seenEpoch, std::chrono::steady_clock::time_point until) const;
    bool workWaiting(uint32_t seenEpoch) const;

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;
    std::atomic<int> queued_{0};  // jobs_.size(), readable without the lock
    std::atomic<int> parked_{0};  // helpers waiting on wake_ (changed under mutex_)
    std::atomic<int> looking_{0};  // helpers spinning for work
    std::atomic<uint64_t> wakes_{0};
    std::atomic<uint64_t> parkedAt_{~0ull};  // the batch epoch parkNow last saw
    bool stopping_ = false;
    std::unique_ptr<SharedBatch> shared_;
    std::vector<std::thread> threads_;
};

}  // namespace fw
