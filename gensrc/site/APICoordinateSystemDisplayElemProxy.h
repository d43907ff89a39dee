/*
 * Maps CoordinateSystemDisplayElem to InternalOriginProxy below ElementProxy, and binds the
 * creator name to that pair.
 */
#pragma once
// The internal origin's display element: the element proxy base watches it.

#include <clr/Object.h>
#include <corebrixdb/Site.h>
#include <dbapi/ElementProxy.h>
#include <foundation/APIObjectCreator.h>

#include "runtime/DerivedProxy.h"
#include "runtime/Identity.h"

namespace Quandrel::Zarpo::Proxy::DB {

// Adds no data; the native type is the last template argument, and the managed name does not
// resemble it.
class InternalOriginProxy
    : public corebrix::DerivedProxy<InternalOriginProxy, DB::ElementProxy, CoordinateSystemDisplayElem> {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::InternalOriginProxy";

  using DerivedProxy::DerivedProxy;
};

inline constexpr auto& InternalOriginProxy_CoordinateSystemDisplayElem_Creator =
    create<InternalOriginProxy, CoordinateSystemDisplayElem>;

}  // namespace Quandrel::Zarpo::Proxy::DB
