#pragma once
// Keeps the time per iteration of every run for the summary each benchmark prints at its
// end, one figure a line.
#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

class SummaryReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        // A run repeated several times counts by its median: this machine's neighbours come
        // and go, and one slow repetition should not make the figure.
        for (const Run& r : runs) {
            if (r.error_occurred) continue;
            const bool median = r.run_type == Run::RT_Aggregate && r.aggregate_name == "median";
            if (r.run_type != Run::RT_Iteration && !median) continue;
            const double us = r.GetAdjustedRealTime() * 1e6 / benchmark::GetTimeUnitMultiplier(r.time_unit);
            std::string name = r.benchmark_name();
            if (median) name.resize(name.size() - std::string("_median").size());
            byName_[name] = us;
            byFunction_[r.run_name.function_name] = us;
        }
    }
    // Microseconds a run took, by its full name ("decor/step_and_draw/1000"); 0 if absent.
    double us(const std::string& name) const { return find(byName_, name); }
    // The same by the benchmark's own name, without its arguments.
    double usOf(const std::string& function) const { return find(byFunction_, function); }

private:
    static double find(const std::map<std::string, double>& m, const std::string& key) {
        auto it = m.find(key);
        return it == m.end() ? 0.0 : it->second;
    }
    std::map<std::string, double> byName_, byFunction_;
};
