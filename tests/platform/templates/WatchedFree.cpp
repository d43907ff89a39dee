#include "WatchedFree.h"

#include <atomic>
#include <cstdlib>
#include <new>

// Out of line in their own unit: the compiler must not see malloc and free meet new and delete.
namespace {
std::atomic<const void*> g_watched{nullptr};
std::atomic<int> g_frees{0};
std::atomic<std::size_t> g_size{0};

void note(void* p, std::size_t size) {
  if (p && p == g_watched.load()) {
    g_size = size;
    ++g_frees;
  }
}
}  // namespace

namespace watchedFree {
void watch(const void* p) {
  g_watched = p;
}
int count() {
  return g_frees;
}
std::size_t size() {
  return g_size;
}
}  // namespace watchedFree

void* operator new(std::size_t size) {
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
  note(p, 0);
  std::free(p);
}
void operator delete(void* p, std::size_t size) noexcept {
  note(p, size);
  std::free(p);
}
