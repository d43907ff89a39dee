/*
 * Starts and ends the lifetime of the recursive mutex inside a section's storage.
 */
#include <win/Windows.h>

#include <new>

void InitializeCriticalSection(LPCRITICAL_SECTION section) {
  ::new (section->storage) std::recursive_mutex;
}

void DeleteCriticalSection(LPCRITICAL_SECTION section) {
  win_detail::lockOf(section).~recursive_mutex();
}
