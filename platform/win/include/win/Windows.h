#pragma once
// The few Windows declarations the application's libraries use: critical sections and the GUID
// record. A critical section is recursive, as on Windows; it sits on std::recursive_mutex so
// that ThreadSanitizer understands the locking.

#include <cstdint>
#include <mutex>
#include <new>

using BOOL = int;

// Storage for one section; InitializeCriticalSection constructs the lock in it and
// DeleteCriticalSection destroys it, so it may live inside a structure whose layout is fixed.
struct CRITICAL_SECTION {
  alignas(std::recursive_mutex) unsigned char storage[sizeof(std::recursive_mutex)];
};
using LPCRITICAL_SECTION = CRITICAL_SECTION*;

namespace win_detail {
inline std::recursive_mutex& lockOf(LPCRITICAL_SECTION section) noexcept {
  return *std::launder(reinterpret_cast<std::recursive_mutex*>(section->storage));
}
}  // namespace win_detail

void InitializeCriticalSection(LPCRITICAL_SECTION section);
void DeleteCriticalSection(LPCRITICAL_SECTION section);

// Entering and leaving are inline: they sit on short, hot stretches such as the hospice's
// hand-over, where a call into the library would cost as much as the lock itself.
inline void EnterCriticalSection(LPCRITICAL_SECTION section) {
  win_detail::lockOf(section).lock();
}
// Nonzero when the calling thread now owns the section (also when it already did).
inline BOOL TryEnterCriticalSection(LPCRITICAL_SECTION section) {
  return win_detail::lockOf(section).try_lock() ? 1 : 0;
}
inline void LeaveCriticalSection(LPCRITICAL_SECTION section) {
  win_detail::lockOf(section).unlock();
}

struct GUID {
  uint32_t Data1;
  uint16_t Data2;
  uint16_t Data3;
  uint8_t Data4[8];
};

inline bool operator==(const GUID& a, const GUID& b) noexcept {
  if (a.Data1 != b.Data1 || a.Data2 != b.Data2 || a.Data3 != b.Data3) return false;
  for (int i = 0; i < 8; ++i)
    if (a.Data4[i] != b.Data4[i]) return false;
  return true;
}
