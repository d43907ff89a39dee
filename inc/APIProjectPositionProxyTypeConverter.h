#pragma once
// A project position is a value: the proxy lends its own to native calls and receives a private copy of
// a native one.

#include <corebrixdb/Site.h>

#include "gensrc/site/APIProjectPositionProxy.h"
#include "runtime/ConverterKinds.h"

#include <string_view>

struct APIProjectPositionProxyTypeConverter
    : corebrix::RefConverter<
          APIProjectPositionProxyTypeConverter, ProjectPosition,
          Quandrel::Zarpo::Proxy::DB::ProjectPositionProxy,
          &Quandrel::Zarpo::Proxy::DB::ProjectPositionProxy::getNativeObjectAsProjectPosition>,
      corebrix::Copied<ProjectPosition, Quandrel::Zarpo::Proxy::DB::ProjectPositionProxy> {
  static constexpr std::string_view kName = "APIProjectPositionProxyTypeConverter";
  [[noreturn]] static void rejectNull(const corebrix::ArgDescriptor& d) {
    throw corebrix::nullRejected(d, kName, __FILE__, __LINE__);
  }
};

template <>
struct corebrix::LeafConverter<ProjectPosition> {
  using type = APIProjectPositionProxyTypeConverter;
};
