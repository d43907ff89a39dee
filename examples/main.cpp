// A short tour of the managed runtime that every proxy stands on: handles, disposal, the
// finalizer thread, strings and managed exceptions. Each section prints what it shows.

#include <clr/Exception.h>
#include <clr/GC.h>
#include <clr/IDisposable.h>
#include <clr/Object.h>
#include <clr/String.h>

#include <cstdint>
#include <cstdio>
#include <iostream>
#include <string>
#include <string_view>
#include <thread>
#include <utility>

namespace {

const std::thread::id g_mainThread = std::this_thread::get_id();

void heading(std::string_view title) {
  std::cout << "\n== " << title << " ==\n";
}

const char* currentThread() {
  if (clr::GC::IsFinalizerThread()) return "the finalizer thread";
  return std::this_thread::get_id() == g_mainThread ? "the main thread" : "another thread";
}

class Wall : public clr::Object {
 public:
  explicit Wall(std::string name) : m_name(std::move(name)) {}
  const std::string& name() const { return m_name; }

 private:
  std::string m_name;
};

// Holds something that must be released exactly once, by whichever comes first: Dispose on the
// owner's thread, or the finalizer when the owner forgot.
class Resource : public clr::IDisposable {
 public:
  explicit Resource(std::string name) : m_name(std::move(name)) {}
  ~Resource() override { std::cout << "  " << m_name << ": memory freed on " << currentThread() << "\n"; }

  void Dispose() override {
    Dispose(true);
    clr::GC::SuppressFinalize(this);
  }
  void Finalize() override { Dispose(false); }

 protected:
  virtual void Dispose(bool disposing) {
    if (m_released) return;
    m_released = true;
    std::cout << "  " << m_name << ": released by " << (disposing ? "Dispose()" : "Finalize()") << " on "
              << currentThread() << "\n";
  }

 private:
  std::string m_name;
  bool m_released = false;
};

void showHandles() {
  heading("Managed objects and handles");
  clr::Ref<Wall> wall = clr::gcnew<Wall>("Wall A");
  clr::Ref<Wall> sameWall = wall;
  clr::Ref<Wall> twin = clr::gcnew<Wall>("Wall A");
  clr::Ref<clr::Object> asObject = wall;

  std::cout << std::boolalpha;
  std::cout << "  made \"" << wall->name() << "\" with clr::gcnew\n";
  std::cout << "  a copy of the handle is the same object:          " << (sameWall == wall) << "\n";
  std::cout << "  a second Wall of that name is a different object: " << (twin != wall) << "\n";
  std::cout << "  the handle as clr::Object is still the same:      " << (asObject == wall) << "\n";
  std::cout << "  it is an instance of Wall:                        " << asObject.is<Wall>() << "\n";
  std::cout << "  it is an instance of clr::IDisposable:            " << asObject.is<clr::IDisposable>()
            << "\n";
}

void showDisposal() {
  heading("Dispose() releases at once");
  const uint64_t finalizedBefore = clr::GC::FinalizedCount();
  {
    clr::Ref<Resource> resource = clr::gcnew<Resource>("disposed resource");
    clr::Ref<clr::IDisposable> disposable = resource;
    disposable->Dispose();
    std::cout << "  the last handle goes away now\n";
  }
  std::cout << "  objects the finalizer had to take meanwhile: "
            << clr::GC::FinalizedCount() - finalizedBefore << "\n";
}

void showFinalizer() {
  heading("An object left to the finalizer thread");
  {
    clr::Ref<Resource> forgotten = clr::gcnew<Resource>("forgotten resource");
    std::cout << "  the last handle goes away without Dispose()\n";
  }
  clr::GC::WaitForPendingFinalizers();
  std::cout << "  clr::GC::WaitForPendingFinalizers() returned on " << currentThread() << "\n";
}

void showStrings() {
  heading("Strings are UTF-16");
  // U+1F3D7 BUILDING CONSTRUCTION lies outside the Basic Multilingual Plane.
  const std::string utf8 = "Level \xF0\x9F\x8F\x97";
  clr::Ref<clr::String> text = clr::String::FromUtf8(utf8);

  std::cout << "  \"" << text << "\" has " << text->get_Length() << " UTF-16 code units:";
  for (char16_t unit : text->view()) {
    char hex[8];
    std::snprintf(hex, sizeof hex, " %04X", static_cast<unsigned>(unit));
    std::cout << hex;
  }
  std::cout << "\n";

  const std::wstring wide = text->ToWide();
  std::cout << "  as a wide string it has " << wide.size() << " characters (wchar_t is UTF-32 here)\n";
  clr::Ref<clr::String> back = clr::String::FromWide(wide);
  std::cout << "  back from the wide string it equals the original: " << (back == text) << "\n";
  std::cout << "  and its UTF-8 form is unchanged:                  " << (back->ToUtf8() == utf8) << "\n";
  std::cout << "  a null string and an empty one differ:            "
            << !(clr::Ref<clr::String>() == clr::String::Empty()) << "\n";
}

void showExceptions() {
  heading("Managed exceptions");
  clr::Ref<Wall> nothing;
  try {
    std::cout << "  calling through a null handle...\n";
    std::cout << nothing->name() << "\n";
  } catch (const clr::NullReferenceException& e) {
    std::cout << "  caught clr::NullReferenceException: " << e.get_Message() << "\n";
  }
}

}  // namespace

int main() {
  try {
    showHandles();
    showDisposal();
    showFinalizer();
    showStrings();
    showExceptions();
  } catch (const std::exception& e) {
    std::cerr << "example: unexpected exception: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
