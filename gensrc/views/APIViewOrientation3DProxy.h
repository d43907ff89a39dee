/*
 * Declares a value proxy that holds a native ViewOrientation3D and lends it back as a typed
 * pointer.
 */
#pragma once
// A 3D view's orientation. Its converter copies it and passes owned true.

#include <clr/Object.h>
#include <corebrixdb/Views.h>

#include "runtime/Identity.h"
#include "runtime/OwnedValueProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

class ViewOrientation3DProxy
    : public corebrix::OwnedValueProxy<ViewOrientation3DProxy, ViewOrientation3D,
                                       "Quandrel::Zarpo::Proxy::DB::ViewOrientation3DProxy",
                                       "ViewOrientation3D"> {
 public:
  // Repeats the name given to the base, so keep the two texts the same.
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::ViewOrientation3DProxy";

  // owned has no default, so each caller has to say whether the proxy takes the object over.
  ViewOrientation3DProxy(ViewOrientation3D* object, bool owned);

  ViewOrientation3D* getNativeObjectAsViewOrientation3D();
};

}  // namespace Quandrel::Zarpo::Proxy::DB
