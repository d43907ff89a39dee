/*
 * Ties the native ImageInstance to its proxy class and gives the creator for that pair a name.
 */
#pragma once
// ImageInstance: the element proxy base watches it.

#include <clr/Object.h>
#include <corebrixdb/Site.h>
#include <dbapi/ElementProxy.h>
#include <foundation/APIObjectCreator.h>

#include "runtime/DerivedProxy.h"
#include "runtime/Identity.h"

namespace Quandrel::Zarpo::Proxy::DB {

// The base is ElementProxy, not InstanceProxy, so unlike imports and point clouds an image
// instance can't be passed as an InstanceProxy.
class ImageInstanceProxy
    : public corebrix::DerivedProxy<ImageInstanceProxy, DB::ElementProxy, ImageInstance> {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::ImageInstanceProxy";

  using DerivedProxy::DerivedProxy;
};

inline constexpr auto& ImageInstanceProxy_ImageInstance_Creator = create<ImageInstanceProxy, ImageInstance>;

}  // namespace Quandrel::Zarpo::Proxy::DB
