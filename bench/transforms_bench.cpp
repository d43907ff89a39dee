// The transform, location and connector members against the native calls they wrap, in one run:
//   - ElementTransformUtilsProxy::MoveElements over a list of 10 000 ids (5 000 elements, each
//     twice) against building the native id set from the same ids and calling moveElements;
//   - LocationProxy::Move against ElementTransformUtilsProxy::MoveElement itself;
//   - ConnectorElementProxy::get_Width against reading the shape and width parameters natively.
// The run ends with the ratios.

#include <basekitapi/ElementIdProxy.h>
#include <basekitapi/XYZProxy.h>
#include <clr/GC.h>
#include <clr/List.h>
#include <corebrixdb/Connectors.h>
#include <corebrixdb/ElementTransforms.h>
#include <corebrixdb/Elements.h>
#include <dbapi/DocumentProxy.h>
#include <zarpodb/ADocument.h>
#include <zarpodb/ZarpoApplication.h>

#include "Source/APILocationProxy.h"
#include "gensrc/elements/APIConnectorElemProxy.h"
#include "gensrc/elements/APIElementTransformUtilsProxy.h"

#include <benchmark/benchmark.h>

#include "RatioReporter.h"

#include <memory>
#include <vector>

namespace {

using namespace Quandrel::Zarpo::Proxy::DB;

// The id list holds each of these elements twice, 2 * 5 000 = 10 000 entries; the benchmark names
// and the ratio label quote that total, so they must change along with this number.
constexpr int kElements = 5000;

// One document shared by the benchmarks below, with the native pointers and the proxies for the
// same objects side by side, so that both halves of a ratio work on the same elements.
struct Model {
  Model() {
    app = ZarpoApplication::create();
    doc = app->newDocument(AString("Bench"));
    auto* host = doc->create<ExtrusionElem>();
    Pick face(host->getId(), 0);
    for (int i = 0; i < kElements; ++i) {
      ConnectorElem* c = ConnectorElem::createDuctConnector(doc, DuctSystemType::Enum(1),
                                                            ConnectorProfileType::Rectangular, &face);
      ids.push_back(c->getId());
    }
    // Two full passes put each duplicate 5 000 places after its first occurrence: ids10k[0] and
    // ids10k[5000] are the same id.
    for (int pass = 0; pass < 2; ++pass)
      for (ElementId id : ids) ids10k.push_back(id);
    idList = clr::gcnew<clr::List<ElementIdProxy>>(static_cast<int32_t>(ids10k.size()));
    for (ElementId id : ids10k) idList->Add(clr::gcnew<ElementIdProxy>(id));
    // The unchecked downcast holds because ids has only connectors made by the loop above.
    connector = static_cast<ConnectorElem*>(doc->getElement(ids.front()));
    connectorProxy = clr::gcnew<ConnectorElementProxy>(connector);
    location = clr::gcnew<LocationProxy>(connectorProxy);
    documentProxy = clr::gcnew<DocumentProxy>(doc);
    // Names the same connector that location wraps, so BM_LocationMove and its baseline
    // BM_ProxyMoveElement move the same element.
    idProxy = clr::gcnew<ElementIdProxy>(connector->getId());
    // A zero translation, so repeated moves do not carry the connectors away from where they
    // started, however many iterations run.
    zero = clr::gcnew<XYZProxy>(0.0, 0.0, 0.0);
  }
  // Drops these handles and waits for their finalizers while app still exists, since members are
  // destroyed only after this body ends.
  ~Model() {
    idList = nullptr;
    connectorProxy = nullptr;
    location = nullptr;
    documentProxy = nullptr;
    clr::GC::WaitForPendingFinalizers();
  }

