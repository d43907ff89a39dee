/*
 * Drives the proxies of the frame model and checks what leaves a call frame when the native side
 * returns, throws, reports an error code or is cancelled. A typical test arms a fault on a native
 * member by name, calls a proxy member through managedFailureOf, and compares the exception's
 * type, message and identity with what its handler should give. Live-instance and allocation
 * counters are read before and after to show that nothing leaked. Expected line numbers come from
 * sites, which the proxy members fill in as they run, so they are read after the call.
 */
#include "FrameModel.h"

#include "runtime/CallFrame.h"
#include "runtime/Identity.h"
#include "support/TestKit.h"

#include <clr/Collections.h>
#include <foundation/ExceptionProxy.h>
#include <foundation/ExceptionProxyConvertor.h>
#include <foundation/FunctionIdProxy.h>
#include <foundation/ManagedProxyToNativeParameter.h>
#include <basekit/Ownership.h>
#include <mfc/AfxStr.h>
#include <zarpodb/FaultInjection.h>

#include <gtest/gtest.h>

#include <pthread.h>

#include <bit>
#include <cstdint>
#include <exception>
#include <limits>
#include <memory>
#include <new>
#include <ostream>
#include <string>
#include <string_view>
#include <tuple>
#include <typeinfo>
#include <vector>

