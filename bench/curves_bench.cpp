// The curve-element crossings and members against what they wrap, in one run:
//   - a curve element crossing to the managed side through its custom creator (which classifies
//     it on every crossing) against a level crossing through its plain registered creator, both
//     registered for their own native class;
//   - CurveElementProxy::GetLineStyleIds over 10 000 ids against the native call followed by
//     10 000 id proxies added to a list made directly.
// The run ends with the ratios.
#include <basekitapi/ElementIdProxy.h>
#include <clr/GC.h>
#include <clr/List.h>
#include <corebrixdb/CurveElements.h>
#include <corebrixdb/Datums.h>
#include <zarpodb/ADocument.h>
#include <zarpodb/ZarpoApplication.h>

#include "gensrc/elements/APICurveElemProxy.h"
#include "gensrc/elements/APILevelProxy.h"
#include "inc/APICurveElemProxyTypeConverter.h"
#include "inc/APILevelProxyTypeConverter.h"
#include "runtime/Member.h"

#include <benchmark/benchmark.h>

#include "RatioReporter.h"

#include <memory>
#include <vector>

namespace {

using namespace Quandrel::Zarpo::Proxy::DB;

constexpr int kLineStyleIds = 10000;

struct Model {
  // The order matters: the document comes from the application, the elements from the document,
  // and the line has its style ids before the proxy is made for it.
  Model() {
    app = ZarpoApplication::create();
    doc = app->newDocument(AString("Curves"));
    line = doc->create<CurveElem>(CurveElementType::DetailCurve,
                                  std::make_unique<GLine>(XYZ(0, 0, 0), XYZ(10, 0, 0)));
    level = Level::create(doc, 3.0);
    std::vector<ElementId> styles;
    // The ids run from 1000 to 10999 without repeats, so the set read back in the baseline can
    // hold all 10 000.
    for (int i = 0; i < kLineStyleIds; ++i) styles.push_back(ElementId(1000 + i));
    line->setLineStyleIds(std::move(styles));
    lineProxy = clr::gcnew<CurveElementProxy>(line);
  }
  // This body runs before any member is destroyed, so the proxy is dropped and pending finalizers
  // finish while the application and its document still exist. Leaving it to member destruction
  // would skip that wait.
  ~Model() {
    lineProxy = nullptr;
    clr::GC::WaitForPendingFinalizers();
  }

  std::unique_ptr<ZarpoApplication> app;
  // These three are plain pointers into what the application created; the model does not delete
  // them.
  ADocument* doc;
  CurveElem* line;
  Level* level;
  clr::Ref<CurveElementProxy> lineProxy;
};

// The model is built on the first call and shared by all the benchmarks. Each one calls this
// before its loop, so the set-up stays out of the timing.
Model& model() {
  static Model m;
  return m;
}

// ---- Crossings

void BM_CurveElementCrossing(benchmark::State& state) {
  CurveElem* line = model().line;
  // The result is a temporary that dies at the end of the statement, so each iteration covers
  // making the proxy and dropping it. The level benchmark has the same shape, which keeps that
  // part common to both.
  for (auto _ : state) benchmark::DoNotOptimize(corebrix::member::out<CurveElementProxy>(line));
}
BENCHMARK(BM_CurveElementCrossing);

void BM_LevelCrossing(benchmark::State& state) {
  Level* level = model().level;
  for (auto _ : state) benchmark::DoNotOptimize(corebrix::member::out<LevelProxy>(level));
}
BENCHMARK(BM_LevelCrossing);

// ---- Line style ids

void BM_NativeLineStyleIdsIntoList(benchmark::State& state) {
  CurveElem* line = model().line;
  for (auto _ : state) {
    // The set is fetched again in each iteration because the member on the other side of the ratio
    // also starts from the native call.
    const crs_impl::Set<ElementId> ids = line->getLineStyleIds();
    // The list is sized from the set, so the baseline does not pay for growing it.
    auto list = clr::gcnew<clr::List<ElementIdProxy>>(static_cast<int32_t>(ids.size()));
    for (auto it = ids.begin(); it != ids.end(); ++it) list->Add(clr::gcnew<ElementIdProxy>(*it));
    benchmark::DoNotOptimize(list);
  }
}
BENCHMARK(BM_NativeLineStyleIdsIntoList)->Unit(benchmark::kMicrosecond);

void BM_CurveElementProxyGetLineStyleIds(benchmark::State& state) {
  const clr::Ref<CurveElementProxy>& proxy = model().lineProxy;
  for (auto _ : state) benchmark::DoNotOptimize(CurveElementProxy::GetLineStyleIds(proxy));
}
BENCHMARK(BM_CurveElementProxyGetLineStyleIds)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  return bench::runWithRatios(argc, argv, [](const bench::RatioReporter& r) {
    r.printRatio("curve element through the custom creator", "BM_CurveElementCrossing", "BM_LevelCrossing",
                 1.3);
    r.printRatio("CurveElementProxy::GetLineStyleIds (10 000 ids)", "BM_CurveElementProxyGetLineStyleIds",
                 "BM_NativeLineStyleIdsIntoList", 1.5);
  });
}
