#include <win/Windows.h>

#include <new>

namespace {
std::recursive_mutex& lockOf(LPCRITICAL_SECTION section) noexcept {
  return *std::launder(reinterpret_cast<std::recursive_mutex*>(section->storage));
}
}  // namespace

void InitializeCriticalSection(LPCRITICAL_SECTION section) {
  ::new (section->storage) std::recursive_mutex;
}

void EnterCriticalSection(LPCRITICAL_SECTION section) {
  lockOf(section).lock();
}

BOOL TryEnterCriticalSection(LPCRITICAL_SECTION section) {
  return lockOf(section).try_lock() ? 1 : 0;
}

void LeaveCriticalSection(LPCRITICAL_SECTION section) {
  lockOf(section).unlock();
}

void DeleteCriticalSection(LPCRITICAL_SECTION section) {
  lockOf(section).~recursive_mutex();
}
