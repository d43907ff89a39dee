/*
 * Supplies two native classes with their proxies, and the converters that plug them into the
 * runtime. A specialisation of corebrix::LeafConverter maps each native class to its converter:
 * Widget goes through the shared RefConverter, BorrowedDirect and OwnedDirect bases, Hook through
 * hand-written functions for both directions. Each converter supplies a rejectNull that throws
 * with the converter's own name and source place. At the end, descriptor() builds the argument
 * description a conversion is given, and rejection() runs a conversion and collects what its
 * exception carried.
 */
#pragma once
// Leaves of the tests' own: a native widget lent by its proxy and handed over in owners, a
// native add-in interface, and a pair of enumerations. Each native class counts its live
// instances, so release exactly once is checked.

#include <clr/Object.h>
#include <foundation/ExceptionProxy.h>
#include <foundation/FunctionIdProxy.h>

#include "runtime/ConverterKinds.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace convtest {

struct Widget {
  static inline std::atomic<int32_t> s_live{0};
  explicit Widget(int32_t v = 0) noexcept : value(v) { ++s_live; }
  ~Widget() { --s_live; }
  int32_t value;
};

// With owned set, the destructor deletes the widget. Otherwise just the raw pointer is kept, and
// the widget must outlive the use made of it through the proxy. Widget::s_live tells the two
// apart: destroying an owning proxy over a widget lowers it by one, a lending proxy leaves it as
// it was.
class WidgetProxy : public clr::Object {
 public:
  WidgetProxy(Widget* p, bool owned) noexcept : m_p(p), m_owned(owned) {}
  ~WidgetProxy() override {
    if (m_owned) delete m_p;
  }
  Widget* getNativeObjectAsWidget() const noexcept { return m_p; }
  bool owned() const noexcept { return m_owned; }

 private:
  Widget* m_p;
  bool m_owned;
};

// A native add-in interface; the managed side designates the native object its bridge is.
struct Hook {
  static inline std::atomic<int32_t> s_live{0};
  Hook() noexcept { ++s_live; }
  virtual ~Hook() { --s_live; }
};

class IHookBase : public virtual clr::Object {
 public:
  virtual Hook* bridge() const = 0;
};

class HookImpl final : public IHookBase {
 public:
  explicit HookImpl(Hook* bridge) noexcept : m_bridge(bridge) {}
  Hook* bridge() const override { return m_bridge; }

 private:
  Hook* m_bridge;
};

// Managed and native enumerations of the same values.
enum class ShadeProxy : int32_t { Light = 0, Dark = 1 };
struct Shade {
  enum Enum : int32_t { Light = 0, Dark = 1 };
};

}  // namespace convtest

// Both direct bases bring a NativeToManaged, and a name found in two bases is ambiguous, so the
// using declarations join them into one overload set.
struct TestWidgetConverter
    : corebrix::RefConverter<TestWidgetConverter, convtest::Widget, convtest::WidgetProxy,
                             &convtest::WidgetProxy::getNativeObjectAsWidget>,
      corebrix::BorrowedDirect<convtest::Widget, convtest::WidgetProxy>,
      corebrix::OwnedDirect<convtest::Widget, convtest::WidgetProxy> {
  using corebrix::BorrowedDirect<convtest::Widget, convtest::WidgetProxy>::NativeToManaged;
  using corebrix::OwnedDirect<convtest::Widget, convtest::WidgetProxy>::NativeToManaged;
  static constexpr std::string_view kName = "TestWidgetConverter";
  [[noreturn]] static void rejectNull(const corebrix::ArgDescriptor& d) {
    throw corebrix::nullRejected(d, kName, __FILE__, __LINE__);
  }
};
template <>
struct corebrix::LeafConverter<convtest::Widget> {
  using type = TestWidgetConverter;
};

struct TestHookConverter {
  static constexpr std::string_view kName = "TestHookConverter";
  [[noreturn]] static void rejectNull(const corebrix::ArgDescriptor& d) {
    throw corebrix::nullRejected(d, kName, __FILE__, __LINE__);
  }
  static void ManagedToNative(const clr::Ref<convtest::IHookBase>& m, convtest::Hook** out,
                              const corebrix::ArgDescriptor* d) {
    // The line below calls through m, so it must be reached only when the rule answers true.
    if (!corebrix::referenceRule<TestHookConverter>(corebrix::isNullManaged(m), out, d)) return;
    *out = m->bridge();
  }
  static void NativeToManaged(convtest::Hook* p, clr::Ref<convtest::IHookBase>& out) {
    // A null pointer becomes a null reference, not a HookImpl around null. HookImpl does not
    // delete the hook, so its owner has to keep it alive.
    out = p ? clr::Ref<convtest::IHookBase>(clr::gcnew<convtest::HookImpl>(p)) : nullptr;
  }
};
template <>
struct corebrix::LeafConverter<convtest::Hook> {
  using type = TestHookConverter;
  static constexpr bool isInterface = true;
};

namespace convtest {

using corebrix::ArgDescriptor;
using Quandrel::Zarpo::Proxy::ManagedProxyToNativeOption;

inline ArgDescriptor descriptor(ManagedProxyToNativeOption option, std::string_view arg = "elemIds") {
  return ArgDescriptor("Quandrel::Zarpo::Proxy::DB::TestProxy::Member", "gensrc/test/Unit.cpp", 42, arg,
                       option);
}
inline constexpr auto kReject = ManagedProxyToNativeOption::NullNotAllowed;
inline constexpr auto kAllow = ManagedProxyToNativeOption::NullAllowed;

struct Rejection {
  std::string argName, message, function, file;
  int32_t line = 0;
};

// Runs convert, which must reject a null with ArgumentNullExceptionProxy; what it carried.
inline Rejection rejection(const std::function<void()>& convert) {
  try {
    convert();
  } catch (const Quandrel::Zarpo::Proxy::ArgumentNullExceptionProxy& e) {
    const auto& id = e.get_FunctionId();
    return {e.get_ArgName()->ToUtf8(), e.get_Message()->ToUtf8(), id->get_Function()->ToUtf8(),
            id->get_File()->ToUtf8(), id->get_Line()};
  }
  ADD_FAILURE() << "expected ArgumentNullExceptionProxy";
  return {};
}

}  // namespace convtest
