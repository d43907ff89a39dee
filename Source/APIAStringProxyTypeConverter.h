#pragma once
// Strings: a managed string becomes the native wide string up to its first NUL; native strings
// come back as new managed strings.

#include <Owner.h>
#include <basekit/AString.h>
#include <clr/String.h>

#include "runtime/ConverterKinds.h"
#include "runtime/NativeInlines.h"

#include <source_location>
#include <string_view>

struct APIAStringProxyTypeConverter {
  static constexpr std::string_view kName = "APIAStringProxyTypeConverter";
  static constexpr corebrix::ConverterSite kSite{__FILE__, __LINE__};

  // A null string leaves the caller's string as it made it (empty) unless the descriptor
  // rejects null.
  static void ManagedToNative(const clr::Ref<clr::String>& m, AString* out,
                              const corebrix::ArgDescriptor* d) {
    if (!corebrix::valueRule(m == clr::Ref<clr::String>(), d, kName, kSite)) return;
    *out = corebrix::toAString(m);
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
