#include "engine/base/WorkerPool.h"

#include <algorithm>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif
#if defined(__linux__)
#include <pthread.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace fw {

namespace {

// Which of its pool's helpers the calling thread is; -1 for a thread of no pool.
thread_local int helperIndex = -1;

// A breath between two looks at shared state: lets the other hyperthread run and keeps the
// cache line from bouncing.
inline void pauseBriefly() {
#if defined(__x86_64__) || defined(__i386__)
    _mm_pause();
#else
    std::this_thread::yield();
#endif
}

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

// Runs task(i) for each index it takes from `next` while they are below `count`; returns
// how many it ran.
int runTasks(std::atomic<int>& next, int count, const std::function<void(int)>& task) {
    int ran = 0;
    for (int i = next.fetch_add(1, std::memory_order_relaxed); i < count; i = next.fetch_add(1, std::memory_order_relaxed)) {
        task(i);
        ++ran;
    }
    return ran;
}

}  // namespace

// A batch that went through the job queue. Helpers that come to it late find no index left
// and leave; the shared pointer keeps it alive for them after the caller has returned.
struct WorkerPool::Batch {
    std::function<void(int)> task;
    int count = 0;
    std::atomic<int> next{0};
    std::atomic<int> done{0};
    std::atomic<bool> sleeping{false};  // the caller waits on `finished`
    std::mutex mutex;
    std::condition_variable finished;

    void work() {
        int ran = runTasks(next, count, task);
        // Sequentially consistent with the caller's `sleeping` and its last look at `done`:
        // either the caller sees every task done or this thread sees it asleep.
        if (ran && done.fetch_add(ran) + ran == count && sleeping.load()) {
            std::lock_guard<std::mutex> lock(mutex);
            finished.notify_all();
        }
    }
    bool allDone() const { return done.load() == count; }
    void wait() {
        for (int spin = 0; spin < 2000; ++spin) {
            if (allDone()) return;
            pauseBriefly();
        }
        std::unique_lock<std::mutex> lock(mutex);
        sleeping.store(true);
        finished.wait(lock, [this] { return allDone(); });
    }
};

// The batch handed over without a lock: owned by one caller at a time, published by bumping
// `epoch`. Helpers take a seat, then indices; it lives as long as the pool, so a helper
// arriving late never touches freed memory.
struct WorkerPool::SharedBatch {
    std::atomic<bool> busy{false};   // a caller owns it
    std::atomic<uint32_t> epoch{0};  // bumped when a batch is published
    std::atomic<int> seats{0};       // helpers that may still join
    std::atomic<int> inside{0};      // helpers between taking a seat and leaving
    const std::function<void(int)>* task = nullptr;
    int count = 0;
    std::atomic<int> next{0};
    std::atomic<int> done{0};
    // Whether a helper that takes a seat should wake the next parked one: the caller's
    // judgement of the tasks left, for short tasks; always for others.
    std::atomic<bool> wakeMore{true};
    // The caller's, set before the batch is published (helpers only compare `owner` with
    // themselves): whether it still judges (short tasks, some left), whether it has called
    // in parked helpers yet, and how its own tasks went.
    std::atomic<std::thread::id> owner{};
    std::chrono::steady_clock::time_point started;
    int wanted = 0;
    int ownerRan = 0;
    bool judges = false;
    bool calledIn = false;
};

namespace {
// The shared pool, started on first use and ended by stopShared.
std::mutex g_sharedMutex;
std::atomic<WorkerPool*> g_shared{nullptr};
std::atomic<int> g_threadLimit{0};
}  // namespace

int WorkerPool::defaultThreads() {
    unsigned n = std::thread::hardware_concurrency();
#if defined(__linux__)
    // The cores this process may run on (a process pinned to two of fifteen gets two).
    cpu_set_t allowed;
    if (::sched_getaffinity(0, sizeof allowed, &allowed) == 0) n = static_cast<unsigned>(CPU_COUNT(&allowed));
#endif
    const int cores = static_cast<int>(std::clamp(n, 1u, 16u));
    const int limit = g_threadLimit.load(std::memory_order_relaxed);
    return limit > 0 ? std::min(limit, cores) : cores;
}

void WorkerPool::setThreadLimit(int threads) { g_threadLimit.store(std::max(threads, 0), std::memory_order_relaxed); }

WorkerPool& WorkerPool::shared() {
    if (WorkerPool* pool = g_shared.load(std::memory_order_acquire)) return *pool;
    std::lock_guard<std::mutex> lock(g_sharedMutex);
    if (!g_shared.load(std::memory_order_relaxed))
        g_shared.store(new WorkerPool(defaultThreads() - 1), std::memory_order_release);
    return *g_shared.load(std::memory_order_relaxed);
}