namespace {

using namespace Quandrel::Zarpo::Proxy;
using namespace Quandrel::Zarpo::Proxy::DB::FrameTest;
using clr::Ref;
using clr::String;
using frametest::Sites;
using frametest::sites;
using frametest::TestDocument;
using frametest::TestLabel;
using frametest::TestLevel;
using frametest::TestViewRange;
using frametest::TrackedApplicationException;
using frametest::TrackedFault;

const std::string& kInternalMessage = testkit::kInternalFailure;

using testkit::utf8;

bool endsWith(std::string_view s, std::string_view suffix) {
  // The length test must come first: the sizes are unsigned, so a suffix of 8 on a string of 5
  // would wrap to a huge offset and make substr throw.
  return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

// The managed exception that f lets out, as its most derived class; null (and a failed test)
// when f returns or a native exception escapes.
template <class F>
std::unique_ptr<clr::Exception> managedFailureOf(F&& f) {
  try {
    f();
  } catch (const clr::Exception& e) {
    // The caught object dies with its handler, so a copy is returned. The copy must keep the
    // dynamic type, because callers compare it with typeid.
    return e.clone();
  } catch (...) {
    ADD_FAILURE() << "a native exception left the frame";
    return nullptr;
  }
  // Reached when f returned normally. ADD_FAILURE does not stop the test, so callers assert on the
  // returned pointer before using it.
  ADD_FAILURE() << "no exception";
  return nullptr;
}

void expectIdentity(const Ref<FunctionIdProxy>& id, std::string_view file, int line,
                    std::string_view function) {
  // A failed ASSERT returns from this helper alone; it spares the lines below a null id, while the
  // calling test carries on.
  ASSERT_TRUE(id);
  EXPECT_EQ(utf8(id->get_File()), file);
  EXPECT_EQ(id->get_Line(), line);
  EXPECT_EQ(utf8(id->get_Function()), function);
}

// A document with one level at elevation 3.5 and proxies over both.
class FrameTest : public ::testing::Test {
 protected:
  // Declaration order matters here. The level is made by document, so document must be initialised
  // first, and levelProxy needs level. The proxy is created with owned false because the
  // document's unique_ptr already deletes the level. Being first, faults is destroyed last.
  FaultInjector::Guard faults;
  TestDocument document;
  TestLevel* level = document.createLevel(3.5);
  Ref<DocumentProxy> documentProxy = clr::gcnew<DocumentProxy>(&document);
  Ref<LevelProxy> levelProxy = clr::gcnew<LevelProxy>(level, false);
};

// The short name is the last part of the class name with a trailing Proxy removed: LevelProxy
// gives Level, LightShapeProxy gives LightShape. A class without that ending, such as
// ICustomFieldServerNativeWrapper, keeps its whole name. A construction function belongs to no
// class and is placed in the anonymous namespace instead.
TEST(FrameIdentity, QualifiedAndShortNames) {
  using Getter = corebrix::MemberId<"Quandrel::Zarpo::Proxy::DB::LevelProxy", "Elevation::get">;
  EXPECT_EQ(Getter::function, "Quandrel::Zarpo::Proxy::DB::LevelProxy::Elevation::get");
  EXPECT_EQ(Getter::shortName, "Level");
  using Constructor =
      corebrix::MemberId<"Quandrel::Zarpo::Proxy::DB::Lighting::LightShapeProxy", "LightShapeProxy">;
  EXPECT_EQ(Constructor::function, "Quandrel::Zarpo::Proxy::DB::Lighting::LightShapeProxy::LightShapeProxy");
  EXPECT_EQ(Constructor::shortName, "LightShape");
  EXPECT_EQ(
      (corebrix::MemberId<"Quandrel::Zarpo::Proxy::DB::ICustomFieldServerNativeWrapper", "Get">::shortName),
      "ICustomFieldServerNativeWrapper");
  EXPECT_EQ(corebrix::ConstructionId<"PointLocationOnCurve_constructor">::function,
            "`anonymous-namespace'::PointLocationOnCurve_constructor");
}

TEST_F(FrameTest, MembersReturnTheNativeResults) {
  // Recording starts after the fixture has made its own level. That is why the document ends with
  // two levels while createLevel is counted once.
  FaultInjector::CallRecorder calls;
  EXPECT_EQ(LevelProxy::get_Elevation(levelProxy), 3.5);
  LevelProxy::set_Elevation(levelProxy, -0.25);
  EXPECT_EQ(level->getElevation(), -0.25);

  const Ref<LevelProxy> created = LevelProxy::Create(documentProxy, 7.0);
  ASSERT_TRUE(created);
  EXPECT_EQ(document.levelCount(), 2u);
  EXPECT_EQ(LevelProxy::get_Elevation(created), 7.0);
  EXPECT_EQ(calls.count("TestLevel::setElevation"), 1);
  EXPECT_EQ(calls.count("TestDocument::createLevel"), 1);
}

TEST_F(FrameTest, DescriptorMaterialisesTheArgumentAndTheLineOfItsConversion) {
  const auto frame = corebrix::enterStatic<kLevelProxy, "Create">();
  // Holds the line of the first frame.arg call, directly below; the second call is expected at
  // line + 1. The three lines have to stay together.
  const int line = __LINE__ + 1;
  const corebrix::ArgDescriptor document = frame.arg("document");
  const corebrix::ArgDescriptor host = frame.arg("host", ManagedProxyToNativeOption::NullAllowed);

  // The descriptor is turned into a managed parameter object on request. That object must report
  // the member, the option and the line where arg() was called, not the line of this call.
  const Ref<ManagedProxyToNativeParameter> parameter = document.materialize();
  EXPECT_EQ(utf8(parameter->get_ArgName()), "document");
  EXPECT_EQ(parameter->get_Option(), ManagedProxyToNativeOption::NullNotAllowed);
  expectIdentity(parameter->get_FunctionId(), __FILE__, line,
                 "Quandrel::Zarpo::Proxy::DB::FrameTest::LevelProxy::Create");
  EXPECT_FALSE(document.allowsNull());

  EXPECT_TRUE(host.allowsNull());
  EXPECT_EQ(host.materialize()->get_Option(), ManagedProxyToNativeOption::NullAllowed);
  EXPECT_EQ(host.materialize()->get_FunctionId()->get_Line(), line + 1);
  EXPECT_EQ(utf8(host.materialize()->get_ArgName()), "host");
  // Each materialisation is a descriptor of its own.
  EXPECT_NE(document.materialize(), parameter);
}

// A value argument reaches the native member as the caller gave it, bit for bit.
TEST_F(FrameTest, ValueArgumentsPassUnchanged) {
  // The bits are compared because == would not do: -0.0 equals 0.0, so a lost sign would pass, and
  // a NaN differs from itself, so a correct result would fail. The denormal and the largest double
  // would show a detour through a narrower type.
  for (const double elevation :
       {-0.0, std::numeric_limits<double>::denorm_min(), -std::numeric_limits<double>::infinity(),
        std::numeric_limits<double>::max(), std::numeric_limits<double>::quiet_NaN()}) {
    LevelProxy::set_Elevation(levelProxy, elevation);
    EXPECT_EQ(std::bit_cast<uint64_t>(level->getElevation()), std::bit_cast<uint64_t>(elevation));
    const Ref<LevelProxy> created = LevelProxy::Create(documentProxy, elevation);
    EXPECT_EQ(std::bit_cast<uint64_t>(created->getNativeObjectAsLevel()->getElevation()),
              std::bit_cast<uint64_t>(elevation));
  }
}

// ---- The three handlers, through every form of member ----

enum class Handler { Application, Managed, CatchAll };

// What was armed, kept to compare the failure with.
struct Armed {
  // At most one of the two is set. Both stay null for exceptions that belong to neither family,
  // such as std::bad_alloc or the int 42, since the catch-all case has nothing to compare with
  // them.
  std::shared_ptr<const ApplicationException> native;
  std::shared_ptr<const clr::Exception> managed;
};

// E is deduced from the argument, so both the armed exception and the kept copy have the exact
// type written in the table. Taking a base class here would slice LevelLockedException, and the
// test of derived types would prove nothing.
template <class E>
Armed armThrow(std::string_view member, E exception) {
  FaultInjector::armThrow(member, exception);
  if constexpr (std::is_base_of_v<ApplicationException, E>)
    return {std::make_shared<E>(exception), nullptr};
  else if constexpr (std::is_base_of_v<clr::Exception, E>)
    return {nullptr, std::make_shared<E>(exception)};
  else
    return {};
}

// Unknown to the foundation: it takes the proxy of its nearest known base.
class LevelLockedException : public InvalidOperationApplicationException {
 public:
  using InvalidOperationApplicationException::InvalidOperationApplicationException;
};

struct HandlerCase {
  const char* name;
  Handler handler;
  // A plain function pointer is enough because the lambdas in the table capture nothing. The
  // member name is passed in, so one failure can be armed on any of the member forms.
  Armed (*arm)(std::string_view member);
};
// GoogleTest finds this overload by argument-dependent lookup and prints the case's name instead
// of the bytes of the struct.
void PrintTo(const HandlerCase& c, std::ostream* os) {
  *os << c.name;
}

// Six cases go to the application handler, two to the managed one and four to the catch-all. The
// catch-all group mixes standard exceptions with a bare int, which has no base class and no
// message to read.
const HandlerCase kHandlerCases[] = {
    {"ApplicationException", Handler::Application,
     [](std::string_view m) {
       return armThrow(m, ApplicationException(L"The level cannot be changed now."));
     }},
    {"InvalidArgument", Handler::Application,
     [](std::string_view m) {
       return armThrow(m, InvalidArgumentException(L"elevation", L"The elevation is out of range."));
     }},
    {"InvalidOperation", Handler::Application,
     [](std::string_view m) { return armThrow(m, InvalidOperationApplicationException(L"Not now.")); }},
    {"ObjectNotFound", Handler::Application,
     [](std::string_view m) { return armThrow(m, ObjectNotFoundException(L"The level \u00e9 is gone.")); }},
    {"ModificationOutsideTransaction", Handler::Application,
     [](std::string_view m) {
       return armThrow(m, ModificationOutsideTransactionException(L"No transaction."));
     }},
    {"DerivedApplicationException", Handler::Application,
     [](std::string_view m) { return armThrow(m, LevelLockedException(L"The level is locked.")); }},
    {"ManagedExceptionProxy", Handler::Managed,
     [](std::string_view m) {
       return armThrow(
           m, InvalidObjectExceptionProxy(FunctionIdProxy::Create("Source/Inner.cpp", 12, "Inner::f"),
                                          clr::str("The managed object is not valid.")));
     }},
    {"ManagedRuntimeException", Handler::Managed,
     [](std::string_view m) { return armThrow(m, clr::ArgumentOutOfRangeException(clr::str("index"))); }},
    {"BadAlloc", Handler::CatchAll, [](std::string_view m) { return armThrow(m, std::bad_alloc()); }},
    {"StdRuntimeError", Handler::CatchAll,
     [](std::string_view m) { return armThrow(m, NativeCrash("crashed")); }},
    {"DualOwnership", Handler::CatchAll, [](std::string_view m) { return armThrow(m, DualOwnership()); }},
    {"Int", Handler::CatchAll, [](std::string_view m) { return armThrow(m, 42); }},
};

struct MemberForm {
  const char* name;
  const char* nativeMember;  // the native member the call reaches, which is made to fail
  void (*call)(const Ref<DocumentProxy>& document, const Ref<LevelProxy>& level);
  std::string_view function;
  // A pointer to the field, not a number: the line is known once the member has run and stored it,
  // so the test reads it through sites after the call.
  int Sites::*runLine;
};
void PrintTo(const MemberForm& c, std::ostream* os) {
  *os << c.name;
}

// Each form fails at a different depth: in a getter on an existing level, in a document call
// before a level is made, and in the native constructor after storage has been allocated.
const MemberForm kMemberForms[] = {
    {"InstanceGetter", "TestLevel::getElevation",
     [](const Ref<DocumentProxy>&, const Ref<LevelProxy>& level) { (void)LevelProxy::get_Elevation(level); },
     "Quandrel::Zarpo::Proxy::DB::FrameTest::LevelProxy::Elevation::get", &Sites::elevationGetRun},
    {"StaticFunction", "TestDocument::createLevel",
     [](const Ref<DocumentProxy>& document, const Ref<LevelProxy>&) {
       (void)LevelProxy::Create(document, 1.0);
     },
     "Quandrel::Zarpo::Proxy::DB::FrameTest::LevelProxy::Create", &Sites::createRun},
    {"ConstructionFunction", "TestLevel::TestLevel",
     [](const Ref<DocumentProxy>& document, const Ref<LevelProxy>&) {
       (void)clr::gcnew<LevelProxy>(document, 1.0);
     },
     "`anonymous-namespace'::TestLevel_constructor", &Sites::constructorRun},
};

// Every handler case is paired with every member form, 12 by 3, which gives 36 tests.
class FrameHandlers : public FrameTest,
                      public ::testing::WithParamInterface<std::tuple<HandlerCase, MemberForm>> {};

TEST_P(FrameHandlers, FailureLeavesAsItsHandlerSays) {
  // Not a structured binding: clang 14 cannot capture one in the lambda below.
  const HandlerCase& kase = std::get<0>(GetParam());
  const MemberForm& form = std::get<1>(GetParam());
  // The counters are compared with these starting values, not with zero, because the fixture
  // already holds a live proxy and a live level.
  const int proxies = LevelProxy::s_live;
  const int levels = TestLevel::s_live;
  const int unfreed = TestLevel::s_allocated - TestLevel::s_freed;
  const size_t documentLevels = document.levelCount();

  const Armed armed = kase.arm(form.nativeMember);
  const std::unique_ptr<clr::Exception> failure =
      managedFailureOf([&] { form.call(documentProxy, levelProxy); });
  ASSERT_TRUE(failure);
  // The fault is used up when the native member consults the injector. One that is still armed
  // means the exception came from somewhere earlier, and the checks below would then be judging
  // the wrong failure.
  EXPECT_FALSE(FaultInjector::isArmed(form.nativeMember)) << "the native member was not reached";

  switch (kase.handler) {
    case Handler::Application: {
      // The expected proxy is made from the kept copy by the foundation's own convertor, so the
      // table need not name proxy types. LevelLockedException, for instance, is expected as
      // whatever its nearest known base gives.
      const auto expected = ExceptionProxyConvertor::GenerateAPIException(*armed.native);
      EXPECT_EQ(testkit::typeOf(*failure), testkit::typeOf(*expected));
      EXPECT_EQ(failure->get_Message()->view(), String::FromWide(armed.native->getMessage())->view());
      const auto* proxy = dynamic_cast<const ExceptionProxy*>(failure.get());
      ASSERT_TRUE(proxy);
      const Ref<FunctionIdProxy>& id = expected->get_FunctionId();
      expectIdentity(proxy->get_FunctionId(), utf8(id->get_File()), id->get_Line(), utf8(id->get_Function()));
      break;
    }
    case Handler::Managed: {
      EXPECT_EQ(testkit::typeOf(*failure), testkit::typeOf(*armed.managed));
      // The pointers are compared, not the text: the message must be the very same String object,
      // which shows that the exception was passed on and not rebuilt.
      EXPECT_EQ(failure->get_Message().get(), armed.managed->get_Message().get());
      // One managed case is a plain runtime exception with no function identity, so the identity
      // is compared only when the armed exception is an ExceptionProxy.
      if (const auto* armedProxy = dynamic_cast<const ExceptionProxy*>(armed.managed.get())) {
        const auto* proxy = dynamic_cast<const ExceptionProxy*>(failure.get());
        ASSERT_TRUE(proxy);
        EXPECT_EQ(proxy->get_FunctionId(), armedProxy->get_FunctionId());
      }
      break;
    }
    case Handler::CatchAll: {
      // The original type and text must not show: a crash saying "crashed" and the int 42 both
      // leave as the same internal error with the same fixed message.
      EXPECT_EQ(testkit::typeOf(*failure), typeid(InternalExceptionProxy));
      EXPECT_EQ(utf8(failure->get_Message()), kInternalMessage);
      const auto* proxy = dynamic_cast<const ExceptionProxy*>(failure.get());
      ASSERT_TRUE(proxy);
      // The line of the member's run( call, not that of the native call inside it.
      expectIdentity(proxy->get_FunctionId(), sites.file, sites.*form.runLine, form.function);
      break;
    }
  }
  // No proxy was made and a failed construction freed its storage.
  EXPECT_EQ(LevelProxy::s_live, proxies);
  EXPECT_EQ(TestLevel::s_live, levels);
  // In the constructor form one block is allocated and then freed, so both counters rise by one
  // and their difference stays the same. In the other forms neither moves.
  EXPECT_EQ(TestLevel::s_allocated - TestLevel::s_freed, unfreed);
  EXPECT_EQ(document.levelCount(), documentLevels);
}

INSTANTIATE_TEST_SUITE_P(Table, FrameHandlers,
                         ::testing::Combine(::testing::ValuesIn(kHandlerCases),
                                            ::testing::ValuesIn(kMemberForms)),
                         [](const auto& info) {
                           // Yields names such as BadAlloc_StaticFunction. GoogleTest needs them
                           // unique and made of letters, digits and underscores, so the case names
                           // keep to that.
                           return std::string(std::get<0>(info.param).name) + "_" +
                                  std::get<1>(info.param).name;
                         });

TEST_F(FrameTest, IdentitiesNameTheMembersUnit) {
  LevelProxy::get_Elevation(levelProxy);
  EXPECT_TRUE(endsWith(sites.file, "tests/runtime/frame/FrameModel.cpp")) << sites.file;
  EXPECT_NE(std::string_view(sites.file).front(), '/') << "the source root is not mapped away";
}

// ---- Failures outside the protected region ----

struct NullReceiverCase {
  // The names of the fields below describe the expected failure: argName is the short class name,
  // such as Level, and enterLine points at the line of the enter call, because the region has not
  // started yet.
  const char* name;
  void (*call)();
  const char* argName;
  const char* function;
  int Sites::*enterLine;
};
void PrintTo(const NullReceiverCase& c, std::ostream* os) {
  *os << c.name;
}

// The Method case passes null for the receiver and for baseLevel. The expected ViewRange shows
// that the receiver is reported first.
const NullReceiverCase kNullReceivers[] = {
    {"Getter", [] { (void)LevelProxy::get_Elevation(nullptr); }, "Level",
     "Quandrel::Zarpo::Proxy::DB::FrameTest::LevelProxy::Elevation::get", &Sites::elevationGetEnter},
    {"Setter", [] { LevelProxy::set_Elevation(nullptr, 2.0); }, "Level",
     "Quandrel::Zarpo::Proxy::DB::FrameTest::LevelProxy::Elevation::set", &Sites::elevationSetEnter},
    {"Method", [] { ViewRangeProxy::SetBaseLevel(nullptr, nullptr); }, "ViewRange",
     "Quandrel::Zarpo::Proxy::DB::FrameTest::ViewRangeProxy::SetBaseLevel", &Sites::setBaseLevelEnter},
};

class NullReceiver : public FrameTest, public ::testing::WithParamInterface<NullReceiverCase> {};

TEST_P(NullReceiver, FailsBeforeTheRegionWithTheShortName) {
  const NullReceiverCase& kase = GetParam();
  // The check precedes the region and every conversion: nothing native runs, and a null
  // argument given with the null receiver is not what is reported.
  FaultInjector::CallRecorder calls;
  const std::unique_ptr<clr::Exception> failure = managedFailureOf(kase.call);
  ASSERT_TRUE(failure);
  // The exact type is asserted before the static_cast below, which would be undefined on any other
  // exception.
  ASSERT_EQ(testkit::typeOf(*failure), typeid(ArgumentNullExceptionProxy));
  const auto& e = static_cast<const ArgumentNullExceptionProxy&>(*failure);
  EXPECT_EQ(utf8(e.get_ArgName()), kase.argName);
  EXPECT_EQ(utf8(e.get_FunctionId()->get_Function()), kase.function);
  EXPECT_EQ(utf8(e.get_FunctionId()->get_File()), sites.file);
  // The failing call stored this line itself before entering the frame, so it is current even
  // though the call never reached its region.
  EXPECT_EQ(e.get_FunctionId()->get_Line(), sites.*kase.enterLine);
  EXPECT_EQ(calls.total(), 0);
}

INSTANTIATE_TEST_SUITE_P(Members, NullReceiver, ::testing::ValuesIn(kNullReceivers),
                         [](const auto& info) { return std::string(info.param.name); });

// g++ and clang give a throw site the same identity: the unit's path from the root, the line of
// the call that took the site (the entry, or the region of a call spread over lines) and the
// member's qualified name.
TEST_F(FrameTest, IdentityIsTheSameUnderEitherCompiler) {
  // The path is spelled out here. Comparing with sites.file alone would still pass if the compiler
  // put a different prefix on both sides.
  const char* const unit = "tests/runtime/frame/FrameModel.cpp";
  const char* const member = "Quandrel::Zarpo::Proxy::DB::FrameTest::LevelProxy::Elevation::get";
  EXPECT_STREQ(sites.file, unit);

  const std::unique_ptr<clr::Exception> nullReceiver =
      managedFailureOf([] { LevelProxy::get_Elevation(nullptr); });
  ASSERT_TRUE(nullReceiver);
  expectIdentity(static_cast<const ExceptionProxy&>(*nullReceiver).get_FunctionId(), unit,
                 sites.elevationGetEnter, member);

  // The same getter now fails inside its region, so the identity must carry the run line where the
  // null receiver gave the entry line. File and function stay the same.
  FaultInjector::armNativeCrash("TestLevel::getElevation", "crashed");
  const std::unique_ptr<clr::Exception> internal =
      managedFailureOf([&] { LevelProxy::get_Elevation(levelProxy); });
  ASSERT_TRUE(internal);
  expectIdentity(static_cast<const ExceptionProxy&>(*internal).get_FunctionId(), unit, sites.elevationGetRun,
                 member);
}

TEST_F(FrameTest, ErrorCodeFailsAfterTheRegionWithOutListFilled) {
  // The native collector still appends 3.5 and then returns 7. The region hands the list over, and
  // the check that follows it throws, so the caller gets both an exception and a filled list.
  FaultInjector::armError("TestDocument::collectElevations", 7);
  Ref<clr::IList<double>> elevations;
  const std::unique_ptr<clr::Exception> failure =
      managedFailureOf([&] { LevelProxy::CollectElevations(documentProxy, elevations); });
  ASSERT_TRUE(failure);
  // The exact type is asserted first because the cast to ExceptionProxy below depends on it.
  ASSERT_EQ(testkit::typeOf(*failure), typeid(InvalidOperationExceptionProxy));
  EXPECT_EQ(utf8(failure->get_Message()), "The elevations of the document could not be collected.");
  expectIdentity(static_cast<const ExceptionProxy&>(*failure).get_FunctionId(), sites.file,
                 sites.collectCheck, "Quandrel::Zarpo::Proxy::DB::FrameTest::LevelProxy::CollectElevations");
  ASSERT_TRUE(elevations);
  ASSERT_EQ(elevations->get_Count(), 1);
  EXPECT_EQ(elevations->get_Item(0), 3.5);

  // A zero code returns normally.
  elevations = nullptr;
  // The armed error was used up by the first call, so this one gets a zero code. The reference was
  // reset first, so a list found here must come from this call.
  LevelProxy::CollectElevations(documentProxy, elevations);
  ASSERT_TRUE(elevations);
  EXPECT_EQ(elevations->get_Count(), 1);
}

// ---- Arguments ----

TEST_F(FrameTest, StaticFunctionPassesTheConvertersNullArgumentFailure) {
  // Started before the call to show that a refused argument stops the member: the total stays 0,
  // so createLevel was not consulted.
  FaultInjector::CallRecorder calls;
  const std::unique_ptr<clr::Exception> failure =
      managedFailureOf([] { (void)LevelProxy::Create(nullptr, 1.0); });
  ASSERT_TRUE(failure);
  // Not an internal error: the converter's own failure, through the managed handler unchanged.
  ASSERT_EQ(testkit::typeOf(*failure), typeid(ArgumentNullExceptionProxy));
  const auto& e = static_cast<const ArgumentNullExceptionProxy&>(*failure);
  EXPECT_EQ(utf8(e.get_ArgName()), "document");
  // The identity is that of the converter which refused the null, while the calling member appears
  // in the message, checked below.
  EXPECT_EQ(utf8(e.get_FunctionId()->get_Function()), "APITestProxyTypeConverter::ManagedToNative");
  EXPECT_TRUE(endsWith(utf8(e.get_FunctionId()->get_File()), "tests/runtime/frame/TestConverter.h"));
  // The message is the descriptor's text, which carries the line of the conversion.
  const auto descriptor = clr::gcnew<ManagedProxyToNativeParameter>(
      FunctionIdProxy::Create(sites.file, sites.createDocumentArg,
                              "Quandrel::Zarpo::Proxy::DB::FrameTest::LevelProxy::Create"),
      clr::str("document"), ManagedProxyToNativeOption::NullNotAllowed);
  // The expected text is built from a descriptor with the same member, argument, option and line.
  // Create stored createDocumentArg before its frame was entered, so the value belongs to the
  // failing call.
  EXPECT_EQ(utf8(e.get_Message()), utf8(descriptor->ToString()));
  EXPECT_EQ(calls.total(), 0);
}

class StandaloneProxyTest : public FrameTest {
 protected:
  // The proxy takes ownership of the new view range and deletes it in Dispose() or in its
  // destructor.
  Ref<ViewRangeProxy> viewRange = clr::gcnew<ViewRangeProxy>(new TestViewRange);
};

TEST_F(StandaloneProxyTest, ArgumentsAreConvertedBeforeTheNativeObjectIsFetched) {
  // With the native object gone, the first call has two reasons to fail, a disposed receiver and a
  // null argument. The null must win, since SetBaseLevel converts before it calls
  // getValidObject().
  viewRange->Dispose();
  const auto nullArgument = managedFailureOf([&] { ViewRangeProxy::SetBaseLevel(viewRange, nullptr); });
  ASSERT_TRUE(nullArgument);
  ASSERT_EQ(testkit::typeOf(*nullArgument), typeid(ArgumentNullExceptionProxy));
  EXPECT_EQ(utf8(static_cast<const ArgumentNullExceptionProxy&>(*nullArgument).get_ArgName()), "baseLevel");
  // The message is searched for the line of the conversion inside the region, which SetBaseLevel
  // records just before it converts.
  EXPECT_NE(utf8(nullArgument->get_Message()).find("line " + std::to_string(sites.setBaseLevelArg)),
            std::string::npos);

  // With a valid argument the disposed object is reported, by getValidObject, unchanged.
  const auto disposed = managedFailureOf([&] { ViewRangeProxy::SetBaseLevel(viewRange, levelProxy); });
  ASSERT_TRUE(disposed);
  ASSERT_EQ(testkit::typeOf(*disposed), typeid(InvalidObjectExceptionProxy));
  EXPECT_EQ(utf8(disposed->get_Message()), "Cannot access disposed object of type TestViewRange.");
  EXPECT_EQ(utf8(static_cast<const ExceptionProxy&>(*disposed).get_FunctionId()->get_Function()),
            "Quandrel::Zarpo::Proxy::DB::FrameTest::ViewRangeProxy::getValidObject");
}

TEST_F(StandaloneProxyTest, NullAllowedArgumentReachesTheNativeMemberAsNull) {
  FaultInjector::CallRecorder calls;
  ViewRangeProxy::SetBaseLevel(viewRange, levelProxy);
  // A real level is stored first because the native top level starts out null. Without this call
  // the null seen at the end could simply be the starting value.
  ViewRangeProxy::SetTopLevel(viewRange, levelProxy);
  ViewRangeProxy::SetTopLevel(viewRange, nullptr);
  EXPECT_EQ(viewRange->getValidObject()->getBaseLevel(), level);
  EXPECT_EQ(viewRange->getValidObject()->getTopLevel(), nullptr);
  // Two calls show that the null was passed on to the native setter and not dropped by the proxy.
  EXPECT_EQ(calls.count("TestViewRange::setTopLevel"), 2);
}

// ---- Holders and allocations ----

struct HolderCase {
  const char* name;
  Handler handler;
  void (*arm)(std::string_view member);
  bool nativeInFlight;  // a native exception is alive while the region unwinds
};
void PrintTo(const HolderCase& c, std::ostream* os) {
  *os << c.name;
}

// One case for each handler. The first two throw types that count their live copies, so the test
// can tell whether the native exception still exists when the holder is destroyed. The managed
// case has no native exception, hence false.
const HolderCase kHolderCases[] = {
    {"UnknownNative", Handler::CatchAll,
     [](std::string_view m) { FaultInjector::armThrow(m, TrackedFault()); }, true},
    {"Application", Handler::Application,
     [](std::string_view m) {
       FaultInjector::armThrow(m, TrackedApplicationException(L"The label is taken."));
     },
     true},
    {"Managed", Handler::Managed,
     [](std::string_view m) {
       FaultInjector::armThrow(m, InvalidObjectExceptionProxy(FunctionIdProxy::Create("f", 1, "g"), nullptr));
     },
     false},
};

class Holders : public FrameTest, public ::testing::WithParamInterface<HolderCase> {
 protected:
  // The callback is static and outlives the test, while the lambda put there refers to a local
  // vector. It is cleared here too, in case the body ends before doing so.
  void TearDown() override { TestLabel::s_onDestroy = nullptr; }
};

TEST_P(Holders, AreDestroyedAsTheRegionUnwindsBeforeAnyHandler) {
  const HolderCase& kase = GetParam();
  // Starting values for the leak checks at the end; the string count is taken before the label is
  // converted.
  const int labels = TestLabel::s_live;
  const int64_t stringBlocks = AfxLiveStringBlocks();
  kase.arm("TestLevel::setLabel");

  struct Seen {
    int uncaught;
    int nativeLive;
  };
  std::vector<Seen> seen;
  // Called from ~TestLabel, so it samples the state at the moment the holder dies.
  // uncaught_exceptions() is 1 while the stack unwinds and drops back to 0 once a handler has been
  // entered. The two live counts add up to 1 when a tracked native exception is in flight.
  TestLabel::s_onDestroy = [&] {
    seen.push_back({std::uncaught_exceptions(), TrackedFault::s_live + TrackedApplicationException::s_live});
  };
  const auto failure =
      managedFailureOf([&] { LevelProxy::SetLabel(levelProxy, clr::str("North \u00e9 wing")); });
  // Cleared before the checks, so that a label destroyed later adds no entry.
  TestLabel::s_onDestroy = nullptr;
  ASSERT_TRUE(failure);

  // One holder, destroyed while the failure was still uncaught: no handler had taken it, and the
  // native exception (destroyed when its handler is left) was still alive.
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].uncaught, 1);
  // The count is 1, not 2, because just the thrown object is left: the copy held for arming has
  // gone by then.
  EXPECT_EQ(seen[0].nativeLive, kase.nativeInFlight ? 1 : 0);

