/*
 * Pairs the native DBView3d with the proxy class for 3D views and names its creator.
 */
#pragma once
// 3D views: the view proxy base watches the view.

#include <clr/Object.h>
#include <corebrixdb/Views.h>
#include <dbapi/ViewProxy.h>
#include <foundation/APIObjectCreator.h>

#include "runtime/DerivedProxy.h"
#include "runtime/Identity.h"

namespace Quandrel::Zarpo::Proxy::DB {

// The third argument is the native class that the constructor and the creator accept.
class View3DProxy : public corebrix::DerivedProxy<View3DProxy, DB::ViewProxy, DBView3d> {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::View3DProxy";

  using DerivedProxy::DerivedProxy;
};

// Bound to create for exactly this pair, so both arguments must match the class above.
inline constexpr auto& View3DProxy_DBView3d_Creator = create<View3DProxy, DBView3d>;

}  // namespace Quandrel::Zarpo::Proxy::DB
