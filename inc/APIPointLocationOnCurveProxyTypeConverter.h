/*
 * Ties the native PointLocationOnCurve to its proxy class at compile time, so code that knows just
 * the native type can find the matching converter through LeafConverter.
 */
#pragma once
// Lent to native calls from the proxy; nothing comes back this way.

#include <corebrixdb/Elements.h>

#include "gensrc/elements/APIPointLocationOnCurveProxy.h"
#include "runtime/ConverterKinds.h"

#include <string_view>

struct APIPointLocationOnCurveProxyTypeConverter
    : corebrix::RefConverter<
          APIPointLocationOnCurveProxyTypeConverter, PointLocationOnCurve,
          Quandrel::Zarpo::Proxy::DB::PointLocationOnCurveProxy,
          &Quandrel::Zarpo::Proxy::DB::PointLocationOnCurveProxy::getNativeObjectAsPointLocationOnCurve> {
  static constexpr std::string_view kName = "APIPointLocationOnCurveProxyTypeConverter";
  // Has to leave by throwing, since returning from a [[noreturn]] function is undefined behaviour.
  [[noreturn]] static void rejectNull(const corebrix::ArgDescriptor& d) {
    throw corebrix::nullRejected(d, kName, __FILE__, __LINE__);
  }
};

// Keep this specialization in the header, visible before the first use that instantiates
// LeafConverter for this type.
template <>
struct corebrix::LeafConverter<PointLocationOnCurve> {
  using type = APIPointLocationOnCurveProxyTypeConverter;
};