void WorkerPool::stopShared() {
    std::lock_guard<std::mutex> lock(g_sharedMutex);
    delete g_shared.exchange(nullptr, std::memory_order_acq_rel);
}

bool WorkerPool::sharedRunning() { return g_shared.load(std::memory_order_acquire) != nullptr; }

WorkerPool::WorkerPool(int helpers) : shared_(std::make_unique<SharedBatch>()) {
    for (int i = 0; i < helpers; ++i)
        threads_.emplace_back([this, i] {
#if defined(__linux__)
            // Named, so that a profiler or a phone's trace tells the game's helpers apart.
            ::pthread_setname_np(::pthread_self(), "frostwick-pool");
#endif
            helperIndex = i;
            helperLoop();
        });
}

WorkerPool::~WorkerPool() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (auto& t : threads_) t.join();
}

std::function<void()> WorkerPool::take() {
    std::function<void()> job;
    if (queued_.load(std::memory_order_relaxed) == 0) return job;
    bool more = false;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (jobs_.empty()) return job;
        job = std::move(jobs_.front());
        jobs_.pop_front();
        queued_.store(static_cast<int>(jobs_.size()), std::memory_order_relaxed);
        more = !jobs_.empty() && parked_.load() > 0;
    }
    // Wakes travel helper to helper, so a caller pays for one wake, not for all.
    if (more) {
        wakes_.fetch_add(1, std::memory_order_relaxed);
        wake_.notify_one();
    }
    return job;
}

bool WorkerPool::needsWaking(int seats) const {
    // Helpers looking for work take the seats first; waking another for them would only cost
    // the caller a system call and the woken helper a core.
    return seats > 0 && parked_.load() > 0 && looking_.load(std::memory_order_relaxed) < seats;
}

void WorkerPool::wakeOneParked() {
    // Taking the lock orders the wake after a parking helper's last look at the work.
    { std::lock_guard<std::mutex> lock(mutex_); }
    wakes_.fetch_add(1, std::memory_order_relaxed);
    wake_.notify_one();
}

bool WorkerPool::workWaiting(uint32_t seenEpoch) const {
    return queued_.load(std::memory_order_relaxed) > 0 || shared_->epoch.load(std::memory_order_acquire) != seenEpoch;
}

void WorkerPool::parkNow() {
    parkedAt_.store(shared_->epoch.load(std::memory_order_acquire), std::memory_order_release);
}

bool WorkerPool::spinForWork(uint32_t seenEpoch, std::chrono::steady_clock::time_point until) const {
    for (;;) {
        // The frame was declared done after the last batch this helper saw: nothing is near.
        if (parkedAt_.load(std::memory_order_acquire) == seenEpoch) return workWaiting(seenEpoch);
        for (int i = 0; i < 64; ++i) {
            if (workWaiting(seenEpoch)) return true;
            pauseBriefly();
        }
        if (std::chrono::steady_clock::now() >= until) return false;
        // On a machine with more runnable threads than cores, the core goes to them.
        std::this_thread::yield();
    }
}

void WorkerPool::runSharedTasks() {
    SharedBatch& s = *shared_;
    int ran = 0;
    for (int i = s.next.fetch_add(1, std::memory_order_relaxed); i < s.count;
         i = s.next.fetch_add(1, std::memory_order_relaxed)) {
        (*s.task)(i);
        ++ran;
        taskDone(s.count - std::min(s.count, s.next.load(std::memory_order_relaxed)));
    }
    if (ran) s.done.fetch_add(ran, std::memory_order_acq_rel);
}

void WorkerPool::taskDone(int tasksLeft) {
    SharedBatch& s = *shared_;
    // Only the caller of the shared batch judges; inside a helper, or in a batch that went
    // through the queue, this is a look at one field.
    if (!ownsSharedBatch() || !s.judges) return;
    ++s.ownerRan;
    if (tasksLeft <= 0) {
        // Nothing left that a helper could take.
        s.judges = false;
        s.wakeMore.store(false, std::memory_order_relaxed);
        return;
    }
    // What is left, at the caller's pace so far, shared by the threads now at it; judged
    // once the caller has worked a while, as its very first task (cold caches) says little.
    const int seated = std::clamp(s.wanted - s.seats.load(std::memory_order_relaxed), 0, s.wanted);
    const auto elapsed = std::chrono::steady_clock::now() - s.started;
    if (elapsed < kWorthWaking / 16) return;
    const bool worth = elapsed * tasksLeft / (s.ownerRan * (1 + seated)) >= kWorthWaking;
    s.wakeMore.store(worth, std::memory_order_relaxed);
    if (!worth || s.calledIn) return;
    s.calledIn = true;
    if (needsWaking(s.seats.load(std::memory_order_relaxed))) wakeOneParked();
}

