#include <clr/GC.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <mutex>
#include <new>
#include <thread>
#include <utility>

#include <pthread.h>

#include "ThreadEnd.h"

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

// Producers that drop objects far faster than the finalizer thread runs them would leave it a
// backlog that no longer fits in the caches, where every object costs it trips to memory. Each
// producer counts its pushes and settles them in steps of kStep, so the shared count costs one
// atomic addition per step; a producer that then finds more than kBacklog objects waiting sleeps
// until no more than half that many wait, as the runtime's finalizer thread, running
// above the program's threads, would have them. It sleeps at most kThrottle, and not again until
// the finalizer thread has made progress, so that a finalizer blocked on what the producer holds
// costs one such sleep.
constexpr uint64_t kBacklog = 4096;
constexpr uint32_t kStep = 256;
constexpr auto kThrottle = std::chrono::milliseconds(2);

// About 20 microseconds of polling before the finalizer thread sleeps.
constexpr int kSpins = 512;
// A round that took fewer than kGather objects is followed by kGatherSpins pauses (about five
// microseconds).
constexpr std::size_t kGather = 64;
constexpr int kGatherSpins = 128;
inline void pause() noexcept {
#if defined(__x86_64__) || defined(__i386__)
  __builtin_ia32_pause();
#else
  std::this_thread::yield();
#endif
}

// One thread's queue: a ring of object pointers that only its thread appends to and only the
// finalizer thread consumes, so that a push writes lines no other producer writes, and the
// finalizer thread reads the objects' addresses in order and fetches each several objects before
// it runs (a linked stack would give it the next address only once the object before had
// arrived). A full ring sends the producer to the shared queue; the throttle keeps about as many
// objects waiting as a ring holds, so that happens when the finalizer thread is held up.
constexpr uint64_t kRing = kBacklog;
// How many objects ahead the finalizer thread starts fetching, and how often it tells the
// producer what it has consumed.
constexpr uint64_t kFetchAhead = 8;
constexpr uint64_t kPublishEvery = 64;

struct ThreadQueue {
  // The producer's line: what it has appended, and what it last saw consumed.
  alignas(64) std::atomic<uint64_t> tail{0};
  uint64_t consumedSeen = 0;
  // The finalizer thread's line: what it has consumed (and, published, what the producer may reuse).
  alignas(64) std::atomic<uint64_t> consumed{0};
  // Its thread has ended: nothing more is pushed, and once emptied the queue can go.
  std::atomic<bool> orphaned{false};
  // The registry's link: set before the queue is published, then changed by the finalizer
  // thread alone.
  ThreadQueue* next = nullptr;
  alignas(64) Object* slots[kRing];

  // The producer's append; false when the ring is full.
  bool tryPush(Object* o) noexcept {
    const uint64_t t = tail.load(std::memory_order_relaxed);
    if (t - consumedSeen >= kRing) [[unlikely]] {
      consumedSeen = consumed.load(std::memory_order_acquire);
      if (t - consumedSeen >= kRing) return false;
    }
    slots[t % kRing] = o;
    // Sequentially consistent: see FinalizerQueue::announce().
    tail.store(t + 1, std::memory_order_seq_cst);
    return true;
  }
  // Whether anything waits (the finalizer thread's test: it alone writes consumed).
  bool pending() const noexcept {
    return tail.load(std::memory_order_seq_cst) != consumed.load(std::memory_order_relaxed);
  }
};

// What a pushing thread keeps: read on every push, so in the initial-exec block, where this
// library keeps only a few words (see clr/ManagedHeap.h).
struct Producer {
  // Null before the first push and once the thread has ended (gone: its thread_local objects are
  // destroyed, and what it drops after goes onto the shared queue).
  ThreadQueue* queue = nullptr;
  uint32_t unsettled = 0;  // pushes not yet added to the shared count
  bool gone = false;
};
[[gnu::tls_model("initial-exec")]] constinit thread_local Producer t_producer;

// The thread has ended: its ring is orphaned and its count settled.
void threadEnds(void* producer) noexcept;

