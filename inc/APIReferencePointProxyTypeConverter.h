/*
 * Pairs the native ReferencePoint with its proxy class and the accessor that yields the native
 * pointer, and registers that pairing under the native type.
 */
#pragma once
// Lent to native calls from the element proxy; nothing comes back this way.

#include <corebrixdb/Elements.h>

#include "gensrc/elements/APIReferencePointProxy.h"
#include "runtime/ConverterKinds.h"

#include <string_view>

// The struct passes itself to its base, which gives the base compile-time access to rejectNull
// without a virtual call.
struct APIReferencePointProxyTypeConverter
    : corebrix::RefConverter<
          APIReferencePointProxyTypeConverter, ReferencePoint,
          Quandrel::Zarpo::Proxy::DB::ReferencePointProxy,
          &Quandrel::Zarpo::Proxy::DB::ReferencePointProxy::getNativeObjectAsReferencePoint> {
  static constexpr std::string_view kName = "APIReferencePointProxyTypeConverter";
  [[noreturn]] static void rejectNull(const corebrix::ArgDescriptor& d) {
    // Of the four arguments, d alone varies from call to call.
    throw corebrix::nullRejected(d, kName, __FILE__, __LINE__);
  }
};

template <>
struct corebrix::LeafConverter<ReferencePoint> {
  using type = APIReferencePointProxyTypeConverter;
};
