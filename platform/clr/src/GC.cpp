#include <clr/GC.h>

#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>

namespace clr {
namespace detail {
struct FinalizerAccess {
  // Finalized once: a resurrected object is freed at once when it dies again unless it is
  // registered anew.
  static void unregister(Object* o) noexcept {
    o->m_gcFlags.fetch_and(static_cast<uint8_t>(~Object::kRegistered), std::memory_order_acq_rel);
  }
};
}  // namespace detail
namespace {

thread_local bool t_isFinalizerThread = false;

// Never destroyed: the finalizer thread and objects still queued at exit may outlive every
// static destructor, so the state stays reachable until the process ends.
struct FinalizerQueue {
  std::mutex mutex;
  std::condition_variable wake;   // finalizer thread: work or stop
  std::condition_variable idle;   // waiters: a finalizer completed, or the thread stopped
  std::deque<Object*> queue;
  // Tickets: objects ever queued, and objects whose finalization has completed. The queue is
  // first in, first out, so once `completed` reaches the value `queued` had, everything queued
  // by then has been finalized and freed.
  uint64_t queued = 0;
  uint64_t completed = 0;
  bool busy = false;  // a finalizer is running
  bool stopping = false;
  bool started = false;
  std::thread thread;
  std::atomic<uint64_t> finalized{0};

  void enqueue(Object* o) {
    std::lock_guard<std::mutex> lock(mutex);
    queue.push_back(o);
    ++queued;
    if (stopping) return;  // process exit: left queued, never run, never freed
    if (!started) {
      started = true;
      thread = std::thread([this] { run(); });
      std::atexit([] { instance().stop(); });
    }
    wake.notify_one();
  }

  void run();
  void stop() {
    {
      std::lock_guard<std::mutex> lock(mutex);
      stopping = true;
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
    idle.notify_all();
  }

  static FinalizerQueue& instance() {
    static FinalizerQueue* q = new FinalizerQueue;
    return *q;
  }
};

}  // namespace

namespace detail {

void releaseSlow(Object* o) noexcept {
  if (o->m_gcFlags.load(std::memory_order_acquire) & Object::kRegistered) {
    FinalizerQueue::instance().enqueue(o);
  } else {
    delete o;
  }
}

}  // namespace detail

void FinalizerQueue::run() {
  t_isFinalizerThread = true;
  std::unique_lock<std::mutex> lock(mutex);
  for (;;) {
    wake.wait(lock, [this] { return stopping || !queue.empty(); });
    if (stopping) break;
    Object* o = queue.front();
    queue.pop_front();
    busy = true;
    lock.unlock();
    detail::FinalizerAccess::unregister(o);
    o->addRef();  // the count was 0; this thread holds the object while it finalizes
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
    lock.lock();
    busy = false;
    ++completed;
    idle.notify_all();
  }
}

void GC::SuppressFinalize(const Object* obj) noexcept {
  if (obj) const_cast<Object*>(obj)->m_gcFlags.fetch_and(static_cast<uint8_t>(~Object::kRegistered));
}

void GC::ReRegisterForFinalize(const Object* obj) noexcept {
  if (obj) const_cast<Object*>(obj)->m_gcFlags.fetch_or(Object::kRegistered);
}

void GC::WaitForPendingFinalizers() {
  // As in the runtime, a finalizer that waits for finalizers does not wait for itself.
  if (t_isFinalizerThread) return;
  FinalizerQueue& q = FinalizerQueue::instance();
  std::unique_lock<std::mutex> lock(q.mutex);
  // Only what is queued now: objects queued later, while this waits, cannot hold it up. Once
  // the thread stops (the process is ending) the rest is never finalized, and this returns as
  // soon as no finalizer runs; a finalizer that ends the process still runs.
  const uint64_t target = q.queued;
  q.idle.wait(lock, [&q, target] { return q.completed >= target || (q.stopping && !q.busy); });
}

bool GC::IsFinalizerThread() noexcept { return t_isFinalizerThread; }

uint64_t GC::FinalizedCount() noexcept {
  return FinalizerQueue::instance().finalized.load(std::memory_order_relaxed);
}

}  // namespace clr