// Never destroyed: the finalizer thread and objects still queued at exit may outlive every
// static destructor, so the state stays reachable until the process ends.
//
// Each producer appends to its own thread's ring; the shared queue, a lock-free stack, takes
// what overflows a full ring and what threads drop while they end. Producers take the mutex only
// when the finalizer thread waits for work, to wake it. The finalizer thread works in rounds: it
// takes the shared queue whole and runs it as it stands, newest first, then runs each thread's
// ring up to where it ends when read (the runtime promises no order of finalization).
//
// A wait queues nothing: it counts itself in `requested` and waits for a round that read that
// count before it took any queue to have ended. Whatever was queued before the count is in a
// stack or ring part such a round takes. So a waiter leaves nothing behind on any way out,
// cancellation's unwind included.
struct FinalizerQueue {
  alignas(64) std::atomic<uintptr_t> head{0};
  // Every thread queue, newest first.
  alignas(64) std::atomic<ThreadQueue*> queues{nullptr};
  // The finalizer thread waits for work (set and cleared under the mutex).
  alignas(64) std::atomic<bool> sleeping{false};
  std::atomic<bool> stopping{false};
  std::atomic<bool> started{false};
  std::mutex mutex;
  std::condition_variable wake;  // finalizer thread: work or stop
  std::condition_variable idle;  // waiters: a round ended, or the thread stopped
  std::thread thread;
  // Waits begun, and those a finished round covers (under the mutex; it rises only).
  alignas(64) std::atomic<uint64_t> requested{0};
  uint64_t reached = 0;
  uint64_t served = 0;  // the finalizer thread's copy of reached
  // Nothing more will be finalized: the thread has left its loop, or never started before the
  // process began to end (under the mutex).
  bool stopped = false;
  // What the stopped thread had taken but not run: it stays queued (reachable) until the end.
  uintptr_t left = 0;
  // Written by the finalizer thread alone, for every object: apart from what producers write.
  alignas(64) std::atomic<uint64_t> finalized{0};
  // Producers' settled pushes, producers sleeping for the backlog to shrink, and the finalized
  // count at which one last woke without progress.
  alignas(64) std::atomic<uint64_t> pushed{0};
  std::atomic<int> throttled{0};
  std::atomic<uint64_t> stalledAt{~uint64_t{0}};
  std::condition_variable caughtUp;  // throttled producers: half the backlog ran, or the thread stopped

  void pushShared(Object* o) noexcept {
    const uintptr_t item = reinterpret_cast<uintptr_t>(o);
    uintptr_t below = head.load(std::memory_order_relaxed);
    do {
      detail::FinalizerAccess::link(o) = below;
    } while (!head.compare_exchange_weak(below, item, std::memory_order_seq_cst, std::memory_order_relaxed));
  }

  // After a push: either the thread, announcing its sleep, then sees the push, or this sees its
  // announcement (both sequentially consistent); it is woken only then.
  void announce() noexcept {
    if (sleeping.load(std::memory_order_seq_cst)) [[unlikely]]
      wakeSleeper();
    if (!started.load(std::memory_order_acquire)) [[unlikely]]
      startForPush();
  }

  [[gnu::noinline, gnu::cold]] void wakeSleeper() {
    std::lock_guard<std::mutex> lock(mutex);
    if (sleeping.load(std::memory_order_relaxed)) {
      sleeping.store(false, std::memory_order_relaxed);
      wake.notify_one();
    }
  }

  void pushObject(Object* o) {
    Producer& self = t_producer;
    ThreadQueue* q = self.queue;
    if (!q || !q->tryPush(o)) [[unlikely]] {
      pushUnringed(o);
      return;
    }
    announce();
    if (++self.unsettled == kStep) [[unlikely]]
      settle();
  }

  // No ring yet, a full one, or the thread is ending.
  [[gnu::noinline]] void pushUnringed(Object* o) {
    Producer& self = t_producer;
    ThreadQueue* q = self.queue ? self.queue : threadQueue();
    if (!q || !q->tryPush(o)) pushShared(o);
    announce();
    // The thread's end has settled its count: what it drops after counts at once.
    if (self.gone) {
      pushed.fetch_add(1, std::memory_order_relaxed);
    } else if (++self.unsettled == kStep) {
      settle();
    }
  }

  // This thread's first push: its queue joins the registry, and its end is hooked. Null once the
  // thread is ending, or when there is no memory for the ring (pushing is noexcept: the object
  // goes to the shared queue, and the next push tries again).
  [[gnu::noinline]] ThreadQueue* threadQueue() {
    if (t_producer.gone) return nullptr;
    static const detail::ThreadEndHook atEnd(threadEnds);
    auto* q = new (std::nothrow) ThreadQueue;
    if (!q) return nullptr;
    if (!atEnd.arm(&t_producer)) {
      delete q;
      return nullptr;
    }
    ThreadQueue* first = queues.load(std::memory_order_relaxed);
    do {
      q->next = first;
    } while (!queues.compare_exchange_weak(first, q, std::memory_order_seq_cst, std::memory_order_relaxed));
    t_producer.queue = q;
    return q;
  }

