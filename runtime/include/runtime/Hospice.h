#pragma once
// Release of the native objects that proxies own. Disposal deletes at once; finalization, which
// runs on the finalizer thread, hands the object to the application's discarded-objects hospice
// so that the deletion happens later on the application's side:
//
//   corebrix::releaseOwned(m_pOwnedObject, disposing);   // the whole rule; leaves the field null
//
// Every deletion of an owned T in this library goes through corebrix::deleteNative, so the
// release rule, the hospice hand-over and the hospice entry all delete a T the same way.

#include <zarpodb/DiscardedObjectsHospice.h>
#include <zarpodb/MostlyDeadObject.h>
#include <zarpodb/ZarpoApplication.h>

#include <new>

namespace corebrix {

// T's own deletion: its virtual destructor when it has one, else its destructor followed by
// its class-specific deallocation function when it declares one, else the global (sized) one;
// for a trivially destructible T only the deallocation. A plain delete-expression chooses
// exactly that, so this is the one place that says it.
template <class T>
void deleteNative(T* p) noexcept {
  static_assert(sizeof(T) > 0, "deleting an incomplete type would skip its destructor");
  delete p;
}

}  // namespace corebrix

// A hospice entry: the object it deletes when the hospice destroys it. The entry lives in a slot
// of the hospice, which keeps the storage; only the held object is freed.
template <class T>
class MostlyDeadType : public MostlyDeadObject {
 public:
  explicit MostlyDeadType(T* obj) noexcept : m_obj(obj) {
    // One slot holds an entry for any T.
    static_assert(sizeof(MostlyDeadType) == 2 * sizeof(void*), "an entry is its dispatch pointer and m_obj");
    static_assert(sizeof(MostlyDeadType) <= DiscardedObjectsHospice::kSlotSize &&
                  alignof(MostlyDeadType) <= DiscardedObjectsHospice::kSlotAlignment);
  }
  ~MostlyDeadType() override {
    if (m_obj) {
      corebrix::deleteNative(m_obj);
      m_obj = nullptr;
    }
  }

 private:
  T* m_obj;
};

// Runs on the finalizer thread. The section is held only while a slot is reserved, the entry is
// built in it and counted; a deletion, which may run arbitrary destructors, never runs under it.
template <class T>
void DiscardedObjectsHospice::addOne(T* p) {
  if (!p) return;
  {
    CriticalBlock block(m_section);
    if (void* slot = reserve()) {
      ::new (slot) MostlyDeadType<T>(p);
      // Modulo 2^32: the count wraps, as settle() expects, rather than overflow.
      m_count = static_cast<int32_t>(static_cast<uint32_t>(m_count) + 1u);
      p = nullptr;  // the entry owns it now
    }
  }
  // No free slot: the caller's thread deletes it now.
  if (p) corebrix::deleteNative(p);
}

namespace corebrix {

// The release rule of every owning proxy (its ReleaseUnmanagedResources(disposing)). Whatever
// happens to the object, `owned` ends null, so a later disposal or finalization finds nothing.
template <class T>
void releaseOwned(T*& owned, bool disposing) {
  T* const p = owned;
  if (!p) return;
  if (disposing) {
    // The field lets go before the object goes, so nothing can reach it twice.
    owned = nullptr;
    deleteNative(p);
    return;
  }
  {
    // The hand-off holds the application's destruction off until the object is entered; one
    // that begins after that destruction has started finds no application.
    const ZarpoApplication::HandOff handOff;
    if (ZarpoApplication* app = handOff.application()) {
      // A failure to enter the object leaves it with the proxy, neither entered nor deleted.
      app->getDiscardedObjectsHospice().addOne(p);
      owned = nullptr;
      return;
    }
  }
  owned = nullptr;
  // Without an application the hospice says whether such objects may go now; otherwise the
  // object is abandoned, never freed.
  if (DiscardedObjectsHospice::shouldFreeObjectsAfterHospiceDestroyed()) deleteNative(p);
}

}  // namespace corebrix