  // Declared first and therefore destroyed last, after the handles below it.
  std::unique_ptr<ZarpoApplication> app;
  ADocument* doc;
  std::vector<ElementId> ids;
  std::vector<ElementId> ids10k;
  ConnectorElem* connector;
  clr::Ref<clr::List<ElementIdProxy>> idList;
  clr::Ref<ConnectorElementProxy> connectorProxy;
  clr::Ref<LocationProxy> location;
  clr::Ref<DocumentProxy> documentProxy;
  clr::Ref<ElementIdProxy> idProxy;
  clr::Ref<XYZProxy> zero;
};

// Built on the first call. The benchmarks call it before their timed loops, so making 5 000
// connectors is not measured.
Model& model() {
  static Model m;
  return m;
}

void BM_NativeMoveElements10k(benchmark::State& state) {
  Model& m = model();
  for (auto _ : state) {
    // Filled afresh in each iteration, so the baseline pays for 10 000 inserts; the second half
    // meet ids already there and the set ends with 5 000.
    crs_impl::Set<ElementId> set;
    for (ElementId id : m.ids10k) set.insert(id);
    benchmark::DoNotOptimize(ElementTransformUtils::moveElements(m.doc, set, XYZ()));
  }
}
BENCHMARK(BM_NativeMoveElements10k)->Unit(benchmark::kMicrosecond);

void BM_ProxyMoveElements10k(benchmark::State& state) {
  Model& m = model();
  for (auto _ : state) ElementTransformUtilsProxy::MoveElements(m.documentProxy, m.idList, m.zero);
}
BENCHMARK(BM_ProxyMoveElements10k)->Unit(benchmark::kMicrosecond);

void BM_ProxyMoveElement(benchmark::State& state) {
  Model& m = model();
  for (auto _ : state) ElementTransformUtilsProxy::MoveElement(m.documentProxy, m.idProxy, m.zero);
}
BENCHMARK(BM_ProxyMoveElement);

void BM_LocationMove(benchmark::State& state) {
  Model& m = model();
  for (auto _ : state) benchmark::DoNotOptimize(LocationProxy::Move(m.location, m.zero));
}
BENCHMARK(BM_LocationMove);

// Gives -1.0 when the shape parameter is absent or its integer is not 1; the width is looked up
// only after that test passes. Kept out of line so that the baseline includes a real call.
[[gnu::noinline]] double nativeWidth(const ConnectorElem* c) {
  const ElementParameter* shape = c->getBuiltInParameter(ConnectorParameters::Shape);
  if (!shape || shape->asInteger() != 1) return -1.0;
  return c->getBuiltInParameter(ConnectorParameters::Width)->asDouble();
}

void BM_NativeTwoParameters(benchmark::State& state) {
  // A volatile pointer has to be loaded again for each call, so the compiler cannot assume the
  // target and fold the call away or move it out of the loop.
  double (*volatile call)(const ConnectorElem*) = &nativeWidth;
  const ConnectorElem* c = model().connector;
  for (auto _ : state) {
    // Makes the compiler treat c as possibly changed, so the parameters are read again in each
    // iteration.
    benchmark::DoNotOptimize(c);
    benchmark::DoNotOptimize(call(c));
  }
}
BENCHMARK(BM_NativeTwoParameters);

void BM_ConnectorWidth(benchmark::State& state) {
  const clr::Ref<ConnectorElementProxy>& proxy = model().connectorProxy;
  for (auto _ : state) benchmark::DoNotOptimize(ConnectorElementProxy::get_Width(proxy));
}
BENCHMARK(BM_ConnectorWidth);

}  // namespace

int main(int argc, char** argv) {
  return bench::runWithRatios(argc, argv, [](const bench::RatioReporter& r) {
    // The benchmark names are looked up as strings and must match the functions registered above:
    // first the one measured, then its baseline.
    r.printRatio("ElementTransformUtilsProxy::MoveElements (10 000 ids) vs the id set built directly",
                 "BM_ProxyMoveElements10k", "BM_NativeMoveElements10k", 1.5);
    r.printRatio("LocationProxy::Move vs ElementTransformUtilsProxy::MoveElement", "BM_LocationMove",
                 "BM_ProxyMoveElement", 1.5);
    r.printRatio("ConnectorElementProxy::get_Width vs the two parameters read natively", "BM_ConnectorWidth",
                 "BM_NativeTwoParameters", 3.0);
  });
}