bool WorkerPool::ownsSharedBatch() const {
    return shared_->owner.load(std::memory_order_relaxed) == std::this_thread::get_id();
}

bool WorkerPool::joinShared(uint32_t epoch) {
    SharedBatch& s = *shared_;
    s.inside.fetch_add(1);
    // The seat is checked after entering, so a caller that saw nobody inside has either
    // reopened the seats for its own batch (and this helper works on that) or closed them.
    const bool seated = s.seats.fetch_sub(1, std::memory_order_acq_rel) > 0;
    if (seated) {
        // Wakes travel helper to helper while the caller finds the work left worth them.
        if (s.wakeMore.load(std::memory_order_relaxed) && needsWaking(s.seats.load(std::memory_order_relaxed)))
            wakeOneParked();
        runSharedTasks();
    } else {
        s.seats.fetch_add(1, std::memory_order_relaxed);
    }
    (void)epoch;
    s.inside.fetch_sub(1, std::memory_order_release);
    return seated;
}

void WorkerPool::helperLoop() {
    // From the epoch the pool started with: a batch published before this thread ran is
    // still one it may join.
    uint32_t seen = 0;
    // A helper looks for work for kSpin after it last had some, not after it last saw a
    // batch: one that keeps finding every seat taken (a batch for fewer threads than the
    // pool has) parks instead of spinning beside those working, on a core they could use.
    std::chrono::steady_clock::time_point lookUntil;
    auto lookAfresh = [&] { lookUntil = std::chrono::steady_clock::now() + kSpin; };
    lookAfresh();
    for (;;) {
        if (std::function<void()> job = take()) {
            job();
            lookAfresh();
            continue;
        }
        uint32_t now = shared_->epoch.load(std::memory_order_acquire);
        if (now != seen) {
            seen = now;
            if (joinShared(now)) lookAfresh();
            continue;
        }
        looking_.fetch_add(1);
        bool found = spinForWork(seen, lookUntil);
        looking_.fetch_sub(1);
        if (found) continue;
        std::unique_lock<std::mutex> lock(mutex_);
        parked_.fetch_add(1);
        wake_.wait(lock, [&] { return stopping_ || !jobs_.empty() || shared_->epoch.load() != seen; });
        parked_.fetch_sub(1);
        lookAfresh();
        // Queued work is finished before the pool goes, so nobody waits on it forever.
        if (stopping_ && jobs_.empty()) return;
    }
}

void WorkerPool::enqueue(std::vector<std::function<void()>> jobs) {
    bool wakeOne = false;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        for (auto& job : jobs) jobs_.push_back(std::move(job));
        queued_.store(static_cast<int>(jobs_.size()), std::memory_order_relaxed);
        wakeOne = parked_.load() > 0;
    }
    if (wakeOne) {
        wakes_.fetch_add(1, std::memory_order_relaxed);
        wake_.notify_one();
    }
}

bool WorkerPool::runShared(int count, int helpersWanted, const std::function<void(int)>& task, Wake wake) {
    SharedBatch& s = *shared_;
    bool expected = false;
    if (!s.busy.compare_exchange_strong(expected, true, std::memory_order_acquire)) return false;
    // Helpers still leaving the last batch must be out before its fields change.
    while (s.inside.load(std::memory_order_acquire) != 0) pauseBriefly();
    s.task = &task;
    s.count = count;
    s.next.store(0, std::memory_order_relaxed);
    s.done.store(0, std::memory_order_relaxed);
    s.owner.store(std::this_thread::get_id(), std::memory_order_relaxed);
    s.started = std::chrono::steady_clock::now();
    s.wanted = helpersWanted;
    s.ownerRan = 0;
    s.judges = wake == Wake::WhenWorthIt;
    s.calledIn = !s.judges;
    s.wakeMore.store(!s.judges, std::memory_order_relaxed);
    s.seats.store(helpersWanted, std::memory_order_release);
    // Helpers looking for work join at once; parked ones at once too, or, for short tasks,
    // only once the caller's own first tasks show that what is left outlasts a wake
    // (taskDone).
    s.epoch.fetch_add(1);
    if (s.calledIn && needsWaking(helpersWanted)) wakeOneParked();
    runSharedTasks();
    // What is left are tasks already started on helpers: they end within a band's time.
    for (int spin = 0; s.done.load(std::memory_order_acquire) != count; ++spin) {
        if (spin < 2000)
            pauseBriefly();
        else
            std::this_thread::yield();  // a helper holding a task may be waiting for a core
    }
    s.seats.store(0, std::memory_order_relaxed);
    // This thread's later batches (through the queue) are not the shared one's.
    s.owner.store(std::thread::id(), std::memory_order_relaxed);
    s.busy.store(false, std::memory_order_release);
    return true;
}

