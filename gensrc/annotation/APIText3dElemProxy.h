/*
 * Connects the native Text3dElem to a managed element proxy, leaving construction to DerivedProxy
 * and the object to DB::ElementProxy.
 */
#pragma once
// Model text: the element proxy base watches it.

#include <clr/Object.h>
#include <corebrixdb/Annotation.h>
#include <dbapi/ElementProxy.h>
#include <foundation/APIObjectCreator.h>

#include "runtime/DerivedProxy.h"
#include "runtime/Identity.h"

namespace Quandrel::Zarpo::Proxy::DB {

class ModelTextProxy : public corebrix::DerivedProxy<ModelTextProxy, DB::ElementProxy, Text3dElem> {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::ModelTextProxy";

  using DerivedProxy::DerivedProxy;
};

// Another name for the create instantiation of these two types.
inline constexpr auto& ModelTextProxy_Text3dElem_Creator = create<ModelTextProxy, Text3dElem>;

}  // namespace Quandrel::Zarpo::Proxy::DB
