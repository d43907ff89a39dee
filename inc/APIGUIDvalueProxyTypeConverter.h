#pragma once
// GUIDs: the runtime's Guid and the native record hold the same digits in the same order. The
// byte form stores Data1, Data2 and Data3 little-endian, whatever the host's byte order.

#include <basekit/Values.h>
#include <clr/Guid.h>
#include <win/Windows.h>

#include "runtime/ConverterKinds.h"

#include <array>
#include <cstdint>
#include <string_view>

struct APIGUIDvalueProxyTypeConverter {
  static constexpr std::string_view kName = "APIGUIDvalueProxyTypeConverter";

  // Cannot fail; the descriptor is not read.
  static void ManagedToNative(const clr::Guid& m, GUIDvalue* out, const corebrix::ArgDescriptor* /*unused*/) {
    const std::array<uint8_t, 16> b = m.ToByteArray();
    GUID record{};
    record.Data1 = uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24;
    record.Data2 = static_cast<uint16_t>(b[4] | b[5] << 8);
    record.Data3 = static_cast<uint16_t>(b[6] | b[7] << 8);
    for (int i = 0; i < 8; ++i) record.Data4[i] = b[8 + i];
    *out = GUIDvalue(record);
  }
  static void ManagedToNative(const clr::Guid& m, GUIDvalue* out, const corebrix::ManagedDescriptor& p) {
    corebrix::withDescriptor(p, [&](const corebrix::ArgDescriptor* d) { ManagedToNative(m, out, d); });
  }
  static void NativeToManaged(const GUIDvalue& n, clr::Guid& out) {
    const GUID& record = n.asGUID();
    std::array<uint8_t, 8> data4;
    for (int i = 0; i < 8; ++i) data4[i] = record.Data4[i];
    out = clr::Guid(record.Data1, record.Data2, record.Data3, data4);
  }
};

template <>
struct corebrix::LeafConverter<GUIDvalue> {
  using type = APIGUIDvalueProxyTypeConverter;
};
