/*
 * Checks that the wrapper hands back the very server it was given, can be used as the managed
 * interface, and refuses a null server at construction with an error naming the argument and the
 * constructor.
 */
#include <dbapi/IExternalServerNativeWrapper.h>

#include <foundation/ExceptionProxy.h>

#include <gtest/gtest.h>

namespace {

using namespace Quandrel::Zarpo::Proxy;
using namespace Quandrel::Zarpo::Proxy::DB;

class Server : public IExternalServer {};

// Re-exports the accessor and the constructors publicly so that the test can reach them through an
// ordinary handle.
class ServerWrapper : public IExternalServerNativeWrapper {
 public:
  using IExternalServerNativeWrapper::getExternalServer;
  using IExternalServerNativeWrapper::IExternalServerNativeWrapper;
};

TEST(IExternalServerNativeWrapper, WrapsTheServerAsTheManagedInterface) {
  Server server;
  auto wrapper = clr::gcnew<ServerWrapper>(&server);
  EXPECT_EQ(wrapper->getExternalServer(), &server);
  // Going through a plain Object handle makes the check below a question about the run-time type,
  // not the static one.
  clr::Ref<clr::Object> object = wrapper;
  EXPECT_TRUE(object.is<IExternalServerBase>());
}

TEST(IExternalServerNativeWrapper, ANullServerIsRefusedNamingObject) {
  try {
    clr::gcnew<IExternalServerNativeWrapper>(nullptr);
    FAIL() << "expected ArgumentNullExceptionProxy";
  } catch (const ArgumentNullExceptionProxy& e) {
    EXPECT_EQ(e.get_ArgName()->ToUtf8(), "object");
    EXPECT_EQ(e.get_FunctionId()->get_Function()->ToUtf8(),
              "Quandrel::Zarpo::Proxy::DB::IExternalServerNativeWrapper::IExternalServerNativeWrapper");
    EXPECT_TRUE(e.get_FunctionId()->get_File()->ToUtf8().ends_with("IExternalServerNativeWrapper.cpp"));
  }
}

}  // namespace
