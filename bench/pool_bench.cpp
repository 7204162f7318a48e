// What handing a batch to the worker pool costs by itself: parallelFor over tasks that do
// nothing, at 1, 2 and all threads, back to back (as frames in a benchmark) and 16.7 ms apart
// (as frames in the game, helpers parked in between); and the same handed out as a frame's
// bands are (`bands-`), where a batch this light wakes no parked helper.
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "bench/SummaryReporter.h"
#include "engine/base/WorkerPool.h"

namespace {

using fw::WorkerPool;

// `bands`: handed out as a frame's bands are (in shares, parked helpers woken only when
// the work left is worth a wake, which tasks that do nothing never are).
void handOut(benchmark::State& state, int threads, bool paced, bool bands) {
    std::atomic<int> sink{0};
    auto task = [&](int i) { sink.fetch_add(i, std::memory_order_relaxed); };
    for (auto _ : state) {
        if (paced) {
            state.PauseTiming();
            std::this_thread::sleep_for(std::chrono::microseconds(16700));
            state.ResumeTiming();
        }
        if (bands) WorkerPool::shared().parallelForInShares(threads * 4, threads, task);
        else WorkerPool::shared().parallelFor(threads * 4, threads, task);
    }
    benchmark::DoNotOptimize(sink.load());
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    const int all = WorkerPool::defaultThreads();
    for (bool bands : {false, true})
        for (int t : {1, 2, all})
            for (bool paced : {false, true}) {
                std::string name = std::string("pool/") + (bands ? "bands-" : "") + (paced ? "paced/" : "busy/") +
                                   (t == all ? "all" : std::to_string(t) + "t");
                auto* b = benchmark::RegisterBenchmark(
                    name.c_str(), [t, paced, bands](benchmark::State& s) { handOut(s, t, paced, bands); });
                b->Unit(benchmark::kMicrosecond)->UseRealTime();
                // Paced runs sleep a frame's time between calls: a fixed count keeps them short.
                if (paced) b->Iterations(120);
                else b->MinTime(0.2);
            }
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\n");
    for (int t : {1, 2, all})
        for (const char* kind : {"busy", "paced", "bands-busy", "bands-paced"}) {
            std::string l = t == all ? "all" : std::to_string(t) + "t";
            std::printf("pool %s %s: %.1f us\n", kind, l.c_str(), reporter.usOf(std::string("pool/") + kind + "/" + l));
        }
    benchmark::Shutdown();
    return 0;
}
