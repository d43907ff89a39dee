#pragma once
// The test program's global deallocation functions note what they receive for one watched
// pointer, so that the size a sized delete passes can be checked.

#include <cstddef>

namespace watchedFree {
void watch(const void* p);
int count();         // deallocations of the watched pointer so far
std::size_t size();  // the size the last of them received (0: unsized)
}  // namespace watchedFree