void WorkerPool::runQueued(int count, int helpersWanted, const std::function<void(int)>& task) {
    auto batch = std::make_shared<Batch>();
    batch->task = task;
    batch->count = count;
    std::vector<std::function<void()>> jobs(static_cast<size_t>(helpersWanted), [batch] { batch->work(); });
    enqueue(std::move(jobs));
    batch->work();
    batch->wait();
}

void WorkerPool::parallelFor(int count, int threads, const std::function<void(int)>& task) {
    run(count, threads, task, Wake::AtOnce);
}

void WorkerPool::run(int count, int threads, const std::function<void(int)>& task, Wake wake) {
    if (count <= 0) return;
    int helpersWanted = std::min({threads - 1, helpers(), count - 1});
    if (helpersWanted <= 0) {
        for (int i = 0; i < count; ++i) task(i);
        return;
    }
    if (!runShared(count, helpersWanted, task, wake)) runQueued(count, helpersWanted, task);
}

void WorkerPool::parallelForInShares(int count, int threads, const std::function<void(int)>& task, bool wakeAtOnce) {
    // The pool's threads at most: its helpers and the caller.
    constexpr int kMostShares = 16;
    const int shares = std::min({threads, helpers() + 1, count, kMostShares});
    if (shares <= 1) {
        for (int i = 0; i < count; ++i) task(i);
        return;
    }
    // The caller starts on the first share, helper i on share 1 + i (wrapped to the shares
    // there are): the same thread, call after call, whichever thread comes first. A cache
    // line each, so that threads taking from their own shares do not contend.
    struct alignas(64) Share {
        std::atomic<int> next;
        int end;
    };
    Share share[kMostShares];
    for (int s = 0; s < shares; ++s) {
        share[s].next.store(count * s / shares, std::memory_order_relaxed);
        share[s].end = count * (s + 1) / shares;
    }
    auto tasksLeft = [&] {
        int left = 0;
        for (int s = 0; s < shares; ++s)
            left += std::max(0, share[s].end - share[s].next.load(std::memory_order_relaxed));
        return left;
    };
    // One call a thread. Which of the batch's calls a thread runs depends on who comes first;
    // where it starts must not. The bands inside are the short tasks: after each, the caller
    // judges whether the bands left are worth waking a parked helper for.
    auto oneThread = [&](int) {
        const bool judges = ownsSharedBatch();
        const int first = helperIndex < 0 ? 0 : 1 + helperIndex % (shares - 1);
        for (int k = 0; k < shares; ++k) {
            Share& s = share[(first + k) % shares];
            for (int i = s.next.fetch_add(1, std::memory_order_relaxed); i < s.end;
                 i = s.next.fetch_add(1, std::memory_order_relaxed)) {
                task(i);
                if (judges) taskDone(tasksLeft());
            }
        }
        // Every band is taken: the other threads' calls left are no work to wake anyone for.
        if (judges) taskDone(0);
    };
    run(shares, shares, oneThread, wakeAtOnce ? Wake::AtOnce : Wake::WhenWorthIt);
}

void WorkerPool::post(std::function<void()> job) {
    if (threads_.empty()) {
        job();
        return;
    }
    std::vector<std::function<void()>> one;
    one.push_back(std::move(job));
    enqueue(std::move(one));
}

void WorkerPool::postBackground(std::function<void()> job) {
    std::vector<std::function<void()>> one;
    one.push_back(std::move(job));
    postBackground(std::move(one));
}

void WorkerPool::postBackground(std::vector<std::function<void()>> jobs) {
    if (jobs.empty()) return;
    if (threads_.empty()) {
        for (auto& job : jobs) job();
        return;
    }
    for (auto& job : jobs)
        job = [job = std::move(job)] {
            LowerPriority lower;
            job();
        };
    enqueue(std::move(jobs));
}

}  // namespace fw