  // Objects settled but not yet finalized. Signed: objects not yet settled by other producers may
  // already be finalized.
  int64_t backlog(uint64_t done) const noexcept {
    return static_cast<int64_t>(pushed.load(std::memory_order_relaxed) - done);
  }
  int64_t backlog() const noexcept { return backlog(finalized.load(std::memory_order_relaxed)); }

  [[gnu::noinline]] void settle() {
    t_producer.unsettled = 0;
    pushed.fetch_add(kStep, std::memory_order_relaxed);
    if (backlog() <= static_cast<int64_t>(kBacklog) || t_isFinalizerThread) return;
    if (finalized.load(std::memory_order_relaxed) == stalledAt.load(std::memory_order_relaxed)) return;
    std::unique_lock<std::mutex> lock(mutex);
    throttled.fetch_add(1, std::memory_order_seq_cst);
    const bool ran = caughtUp.wait_for(lock, kThrottle, [&] {
      return backlog() <= static_cast<int64_t>(kBacklog / 2) || stopping.load(std::memory_order_relaxed) ||
             stopped;
    });
    throttled.fetch_sub(1, std::memory_order_relaxed);
    if (!ran) stalledAt.store(finalized.load(std::memory_order_relaxed), std::memory_order_relaxed);
  }

  // When the queue runs dry, and every kStep objects once the backlog has shrunk to what throttled
  // producers wait for: waking them before would only have each of them look and sleep again,
  // taking the cores the finalizer thread needs.
  void releaseThrottled() {
    if (throttled.load(std::memory_order_seq_cst)) [[unlikely]]
      notifyThrottled();
  }
  void releaseThrottled(uint64_t done) {
    if (throttled.load(std::memory_order_seq_cst) && backlog(done) <= static_cast<int64_t>(kBacklog / 2))
        [[unlikely]]
      notifyThrottled();
  }
  [[gnu::noinline, gnu::cold]] void notifyThrottled() {
    std::lock_guard<std::mutex> lock(mutex);
    caughtUp.notify_all();
  }

  // Throws what starting the thread threw (std::system_error, std::bad_alloc); started stays
  // false, and the next push or wait tries again.
  [[gnu::noinline, gnu::cold]] void start() {
    std::lock_guard<std::mutex> lock(mutex);
    // Process exit: what is pushed from now on is left queued, never run, never freed.
    if (started.load(std::memory_order_relaxed) || stopping.load(std::memory_order_relaxed)) return;
    thread = std::thread([this] { run(); });
    started.store(true, std::memory_order_release);
    std::atexit([] { instance().stop(); });
  }
  // A drop never fails: its object stays queued for the thread a later push or wait starts.
  [[gnu::noinline, gnu::cold]] void startForPush() noexcept {
    try {
      start();
    } catch (...) {
    }
  }

  // WaitForPendingFinalizers.
  void awaitRound() {
    const uint64_t turn = requested.fetch_add(1, std::memory_order_seq_cst) + 1;
    // As after a push (announce()); a thread that cannot start fails the wait rather than hang it.
    if (sleeping.load(std::memory_order_seq_cst)) wakeSleeper();
    if (!started.load(std::memory_order_acquire)) start();
    std::unique_lock<std::mutex> lock(mutex);
    // No frame of a predicate's own below this one: cancellation's unwind leaves from the
    // library's wait straight into this frame.
    while (reached < turn && !stopped) idle.wait(lock);
  }

  // Whether anything waits in any queue (sequentially consistent: see announce()).
  bool anyQueued() const noexcept {
    if (head.load(std::memory_order_seq_cst) || requested.load(std::memory_order_seq_cst) != served)
      return true;
    for (ThreadQueue* q = queues.load(std::memory_order_seq_cst); q; q = q->next) {
      if (q->pending()) return true;
    }
    return false;
  }

  void run();
  // One round over every queue: how many objects it took; stop is set when the thread began to
  // stop.
  std::size_t round(bool& stop);
  // Runs one taken stack, counting it; false when the thread began to stop midway.
  bool runStack(uintptr_t item, std::size_t& taken);
  // Runs what a thread's ring holds now, counting it; false when the thread began to stop midway
  // (the rest stays in the ring).
  bool runRing(ThreadQueue& q, std::size_t& taken);
  void finalizeOne(Object* o);
  void reach(uint64_t turn) {
    served = turn;
    std::lock_guard<std::mutex> lock(mutex);
    reached = turn;
    idle.notify_all();
  }

