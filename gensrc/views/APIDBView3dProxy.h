#pragma once
// 3D views: the view proxy base watches the view.

#include <clr/Object.h>
#include <corebrixdb/Views.h>
#include <dbapi/ViewProxy.h>

#include "runtime/OwnedValueProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

class View3DProxy : public corebrix::DerivedProxy<View3DProxy, DB::ViewProxy> {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::View3DProxy";
  using BaseType = DB::ViewProxy;

  View3DProxy(DBView3d* object, bool owned);
};

clr::Ref<clr::Object> View3DProxy_DBView3d_Creator(void* native, bool owned);

}  // namespace Quandrel::Zarpo::Proxy::DB
