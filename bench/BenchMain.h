#pragma once

// What every benchmark's main shares: fixtures that are destroyed while the
// application object still lives, and each goal's figure as the ratio of two
// benchmarks' real times.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace bench {

// A speed goal: the time of one benchmark within `limit` times another's.
struct Ratio
{
    std::string goal;
    std::string measured;
    std::string floor;
    double limit;
};

// A speed goal in time: one benchmark's time per iteration under `seconds`.
struct TimeLimit
{
    std::string goal;
    std::string measured;
    double seconds;
};

inline std::vector<std::function<void()>>& fixtureTeardowns()
{
    static std::vector<std::function<void()>> teardowns;
    return teardowns;
}

// One T for the whole run, made on first use. runBenchmarks destroys it (the
// last made first) before it returns, so widgets never outlive the
// application object.
template <class T>
T& fixture()
{
    static T* made = [] {
        auto* f = new T;
        fixtureTeardowns().push_back([f] { delete f; });
        return f;
    }();
    return *made;
}

// Reports as the console does, and keeps each benchmark's time per iteration
// in seconds (the median where repetitions give one): its CPU time, or its
// real time where it asks for that (UseRealTime, as for child processes).
// CPU time keeps the figures steady on a machine that others share.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    std::map<std::string, double> seconds;

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.error_occurred || run.iterations == 0)
                continue;
            const bool realTime = !run.run_name.time_type.empty();
            const double perIteration = (realTime ? run.real_accumulated_time : run.cpu_accumulated_time) /
                                        double(run.iterations);
            if (run.run_type == Run::RT_Iteration && !seconds.count(run.run_name.str() + "@median"))
                seconds[run.run_name.str()] = perIteration;
            else if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                seconds[run.run_name.str()] = seconds[run.run_name.str() + "@median"] =
                    (realTime ? run.GetAdjustedRealTime() : run.GetAdjustedCPUTime()) /
                    timeUnitsPerSecond(run.time_unit);
        }
        ConsoleReporter::ReportRuns(runs);
    }

private:
    static double timeUnitsPerSecond(benchmark::TimeUnit unit)
    {
        switch (unit) {
        case benchmark::kNanosecond:
            return 1e9;
        case benchmark::kMicrosecond:
            return 1e6;
        case benchmark::kMillisecond:
            return 1e3;
        default:
            return 1.0;
        }
    }
};

// Runs the benchmarks, prints each goal's ratio and time, destroys the
// fixtures; 0.
inline int runBenchmarks(int& argc, char** argv, const std::vector<Ratio>& ratios,
                         const std::vector<TimeLimit>& limits = {})
{
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const Ratio& ratio : ratios) {
        const auto measured = reporter.seconds.find(ratio.measured);
        const auto floor = reporter.seconds.find(ratio.floor);
        if (measured == reporter.seconds.end() || floor == reporter.seconds.end() || floor->second <= 0) {
            printf("%s: not measured\n", ratio.goal.c_str());
            continue;
        }
        const double value = measured->second / floor->second;
        printf("%s: %s / %s = %.2fx (goal: within %gx, %s)\n", ratio.goal.c_str(), ratio.measured.c_str(),
               ratio.floor.c_str(), value, ratio.limit, value <= ratio.limit ? "met" : "missed");
    }
    for (const TimeLimit& limit : limits) {
        const auto measured = reporter.seconds.find(limit.measured);
        if (measured == reporter.seconds.end()) {
            printf("%s: not measured\n", limit.goal.c_str());
            continue;
        }
        printf("%s: %s = %.0f ms (goal: under %.0f ms, %s)\n", limit.goal.c_str(), limit.measured.c_str(),
               measured->second * 1e3, limit.seconds * 1e3, measured->second < limit.seconds ? "met" : "missed");
    }
    fflush(stdout);
    auto& teardowns = fixtureTeardowns();
    while (!teardowns.empty()) {
        teardowns.back()();
        teardowns.pop_back();
    }
    benchmark::Shutdown();
    return 0;
}

} // namespace bench