  void stop() {
    {
      std::lock_guard<std::mutex> lock(mutex);
      stopping.store(true, std::memory_order_seq_cst);
    }
    wake.notify_all();
    caughtUp.notify_all();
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

  // After fork() the child has no finalizer thread, and the locks other threads held may be
  // held in its copy: a fork waits for them, and the child starts over with a thread of its own.
  static void forkPrepare() noexcept { instance().mutex.lock(); }
  static void forkParent() noexcept { instance().mutex.unlock(); }
  static void forkChild() noexcept;

  // In static storage, made in place, so that a first drop when memory is exhausted needs no
  // allocation for it.
  static FinalizerQueue& instance() noexcept {
    static FinalizerQueue& q = make();
    return q;
  }
  static FinalizerQueue& make() noexcept {
    alignas(FinalizerQueue) static unsigned char storage[sizeof(FinalizerQueue)];
    auto* q = new (storage) FinalizerQueue;
    // Within the C library's room for handlers of its own (no allocation); should it fail, a
    // child of fork() cannot finalize, as before.
    pthread_atfork(forkPrepare, forkParent, forkChild);
    return *q;
  }

  // What a child of fork() leaves queued: the parent's objects, finalized by the parent (the
  // child running their finalizers again would release what the parent releases); reachable
  // until the child ends.
  uintptr_t inheritedStack = 0;
  ThreadQueue* inheritedQueues = nullptr;
};

void threadEnds(void* producer) noexcept {
  Producer& self = *static_cast<Producer*>(producer);
  ThreadQueue* q = self.queue;
  self.queue = nullptr;
  self.gone = true;
  // Everything this thread pushed comes before the flag.
  if (q) q->orphaned.store(true, std::memory_order_release);
  // Its remainder, else every ended thread would leave the backlog figure short.
  FinalizerQueue::instance().pushed.fetch_add(std::exchange(self.unsettled, 0), std::memory_order_relaxed);
}

// The child is the forking thread alone, holding the mutex (forkPrepare). The other threads'
// waits and sleeps are gone with them: the condition variables start empty.
void FinalizerQueue::forkChild() noexcept {
  FinalizerQueue& q = instance();
  if (uintptr_t item = q.head.exchange(0, std::memory_order_relaxed)) {
    uintptr_t last = item;
    while (const uintptr_t below = detail::FinalizerAccess::link(reinterpret_cast<Object*>(last)))
      last = below;
    detail::FinalizerAccess::link(reinterpret_cast<Object*>(last)) = q.inheritedStack;
    q.inheritedStack = item;
  }
  if (ThreadQueue* first = q.queues.exchange(nullptr, std::memory_order_relaxed)) {
    ThreadQueue* last = first;
    while (last->next) last = last->next;
    last->next = q.inheritedQueues;
    q.inheritedQueues = first;
  }
  // The thread object names a thread of the parent: dropped unjoined.
  std::construct_at(&q.thread);
  std::construct_at(&q.wake);
  std::construct_at(&q.idle);
  std::construct_at(&q.caughtUp);
  q.sleeping.store(false, std::memory_order_relaxed);
  q.started.store(false, std::memory_order_relaxed);
  if (q.stopping.load(std::memory_order_relaxed)) q.stopped = true;
  q.throttled.store(0, std::memory_order_relaxed);
  q.stalledAt.store(~uint64_t{0}, std::memory_order_relaxed);
  // Nothing of the child waits: no backlog, no wait.
  q.pushed.store(q.finalized.load(std::memory_order_relaxed), std::memory_order_relaxed);
  q.served = q.reached = q.requested.load(std::memory_order_relaxed);
  t_producer.queue = nullptr;
  t_producer.unsettled = 0;
  q.mutex.unlock();
}

}  // namespace

namespace detail {

void queueForFinalization(Object* o) noexcept {
  FinalizerQueue::instance().pushObject(o);
}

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
  // This thread alone writes the count: a plain store, no locked addition. A throttled producer
  // that misses it is released at the next step, when the queue runs dry, or by its timeout.
  const uint64_t done = finalized.load(std::memory_order_relaxed) + 1;
  finalized.store(done, std::memory_order_relaxed);
  if (done % kStep == 0) releaseThrottled(done);
}

bool FinalizerQueue::runStack(uintptr_t item, std::size_t& taken) {
  for (; item; ++taken) {
    if (stopping.load(std::memory_order_acquire)) [[unlikely]] {
      left = item;
      return false;
    }
    Object* o = reinterpret_cast<Object*>(item);
    // Read first: a finalized object is freed.
    item = detail::FinalizerAccess::link(o);
    // The next object was made on another core: start fetching it while this one runs.
    if (item) {
      const auto* next = reinterpret_cast<const char*>(item);
      __builtin_prefetch(next);
      __builtin_prefetch(next + 64);
    }
    finalizeOne(o);
  }
  return true;
}

