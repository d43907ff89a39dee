#include <clr/GC.h>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>

namespace clr {
namespace detail {
struct FinalizerAccess {
  static uintptr_t& link(Object* o) noexcept { return o->m_state.next; }
  // The object leaves the queue: its word holds a count again (1, held by the finalizer thread
  // while it finalizes) and no flag, so it is finalized once; a resurrected object is freed at
  // once when it dies again unless it is registered anew.
  static void revive(Object* o) noexcept { std::construct_at(&o->m_state.live); }
};
}  // namespace detail
namespace {

thread_local bool t_isFinalizerThread = false;

// What WaitForPendingFinalizers queues behind everything queued before it: the finalizer thread
// reaching it means that all of those were finalized and freed. It lives on the waiter's stack;
// its address is queued with kMarker set.
struct Marker final : Object {
  bool reached = false;  // under the queue's mutex
};
constexpr uintptr_t kMarker = 1;

// About 20 microseconds of polling before the finalizer thread sleeps.
constexpr int kSpins = 512;
inline void pause() noexcept {
#if defined(__x86_64__) || defined(__i386__)
  __builtin_ia32_pause();
#else
  std::this_thread::yield();
#endif
}

// Never destroyed: the finalizer thread and objects still queued at exit may outlive every
// static destructor, so the state stays reachable until the process ends.
//
// Producers push onto one lock-free stack (a compare-and-swap on its head) and take the mutex
// only when the finalizer thread waits for work, to wake it. The finalizer thread takes the whole
// stack at once and runs it as it stands, newest first (the runtime promises no order of
// finalization): one walk over objects made on other cores, each fetched while the one before
// runs, where reversing the stack first would touch every object twice. What was queued before a
// marker lies below it, so a marker is reached once the rest of its batch has run.
struct FinalizerQueue {
  alignas(64) std::atomic<uintptr_t> head{0};
  // The finalizer thread waits for work (set and cleared under the mutex).
  alignas(64) std::atomic<bool> sleeping{false};
  std::atomic<bool> stopping{false};
  std::atomic<bool> started{false};
  std::mutex mutex;
  std::condition_variable wake;  // finalizer thread: work or stop
  std::condition_variable idle;  // waiters: a marker was reached, or the thread stopped
  std::thread thread;
  // Nothing more will be finalized: the thread has left its loop, or never started before the
  // process began to end (under the mutex).
  bool stopped = false;
  // What the stopped thread had taken but not run: it stays queued (reachable) until the end.
  uintptr_t left = 0;
  // Written by the finalizer thread for every object: apart from what producers read on every push.
  alignas(64) std::atomic<uint64_t> finalized{0};

  void push(Object* o, uintptr_t tag) {
    const uintptr_t item = reinterpret_cast<uintptr_t>(o) | tag;
    uintptr_t top = head.load(std::memory_order_relaxed);
    do {
      detail::FinalizerAccess::link(o) = top;
    } while (!head.compare_exchange_weak(top, item, std::memory_order_seq_cst, std::memory_order_relaxed));
    // Either the thread, announcing its sleep, then sees this push, or this sees its announcement
    // (both sequentially consistent); it is woken only then.
    if (sleeping.load(std::memory_order_seq_cst)) {
      std::lock_guard<std::mutex> lock(mutex);
      if (sleeping.load(std::memory_order_relaxed)) {
        sleeping.store(false, std::memory_order_relaxed);
        wake.notify_one();
      }
    }
    if (!started.load(std::memory_order_acquire)) [[unlikely]]
      start();
  }

  void start() {
    std::lock_guard<std::mutex> lock(mutex);
    // Process exit: what is pushed from now on is left queued, never run, never freed.
    if (started.load(std::memory_order_relaxed) || stopping.load(std::memory_order_relaxed)) return;
    thread = std::thread([this] { run(); });
    started.store(true, std::memory_order_release);
    std::atexit([] { instance().stop(); });
  }

  // The whole stack, newest first; 0 when empty.
  uintptr_t takeAll() { return head.exchange(0, std::memory_order_seq_cst); }

  void run();
  void finalizeOne(Object* o);
  void reach(Marker* m) {
    std::lock_guard<std::mutex> lock(mutex);
    m->reached = true;
    idle.notify_all();
  }

  void stop() {
    {
      std::lock_guard<std::mutex> lock(mutex);
      stopping.store(true, std::memory_order_seq_cst);
    }
    wake.notify_all();
    // A finalizer that ends the process runs this on the finalizer thread itself, which
    // cannot join itself; it is left to end with the process.
    if (thread.joinable()) {
      if (thread.get_id() == std::this_thread::get_id()) {
        thread.detach();
      } else {
        thread.join();
      }
    }
    std::lock_guard<std::mutex> lock(mutex);
    if (!started.load(std::memory_order_relaxed)) stopped = true;
    idle.notify_all();
  }

