#include "gensrc/elements/APIBuiltInCorebrixElementFiltersProxy.h"

#include "runtime/Member.h"

#include <cstdint>

namespace Quandrel::Zarpo::Proxy::DB {

using namespace corebrix::member;

namespace {

// The one-argument form keeps the native constructor's own default for inverted.
CurveElementFilter* CurveElementFilter_constructor(CurveElementTypeProxy curveElementType) {
  auto frame = enterConstruction<"CurveElementFilter_constructor">();
  return frame.run([&] { return new CurveElementFilter(static_cast<int32_t>(curveElementType)); });
}

CurveElementFilter* CurveElementFilter_constructor(CurveElementTypeProxy curveElementType, bool inverted) {
  auto frame = enterConstruction<"CurveElementFilter_constructor">();
  return frame.run([&] { return new CurveElementFilter(static_cast<int32_t>(curveElementType), inverted); });
}

}  // namespace

// A free function makes the native filter because the base needs the pointer before this object's
// own body can run; true gives the base ownership.
CurveElementFilterProxy::CurveElementFilterProxy(CurveElementTypeProxy curveElementType)
    : DerivedProxy(CurveElementFilter_constructor(curveElementType), true) {}

CurveElementFilterProxy::CurveElementFilterProxy(CurveElementTypeProxy curveElementType, bool inverted)
    : DerivedProxy(CurveElementFilter_constructor(curveElementType, inverted), true) {}

}  // namespace Quandrel::Zarpo::Proxy::DB