  switch (kase.handler) {
    case Handler::Application:
      EXPECT_EQ(testkit::typeOf(*failure), typeid(ApplicationExceptionProxy));
      break;
    case Handler::Managed:
      EXPECT_EQ(testkit::typeOf(*failure), typeid(InvalidObjectExceptionProxy));
      break;
    case Handler::CatchAll:
      EXPECT_EQ(testkit::typeOf(*failure), typeid(InternalExceptionProxy));
      break;
  }
  EXPECT_EQ(TestLabel::s_live, labels);
  EXPECT_EQ(TrackedFault::s_live, 0);
  EXPECT_EQ(TrackedApplicationException::s_live, 0);
  // The string made from the managed label is released with its holder, so no block may remain
  // after the failure.
  EXPECT_EQ(AfxLiveStringBlocks(), stringBlocks);
  // setLabel consults the injector before assigning, so the fixture's level keeps its empty label.
  EXPECT_TRUE(level->getLabel().empty());
}

INSTANTIATE_TEST_SUITE_P(Handlers, Holders, ::testing::ValuesIn(kHolderCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FrameTest, LabelHolderCarriesTheConvertedString) {
  // U+1D11E does not fit in 16 bits. A conversion that cut it down would give U+D11E, and the
  // comparison below would fail.
  LevelProxy::SetLabel(levelProxy, clr::String::FromWide(L"Level \U0001D11E"));
  EXPECT_EQ(std::wstring(level->getLabel().astr()), L"Level \U0001D11E");
  // The refusal comes from the conversion inside the region, before a TestLabel is made, and names
  // the member's own argument.
  const auto failure = managedFailureOf([&] { LevelProxy::SetLabel(levelProxy, nullptr); });
  ASSERT_TRUE(failure);
  ASSERT_EQ(testkit::typeOf(*failure), typeid(ArgumentNullExceptionProxy));
  EXPECT_EQ(utf8(static_cast<const ArgumentNullExceptionProxy&>(*failure).get_ArgName()), "label");
}

TEST_F(FrameTest, ConstructionFunctionFreesTheAllocationWhenTheNativeConstructorThrows) {
  // The counters are static and already include the fixture's level, so the checks below use
  // differences from these values.
  const int allocated = TestLevel::s_allocated;
  const int freed = TestLevel::s_freed;
  const int proxies = LevelProxy::s_live;
  FaultInjector::armApplicationException("TestLevel::TestLevel", L"The document is read-only.");

  const auto failure = managedFailureOf([&] { (void)clr::gcnew<LevelProxy>(documentProxy, 4.0); });
  ASSERT_TRUE(failure);
  EXPECT_EQ(testkit::typeOf(*failure), typeid(ApplicationExceptionProxy));
  EXPECT_EQ(utf8(failure->get_Message()), "The document is read-only.");
  // One block was allocated and, as the constructor threw, the new expression gave it back through
  // TestLevel's operator delete. The proxy count is unchanged because the delegated constructor
  // was not reached.
  EXPECT_EQ(TestLevel::s_allocated, allocated + 1);
  EXPECT_EQ(TestLevel::s_freed, freed + 1);
  EXPECT_EQ(LevelProxy::s_live, proxies);

  // The public constructor owns what its construction function made.
  {
    // The fault was used up above, so this construction succeeds. The inner scope drops the last
    // reference before the final check: the freed count is then two up, one from the failed
    // attempt and one from this proxy's destructor.
    const auto made = clr::gcnew<LevelProxy>(documentProxy, 4.0);
    EXPECT_EQ(LevelProxy::get_Elevation(made), 4.0);
    EXPECT_EQ(TestLevel::s_allocated, allocated + 2);
  }
  EXPECT_EQ(TestLevel::s_freed, freed + 2);
}

// ---- Thread cancellation ----

struct CancelledCall {
  // Filled in by the cancelled thread and read by the test after pthread_join, so no lock is
  // needed. Both flags still false means that the call neither returned nor turned into a managed
  // exception.
  Ref<LevelProxy> level;
  int labelsBefore = 0;
  bool returned = false;
  bool caught = false;
};

void* callCancelled(void* arg) {
  auto* call = static_cast<CancelledCall*>(arg);
  // Taken on this thread just before the call, so any rise afterwards comes from the holder made
  // in Regenerate.
  call->labelsBefore = TestLabel::s_live;
  // Deferred: the cancellation takes effect at the native member's cancellation point.
  pthread_cancel(pthread_self());
  // Only managed exceptions are caught. Cancellation unwinds the stack by force, and a catch (...)
  // that did not rethrow would stop it, so managedFailureOf cannot be used here.
  try {
    LevelProxy::Regenerate(call->level);
    call->returned = true;
  } catch (const clr::Exception&) {
    call->caught = true;
  }
  return nullptr;
}

TEST_F(FrameTest, ThreadCancellationUnwindsThroughTheFrame) {
  CancelledCall call{levelProxy};
  pthread_t thread;
  ASSERT_EQ(pthread_create(&thread, nullptr, callCancelled, &call), 0);
  void* result = nullptr;
  ASSERT_EQ(pthread_join(thread, &result), 0);
  // A thread that ran to its end would give the null returned by callCancelled. PTHREAD_CANCELED
  // shows that the cancellation went all the way through the frame.
  EXPECT_EQ(result, PTHREAD_CANCELED);
  EXPECT_FALSE(call.returned);
  EXPECT_FALSE(call.caught) << "the forced unwind became a managed failure";
  // The holder in Regenerate was alive at the cancellation point, so an equal count shows that its
  // destructor ran during the unwind.
  EXPECT_EQ(TestLabel::s_live, call.labelsBefore) << "the region's holder was not destroyed";
}

}  // namespace
