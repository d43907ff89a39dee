// The boundary check and the face splitter's loops against the native calls they wrap, in one
// run:
//   - BoundaryValidationProxy::IsValidHorizontalBoundary over 1 000 loops against
//     BoundaryValidation::isValidHorizontalBoundary over an owning array filled directly with the
//     same loops' pointers and let go again (what the borrowed array does, without a copy or an
//     allocation per loop);
//   - FaceSplitterProxy::GetBoundaries of 1 000 loops against FaceSplitter::getBoundaries followed
//     by one owning CurveLoopProxy per loop, made directly, added to a list sized up front; both
//     dispose the new proxies outside the timing.
// Each runs 9 times; the run ends with the ratios of the medians (the machine is shared: compare
// the CPU column of the output when it is loaded).

#include <clr/GC.h>
#include <clr/List.h>
#include <corebrixdb/Elements.h>
#include <geomkitapi/CurveLoopProxy.h>
#include <zarpodb/ADocument.h>
#include <zarpodb/ZarpoApplication.h>

#include "gensrc/elements/APIBoundaryValidationProxy.h"
#include "gensrc/elements/APIFaceSplitterProxy.h"

#include <benchmark/benchmark.h>

#include "RatioReporter.h"

#include <memory>
#include <vector>

namespace {

using namespace Quandrel::Zarpo::Proxy::DB;

constexpr int kLoops = 1000;

std::unique_ptr<CurveLoop> square(double offset) {
  auto loop = std::make_unique<CurveLoop>();
  loop->append(std::make_unique<GLine>(XYZ(offset, 0, 0), XYZ(offset + 1, 0, 0)));
  loop->append(std::make_unique<GLine>(XYZ(offset + 1, 0, 0), XYZ(offset + 1, 1, 0)));
  loop->append(std::make_unique<GLine>(XYZ(offset + 1, 1, 0), XYZ(offset, 1, 0)));
  loop->append(std::make_unique<GLine>(XYZ(offset, 1, 0), XYZ(offset, 0, 0)));
  return loop;
}

struct Model {
  Model() {
    app = ZarpoApplication::create();
    doc = app->newDocument(AString("Bench"));
    loops = clr::gcnew<clr::List<CurveLoopProxy>>(kLoops);
    splitter = doc->create<FaceSplitter>(ElementId(1));
    for (int i = 0; i < kLoops; ++i) {
      auto loop = clr::gcnew<CurveLoopProxy>(square(2.0 * i).release(), true);
      natives.push_back(loop->getNativeObjectAsCurveLoop());
      loops->Add(loop);
      splitter->addBoundary(square(2.0 * i));
    }
    splitterProxy = clr::gcnew<FaceSplitterProxy>(splitter);
  }
  ~Model() {
    loops = nullptr;
    splitterProxy = nullptr;
    clr::GC::WaitForPendingFinalizers();
  }

  std::unique_ptr<ZarpoApplication> app;
  ADocument* doc;
  std::vector<CurveLoop*> natives;
  clr::Ref<clr::List<CurveLoopProxy>> loops;
  FaceSplitter* splitter;
  clr::Ref<FaceSplitterProxy> splitterProxy;
};

Model& model() {
  static Model m;
  return m;
}

// ---- The boundary check

void BM_NativeIsValidHorizontalBoundary(benchmark::State& state) {
  const std::vector<CurveLoop*>& natives = model().natives;
  for (auto _ : state) {
    OwnerArr<CurveLoop> lent;
    lent.reserve(static_cast<int32_t>(natives.size()), ArrImpl::kExact);
    for (CurveLoop* loop : natives) lent.appendOne(Owner<CurveLoop>(loop), ArrImpl::kExact);
    benchmark::DoNotOptimize(BoundaryValidation::isValidHorizontalBoundary(lent));
    for (Owner<CurveLoop>& slot : lent) (void)slot.relinquish();
  }
}
BENCHMARK(BM_NativeIsValidHorizontalBoundary)->Unit(benchmark::kMicrosecond);

void BM_BoundaryValidationProxyIsValidHorizontalBoundary(benchmark::State& state) {
  const clr::Ref<clr::List<CurveLoopProxy>>& loops = model().loops;
  for (auto _ : state) benchmark::DoNotOptimize(BoundaryValidationProxy::IsValidHorizontalBoundary(loops));
}
BENCHMARK(BM_BoundaryValidationProxyIsValidHorizontalBoundary)->Unit(benchmark::kMicrosecond);

// ---- The face splitter's loops

// Both sides dispose their proxies outside the timing, so the finalizer thread has nothing to
// free while the next iteration runs.
template <class L>
void releaseUntimed(benchmark::State& state, const clr::Ref<L>& list) {
  state.PauseTiming();
  for (int32_t i = 0; i < list->get_Count(); ++i) list->get_Item(i)->Dispose();
  state.ResumeTiming();
}

void BM_NativeBoundariesIntoProxies(benchmark::State& state) {
  const FaceSplitter* splitter = model().splitter;
  for (auto _ : state) {
    OwnerArr<CurveLoop> boundaries = splitter->getBoundaries();
    auto list = clr::gcnew<clr::List<CurveLoopProxy>>(boundaries.size());
    for (Owner<CurveLoop>& slot : boundaries) list->Add(clr::gcnew<CurveLoopProxy>(slot.relinquish(), true));
    benchmark::DoNotOptimize(list);
    releaseUntimed(state, list);
  }
}
BENCHMARK(BM_NativeBoundariesIntoProxies)->Unit(benchmark::kMicrosecond);

void BM_FaceSplitterProxyGetBoundaries(benchmark::State& state) {
  const clr::Ref<FaceSplitterProxy>& proxy = model().splitterProxy;
  for (auto _ : state) {
    clr::Ref<clr::IList<CurveLoopProxy>> list = FaceSplitterProxy::GetBoundaries(proxy);
    benchmark::DoNotOptimize(list);
    releaseUntimed(state, list);
  }
}
BENCHMARK(BM_FaceSplitterProxyGetBoundaries)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  return bench::runWithRatios(argc, argv, [](const bench::RatioReporter& r) {
    r.printRatio("BoundaryValidationProxy::IsValidHorizontalBoundary (1 000 loops)",
                 "BM_BoundaryValidationProxyIsValidHorizontalBoundary", "BM_NativeIsValidHorizontalBoundary",
                 1.2);
    r.printRatio("FaceSplitterProxy::GetBoundaries (1 000 loops)", "BM_FaceSplitterProxyGetBoundaries",
                 "BM_NativeBoundariesIntoProxies", 1.5);
  });
}
