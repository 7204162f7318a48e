// The kept worker pool: every task of a batch runs exactly once, on the caller and the
// helpers, batch after batch; posted jobs all run, also when the pool goes first.
#include <gtest/gtest.h>

#include <atomic>
#include <set>
#include <thread>
#include <vector>

#include "engine/base/WorkerPool.h"

namespace fwtest {
namespace {

using fw::WorkerPool;

TEST(WorkerPool, EveryTaskRunsOnceWhateverTheThreadCount) {
    WorkerPool pool(5);
    struct Case {
        int count, threads;
    };
    const Case cases[] = {{0, 6}, {1, 6}, {7, 1}, {7, 3}, {100, 6}, {100, 40}, {3, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.count << " tasks on " << c.threads << " threads");
        for (int round = 0; round < 20; ++round) {
            std::vector<std::atomic<int>> runs(c.count);
            pool.parallelFor(c.count, c.threads, [&](int i) { runs[i].fetch_add(1); });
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
    pool.parallelFor(40, 4, record);
    EXPECT_GT(seen.size(), 1u);
    seen.clear();
    pool.parallelFor(10, 1, record);
    EXPECT_EQ(seen, std::set<std::thread::id>{std::this_thread::get_id()});
}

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

}  // namespace
}  // namespace fwtest
