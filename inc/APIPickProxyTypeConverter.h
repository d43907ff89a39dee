#pragma once
// A reference is lent to native calls, read-only or not; one handed over in an owner becomes a
// proxy that owns it.

#include <geomkit/Pick.h>
#include <geomkitapi/ReferenceProxy.h>

#include "runtime/ConverterKinds.h"

#include <source_location>
#include <string_view>

struct APIPickProxyTypeConverter
    : corebrix::ConstRefConverter<APIPickProxyTypeConverter, Pick, Quandrel::Zarpo::Proxy::DB::ReferenceProxy,
                                  &Quandrel::Zarpo::Proxy::DB::ReferenceProxy::getNativeObjectAsConstPick>,
      corebrix::RefConverter<APIPickProxyTypeConverter, Pick, Quandrel::Zarpo::Proxy::DB::ReferenceProxy,
                             &Quandrel::Zarpo::Proxy::DB::ReferenceProxy::getNativeObjectAsPick>,
      corebrix::OwnedDirect<Pick, Quandrel::Zarpo::Proxy::DB::ReferenceProxy> {
  using corebrix::ConstRefConverter<
      APIPickProxyTypeConverter, Pick, Quandrel::Zarpo::Proxy::DB::ReferenceProxy,
      &Quandrel::Zarpo::Proxy::DB::ReferenceProxy::getNativeObjectAsConstPick>::ManagedToNative;
  using corebrix::RefConverter<
      APIPickProxyTypeConverter, Pick, Quandrel::Zarpo::Proxy::DB::ReferenceProxy,
      &Quandrel::Zarpo::Proxy::DB::ReferenceProxy::getNativeObjectAsPick>::ManagedToNative;
  static constexpr std::string_view kName = "APIPickProxyTypeConverter";
  static constexpr corebrix::ConverterSite kSite{__FILE__, __LINE__};
};

template <>
struct corebrix::LeafConverter<Pick> {
  using type = APIPickProxyTypeConverter;
};
