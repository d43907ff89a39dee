#pragma once
// Deferred deletion of native objects released on the runtime's finalizer thread. The finalizer
// side (addOne<T>, defined by the proxy library) only reserves a slot, builds an entry in it and
// counts it, all under m_section; the application side destroys the entries later with
// destroyDiscardedObjects(), outside the section. Slots come from a fixed pool so that handing
// an object over never allocates; when the pool is full reserve() answers null and the caller
// deletes at once.

#include <win/Windows.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <vector>

#include <zarpodb/MostlyDeadObject.h>

class DiscardedObjectsHospice {
 public:
  // Enters the section on construction and leaves it on destruction.
  class CriticalBlock {
   public:
    explicit CriticalBlock(CRITICAL_SECTION& section) : m_pSection(&section) {
      EnterCriticalSection(m_pSection);
    }
    ~CriticalBlock() { LeaveCriticalSection(m_pSection); }
    CriticalBlock(const CriticalBlock&) = delete;
    CriticalBlock& operator=(const CriticalBlock&) = delete;

   private:
    CRITICAL_SECTION* m_pSection;
  };

  static constexpr int32_t kDefaultCapacity = 4096;
  // One entry: its dispatch pointer and the pointer to the object it will delete.
  static constexpr std::size_t kSlotSize = 2 * sizeof(void*);
  static constexpr std::size_t kSlotAlignment = alignof(void*);

  explicit DiscardedObjectsHospice(int32_t capacity = kDefaultCapacity);
  // Destroys whatever entries are left.
  ~DiscardedObjectsHospice();
  DiscardedObjectsHospice(const DiscardedObjectsHospice&) = delete;
  DiscardedObjectsHospice& operator=(const DiscardedObjectsHospice&) = delete;

  // Takes ownership of p: enters it, or deletes it at once when no slot is free. Defined by the
  // proxy library, which instantiates it for the classes its proxies own.
  template <class T>
  void addOne(T* p);

  // Destroys every live entry through MostlyDeadObject's virtual destructor and takes the slots
  // back. The entries are taken out under the section, a fixed batch at a time, newest first, and
  // destroyed after leaving it, so their destructors may hand objects over, wait for the finalizer
  // thread or drain again; a drain allocates nothing, so it also completes when memory is
  // exhausted. Entries added while it runs wait for the next call. Returns how many entries were
  // destroyed.
  int32_t destroyDiscardedObjects();

  // Whether an object released while no application exists may be deleted at once. True by
  // default: such objects are standalone values owned by a proxy, nothing else reaches them,
  // so deleting them is safe, and leaving them would only leak.
  static bool shouldFreeObjectsAfterHospiceDestroyed() noexcept {
    return s_freeObjectsAfterHospiceDestroyed.load(std::memory_order_acquire);
  }
  // Returns the previous setting.
  static bool setShouldFreeObjectsAfterHospiceDestroyed(bool value) noexcept {
    return s_freeObjectsAfterHospiceDestroyed.exchange(value, std::memory_order_acq_rel);
  }

  // Entries added since construction (never lowered by destruction), modulo 2^32: after
  // 2^31 hand-overs it continues from INT32_MIN.
  int32_t getCount() const;
  // Entries held, those being destroyed included.
  int32_t getLiveEntryCount() const;
  // Slots reserve() can still hand out.
  int32_t getFreeSlotCount() const;
  int32_t getCapacity() const;
  // Changes the number of entries the hospice holds at once; lowering it below the live
  // entries only makes reserve() answer null until enough are destroyed.
  void setCapacityForTests(int32_t capacity);
  // Starts the count at `count`, as if that many entries had come and gone, so that tests reach
  // its wrap.
  void setCountForTests(int32_t count);

 private:
  struct alignas(kSlotAlignment) Slot {
    unsigned char bytes[kSlotSize];
  };

  // Storage for one entry, or null when none is free; called with the section held. The slot
  // handed out is the first free one in m_order, which it leaves there: settle() takes it once
  // the count shows its entry was built, so a slot whose entry failed to build is simply handed
  // out again.
  void* reserve() {
    settle();
    // The pool never holds fewer than m_capacity slots, so a free one exists below the capacity.
    if (m_liveEntries + m_drainingEntries >= m_capacity) return nullptr;
    return m_order[static_cast<std::size_t>(m_liveEntries)];
  }
  // addOne counts only after the entry is built, and at most one reservation is outstanding
  // (reserve() and the build happen under one hold of the section), so the count has moved
  // since the last settle() by one exactly when the slot reserve() handed out holds an entry.
  // Called with the section held.
  void settle() noexcept {
    m_liveEntries += unsettledEntries();
    m_settledCount = m_count;
  }
  // Entries built but not yet settled (0 or 1). The count wraps, so the difference is taken
  // modulo 2^32, where it is exact.
  int32_t unsettledEntries() const noexcept {
    return static_cast<int32_t>(static_cast<uint32_t>(m_count) - static_cast<uint32_t>(m_settledCount));
  }
  // A drain in progress: it still has to destroy the first `originals` entries of m_order (those
  // older than it that no drain has taken yet). The entries are in m_order oldest first, so what
  // each drain began with stays a prefix of the live ones.
  struct Drain {
    int32_t originals;
    Drain* next;
  };
  // Moves up to `capacity` of the newest of `self`'s entries into `batch` and out of m_order, which
  // it shrinks without allocating; returns how many. Called with the section held.
  int32_t takeBatch(Drain& self, Slot** batch, int32_t capacity) noexcept;
  void growStorage(int32_t slots);
  static MostlyDeadObject* entryIn(Slot* slot) noexcept {
    return std::launder(reinterpret_cast<MostlyDeadObject*>(slot));
  }

  // addOne<T> relies on these two fields being first, in this order.
  int32_t m_count = 0;
  mutable CRITICAL_SECTION m_section;

  int32_t m_settledCount = 0;  // m_count when settle() last ran
  int32_t m_capacity = 0;
  // Slots holding a settled entry that no drain has taken yet; they are m_order[0 .. m_liveEntries).
  int32_t m_liveEntries = 0;
  // Slots taken out of m_order by drains in progress, their entries being destroyed.
  int32_t m_drainingEntries = 0;
  // Every slot not being drained: first those holding entries, then the free ones, the next to
  // hand out first. Its capacity never shrinks, so a drain can put its slots back without
  // allocating.
  std::vector<Slot*> m_order;
  std::vector<std::unique_ptr<Slot[]>> m_blocks;  // slots never move once made
  Drain* m_drains = nullptr;                      // on the stacks of the drains in progress

  static std::atomic<bool> s_freeObjectsAfterHospiceDestroyed;
};
