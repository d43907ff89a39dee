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

#include "RatioReporter.h"

#include <cstdio>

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
    return frame.run(
        [&](LevelProxy& proxy) { return checked(proxy.getNativeObjectAsLevel())->getElevation(); });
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

}  // namespace

int main(int argc, char** argv) {
  return bench::runWithRatios(argc, argv, [](const bench::RatioReporter& r) {
    const double direct = r.nanoseconds("BM_DirectNativeCall");
    if (direct <= 0) return;
    std::printf("direct native call: %.2f ns\n", direct);
    for (const char* name : {"BM_MemberThroughFrame", "BM_MemberThroughFrameCalledIndirectly"})
      if (const double frame = r.nanoseconds(name); frame > 0)
        std::printf("%s: %.2f ns, %.2f times the direct call\n", name, frame, frame / direct);
  });
}
