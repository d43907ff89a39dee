/*
 * Combines three conversion kinds for Pick: const lending, mutable lending and taking over an
 * owned object, all through ReferenceProxy. LeafConverter makes this struct the one choice for
 * Pick.
 */
#pragma once
// A reference is lent to native calls, read-only or not; one handed over in an owner becomes a
// proxy that owns it.

#include <geomkit/Pick.h>
#include <geomkitapi/ReferenceProxy.h>

#include "runtime/ConverterKinds.h"

#include <string_view>

// Both lending bases have a member called ManagedToNative, and a name found in two bases is
// ambiguous. The using declarations bring both into this struct so that they can be overloaded;
// their template arguments must match the base list exactly, so change them together. Each base
// has its own getter, const or mutable.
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
  [[noreturn]] static void rejectNull(const corebrix::ArgDescriptor& d) {
    throw corebrix::nullRejected(d, kName, __FILE__, __LINE__);
  }
};

template <>
struct corebrix::LeafConverter<Pick> {
  using type = APIPickProxyTypeConverter;
};
