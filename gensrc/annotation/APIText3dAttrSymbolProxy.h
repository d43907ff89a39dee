/*
 * Pairs the native Text3dAttrSymbol with a managed element type proxy; DerivedProxy supplies the
 * constructors and this class adds no state.
 */
#pragma once
// Model-text types: the element type proxy base watches them.

#include <clr/Object.h>
#include <corebrixdb/Annotation.h>
#include <dbapi/ElementTypeProxy.h>
#include <foundation/APIObjectCreator.h>

#include "runtime/DerivedProxy.h"
#include "runtime/Identity.h"

namespace Quandrel::Zarpo::Proxy::DB {

class ModelTextTypeProxy
    : public corebrix::DerivedProxy<ModelTextTypeProxy, DB::ElementTypeProxy, Text3dAttrSymbol> {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::ModelTextTypeProxy";

  using DerivedProxy::DerivedProxy;
};

// Stands for the create instantiation of this pair and defines no function itself.
inline constexpr auto& ModelTextTypeProxy_Text3dAttrSymbol_Creator =
    create<ModelTextTypeProxy, Text3dAttrSymbol>;

}  // namespace Quandrel::Zarpo::Proxy::DB
