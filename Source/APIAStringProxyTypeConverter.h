#pragma once
// Strings: a managed string becomes the native wide string up to its first NUL; native strings
// come back as new managed strings.

#include <Owner.h>
#include <basekit/AString.h>
#include <clr/String.h>

#include "runtime/ConverterKinds.h"
#include "runtime/NativeInlines.h"

#include <string_view>

struct APIAStringProxyTypeConverter {
  static constexpr std::string_view kName = "APIAStringProxyTypeConverter";
  [[noreturn]] static void rejectNull(const corebrix::ArgDescriptor& d) {
    throw corebrix::nullRejected(d, kName, __FILE__, __LINE__);
  }

  // A null string leaves the caller's string as it made it (empty) unless the descriptor
  // rejects null.
  static void ManagedToNative(const clr::Ref<clr::String>& m, AString* out,
                              const corebrix::ArgDescriptor* d) {
    if (!corebrix::valueRule<APIAStringProxyTypeConverter>(m == clr::Ref<clr::String>(), d)) return;
    *out = corebrix::toAString(m);
  }
  static void ManagedToNative(const clr::Ref<clr::String>& m, AString* out,
                              const corebrix::ManagedDescriptor& p) {
    corebrix::withDescriptor(p, [&](const corebrix::ArgDescriptor* d) { ManagedToNative(m, out, d); });
  }

  static void NativeToManaged(const AString& n, clr::Ref<clr::String>& out) {
    out = clr::String::FromWide(n.astr());
  }
  static void NativeToManaged(const AString* n, clr::Ref<clr::String>& out) {
    if (!n) {
      out = nullptr;
      return;
    }
    NativeToManaged(*n, out);
  }
  // The owner keeps its string.
  static void NativeToManaged(const Owner<AString>& n, clr::Ref<clr::String>& out) {
    NativeToManaged(n.get(), out);
  }
};

template <>
struct corebrix::LeafConverter<AString> {
  using type = APIAStringProxyTypeConverter;
};
