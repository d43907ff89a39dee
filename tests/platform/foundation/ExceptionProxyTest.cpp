/*
 * Proves that the proxy exceptions form a tree callers can catch by, and that a native exception
 * becomes the proxy of its nearest known class, holding its own copies of message and throw site.
 * Static assertions fix the tree at compile time, and caughtAs repeats the check at run time with
 * real handlers. A table of throwing lambdas then drives GenerateAPIException, and each resulting
 * proxy is raised again to see that its class survives. The last test pins the native throw site
 * that the table's file, function and line comparisons rely on.
 */
#include <foundation/ExceptionProxy.h>
#include <foundation/ExceptionProxyConvertor.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <type_traits>

#include "support/TestKit.h"

namespace {

using namespace Quandrel::Zarpo::Proxy;
using clr::Ref;
using clr::String;

// Tests that check the identity keep one result in a local and compare with that, instead of
// calling this a second time.
Ref<FunctionIdProxy> someId() {
  return FunctionIdProxy::Create("gensrc/APILevelProxy", 12, "LevelProxy::Create");
}

using testkit::utf8;

// The tree is what callers catch by: application failures are refusals, internal ones are not.
static_assert(std::is_base_of_v<clr::Exception, ExceptionProxy>);
// An abstract root means that whatever an ExceptionProxy handler catches belongs to some derived
// class.
static_assert(std::is_abstract_v<ExceptionProxy>);
static_assert(std::is_base_of_v<ExceptionProxy, ApplicationExceptionProxy>);
static_assert(std::is_base_of_v<ApplicationExceptionProxy, ArgumentExceptionProxy>);
// A null argument is also an argument error, so a caller who wants to treat it apart has to put
// its handler before the one for ArgumentExceptionProxy.
static_assert(std::is_base_of_v<ArgumentExceptionProxy, ArgumentNullExceptionProxy>);
static_assert(std::is_base_of_v<ApplicationExceptionProxy, InvalidOperationExceptionProxy>);
static_assert(std::is_base_of_v<ApplicationExceptionProxy, InvalidObjectExceptionProxy>);
static_assert(std::is_base_of_v<ApplicationExceptionProxy, ObjectNotFoundExceptionProxy>);
static_assert(std::is_base_of_v<ApplicationExceptionProxy, ModificationOutsideTransactionExceptionProxy>);
static_assert(std::is_base_of_v<ExceptionProxy, InternalExceptionProxy>);
// The two branches must stay siblings: if internal errors derived from the application class, a
// handler for refusals would swallow them.
static_assert(!std::is_base_of_v<ApplicationExceptionProxy, InternalExceptionProxy>);
// Code that only catches std::exception misses a native ApplicationException, so that class needs
// a handler of its own.
static_assert(!std::is_base_of_v<std::exception, ApplicationException>);

// Throws e through the catch clauses a caller would write; reports which one took it.
template <class E>
std::string caughtAs(const E& e) {
  // Handlers are tried from top to bottom, so clr::Exception has to come last: as the base of the
  // other two it would take everything. The first two are unrelated to each other and could change
  // places.
  try {
    e.raise();
  } catch (const InternalExceptionProxy&) {
    return "internal";
  } catch (const ApplicationExceptionProxy&) {
    return "application";
  } catch (const clr::Exception&) {
    return "managed";
  }
  // Reached only when raise() returns without throwing, which then shows up as a wrong string in
  // the comparison.
  return "none";
}

TEST(ExceptionProxyTree, ApplicationHandlerTakesRefusalsButNotInternalErrors) {
  EXPECT_EQ(caughtAs(ArgumentNullExceptionProxy(someId(), clr::str("view"))), "application");
  EXPECT_EQ(caughtAs(ArgumentExceptionProxy(someId(), clr::str("dateTime"), clr::str("bad"))), "application");
  EXPECT_EQ(caughtAs(InvalidOperationExceptionProxy(someId(), clr::str("Move operation failed."))),
            "application");
  EXPECT_EQ(caughtAs(InvalidObjectExceptionProxy(someId(), clr::str("The managed object is not valid."))),
            "application");
  EXPECT_EQ(caughtAs(InternalExceptionProxy(someId(), clr::str("boom"))), "internal");
}

TEST(ExceptionProxyTree, GettersReturnWhatWasGiven) {
  auto id = someId();
  ArgumentExceptionProxy e(id, clr::str("dateTime"),
                           clr::str("Zarpo does not accept input DateTime objects"));
  // The proxy gives back the identity it was given, so the same id serves both objects in this
  // test.
  EXPECT_EQ(e.get_FunctionId(), id);
  EXPECT_EQ(utf8(e.get_ArgName()), "dateTime");
  EXPECT_EQ(utf8(e.get_Message()), "Zarpo does not accept input DateTime objects");
  // what() carries the same text as get_Message(), here as a plain C string.
  EXPECT_STREQ(e.what(), "Zarpo does not accept input DateTime objects");

  // With three arguments the last one is the message and replaces the class default, while the
  // name keeps its own getter.
  ArgumentNullExceptionProxy withText(id, clr::str("view"), clr::str("Argument 'view' of F"));
  EXPECT_EQ(utf8(withText.get_ArgName()), "view");
  EXPECT_EQ(utf8(withText.get_Message()), "Argument 'view' of F");
}

// Leaving the message out and passing null lead to the same default, and the default belongs to
// the class: the argument class and its null subclass answer with different sentences.
TEST(ExceptionProxyTree, MissingMessagesTakeTheClassDefault) {
  EXPECT_EQ(utf8(ArgumentNullExceptionProxy(someId(), clr::str("Level")).get_Message()),
            "Value cannot be null.");
  EXPECT_EQ(utf8(ArgumentNullExceptionProxy(someId(), clr::str("Level"), nullptr).get_Message()),
            "Value cannot be null.");
  // A null argument name is accepted as well; it does not stop the proxy from being built.
  EXPECT_EQ(utf8(ArgumentExceptionProxy(someId(), nullptr, nullptr).get_Message()),
            "Value does not fall within the expected range.");
  // An empty message is a message.
  EXPECT_EQ(utf8(InternalExceptionProxy(someId(), String::Empty()).get_Message()), "");
}

// raise() and clone() of an object seen through its root keep the most derived class and state.
TEST(ExceptionProxyTree, RaiseAndCloneThroughTheRootKeepTheClass) {
  auto id = someId();
  const ArgumentNullExceptionProxy original(id, clr::str("document"));
  // A plain throw of this reference would copy only the clr::Exception part, because throw uses
  // the static type. Virtual raise() and clone() are what preserve the rest.
  const clr::Exception& root = original;
  try {
    root.raise();
    FAIL();
  } catch (const ArgumentNullExceptionProxy& e) {
    EXPECT_EQ(e.get_FunctionId(), id);
    EXPECT_EQ(utf8(e.get_ArgName()), "document");
  }
  auto copy = root.clone();
  // asNull only borrows the object; copy owns it and has to stay alive while asNull is used.
  auto* asNull = dynamic_cast<ArgumentNullExceptionProxy*>(copy.get());
  ASSERT_NE(asNull, nullptr);
  EXPECT_EQ(asNull->get_FunctionId(), id);
}

// --- Native failures -------------------------------------------------------------------------

struct NativeCase {
  const char* name;
  // A plain function pointer is enough because the lambdas in the table capture nothing.
  void (*thrower)();                 // throws the native exception
  // Held by address because std::type_info cannot be copied; the objects typeid refers to live
  // until the program ends.
  const std::type_info* proxyClass;  // the most derived class of the proxy returned
  const char* argName;               // for argument proxies; nullptr when none
};

// Known to this test alone, so the convertor cannot have an entry for it and has to fall back to
// ObjectNotFoundException.
class DerivedObjectNotFound : public ObjectNotFoundException {
 public:
  using ObjectNotFoundException::ObjectNotFoundException;
};

// The message tests the conversion to UTF-16: its 15 code points include U+1F600, which needs a
// surrogate pair, so the proxy must hold 16 units. A conversion that copied one unit per character
// would fail the comparison.
const NativeCase kNativeCases[] = {
    {"Application", [] { throw ApplicationException(L"Rule \u00e9 \U0001F600 broken"); },
     &typeid(ApplicationExceptionProxy), nullptr},
    {"InvalidArgument",
     [] { throw InvalidArgumentException(L"elevation", L"Rule \u00e9 \U0001F600 broken"); },
     &typeid(ArgumentExceptionProxy), "elevation"},
    {"InvalidArgumentUnnamed", [] { throw InvalidArgumentException(L"", L"Rule \u00e9 \U0001F600 broken"); },
     &typeid(ArgumentExceptionProxy), nullptr},
    {"InvalidOperation", [] { throw InvalidOperationApplicationException(L"Rule \u00e9 \U0001F600 broken"); },
     &typeid(InvalidOperationExceptionProxy), nullptr},
    {"ObjectNotFound", [] { throw ObjectNotFoundException(L"Rule \u00e9 \U0001F600 broken"); },
     &typeid(ObjectNotFoundExceptionProxy), nullptr},
    {"ModificationOutsideTransaction",
     [] { throw ModificationOutsideTransactionException(L"Rule \u00e9 \U0001F600 broken"); },
     &typeid(ModificationOutsideTransactionExceptionProxy), nullptr},
    // A native class this library does not know takes the proxy of its nearest known base.
    {"UnknownSubclass", [] { throw DerivedObjectNotFound(L"Rule \u00e9 \U0001F600 broken"); },
     &typeid(ObjectNotFoundExceptionProxy), nullptr},
};

class GenerateAPIException : public testing::TestWithParam<NativeCase> {};

// The handler sees the exception as its base class, so the convertor has to find the proxy class
// from the dynamic type. Each row says which class that must be.
TEST_P(GenerateAPIException, ReturnsTheMostSpecificProxyWithMessageAndNativeIdentity) {
  const NativeCase& c = GetParam();
  // Declared outside the try block, as are the native values below, so that they outlive the
  // exception. If the thrower did not throw, proxy would stay null and the assertion after the
  // block would end the test.
  std::unique_ptr<ApplicationExceptionProxy> proxy;
  std::string nativeFile, nativeFunction;
  int32_t nativeLine = 0;
  try {
    c.thrower();
  } catch (const ApplicationException& e) {
    proxy = ExceptionProxyConvertor::GenerateAPIException(e);
    nativeFile = e.getFile();
    nativeFunction = e.getFunction();
    nativeLine = e.getLine();
  }
  // The native exception is gone now: the proxy must hold copies only.
  ASSERT_NE(proxy, nullptr);
  EXPECT_EQ(testkit::typeOf(*proxy), *c.proxyClass);
  EXPECT_EQ(proxy->get_Message()->view(), std::u16string_view(u"Rule \u00e9 \U0001F600 broken"));
  ASSERT_NE(proxy->get_FunctionId(), nullptr);
  EXPECT_EQ(utf8(proxy->get_FunctionId()->get_File()), nativeFile);
  EXPECT_EQ(utf8(proxy->get_FunctionId()->get_Function()), nativeFunction);
  EXPECT_EQ(proxy->get_FunctionId()->get_Line(), nativeLine);
  // Guards the file comparison above, which would also hold if both names were empty.
  EXPECT_NE(nativeFile.find("ExceptionProxyTest.cpp"), std::string::npos);
  // Rows for other proxy classes give a null cast and skip the name check. For argument proxies, a
  // null entry in the table demands a null name, not an empty one.
  if (auto* argument = dynamic_cast<ArgumentExceptionProxy*>(proxy.get())) {
    if (c.argName)
      EXPECT_EQ(utf8(argument->get_ArgName()), c.argName);
    else
      EXPECT_EQ(argument->get_ArgName(), nullptr);
  }

  // raise() throws the proxy as its own class, which an exact handler for that class catches.
  try {
    proxy->raise();
    FAIL() << "raise() returned";
  } catch (const ExceptionProxy& raised) {
    // typeid of a polymorphic reference yields the dynamic class, so this broad handler still
    // checks for the exact one.
    EXPECT_EQ(typeid(raised), *c.proxyClass);
    EXPECT_EQ(raised.get_FunctionId(), proxy->get_FunctionId());
  }
}

// The row's name becomes the end of the test's name, so it must be unique in the table and use
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(NativeClasses, GenerateAPIException, testing::ValuesIn(kNativeCases),
                         [](const auto& info) { return std::string(info.param.name); });

// g++ and clang give the same identity: the unit relative to the root, the line and the bare name.
TEST(NativeApplicationException, KeepsItsThrowSite) {
  // The exception has to be constructed on the very next line; anything inserted between the two
  // breaks the expected value.
  const int32_t line = __LINE__ + 1;
  const ObjectNotFoundException e(L"gone");
  EXPECT_EQ(e.getLine(), line);
  EXPECT_STREQ(e.getFile(), "tests/platform/foundation/ExceptionProxyTest.cpp");
  // TestBody is the method that the TEST macro wraps around this code.
  EXPECT_STREQ(e.getFunction(), "TestBody");
  // The copy is made further down, so a copy that recorded its own site would report a different
  // line.
  const ObjectNotFoundException copy = e;
  EXPECT_EQ(copy.getLine(), e.getLine());
  // On C strings EXPECT_EQ compares addresses: the copy points at the same file text as the
  // original.
  EXPECT_EQ(copy.getFile(), e.getFile());
  EXPECT_EQ(copy.getMessage(), L"gone");
}

}  // namespace
