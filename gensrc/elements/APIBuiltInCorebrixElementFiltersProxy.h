#pragma once
// The slow element filter by curve-element type. The filter proxy base holds the native filter
// and owns the one a public constructor builds.

#include <clr/Object.h>
#include <corebrixdb/Elements.h>
#include <dbapi/ElementSlowFilterProxy.h>
#include <foundation/APIObjectCreator.h>

#include "gensrc/elements/APICurveElemProxy.h"
#include "runtime/DerivedProxy.h"
#include "runtime/Identity.h"
#include "runtime/NativeInlines.h"
#include "runtime/CallFrame.h"

namespace Quandrel::Zarpo::Proxy::DB {

class CurveElementFilterProxy
    : public corebrix::DerivedProxy<CurveElementFilterProxy, ElementSlowFilterProxy, CurveElementFilter> {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::CurveElementFilterProxy";

  using DerivedProxy::DerivedProxy;
  explicit CurveElementFilterProxy(CurveElementTypeProxy curveElementType);
  CurveElementFilterProxy(CurveElementTypeProxy curveElementType, bool inverted);

  // Null when the native filter is of another class.
  CurveElementFilter* getNativeObjectAsCurveElementFilter() const {
    return corebrix::downcast<CurveElementFilter*>(getNativeObjectAsElementSlowFilter());
  }

  static CurveElementTypeProxy get_CurveElementType(const clr::Ref<CurveElementFilterProxy>& self);
};

inline constexpr auto& CurveElementFilterProxy_CurveElementFilter_Creator =
    create<CurveElementFilterProxy, CurveElementFilter>;

// Getters that convert nothing are defined here: a caller pays for the checks and the native call,
// not for a call into the proxy library.
inline CurveElementTypeProxy CurveElementFilterProxy::get_CurveElementType(
    const clr::Ref<CurveElementFilterProxy>& self) {
  auto frame = corebrix::enter<kClass, "CurveElementType::get">(self);
  return frame.run([&](CurveElementFilterProxy& proxy) {
    return static_cast<CurveElementTypeProxy>(
        corebrix::checked(proxy.getNativeObjectAsCurveElementFilter())->getCurveElementType());
  });
}

}  // namespace Quandrel::Zarpo::Proxy::DB
