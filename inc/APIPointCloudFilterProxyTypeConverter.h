#pragma once
// A filter is lent to native calls; a native one comes back as a proxy that borrows it.

#include <corebrixdb/Site.h>
#include <scancloudapi/PointCloudFilterProxy.h>

#include "runtime/ConverterKinds.h"

#include <string_view>

struct APIPointCloudFilterProxyTypeConverter
    : corebrix::RefConverter<
          APIPointCloudFilterProxyTypeConverter, PointCloudFilter,
          Quandrel::Zarpo::Proxy::DB::PointCloudFilterProxy,
          &Quandrel::Zarpo::Proxy::DB::PointCloudFilterProxy::getNativeObjectAsPointCloudFilter>,
      corebrix::BorrowedThroughMap<PointCloudFilter, Quandrel::Zarpo::Proxy::DB::PointCloudFilterProxy> {
  static constexpr std::string_view kName = "APIPointCloudFilterProxyTypeConverter";
  [[noreturn]] static void rejectNull(const corebrix::ArgDescriptor& d) {
    throw corebrix::nullRejected(d, kName, __FILE__, __LINE__);
  }
};

template <>
struct corebrix::LeafConverter<PointCloudFilter> {
  using type = APIPointCloudFilterProxyTypeConverter;
};
