#pragma once
// Work a thread's end must do, hooked without allocating. A thread_local with a destructor is
// registered through the C allocator on the thread's first use, and the C library ends the
// process when that fails, which would make a first drop under exhaustion abort. A key of the C
// library's own comes from a fixed table and takes its thread's value in place. Its destructor
// runs once the thread's thread_local objects are destroyed, and not for the thread that ends the
// process.

#include <pthread.h>

namespace clr::detail {

class ThreadEndHook {
 public:
  explicit ThreadEndHook(void (*atEnd)(void*)) noexcept : m_made(pthread_key_create(&m_key, atEnd) == 0) {}
  ThreadEndHook(const ThreadEndHook&) = delete;
  ThreadEndHook& operator=(const ThreadEndHook&) = delete;

  // Has atEnd(value) run when the calling thread ends; false when it cannot be arranged.
  bool arm(void* value) const noexcept { return m_made && value && pthread_setspecific(m_key, value) == 0; }

 private:
  pthread_key_t m_key{};
  bool m_made;
};

}  // namespace clr::detail
