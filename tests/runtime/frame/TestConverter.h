#pragma once
// The leaf converter of the frame tests' proxies, applying the null rule with the frame's
// argument descriptor: a null reference target gets a null pointer under NullAllowed, a null
// value target is left as the caller made it, and every other option rejects the null.

#include "FrameModel.h"
#include "runtime/NativeInlines.h"

#include <foundation/ExceptionProxy.h>
#include <foundation/FunctionIdProxy.h>

#include <source_location>

namespace Quandrel::Zarpo::Proxy::DB::FrameTest {

class APITestProxyTypeConverter {
 public:
  static void ManagedToNative(const clr::Ref<DocumentProxy>& managed, frametest::TestDocument** native,
                              const corebrix::ArgDescriptor& descriptor) {
    if (managed) {
      *native = managed->getNativeObjectAsDocument();
      return;
    }
    if (!descriptor.allowsNull()) rejectNull(descriptor);
    *native = nullptr;
  }

  static void ManagedToNative(const clr::Ref<LevelProxy>& managed, frametest::TestLevel** native,
                              const corebrix::ArgDescriptor& descriptor) {
    if (managed) {
      *native = managed->getNativeObjectAsLevel();
      return;
    }
    if (!descriptor.allowsNull()) rejectNull(descriptor);
    *native = nullptr;
  }

  static void ManagedToNative(const clr::Ref<clr::String>& managed, frametest::TestLabel* native,
                              const corebrix::ArgDescriptor& descriptor) {
    if (managed) {
      native->text = corebrix::toAString(managed);
      return;
    }
    if (!descriptor.allowsNull()) rejectNull(descriptor);
  }

 private:
  [[noreturn]] static void rejectNull(const corebrix::ArgDescriptor& descriptor,
                                      std::source_location where = std::source_location::current()) {
    const clr::Ref<ManagedProxyToNativeParameter> parameter = descriptor.materialize();
    throw ArgumentNullExceptionProxy(
        FunctionIdProxy::Create(where.file_name(), static_cast<int32_t>(where.line()),
                                "APITestProxyTypeConverter::ManagedToNative"),
        parameter->get_ArgName(), parameter->ToString());
  }
};

}  // namespace Quandrel::Zarpo::Proxy::DB::FrameTest
