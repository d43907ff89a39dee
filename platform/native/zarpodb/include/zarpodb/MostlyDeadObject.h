#pragma once
// The polymorphic base of every entry of the discarded-objects hospice. An entry lives in a
// slot of the hospice's own storage, so destroying it must never free that storage: the
// class-specific deallocation function is empty. Only a deletion that names the global
// deallocation explicitly would free an entry, and nothing here does that.

#include <cstddef>

class MostlyDeadObject {
 public:
  virtual ~MostlyDeadObject() = default;

  // Deleting an entry through this base runs the destructors and leaves the storage alone.
  static void operator delete(void*) noexcept {}

 protected:
  MostlyDeadObject() noexcept = default;
  MostlyDeadObject(const MostlyDeadObject&) = delete;
  MostlyDeadObject& operator=(const MostlyDeadObject&) = delete;
};
static_assert(sizeof(MostlyDeadObject) == sizeof(void*), "an entry base is its dispatch pointer alone");
