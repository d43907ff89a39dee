// The managed heap under the patterns it serves: objects made on many threads and freed on
// another (the finalizer's), threads that come and go, and classes of every size.

#include <clr/Object.h>

#include <gtest/gtest.h>

#include <malloc.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

namespace {

using clr::gcnew;
using clr::Ref;

// A managed object of N bytes of payload that it fills with a pattern of its own.
template <std::size_t N>
class Payload : public clr::Object {
 public:
  explicit Payload(uint8_t tag) noexcept : m_tag(tag) { std::memset(m_bytes, tag, N); }
  bool intact() const noexcept {
    for (uint8_t b : m_bytes)
      if (b != m_tag) return false;
    return true;
  }

 private:
  uint8_t m_tag;
  uint8_t m_bytes[N];
};

// Sizes across the heap's classes and past its largest, which goes to the C++ allocator.
using Small = Payload<1>;
using Medium = Payload<100>;
using Largest = Payload<240>;
using Large = Payload<400>;

struct Made {
  std::vector<Ref<Small>> small;
  std::vector<Ref<Medium>> medium;
  std::vector<Ref<Largest>> largest;
  std::vector<Ref<Large>> large;
  void make(int n, uint8_t tag) {
    for (int i = 0; i < n; ++i) {
      small.push_back(gcnew<Small>(tag));
      medium.push_back(gcnew<Medium>(tag));
      largest.push_back(gcnew<Largest>(tag));
      large.push_back(gcnew<Large>(tag));
    }
  }
  bool intact() const {
    for (std::size_t i = 0; i < small.size(); ++i)
      if (!small[i]->intact() || !medium[i]->intact() || !largest[i]->intact() || !large[i]->intact())
        return false;
    return true;
  }
};

// Eight short-lived threads make objects; one other thread frees them all.
std::vector<Made> makeOnThreads(int perThread) {
  std::vector<Made> made(8);
  std::vector<std::thread> threads;
  for (int t = 0; t < 8; ++t)
    threads.emplace_back([&made, t, perThread] { made[t].make(perThread, static_cast<uint8_t>(t + 1)); });
  for (std::thread& t : threads) t.join();
  return made;
}

TEST(ManagedHeap, LiveObjectsNeverShareMemory) {
  std::vector<Made> made = makeOnThreads(2000);
  for (const Made& m : made) EXPECT_TRUE(m.intact());
  std::thread([&made] { made.clear(); }).join();
}

// One thread at a time makes objects and another frees them, then both exit: whatever a thread
// held when it exited must serve the next ones, so the heap stops growing after the first round.
TEST(ManagedHeap, MemoryFreedOnAnotherThreadServesLaterThreads) {
  auto round = [] {
    Made made;
    std::thread([&made] { made.make(5000, 9); }).join();
    std::thread([&made] { made = Made(); }).join();
  };
  round();
  const std::size_t reserved = clr::detail::heapReservedBytes();
  for (int i = 0; i < 10; ++i) round();
  EXPECT_EQ(clr::detail::heapReservedBytes(), reserved);
}

struct alignas(64) Aligned : clr::Object {
  int value = 7;
};

TEST(ManagedHeap, OverAlignedClassesKeepTheirAlignment) {
  std::vector<Ref<Aligned>> made;
  for (int i = 0; i < 100; ++i) made.push_back(gcnew<Aligned>());
  for (const Ref<Aligned>& a : made) EXPECT_EQ(reinterpret_cast<uintptr_t>(a.get()) % 64, 0u);
}

TEST(ManagedHeap, TheSystemSettingMakesEachObjectAnAllocatorBlock) {
  const char* setting = std::getenv("CLR_GC_HEAP");
  if (!setting || std::strcmp(setting, "system") != 0) GTEST_SKIP() << "runs with CLR_GC_HEAP=system";
  EXPECT_FALSE(clr::detail::heapIsPooled());
  Ref<Medium> m = gcnew<Medium>(uint8_t{1});
  EXPECT_GE(malloc_usable_size(m.get()), sizeof(Medium));
}

}  // namespace
