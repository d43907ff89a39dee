#pragma once
// The leaf converter of the frame tests' native document and level, applying the null rule with
// the frame's argument descriptor: a null reference target gets a null pointer under NullAllowed,
// and every other option rejects the null. Back, a level proxy borrows its level.

#include "FrameModel.h"
#include "runtime/Conversion.h"
#include "runtime/Site.h"

#include <foundation/ExceptionProxy.h>
#include <foundation/FunctionIdProxy.h>

namespace Quandrel::Zarpo::Proxy::DB::FrameTest {

class APITestProxyTypeConverter {
 public:
  static void ManagedToNative(const clr::Ref<DocumentProxy>& managed, frametest::TestDocument** native,
                              const corebrix::ArgDescriptor* descriptor) {
    if (managed) {
      *native = managed->getNativeObjectAsDocument();
      return;
    }
    if (descriptor && !descriptor->allowsNull()) rejectNull(*descriptor);
    *native = nullptr;
  }

  static void ManagedToNative(const clr::Ref<LevelProxy>& managed, frametest::TestLevel** native,
                              const corebrix::ArgDescriptor* descriptor) {
    if (managed) {
      *native = managed->getNativeObjectAsLevel();
      return;
    }
    if (descriptor && !descriptor->allowsNull()) rejectNull(*descriptor);
    *native = nullptr;
  }

  static void NativeToManaged(frametest::TestLevel* native, clr::Ref<LevelProxy>& managed) {
    managed = native ? clr::gcnew<LevelProxy>(native, false) : nullptr;
  }

 private:
  [[noreturn]] static void rejectNull(const corebrix::ArgDescriptor& descriptor,
                                      corebrix::Site where = corebrix::Site::current()) {
    const clr::Ref<ManagedProxyToNativeParameter> parameter = descriptor.materialize();
    throw ArgumentNullExceptionProxy(
        FunctionIdProxy::Create(where.file_name(), static_cast<int32_t>(where.line()),
                                "APITestProxyTypeConverter::ManagedToNative"),
        parameter->get_ArgName(), parameter->ToString());
  }
};

}  // namespace Quandrel::Zarpo::Proxy::DB::FrameTest

// The conversion framework reaches the converter through the native types' leaves.
template <>
struct corebrix::LeafConverter<frametest::TestDocument> {
  using type = Quandrel::Zarpo::Proxy::DB::FrameTest::APITestProxyTypeConverter;
};
template <>
struct corebrix::LeafConverter<frametest::TestLevel> {
  using type = Quandrel::Zarpo::Proxy::DB::FrameTest::APITestProxyTypeConverter;
};
