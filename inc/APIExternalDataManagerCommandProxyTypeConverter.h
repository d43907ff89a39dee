/*
 * Joins two conversion directions for one value type: RefConverter reaches the native object
 * through the proxy's getter, Copied builds the proxy for a native object, and the LeafConverter
 * specialization lets generic code find both from the native type alone.
 */
#pragma once
// A value: the proxy lends its own object to native calls and receives a private copy of a
// native one.

#include <corebrixdb/Bridges.h>

#include "gensrc/bridges/APIExternalDataManagerCommandProxy.h"
#include "runtime/ConverterKinds.h"

#include <string_view>

struct APIExternalDataManagerCommandProxyTypeConverter
    : corebrix::RefConverter<APIExternalDataManagerCommandProxyTypeConverter, ExternalDataManagerCommand,
                             Quandrel::Zarpo::Proxy::UI::ExternalDataManagerCommandProxy,
                             &Quandrel::Zarpo::Proxy::UI::ExternalDataManagerCommandProxy::
                                 getNativeObjectAsExternalDataManagerCommand>,
      corebrix::Copied<ExternalDataManagerCommand,
                       Quandrel::Zarpo::Proxy::UI::ExternalDataManagerCommandProxy> {
  static constexpr std::string_view kName = "APIExternalDataManagerCommandProxyTypeConverter";
  // Must end in a throw: returning from a [[noreturn]] function is undefined behaviour. The
  // descriptor goes into the exception so that it can refer to the rejected argument.
  [[noreturn]] static void rejectNull(const corebrix::ArgDescriptor& d) {
    throw corebrix::nullRejected(d, kName, __FILE__, __LINE__);
  }

  using corebrix::Copied<ExternalDataManagerCommand,
                         Quandrel::Zarpo::Proxy::UI::ExternalDataManagerCommandProxy>::NativeToManaged;
  // The caller's pointer variable is left as it is.
  static void NativeToManaged(ExternalDataManagerCommand*& p,
                              clr::Ref<Quandrel::Zarpo::Proxy::UI::ExternalDataManagerCommandProxy>& out) {
    // The cast yields a temporary const pointer, which cannot bind to the non-const reference
    // parameter above, so the call goes to the base's overload and p itself cannot be reassigned
    // through it.
    corebrix::Copied<ExternalDataManagerCommand,
                     Quandrel::Zarpo::Proxy::UI::ExternalDataManagerCommandProxy>::
        NativeToManaged(static_cast<const ExternalDataManagerCommand*>(p), out);
  }
};

template <>
struct corebrix::LeafConverter<ExternalDataManagerCommand> {
  using type = APIExternalDataManagerCommandProxyTypeConverter;
};
