#pragma once
// Running out of memory on purpose, in a child process: a lowered address-space limit, and a
// ballast that takes what the C allocator still holds, so that every allocation fails while it
// lives. A case runs its whole body in the child and reports through the exit status.
//
//   TEST(SomethingDeathTest, ...) {
//     TESTKIT_SKIP_WITHOUT_ADDRESS_SPACE_LIMIT();
//     testkit::expectChildSucceeds([] { ...; return 0; });
//   }

#include <gtest/gtest.h>

#include <fcntl.h>
#include <pthread.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstddef>
#include <cstdlib>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define TESTKIT_SANITIZER_SHADOW 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
#define TESTKIT_SANITIZER_SHADOW 1
#endif
#endif

#ifdef TESTKIT_SANITIZER_SHADOW
#define TESTKIT_SKIP_WITHOUT_ADDRESS_SPACE_LIMIT()                                                       \
  GTEST_SKIP() << "the sanitizer reserves its shadow memory up front, so no address-space limit leaves " \
                  "the program room to run out of memory itself"
#else
#define TESTKIT_SKIP_WITHOUT_ADDRESS_SPACE_LIMIT() static_cast<void>(0)
#endif

namespace testkit {

// The address space the process has mapped, which RLIMIT_AS bounds. Read without allocating, so
// that it also works once memory is exhausted.
inline std::size_t mappedBytes() {
  char text[128] = {};
  const int fd = ::open("/proc/self/statm", O_RDONLY);
  if (fd < 0) return 0;
  const ssize_t n = ::read(fd, text, sizeof text - 1);
  ::close(fd);
  if (n <= 0) return 0;
  return std::strtoull(text, nullptr, 10) * static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
}

// What a new thread's stack takes of the address space.
inline std::size_t threadStackBytes() {
  std::size_t size = std::size_t{8} << 20;
  pthread_attr_t attr;
  if (pthread_getattr_default_np(&attr) == 0) {
    pthread_attr_getstacksize(&attr, &size);
    pthread_attr_destroy(&attr);
  }
  return size;
}

// Lowers the soft address-space limit for its lifetime.
class AddressSpaceLimit {
 public:
  explicit AddressSpaceLimit(std::size_t bytes) {
    ::getrlimit(RLIMIT_AS, &m_previous);
    rlimit lowered = m_previous;
    lowered.rlim_cur =
        m_previous.rlim_max == RLIM_INFINITY || bytes < m_previous.rlim_max ? bytes : m_previous.rlim_max;
    ::setrlimit(RLIMIT_AS, &lowered);
  }
  ~AddressSpaceLimit() { ::setrlimit(RLIMIT_AS, &m_previous); }
  AddressSpaceLimit(const AddressSpaceLimit&) = delete;
  AddressSpaceLimit& operator=(const AddressSpaceLimit&) = delete;

 private:
  rlimit m_previous{};
};

// Maps nothing more and takes whatever the C allocator can still hand out, so that every
// allocation fails while it lives; each block links to the one taken before it.
class Ballast {
 public:
  Ballast() : m_limit(mappedBytes()) {
    for (std::size_t size = std::size_t{1} << 20; size > 1024; size /= 2) take(size);
    // Below a kilobyte the allocator keeps a list per size: empty each of them.
    for (std::size_t size = 1024; size >= sizeof(void*); size -= 8) take(size);
  }
  ~Ballast() {
    while (m_top) {
      void* below = *static_cast<void**>(m_top);
      std::free(m_top);
      m_top = below;
    }
  }
  Ballast(const Ballast&) = delete;
  Ballast& operator=(const Ballast&) = delete;

 private:
  void take(std::size_t size) {
    while (void* block = std::malloc(size)) {
      *static_cast<void**>(block) = m_top;
      m_top = block;
    }
  }
  AddressSpaceLimit m_limit;
  void* m_top = nullptr;
};

// Runs body in a fresh child process (the test program started again for this case alone, so
// that no earlier case's threads or memory carry over) and expects it to exit with status 0,
// which body returns when its checks held; it says on stderr which did not.
template <class Body>
void expectChildSucceeds(Body body) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        // A hang fails the case rather than stalling the suite.
        ::alarm(60);
        std::exit(body());
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace testkit
