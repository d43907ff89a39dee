// Ends the process while finalizers are still queued:
//   (no argument)   returns from main with many slow finalizers queued and one running, and
//                   drops another finalizable object from a static destructor after the
//                   finalizer thread has stopped;
//   from-finalizer  a finalizer ends the process with exit(0);
//   wait-while-exiting  the same while the main thread waits for pending finalizers; it ends
//                   the process with status 3 should that wait return before the exit is done.
#include <clr/GC.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace {

std::atomic<int> g_finalized{0};

class Slow final : public clr::Object {
 public:
  void Finalize() override {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ++g_finalized;
  }
};

class Exiting final : public clr::Object {
 public:
  void Finalize() override { std::exit(0); }
};

// Constructed before the finalizer thread starts, so destroyed after it has stopped.
clr::Ref<Slow> g_late = clr::gcnew<Slow>();

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::strcmp(argv[1], "wait-while-exiting") == 0) {
    // Registered before the finalizer thread starts, so it runs after the runtime's own exit
    // handler has stopped that thread, and holds the exit open meanwhile.
    std::atexit([] { std::this_thread::sleep_for(std::chrono::milliseconds(300)); });
    for (int i = 0; i < 3; ++i) clr::gcnew<Slow>();
    clr::gcnew<Exiting>();
    clr::GC::WaitForPendingFinalizers();
    std::_Exit(3);
  }
  if (argc > 1 && std::strcmp(argv[1], "from-finalizer") == 0) {
    for (int i = 0; i < 100; ++i) clr::gcnew<Slow>();
    clr::gcnew<Exiting>();
    std::this_thread::sleep_for(std::chrono::seconds(30));
    return 1;
  }
  for (int i = 0; i < 400; ++i) clr::gcnew<Slow>();
  while (g_finalized.load() == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  return 0;
}