bool FinalizerQueue::runRing(ThreadQueue& q, std::size_t& taken) {
  const uint64_t end = q.tail.load(std::memory_order_acquire);
  uint64_t at = q.consumed.load(std::memory_order_relaxed);
  // An object's first two lines: its header and what its finalizer reads first.
  const auto fetch = [&q](uint64_t i) {
    const auto* o = reinterpret_cast<const char*>(q.slots[i % kRing]);
    __builtin_prefetch(o);
    __builtin_prefetch(o + 64);
  };
  for (uint64_t ahead = at; ahead < end && ahead < at + kFetchAhead; ++ahead) fetch(ahead);
  bool completed = true;
  for (; at < end; ++at, ++taken) {
    if (stopping.load(std::memory_order_acquire)) [[unlikely]] {
      completed = false;
      break;
    }
    if (at + kFetchAhead < end) fetch(at + kFetchAhead);
    Object* const o = q.slots[at % kRing];
    finalizeOne(o);
    if ((at + 1) % kPublishEvery == 0) q.consumed.store(at + 1, std::memory_order_release);
  }
  q.consumed.store(at, std::memory_order_release);
  return completed;
}

std::size_t FinalizerQueue::round(bool& stop) {
  // Read before any queue: what was queued before these waits began is in what this round takes.
  const uint64_t turn = requested.load(std::memory_order_seq_cst);
  std::size_t taken = 0;
  if (head.load(std::memory_order_relaxed) && !runStack(head.exchange(0, std::memory_order_seq_cst), taken)) {
    stop = true;
    return taken;
  }
  ThreadQueue* const first = queues.load(std::memory_order_seq_cst);
  ThreadQueue* before = nullptr;
  for (ThreadQueue* q = first; q;) {
    // Read before the take: a queue seen orphaned has had its last push.
    const bool orphaned = q->orphaned.load(std::memory_order_acquire);
    if (q->pending() && !runRing(*q, taken)) {
      stop = true;
      return taken;
    }
    ThreadQueue* const next = q->next;
    // An ended thread's emptied queue leaves the registry, unless it is the first one, which a
    // registering thread may be linking behind its own.
    if (orphaned && before) {
      before->next = next;
      delete q;
    } else {
      before = q;
    }
    q = next;
  }
  if (stopping.load(std::memory_order_acquire)) {
    stop = true;
    return taken;
  }
  if (turn != served) reach(turn);
  return taken;
}

void FinalizerQueue::run() {
  t_isFinalizerThread = true;
  bool stop = false;
  while (!stop) {
    const std::size_t taken = round(stop);
    if (stop) break;
    if (taken >= kGather) continue;
    if (taken) {
      // Caught up with producers that keep dropping: taking their objects one by one, just
      // made, would move each queue's line and each object between cores on its own. A pause
      // lets a batch gather.
      for (int spin = 0; spin < kGatherSpins; ++spin) pause();
      continue;
    }
    // A producer that drops objects steadily refills the queue within microseconds: a short spin
    // spares it the system call of a wake-up for nearly every object.
    bool queued = false;
    for (int spin = 0; spin < kSpins && !stopping.load(std::memory_order_relaxed); ++spin) {
      pause();
      if ((queued = anyQueued())) break;
    }
    if (queued) continue;
    releaseThrottled();
    std::unique_lock<std::mutex> lock(mutex);
    sleeping.store(true, std::memory_order_seq_cst);
    if (!anyQueued()) {
      wake.wait(lock, [this] {
        return !sleeping.load(std::memory_order_relaxed) || stopping.load(std::memory_order_relaxed);
      });
    }
    sleeping.store(false, std::memory_order_relaxed);
    stop = stopping.load(std::memory_order_relaxed);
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
  // Only what is queued now: objects queued later cannot hold it up. Once the thread has stopped
  // (the process is ending) the rest is never finalized and this returns; a finalizer that ends
  // the process is still running, and holds it.
  FinalizerQueue::instance().awaitRound();
}

bool GC::IsFinalizerThread() noexcept {
  return t_isFinalizerThread;
}

uint64_t GC::FinalizedCount() noexcept {
  return FinalizerQueue::instance().finalized.load(std::memory_order_relaxed);
}

}  // namespace clr
