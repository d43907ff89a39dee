/*
 * Converts DimensionEqualityLabelFormatting in both directions, with RefConverter for the way in
 * and Cloned for the way out. An extra NativeToManaged overload accepts a non-const pointer
 * variable and forwards to the one inherited from Cloned. The using declaration is needed because
 * a function of the same name declared in the struct would otherwise hide the inherited overloads.
 */
#pragma once
// The formatting is a value: the proxy lends its own to native calls and owns a clone of a native one.

#include <corebrixdb/Annotation.h>

#include "gensrc/annotation/APIDimensionEqualityLabelFormattingProxy.h"
#include "runtime/ConverterKinds.h"

#include <string_view>

struct APIDimensionEqualityLabelFormattingProxyTypeConverter
    : corebrix::RefConverter<APIDimensionEqualityLabelFormattingProxyTypeConverter,
                             DimensionEqualityLabelFormatting,
                             Quandrel::Zarpo::Proxy::DB::DimensionEqualityLabelFormattingProxy,
                             &Quandrel::Zarpo::Proxy::DB::DimensionEqualityLabelFormattingProxy::
                                 getNativeObjectAsDimensionEqualityLabelFormatting>,
      corebrix::Cloned<DimensionEqualityLabelFormatting,
                       Quandrel::Zarpo::Proxy::DB::DimensionEqualityLabelFormattingProxy> {
  using corebrix::Cloned<DimensionEqualityLabelFormatting,
                         Quandrel::Zarpo::Proxy::DB::DimensionEqualityLabelFormattingProxy>::NativeToManaged;
  // The caller's pointer variable is read, never changed.
  static void NativeToManaged(
      DimensionEqualityLabelFormatting*& p,
      clr::Ref<Quandrel::Zarpo::Proxy::DB::DimensionEqualityLabelFormattingProxy>& out) {
    // The cast yields a temporary const pointer, which cannot bind to the non-const pointer
    // reference of this overload, so the call goes to Cloned. Passing p unchanged would choose
    // this same function again and recurse without end. A null p stays null through the cast.
    NativeToManaged(static_cast<const DimensionEqualityLabelFormatting*>(p), out);
  }
  static constexpr std::string_view kName = "APIDimensionEqualityLabelFormattingProxyTypeConverter";
  [[noreturn]] static void rejectNull(const corebrix::ArgDescriptor& d) {
    throw corebrix::nullRejected(d, kName, __FILE__, __LINE__);
  }
};

template <>
struct corebrix::LeafConverter<DimensionEqualityLabelFormatting> {
  using type = APIDimensionEqualityLabelFormattingProxyTypeConverter;
};
