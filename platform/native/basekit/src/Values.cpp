#include <basekit/Values.h>

#include <memory>
#include <random>

GUIDvalue::GUIDvalue(GUIDconstructionOption option) : m_guid{} {
  if (option != GUIDgenerate) return;
  // Every thread that touches this library's thread-local storage carries all of it, so the
  // engine's 2.5 KB live on the heap, made on the thread's first GUID.
  thread_local std::unique_ptr<std::mt19937_64> engine;
  if (!engine) [[unlikely]]
    engine = std::make_unique<std::mt19937_64>(std::random_device{}());
  const uint64_t high = (*engine)();
  const uint64_t low = (*engine)();
  m_guid.Data1 = uint32_t(high >> 32);
  m_guid.Data2 = uint16_t(high >> 16);
  // Version 4 (random) and the RFC 4122 variant, as Windows generates them.
  m_guid.Data3 = uint16_t((high & 0x0FFF) | 0x4000);
  for (int i = 0; i < 8; ++i) m_guid.Data4[i] = uint8_t(low >> (8 * (7 - i)));
  m_guid.Data4[0] = uint8_t((m_guid.Data4[0] & 0x3F) | 0x80);
}
