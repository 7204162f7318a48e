#include "engine/base/WorkerPool.h"

#include <algorithm>
#include <atomic>

#if defined(__linux__)
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace fw {

namespace {

// One parallelFor call. Helpers that come to it late find no index left and leave; the
// shared pointer keeps it alive for them after the caller has returned.
struct Batch {
    std::function<void(int)> task;
    int count = 0;
    std::atomic<int> next{0};
    std::atomic<int> done{0};
    std::mutex mutex;
    std::condition_variable finished;

    // Runs tasks until none is left; true when this thread finished the last one.
    void work() {
        int ran = 0;
        for (int i = next.fetch_add(1, std::memory_order_relaxed); i < count;
             i = next.fetch_add(1, std::memory_order_relaxed)) {
            task(i);
            ++ran;
        }
        if (ran && done.fetch_add(ran, std::memory_order_acq_rel) + ran == count) {
            std::lock_guard<std::mutex> lock(mutex);
            finished.notify_all();
        }
    }
    void wait() {
        // A frame's bands end within microseconds of each other: spin a little before
        // sleeping, so the caller is not woken late.
        for (int spin = 0; spin < 2000; ++spin) {
            if (done.load(std::memory_order_acquire) == count) return;
            std::this_thread::yield();
        }
        std::unique_lock<std::mutex> lock(mutex);
        finished.wait(lock, [this] { return done.load(std::memory_order_acquire) == count; });
    }
};

// Lowers the calling thread's priority while it lives (Linux: a thread's own nice value).
class LowerPriority {
public:
    LowerPriority() {
#if defined(__linux__)
        tid_ = static_cast<int>(::syscall(SYS_gettid));
        old_ = ::getpriority(PRIO_PROCESS, static_cast<id_t>(tid_));
        ::setpriority(PRIO_PROCESS, static_cast<id_t>(tid_), std::min(old_ + 10, 19));
#endif
    }
    ~LowerPriority() {
#if defined(__linux__)
        // Raising it back needs no privilege only up to the level the thread had.
        ::setpriority(PRIO_PROCESS, static_cast<id_t>(tid_), old_);
#endif
    }
    LowerPriority(const LowerPriority&) = delete;
    LowerPriority& operator=(const LowerPriority&) = delete;

private:
    int tid_ = 0;
    int old_ = 0;
};

}  // namespace

int WorkerPool::defaultThreads() {
    unsigned n = std::thread::hardware_concurrency();
    return static_cast<int>(std::clamp(n, 1u, 16u));
}

WorkerPool& WorkerPool::shared() {
    static WorkerPool pool(defaultThreads() - 1);
    return pool;
}

WorkerPool::WorkerPool(int helpers) {
    for (int i = 0; i < helpers; ++i) threads_.emplace_back([this] { helperLoop(); });
}

WorkerPool::~WorkerPool() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (auto& t : threads_) t.join();
}

void WorkerPool::helperLoop() {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            // Queued work is finished before the pool goes, so nobody waits on it forever.
            if (jobs_.empty()) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        job();
    }
}

void WorkerPool::parallelFor(int count, int threads, const std::function<void(int)>& task) {
    if (count <= 0) return;
    int helpersWanted = std::min({threads - 1, helpers(), count - 1});
    if (helpersWanted <= 0) {
        for (int i = 0; i < count; ++i) task(i);
        return;
    }
    auto batch = std::make_shared<Batch>();
    batch->task = task;
    batch->count = count;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        for (int i = 0; i < helpersWanted; ++i) jobs_.emplace_back([batch] { batch->work(); });
    }
    for (int i = 0; i < helpersWanted; ++i) wake_.notify_one();
    batch->work();
    batch->wait();
}

void WorkerPool::post(std::function<void()> job) {
    if (threads_.empty()) {
        job();
        return;
    }
    {
        std::lock_guard<std::mutex> lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
}

void WorkerPool::postBackground(std::function<void()> job) {
    if (threads_.empty()) {
        job();
        return;
    }
    post([job = std::move(job)] {
        LowerPriority lower;
        job();
    });
}

}  // namespace fw
