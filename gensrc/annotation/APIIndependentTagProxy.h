/*
 * Connects the native IndependentTag to a managed element proxy. The class adds a name and no
 * state of its own; the pointer lives in the bases.
 */
#pragma once
// IndependentTag: the element proxy base watches it.

#include <clr/Object.h>
#include <corebrixdb/Annotation.h>
#include <dbapi/ElementProxy.h>
#include <foundation/APIObjectCreator.h>

#include "runtime/DerivedProxy.h"
#include "runtime/Identity.h"

namespace Quandrel::Zarpo::Proxy::DB {

class IndependentTagProxy
    : public corebrix::DerivedProxy<IndependentTagProxy, DB::ElementProxy, IndependentTag> {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::IndependentTagProxy";

  using DerivedProxy::DerivedProxy;
};

// An alias for the create instantiation of these two types.
inline constexpr auto& IndependentTagProxy_IndependentTag_Creator =
    create<IndependentTagProxy, IndependentTag>;

}  // namespace Quandrel::Zarpo::Proxy::DB
