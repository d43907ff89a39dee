#pragma once
// Lent to native calls from the proxy; the row a native owner keeps comes back in a new proxy
// that only watches it.

#include <corebrixdb/Schedules.h>

#include "gensrc/schedules/APICustomFieldOneRowDataProxy.h"
#include "runtime/ConverterKinds.h"

#include <string_view>

struct APICustomFieldOneRowDataProxyTypeConverter
    : corebrix::RefConverter<
          APICustomFieldOneRowDataProxyTypeConverter, CustomFieldOneRowData,
          Quandrel::Zarpo::Proxy::DB::CustomFieldOneRowDataProxy,
          &Quandrel::Zarpo::Proxy::DB::CustomFieldOneRowDataProxy::getNativeObjectAsCustomFieldOneRowData> {
  static constexpr std::string_view kName = "APICustomFieldOneRowDataProxyTypeConverter";
  [[noreturn]] static void rejectNull(const corebrix::ArgDescriptor& d) {
    throw corebrix::nullRejected(d, kName, __FILE__, __LINE__);
  }

  // The owner keeps its object.
  static void NativeToManaged(const Owner<CustomFieldOneRowData>& owner,
                              clr::Ref<Quandrel::Zarpo::Proxy::DB::CustomFieldOneRowDataProxy>& out) {
    if (!owner) {
      out = nullptr;
      return;
    }
    out = clr::gcnew<Quandrel::Zarpo::Proxy::DB::CustomFieldOneRowDataProxy>(owner.get(), false);
  }
};

template <>
struct corebrix::LeafConverter<CustomFieldOneRowData> {
  using type = APICustomFieldOneRowDataProxyTypeConverter;
};
