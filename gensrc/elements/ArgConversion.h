#pragma once
// Converts one argument of a generated member under a descriptor made on the caller's own line,
// so the descriptor's site is the conversion's:
//
//   convertArg(view, &nativeView, frame.arg("view"));
//
// The descriptor is a temporary that lives as long as the conversion.

#include "runtime/Conversion.h"

namespace corebrix {

template <class M, class N>
inline void convertArg(const M& managed, N* native, const ArgDescriptor& descriptor) {
  InternalAPITypeConverter::ManagedToNative(managed, native, &descriptor);
}

}  // namespace corebrix
