#pragma once
// Lent to native calls from the element proxy; a native one comes back in a new proxy of its
// registered class that borrows it from the document, made typed when the custom creator is the
// one that answers.

#include <corebrixdb/Elements.h>

#include "gensrc/elements/APICurveElemProxy.h"
#include "runtime/ConverterKinds.h"

#include <string_view>

struct APICurveElemProxyTypeConverter
    : corebrix::RefConverter<APICurveElemProxyTypeConverter, CurveElem,
                             Quandrel::Zarpo::Proxy::DB::CurveElementProxy,
                             &Quandrel::Zarpo::Proxy::DB::CurveElementProxy::getNativeObjectAsCurveElem>,
      corebrix::BorrowedThroughMap<
          CurveElem, Quandrel::Zarpo::Proxy::DB::CurveElementProxy,
          corebrix::KnownCreator<&Quandrel::Zarpo::Proxy::DB::CurveElem_CurveElement_CustomCreator,
                                 &Quandrel::Zarpo::Proxy::DB::CurveElem_CurveElement_Create>> {
  static constexpr std::string_view kName = "APICurveElemProxyTypeConverter";
  [[noreturn]] static void rejectNull(const corebrix::ArgDescriptor& d) {
    throw corebrix::nullRejected(d, kName, __FILE__, __LINE__);
  }
};

template <>
struct corebrix::LeafConverter<CurveElem> {
  using type = APICurveElemProxyTypeConverter;
};
