/*
 * Pairs the native PointCloudType with its proxy class and names the creator for the pair.
 */
#pragma once
// PointCloudType: the element type proxy base watches it.

#include <clr/Object.h>
#include <corebrixdb/Site.h>
#include <dbapi/ElementTypeProxy.h>
#include <foundation/APIObjectCreator.h>

#include "runtime/DerivedProxy.h"
#include "runtime/Identity.h"

namespace Quandrel::Zarpo::Proxy::DB {

// Derives from ElementTypeProxy, while PointCloudInstanceProxy goes through InstanceProxy, so the
// two share no proxy class declared here.
class PointCloudTypeProxy
    : public corebrix::DerivedProxy<PointCloudTypeProxy, DB::ElementTypeProxy, PointCloudType> {
 public:
  // Spelled out as text, so renaming the class means changing this too.
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::PointCloudTypeProxy";

  using DerivedProxy::DerivedProxy;
};

inline constexpr auto& PointCloudTypeProxy_PointCloudType_Creator =
    create<PointCloudTypeProxy, PointCloudType>;

}  // namespace Quandrel::Zarpo::Proxy::DB
