/*
 * Converts TableCellCombinedParameterData in both directions, and adds an overload so that callers
 * holding a non-const pointer variable reach the same cloning path as those with a const one.
 */
#pragma once
// The proxy lends its own object, and receives a clone of a native one.

#include <corebrixdb/ApiSupport.h>
#include <dbapi/TableCellCombinedParameterDataProxy.h>

#include "runtime/ConverterKinds.h"

#include <string_view>

// The using-declaration is needed because the NativeToManaged declared here would otherwise hide
// the overloads inherited from Cloned.
struct APITableCellCombinedParameterDataProxyTypeConverter
    : corebrix::RefConverter<APITableCellCombinedParameterDataProxyTypeConverter,
                             TableCellCombinedParameterData,
                             Quandrel::Zarpo::Proxy::DB::TableCellCombinedParameterDataProxy,
                             &Quandrel::Zarpo::Proxy::DB::TableCellCombinedParameterDataProxy::
                                 getNativeObjectAsTableCellCombinedParameterData>,
      corebrix::Cloned<TableCellCombinedParameterData,
                       Quandrel::Zarpo::Proxy::DB::TableCellCombinedParameterDataProxy> {
  using corebrix::Cloned<TableCellCombinedParameterData,
                         Quandrel::Zarpo::Proxy::DB::TableCellCombinedParameterDataProxy>::NativeToManaged;
  // The caller's pointer variable is read, never changed.
  static void NativeToManaged(
      TableCellCombinedParameterData*& p,
      clr::Ref<Quandrel::Zarpo::Proxy::DB::TableCellCombinedParameterDataProxy>& out) {
    // The cast picks the overload: its result is a const-qualified temporary, which cannot bind to
    // the non-const pointer reference taken here, so the call goes to the inherited version.
    // Passing p unchanged would select this function again and recurse without end.
    NativeToManaged(static_cast<const TableCellCombinedParameterData*>(p), out);
  }
  static constexpr std::string_view kName = "APITableCellCombinedParameterDataProxyTypeConverter";
  [[noreturn]] static void rejectNull(const corebrix::ArgDescriptor& d) {
    throw corebrix::nullRejected(d, kName, __FILE__, __LINE__);
  }
};

// Lookup by native type gives one converter for both directions.
template <>
struct corebrix::LeafConverter<TableCellCombinedParameterData> {
  using type = APITableCellCombinedParameterDataProxyTypeConverter;
};
