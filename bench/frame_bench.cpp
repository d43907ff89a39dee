// The call frame's cost on the hot path: a value-returning instance member (null-receiver check,
// protected region, downcast to the native class, the native call) against the same native call
// made directly through a pointer the optimiser cannot see through. The member is measured twice:
// expanded where it is called (the frame's own cost around the native call) and called through a
// pointer, as an exported member is called across a library boundary. The run ends with both
// ratios.

#include "runtime/Member.h"
#include "runtime/NativeInlines.h"

#include <basekit/AObject.h>
#include <clr/Object.h>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace corebrix::member;

class BenchLevel : public AObject {
  A_DECLARE_RUNTIME_CLASS(BenchLevel)
 public:
  explicit BenchLevel(double elevation) noexcept : m_elevation(elevation) {}
  [[gnu::noinline]] double getElevation() const;

 private:
  double m_elevation;
};

A_DEFINE_RUNTIME_CLASS(BenchLevel, AObject);

double BenchLevel::getElevation() const {
  return m_elevation;
}

constexpr corebrix::FixedString kLevelProxy = "Quandrel::Zarpo::Proxy::DB::Bench::LevelProxy";

class LevelProxy : public clr::Object {
 public:
  explicit LevelProxy(AObject* element) noexcept : m_pElement(element) {}
  BenchLevel* getNativeObjectAsLevel() const noexcept { return corebrix::downcast<BenchLevel*>(m_pElement); }

  static double get_Elevation(const clr::Ref<LevelProxy>& self) {
    auto frame = enter<kLevelProxy, "Elevation::get">(self);
    return frame.run([&](LevelProxy& proxy) { return proxy.getNativeObjectAsLevel()->getElevation(); });
  }

 private:
  AObject* m_pElement;
};

void BM_DirectNativeCall(benchmark::State& state) {
  BenchLevel level(12.5);
  const BenchLevel* native = &level;
  double (BenchLevel::*call)() const = &BenchLevel::getElevation;
  for (auto _ : state) {
    benchmark::DoNotOptimize(call);
    benchmark::DoNotOptimize(native);
    benchmark::DoNotOptimize((native->*call)());
  }
}
BENCHMARK(BM_DirectNativeCall);

void BM_MemberThroughFrame(benchmark::State& state) {
  BenchLevel level(12.5);
  clr::Ref<LevelProxy> proxy = clr::gcnew<LevelProxy>(&level);
  for (auto _ : state) {
    benchmark::DoNotOptimize(proxy);
    benchmark::DoNotOptimize(LevelProxy::get_Elevation(proxy));
  }
}
BENCHMARK(BM_MemberThroughFrame);

void BM_MemberThroughFrameCalledIndirectly(benchmark::State& state) {
  BenchLevel level(12.5);
  clr::Ref<LevelProxy> proxy = clr::gcnew<LevelProxy>(&level);
  double (*call)(const clr::Ref<LevelProxy>&) = &LevelProxy::get_Elevation;
  for (auto _ : state) {
    benchmark::DoNotOptimize(call);
    benchmark::DoNotOptimize(proxy);
    benchmark::DoNotOptimize(call(proxy));
  }
}
BENCHMARK(BM_MemberThroughFrameCalledIndirectly);

// Prints as usual and keeps each benchmark's time per iteration for the ratio.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs)
      if (run.run_type == Run::RT_Iteration && !run.error_occurred)
        m_nanoseconds[run.benchmark_name()] =
            run.GetAdjustedRealTime() * timeUnitToNanoseconds(run.time_unit);
  }

  void printRatios() const {
    const double direct = nanoseconds("BM_DirectNativeCall");
    if (direct <= 0) return;
    std::printf("direct native call: %.2f ns\n", direct);
    for (const char* name : {"BM_MemberThroughFrame", "BM_MemberThroughFrameCalledIndirectly"})
      if (const double frame = nanoseconds(name); frame > 0)
        std::printf("%s: %.2f ns, %.2f times the direct call\n", name, frame, frame / direct);
  }

 private:
  static double timeUnitToNanoseconds(benchmark::TimeUnit unit) {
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

  double nanoseconds(const std::string& name) const {
    const auto it = m_nanoseconds.find(name);
    return it == m_nanoseconds.end() ? 0 : it->second;
  }

  std::map<std::string, double> m_nanoseconds;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.printRatios();
  benchmark::Shutdown();
  return 0;
}
