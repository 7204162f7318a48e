// The kept worker pool: every task of a batch runs exactly once, on the caller and the
// helpers, batch after batch; posted jobs all run, also when the pool goes first.
#include <gtest/gtest.h>
#if defined(__linux__)
#include <sched.h>
#include <sys/resource.h>
#endif

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "engine/base/WorkerPool.h"

namespace fwtest {
namespace {

using fw::WorkerPool;

// Both ways of handing out a batch: any free thread takes the next index, or each thread
// starts on a share of its own and then helps with the others'.
TEST(WorkerPool, EveryTaskRunsOnceWhateverTheThreadCount) {
    WorkerPool pool(5);
    struct Case {
        int count, threads;
    };
    const Case cases[] = {{0, 6}, {1, 6}, {7, 1}, {7, 3}, {100, 6}, {100, 40}, {3, 6}, {2, 2}, {23, 4}};
    for (bool inShares : {false, true})
        for (const Case& c : cases) {
            SCOPED_TRACE(::testing::Message()
                         << c.count << " tasks on " << c.threads << " threads" << (inShares ? " in shares" : ""));
            for (int round = 0; round < 20; ++round) {
                std::vector<std::atomic<int>> runs(c.count);
                auto task = [&](int i) { runs[i].fetch_add(1); };
                if (inShares) pool.parallelForInShares(c.count, c.threads, task);
                else pool.parallelFor(c.count, c.threads, task);
                for (int i = 0; i < c.count; ++i) ASSERT_EQ(runs[i].load(), 1) << "task " << i;
            }
        }
}

TEST(WorkerPool, HelpersShareTheWorkAndOneThreadMeansTheCallerAlone) {
    WorkerPool pool(3);
    std::mutex m;
    std::set<std::thread::id> seen;
    auto record = [&](int) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        std::lock_guard<std::mutex> lock(m);
        seen.insert(std::this_thread::get_id());
    };
    // Helpers still looking for work, then helpers parked long since: both kinds join in.
    for (auto idle : {std::chrono::microseconds(0), WorkerPool::kSpin * 20}) {
        std::this_thread::sleep_for(idle);
        seen.clear();
        pool.parallelFor(40, 4, record);
        EXPECT_GT(seen.size(), 1u) << "after " << idle.count() << " us idle";
    }
    seen.clear();
    pool.parallelFor(10, 1, record);
    EXPECT_EQ(seen, std::set<std::thread::id>{std::this_thread::get_id()});
}

// A frame's bands drawn in shares: call after call, each share's first band is drawn by the
// same thread (the caller's share by the caller), so the rows a thread draws stay in its cache.
TEST(WorkerPool, EachShareStartsOnTheSameThreadCallAfterCall) {
    WorkerPool pool(3);
    constexpr int kShares = 4, kPerShare = 3;
    std::vector<std::thread::id> first[2];
    for (auto& ran : first) {
        std::vector<std::thread::id> by(kShares * kPerShare);
        // A share's first task waits until every share has begun, so no thread is done with
        // its own share, and free to help with another's, before each thread has started its
        // own, however late a busy machine lets a helper run. (Should a share never begin,
        // the wait gives up and the shares' threads below tell.) Every helper is woken at
        // once, as for a heavy frame: which share a thread starts on is under test here.
        std::mutex m;
        std::condition_variable allBegun;
        int begun = 0;
        pool.parallelForInShares(
            kShares * kPerShare, kShares,
            [&](int i) {
                by[i] = std::this_thread::get_id();
                if (i % kPerShare != 0) return;
                std::unique_lock lock(m);
                if (++begun == kShares) allBegun.notify_all();
                allBegun.wait_for(lock, std::chrono::seconds(5), [&] { return begun == kShares; });
            },
            /*wakeAtOnce=*/true);
        for (int s = 0; s < kShares; ++s) ran.push_back(by[s * kPerShare]);
    }
    EXPECT_EQ(first[0][0], std::this_thread::get_id());
    EXPECT_EQ(first[0], first[1]);
    EXPECT_EQ(std::set<std::thread::id>(first[0].begin(), first[0].end()).size(), size_t{kShares});
}

// Batches asked for at once from several threads, and from inside a task, all finish with
// every task run once: only one of them can have the lock-free hand-over.
TEST(WorkerPool, BatchesAtOnceAndBatchesInsideTasksRunEveryTaskOnce) {
    WorkerPool pool(4);
    constexpr int kCallers = 4, kRounds = 200, kTasks = 37;
    std::vector<std::thread> callers;
    std::atomic<int> wrong{0};
    for (int c = 0; c < kCallers; ++c)
        callers.emplace_back([&] {
            for (int round = 0; round < kRounds; ++round) {
                std::vector<std::atomic<int>> runs(kTasks);
                pool.parallelFor(kTasks, 5, [&](int i) { runs[i].fetch_add(1); });
                for (auto& r : runs) wrong.fetch_add(r.load() != 1);
            }
        });
    for (auto& t : callers) t.join();
    EXPECT_EQ(wrong.load(), 0);

    std::vector<std::atomic<int>> inner(8 * 8);
    pool.parallelFor(8, 5, [&](int outer) {
        pool.parallelFor(8, 5, [&](int i) { inner[outer * 8 + i].fetch_add(1); });
    });
    for (size_t i = 0; i < inner.size(); ++i) EXPECT_EQ(inner[i].load(), 1) << "task " << i;
}

// Batches for fewer threads than the pool has, back to back (a benchmark at two threads on a
// large machine): the helpers that find every seat taken park, instead of spinning beside the
// one that works, on cores it could use, for as long as batches keep coming.
TEST(WorkerPool, HelpersLeftWithoutASeatPark) {
    WorkerPool pool(6);
    auto slow = [](int) { std::this_thread::sleep_for(std::chrono::microseconds(200)); };
    pool.parallelFor(7, 7, slow);  // every helper awake and looking for work
    // Each batch comes sooner than a helper stops looking after its last look.
    for (int round = 0; round < 80; ++round) pool.parallelFor(2, 2, slow);
    EXPECT_GE(pool.parkedHelpers(), 3);
}

// Waits until every helper of `pool` is parked (they park kSpin after their last work).
bool allParked(WorkerPool& pool) {
    for (int i = 0; i < 2000 && pool.parkedHelpers() < pool.helpers(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return pool.parkedHelpers() == pool.helpers();
}

// Bands handed out in shares wake a parked helper only when what is left would keep the
// caller alone longer than a wake takes: a light batch wakes nobody (the caller is done
// sooner than a helper could come), a long one calls helpers in. Every task runs once either
// way.
TEST(WorkerPool, BandsWakeParkedHelpersOnlyWhenTheWorkLeftIsWorthIt) {
    WorkerPool pool(3);
    // A caller held up between its tasks may judge a light batch worth waking for once; one
    // that always wakes never leaves a light batch without a wake.
    bool lightWokeNobody = false;
    for (int round = 0; round < 10 && !lightWokeNobody; ++round) {
        pool.parkNow();
        ASSERT_TRUE(allParked(pool));
        const uint64_t before = pool.wakes();
        std::vector<std::atomic<int>> runs(48);
        pool.parallelForInShares(48, 4, [&](int i) { runs[i].fetch_add(1); });
        for (int i = 0; i < 48; ++i) ASSERT_EQ(runs[i].load(), 1) << "task " << i;
        lightWokeNobody = pool.wakes() == before;
    }
    EXPECT_TRUE(lightWokeNobody);

    uint64_t before = pool.wakes();
    std::vector<std::atomic<int>> runs(40);
    pool.parallelForInShares(40, 4, [&](int i) {
        std::this_thread::sleep_for(std::chrono::microseconds(500));
        runs[i].fetch_add(1);
    });
    for (int i = 0; i < 40; ++i) ASSERT_EQ(runs[i].load(), 1) << "task " << i;
    EXPECT_GT(pool.wakes(), before);
    // Other batches wake a parked helper at once, whatever their tasks.
    pool.parkNow();
    ASSERT_TRUE(allParked(pool));
    before = pool.wakes();
    std::atomic<int> ran{0};
    pool.parallelFor(8, 4, [&](int) { ran.fetch_add(1); });
    EXPECT_EQ(ran.load(), 8);
    EXPECT_GT(pool.wakes(), before);
}

#if defined(__linux__)
// A process pinned to some of the machine's cores (a CI runner, `taskset`) draws on as many
// threads as it has cores, not as many as the machine has.
TEST(WorkerPool, DefaultThreadsAreTheCoresTheProcessMayUse) {
    cpu_set_t before;
    ASSERT_EQ(::sched_getaffinity(0, sizeof before, &before), 0);
    int first = 0;
    while (!CPU_ISSET(first, &before)) ++first;
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(first, &one);
    ASSERT_EQ(::sched_setaffinity(0, sizeof one, &one), 0);
    int pinned = WorkerPool::defaultThreads();
    ::sched_setaffinity(0, sizeof before, &before);
    EXPECT_EQ(pinned, 1);
    EXPECT_EQ(WorkerPool::defaultThreads(), std::min(CPU_COUNT(&before), 16));
}
#endif

TEST(WorkerPool, PostedJobsRunAlsoWhenThePoolGoesFirst) {
    std::atomic<int> ran{0};
    {
        WorkerPool pool(2);
        for (int i = 0; i < 50; ++i)
            pool.post([&] {
                std::this_thread::sleep_for(std::chrono::microseconds(200));
                ran.fetch_add(1);
            });
    }
    EXPECT_EQ(ran.load(), 50);
    // Without helpers a job runs at once, on the caller.
    WorkerPool none(0);
    std::thread::id where;
    none.post([&] { where = std::this_thread::get_id(); });
    EXPECT_EQ(where, std::this_thread::get_id());
}

// A scene's pictures are handed over as one batch: every job runs once, off the caller and
// below its priority; without helpers, on the caller, in order.
TEST(WorkerPool, ABatchOfBackgroundJobsRunsEveryJobOnceBelowTheCallersPriority) {
    constexpr int kJobs = 60;
    std::vector<std::atomic<int>> runs(kJobs);
    std::atomic<int> onCaller{0}, notLowered{0};
    const std::thread::id caller = std::this_thread::get_id();
#if defined(__linux__)
    const int callerNice = ::getpriority(PRIO_PROCESS, 0);
#endif
    {
        WorkerPool pool(3);
        std::vector<std::function<void()>> jobs;
        for (int i = 0; i < kJobs; ++i)
            jobs.push_back([&, i] {
                runs[i].fetch_add(1);
                onCaller.fetch_add(std::this_thread::get_id() == caller);
#if defined(__linux__)
                // A thread's own nice value (Linux): getpriority of the calling thread.
                notLowered.fetch_add(::getpriority(PRIO_PROCESS, 0) <= callerNice && callerNice < 19);
#endif
            });
        pool.postBackground(std::move(jobs));
        pool.postBackground(std::vector<std::function<void()>>{});  // nothing to hand over
    }
    for (int i = 0; i < kJobs; ++i) EXPECT_EQ(runs[i].load(), 1) << "job " << i;
    EXPECT_EQ(onCaller.load(), 0);
    EXPECT_EQ(notLowered.load(), 0);

    WorkerPool none(0);
    std::vector<int> order;
    std::vector<std::function<void()>> jobs;
    for (int i = 0; i < 3; ++i) jobs.push_back([&order, i] { order.push_back(i); });
    none.postBackground(std::move(jobs));
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
}

// An embedding host caps the threads and ends them with its game; the next use starts the
// pool again at the cap then in force.
TEST(WorkerPool, TheSharedPoolTakesAHostsCapAndEndsWhenStopped) {
    const int cores = WorkerPool::defaultThreads();
    WorkerPool::stopShared();
    WorkerPool::setThreadLimit(2);
    EXPECT_EQ(WorkerPool::defaultThreads(), std::min(2, cores));
    EXPECT_FALSE(WorkerPool::sharedRunning());
    EXPECT_EQ(WorkerPool::shared().helpers(), std::min(2, cores) - 1);
    WorkerPool::stopShared();
    EXPECT_FALSE(WorkerPool::sharedRunning());
    WorkerPool::setThreadLimit(0);
    EXPECT_EQ(WorkerPool::defaultThreads(), cores);
    EXPECT_EQ(WorkerPool::shared().helpers(), cores - 1);
}

}  // namespace
}  // namespace fwtest
