#pragma once
// The usual console table, then every benchmark's CPU time (or, when asked, real time) as a
// multiple of a baseline's from the same run.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace lumenta::bench {

class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter(std::string baseline, std::string title, bool realTime = false)
        : baseline_(std::move(baseline)), title_(std::move(title)), realTime_(realTime) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (!run.error_occurred && run.run_type == Run::RT_Iteration)
                times_[run.benchmark_name()] = realTime_ ? run.GetAdjustedRealTime() : run.GetAdjustedCPUTime();
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        const auto baseline = times_.find(baseline_);
        if (baseline == times_.end() || baseline->second <= 0) return;
        std::printf("\n%s as a multiple of %s:\n", title_.c_str(), baseline_.c_str());
        for (const auto& [name, time] : times_) std::printf("  %-28s %6.2f\n", name.c_str(), time / baseline->second);
    }

private:
    std::string baseline_;
    std::string title_;
    bool realTime_ = false;
    std::map<std::string, double> times_;
};

}  // namespace lumenta::bench
