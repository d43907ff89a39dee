#pragma once
// A curve is lent to native calls, read-only or not; a native one comes back as the proxy of its
// most specific registered class, borrowing it, or owning it when handed over in an owner.
// The geometry proxies' equality is identity, null included, so the null test by reference
// is the test by their equality operator.

#include <geomkit/Geometry.h>
#include <geomkitapi/CurveProxy.h>

#include "runtime/ConverterKinds.h"

#include <string_view>

struct APIGCurveProxyTypeConverter
    : corebrix::ConstRefConverter<APIGCurveProxyTypeConverter, GCurve, Quandrel::Zarpo::Proxy::DB::CurveProxy,
                                  &Quandrel::Zarpo::Proxy::DB::CurveProxy::getNativeObjectAsConstGCurve>,
      corebrix::RefConverter<APIGCurveProxyTypeConverter, GCurve, Quandrel::Zarpo::Proxy::DB::CurveProxy,
                             &Quandrel::Zarpo::Proxy::DB::CurveProxy::getNativeObjectAsGCurve>,
      corebrix::BorrowedThroughMap<GCurve, Quandrel::Zarpo::Proxy::DB::CurveProxy>,
      corebrix::OwnedThroughMap<GCurve, Quandrel::Zarpo::Proxy::DB::CurveProxy> {
  using corebrix::ConstRefConverter<
      APIGCurveProxyTypeConverter, GCurve, Quandrel::Zarpo::Proxy::DB::CurveProxy,
      &Quandrel::Zarpo::Proxy::DB::CurveProxy::getNativeObjectAsConstGCurve>::ManagedToNative;
  using corebrix::RefConverter<
      APIGCurveProxyTypeConverter, GCurve, Quandrel::Zarpo::Proxy::DB::CurveProxy,
      &Quandrel::Zarpo::Proxy::DB::CurveProxy::getNativeObjectAsGCurve>::ManagedToNative;
  using corebrix::BorrowedThroughMap<GCurve, Quandrel::Zarpo::Proxy::DB::CurveProxy>::NativeToManaged;
  using corebrix::OwnedThroughMap<GCurve, Quandrel::Zarpo::Proxy::DB::CurveProxy>::NativeToManaged;
  static constexpr std::string_view kName = "APIGCurveProxyTypeConverter";
  [[noreturn]] static void rejectNull(const corebrix::ArgDescriptor& d) {
    throw corebrix::nullRejected(d, kName, __FILE__, __LINE__);
  }
};

template <>
struct corebrix::LeafConverter<GCurve> {
  using type = APIGCurveProxyTypeConverter;
};