  static FinalizerQueue& instance() {
    static FinalizerQueue* q = new FinalizerQueue;
    return *q;
  }
};

}  // namespace

namespace detail {

void queueForFinalization(Object* o) noexcept { FinalizerQueue::instance().push(o, 0); }

}  // namespace detail

void FinalizerQueue::finalizeOne(Object* o) {
  detail::FinalizerAccess::revive(o);
  try {
    o->Finalize();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "Unhandled exception in a finalizer: %s\n", e.what());
    std::terminate();
  } catch (...) {
    std::fprintf(stderr, "Unhandled exception in a finalizer\n");
    std::terminate();
  }
  o->release();
  finalized.fetch_add(1, std::memory_order_relaxed);
}

void FinalizerQueue::run() {
  t_isFinalizerThread = true;
  for (;;) {
    uintptr_t item = takeAll();
    // A producer that drops objects steadily refills the queue within microseconds: a short spin
    // spares it the system call of a wake-up for nearly every object.
    for (int spin = 0; !item && spin < kSpins && !stopping.load(std::memory_order_relaxed); ++spin) {
      pause();
      if (head.load(std::memory_order_relaxed)) item = takeAll();
    }
    if (!item) {
      std::unique_lock<std::mutex> lock(mutex);
      sleeping.store(true, std::memory_order_seq_cst);
      item = takeAll();
      if (!item) {
        wake.wait(lock, [this] {
          return !sleeping.load(std::memory_order_relaxed) || stopping.load(std::memory_order_relaxed);
        });
        sleeping.store(false, std::memory_order_relaxed);
        if (stopping.load(std::memory_order_relaxed)) break;
        continue;
      }
      sleeping.store(false, std::memory_order_relaxed);
    }
    Marker* markers = nullptr;  // met in this batch, linked through their own words
    while (item && !stopping.load(std::memory_order_acquire)) {
      const bool isMarker = item & kMarker;
      Object* o = reinterpret_cast<Object*>(item & ~kMarker);
      // Read first: a finalized object is freed.
      item = detail::FinalizerAccess::link(o);
      // The next object was made on another core: start fetching it while this one runs.
      if (item) {
        const auto* next = reinterpret_cast<const char*>(item & ~kMarker);
        __builtin_prefetch(next);
        __builtin_prefetch(next + 64);
      }
      if (isMarker) {
        detail::FinalizerAccess::link(o) = reinterpret_cast<uintptr_t>(markers);
        markers = static_cast<Marker*>(o);
      } else {
        finalizeOne(o);
      }
    }
    if (!stopping.load(std::memory_order_acquire)) {
      while (markers) {
        // Read first: a reached marker returns to its waiter.
        Marker* m = markers;
        markers = reinterpret_cast<Marker*>(detail::FinalizerAccess::link(m));
        reach(m);
      }
    }
    if (stopping.load(std::memory_order_acquire)) {
      left = item;
      break;
    }
  }
  // Stopped between two objects: what is left stays queued, and waiters may go.
  std::lock_guard<std::mutex> lock(mutex);
  stopped = true;
  idle.notify_all();
}

void GC::SuppressFinalize(const Object* obj) noexcept {
  if (obj) const_cast<Object*>(obj)->m_state.live.flags.store(Object::kSuppressed, std::memory_order_release);
}

void GC::ReRegisterForFinalize(const Object* obj) noexcept {
  if (obj) const_cast<Object*>(obj)->m_state.live.flags.store(Object::kRegistered, std::memory_order_release);
}

void GC::WaitForPendingFinalizers() {
  // As in the runtime, a finalizer that waits for finalizers does not wait for itself.
  if (t_isFinalizerThread) return;
  FinalizerQueue& q = FinalizerQueue::instance();
  // Only what is queued now: objects queued later, behind the marker, cannot hold it up. Once
  // the thread has stopped (the process is ending) the rest is never finalized and this returns;
  // a finalizer that ends the process is still running, and holds it.
  Marker marker;
  q.push(&marker, kMarker);
  std::unique_lock<std::mutex> lock(q.mutex);
  q.idle.wait(lock, [&q, &marker] { return marker.reached || q.stopped; });
}

bool GC::IsFinalizerThread() noexcept { return t_isFinalizerThread; }

uint64_t GC::FinalizedCount() noexcept {
  return FinalizerQueue::instance().finalized.load(std::memory_order_relaxed);
}

}  // namespace clr
