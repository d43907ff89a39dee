#include "gensrc/elements/APIBuiltInCorebrixElementFiltersProxy.h"

#include "runtime/CallFrame.h"

#include <cstdint>

namespace Quandrel::Zarpo::Proxy::DB {

namespace {

// The one-argument form keeps the native constructor's own default for inverted.
CurveElementFilter* CurveElementFilter_constructor(CurveElementTypeProxy curveElementType) {
  auto frame = corebrix::enterConstruction<"CurveElementFilter_constructor">();
  return frame.run([&] {
    (void)frame.valueArg("curveElementType");
    return new CurveElementFilter(static_cast<int32_t>(curveElementType));
  });
}

CurveElementFilter* CurveElementFilter_constructor(CurveElementTypeProxy curveElementType, bool inverted) {
  auto frame = corebrix::enterConstruction<"CurveElementFilter_constructor">();
  return frame.run([&] {
    (void)frame.valueArg("curveElementType");
    (void)frame.valueArg("inverted");
    return new CurveElementFilter(static_cast<int32_t>(curveElementType), inverted);
  });
}

}  // namespace

CurveElementFilterProxy::CurveElementFilterProxy(CurveElementTypeProxy curveElementType)
    : DerivedProxy(CurveElementFilter_constructor(curveElementType), true) {}

CurveElementFilterProxy::CurveElementFilterProxy(CurveElementTypeProxy curveElementType, bool inverted)
    : DerivedProxy(CurveElementFilter_constructor(curveElementType, inverted), true) {}

}  // namespace Quandrel::Zarpo::Proxy::DB
