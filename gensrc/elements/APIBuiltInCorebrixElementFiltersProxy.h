#pragma once
// The slow element filter by curve-element type. The filter proxy base holds the native filter
// and owns the one a public constructor builds.

#include <clr/Object.h>
#include <corebrixdb/Elements.h>
#include <dbapi/ElementSlowFilterProxy.h>

#include "gensrc/elements/APICurveElemProxy.h"
#include "runtime/NativeInlines.h"
#include "runtime/OwnedValueProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

class CurveElementFilterProxy
    : public corebrix::DerivedProxy<CurveElementFilterProxy, ElementSlowFilterProxy> {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::CurveElementFilterProxy";
  using BaseType = ElementSlowFilterProxy;

  CurveElementFilterProxy(CurveElementFilter* object, bool owned) : DerivedProxy(object, owned) {}
  explicit CurveElementFilterProxy(CurveElementFilter* object) : DerivedProxy(object) {}
  explicit CurveElementFilterProxy(CurveElementTypeProxy curveElementType);
  CurveElementFilterProxy(CurveElementTypeProxy curveElementType, bool inverted);

  // Null when the native filter is of another class.
  CurveElementFilter* getNativeObjectAsCurveElementFilter() const {
    return corebrix::downcast<CurveElementFilter*>(getNativeObjectAsElementSlowFilter());
  }

  static CurveElementTypeProxy get_CurveElementType(const clr::Ref<CurveElementFilterProxy>& self);
};

clr::Ref<clr::Object> CurveElementFilterProxy_CurveElementFilter_Creator(void* native, bool owned);

}  // namespace Quandrel::Zarpo::Proxy::DB
