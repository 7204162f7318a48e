// What handing a frame's bands to the worker pool costs by itself: parallelFor over tasks
// that do nothing, at 1, 2 and all threads, back to back (as frames in a benchmark) and
// 16.7 ms apart (as frames in the game, helpers parked in between).
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "bench/SummaryReporter.h"
#include "engine/base/WorkerPool.h"

namespace {

using fw::WorkerPool;

void handOut(benchmark::State& state, int threads, bool paced) {
    std::atomic<int> sink{0};
    for (auto _ : state) {
        if (paced) {
            state.PauseTiming();
            std::this_thread::sleep_for(std::chrono::microseconds(16700));
            state.ResumeTiming();
        }
        WorkerPool::shared().parallelFor(threads * 4, threads, [&](int i) { sink.fetch_add(i, std::memory_order_relaxed); });
    }
    benchmark::DoNotOptimize(sink.load());
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    const int all = WorkerPool::defaultThreads();
    for (int t : {1, 2, all})
        for (bool paced : {false, true}) {
            std::string name = std::string("pool/") + (paced ? "paced/" : "busy/") + (t == all ? "all" : std::to_string(t) + "t");
            auto* b = benchmark::RegisterBenchmark(name.c_str(), [t, paced](benchmark::State& s) { handOut(s, t, paced); });
            b->Unit(benchmark::kMicrosecond)->UseRealTime();
            // Paced runs sleep a frame's time between calls: a fixed count keeps them short.
            if (paced)
                b->Iterations(120);
            else
                b->MinTime(0.2);
        }
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\n");
    for (int t : {1, 2, all})
        for (const char* kind : {"busy", "paced"}) {
            std::string l = t == all ? "all" : std::to_string(t) + "t";
            std::printf("pool %s %s: %.1f us\n", kind, l.c_str(), reporter.usOf(std::string("pool/") + kind + "/" + l));
        }
    benchmark::Shutdown();
    return 0;
}
