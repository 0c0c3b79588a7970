// @file Runs a benchmark program and prints its ratios on one closing line, for comparing runs at a glance.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace bench {

// One ratio of the closing line: how many times the time of `measured` the time of `floor`
// is (or, with `asSpeed`, the floor's time over the measured one: the speed reached).
struct Ratio {
  std::string label;
  std::string measured;
  std::string floor;
  bool asSpeed { false };
};

// A rate of the closing line: `items` done per iteration of `benchmark`, per second.
struct Rate {
  std::string label;
  std::string benchmark;
  double items { 0 };
};

// The console output as usual, with each benchmark's seconds per iteration kept by name: the
// least of its repetitions, the figure least disturbed by other work on a loaded machine.
class RecordingReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    benchmark::ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.error_occurred || run.iterations == 0 || run.run_type != Run::RT_Iteration) continue;
      const double seconds = run.real_accumulated_time / static_cast<double>(run.iterations);
      auto stored = m_seconds.emplace(run.run_name.function_name, seconds).first;
      if (seconds < stored->second) stored->second = seconds;
    }
  }
  // 0 when the benchmark did not run.
  double seconds(const std::string& name) const {
    auto found = m_seconds.find(name);
    return found == m_seconds.end() ? 0.0 : found->second;
  }

 private:
  std::map<std::string, double> m_seconds;
};

// Runs the benchmarks chosen on the command line, then prints "ratios: label=value ..." with
// every ratio whose two benchmarks ran, and after them the rates whose benchmark ran. Run with --benchmark_repetitions=N (and
// --benchmark_enable_random_interleaving=true) for ratios of the best repetitions.
inline int runWithRatios(int argc, char** argv, const std::vector<Ratio>& ratios, const std::vector<Rate>& rates = {}) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RecordingReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::string line = "ratios:";
  for (const Ratio& ratio : ratios) {
    const double measured = reporter.seconds(ratio.measured);
    const double floor = reporter.seconds(ratio.floor);
    if (measured <= 0 || floor <= 0) continue;
    char text[96];
    std::snprintf(text, sizeof text, " %s=%.3f", ratio.label.c_str(), ratio.asSpeed ? floor / measured : measured / floor);
    line += text;
  }
  for (const Rate& rate : rates) {
    const double seconds = reporter.seconds(rate.benchmark);
    if (seconds <= 0) continue;
    char text[96];
    std::snprintf(text, sizeof text, " %s=%.0f/s", rate.label.c_str(), rate.items / seconds);
    line += text;
  }
  std::printf("%s\n", line.c_str());
  benchmark::Shutdown();
  return 0;
}

}  // namespace bench
