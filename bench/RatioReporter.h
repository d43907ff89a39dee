#pragma once
// Prints as usual and keeps each benchmark's time per iteration in nanoseconds, so a program can
// end with the ratios of a proxy path to the native call it wraps: the median of the repetitions
// when there are several (the machine is shared; run with --benchmark_repetitions), else the one
// run's.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace bench {

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.error_occurred) continue;
      // The function, and its arguments where it takes any ("BM_Drop/8").
      const std::string name =
          run.run_name.function_name + (run.run_name.args.empty() ? "" : "/" + run.run_name.args);
      const double ns = run.GetAdjustedRealTime() * toNanoseconds(run.time_unit);
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
        m_nanoseconds[name] = ns;
        m_fromMedian.insert(name);
      } else if (run.run_type == Run::RT_Iteration && !m_fromMedian.count(name)) {
        m_nanoseconds[name] = ns;
      }
    }
  }

  // The benchmark's time per iteration, or 0 when it did not run.
  double nanoseconds(const std::string& name) const {
    const auto it = m_nanoseconds.find(name);
    return it == m_nanoseconds.end() ? 0 : it->second;
  }

  // One line "what: <a> vs <b>, <ratio> times (target <= <target>)", nothing when either did not
  // run; a target of 0 prints "no target".
  void printRatio(const char* what, const std::string& a, const std::string& b, double target = 0) const {
    const double na = nanoseconds(a), nb = nanoseconds(b);
    if (na <= 0 || nb <= 0) return;
    std::printf("%s: %s vs %s, %.2f times", what, readable(na).c_str(), readable(nb).c_str(), na / nb);
    if (target > 0)
      std::printf(" (target <= %.1f)\n", target);
    else
      std::printf(" (no target)\n");
  }

 private:
  static std::string readable(double ns) {
    char text[32];
    if (ns >= 1e6)
      std::snprintf(text, sizeof text, "%.3g ms", ns / 1e6);
    else if (ns >= 1e3)
      std::snprintf(text, sizeof text, "%.3g us", ns / 1e3);
    else
      std::snprintf(text, sizeof text, "%.3g ns", ns);
    return text;
  }

  static double toNanoseconds(benchmark::TimeUnit unit) {
    switch (unit) {
      case benchmark::kSecond:
        return 1e9;
      case benchmark::kMillisecond:
        return 1e6;
      case benchmark::kMicrosecond:
        return 1e3;
      default:
        return 1;
    }
  }

  std::map<std::string, double> m_nanoseconds;
  std::set<std::string> m_fromMedian;
};

// The main of a benchmark program: runs what the command line selects, then prints the ratios.
inline int runWithRatios(int argc, char** argv,
                         const std::function<void(const RatioReporter&)>& printRatios) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  printRatios(reporter);
  benchmark::Shutdown();
  return 0;
}

}  // namespace bench
