#pragma once
// The usual console table, then for each group of benchmarks its real and CPU times as
// multiples of the group's baseline from the same run, under a line that says what the baseline
// does. With repetitions the medians are compared, otherwise the single runs. A benchmark with
// a counter "child_cpu" (seconds per iteration) counts that as its CPU time.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace lumenta::bench {

struct BaselineGroup {
    std::string title;                 // what is compared
    std::string baseline;              // benchmark name, as the console table shows it
    std::string baselineDoes;          // one line: what the baseline does
    std::vector<std::string> members;  // benchmark names; the baseline is shown too
};

class BaselineTable : public benchmark::ConsoleReporter {
public:
    explicit BaselineTable(std::vector<BaselineGroup> groups) : groups_(std::move(groups)) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred) continue;
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (run.run_type != Run::RT_Iteration && !median) continue;
            Times& times = times_[run.run_name.str()];
            if (median || !times.fromMedian) {
                times = {run.GetAdjustedRealTime(), run.GetAdjustedCPUTime(), median};
                // A benchmark of a child process reports the child's CPU time in seconds.
                if (const auto child = run.counters.find("child_cpu"); child != run.counters.end())
                    times.cpu = child->second.value * benchmark::GetTimeUnitMultiplier(run.time_unit);
            }
        }
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        for (const BaselineGroup& group : groups_) {
            const auto baseline = times_.find(group.baseline);
            if (baseline == times_.end() || baseline->second.real <= 0 || baseline->second.cpu <= 0) continue;
            std::printf("\n%s, as multiples of %s%s\n  (baseline: %s)\n", group.title.c_str(), group.baseline.c_str(),
                        baseline->second.fromMedian ? ", medians" : "", group.baselineDoes.c_str());
            std::printf("  %-44s %8s %8s\n", "", "real", "CPU");
            for (const std::string& name : group.members) {
                const auto found = times_.find(name);
                if (found == times_.end()) continue;
                std::printf("  %-44s %8.2f %8.2f\n", name.c_str(), found->second.real / baseline->second.real,
                            found->second.cpu / baseline->second.cpu);
            }
        }
    }

private:
    struct Times {
        double real = 0;
        double cpu = 0;
        bool fromMedian = false;
    };
    std::vector<BaselineGroup> groups_;
    std::map<std::string, Times> times_;
};

}  // namespace lumenta::bench
