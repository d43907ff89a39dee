/*
 * Checks how clr::Type names classes, hands out type objects and answers questions about the class
 * tree. The sample classes form a chain of three, an interface with one implementation, and an
 * unrelated class; parameterised suites run tables of cases over them. Table rows store pointers
 * to typeOf<> instantiations rather than types, so the type objects are asked for when a test body
 * runs. The last test depends on order: no typeOf<OnlyKnownByGetType>() may run before it in the
 * process.
 */
#include <clr/Collections.h>
#include <clr/IDisposable.h>
#include <clr/Type.h>

#include <gtest/gtest.h>

#include <string>

#include "support/TestKit.h"

namespace Quandrel::Zarpo::Proxy::DB {
class SampleDatumPlaneProxy : public clr::Object {};
// The BaseType alias spells out the direct base, because a template cannot ask a C++ class what it
// derives from.
class SampleLevelProxy : public SampleDatumPlaneProxy {
 public:
  using BaseType = SampleDatumPlaneProxy;
};
class SampleTopLevelProxy : public SampleLevelProxy {
 public:
  using BaseType = SampleLevelProxy;
};
}  // namespace Quandrel::Zarpo::Proxy::DB

namespace type_samples {
using namespace Quandrel::Zarpo::Proxy::DB;

// Virtual inheritance gives a class one shared Object for all bases that inherit it this way,
// which keeps the conversion from Thing to Ref<clr::Object> unambiguous.
class IThing : public virtual clr::Object {
 public:
  virtual int value() const = 0;
};
class Thing final : public IThing, public clr::IDisposable {
 public:
  int value() const override { return 1; }
  void Dispose() override {}
};
class Unrelated : public clr::Object {};
class OnlyKnownByGetType : public clr::Object {};
class DerivedFromOnlyKnown : public OnlyKnownByGetType {};
}  // namespace type_samples

using namespace type_samples;
using clr::Ref;
using clr::Type;
using clr::typeOf;

namespace {

using testkit::utf8;

struct NameCase {
  const Ref<Type>& (*type)();
  const char* fullName;
  const char* name;
};

// GoogleTest finds this overload by argument-dependent lookup; without it a failing case would be
// printed as the raw bytes of the struct.
void PrintTo(const NameCase& c, std::ostream* os) {
  *os << c.fullName;
}

class TypeNames : public testing::TestWithParam<NameCase> {};

TEST_P(TypeNames, AreTheManagedNamesOfTheClass) {
  const NameCase& c = GetParam();
  EXPECT_EQ(utf8(c.type()->get_FullName()), c.fullName);
  EXPECT_EQ(utf8(c.type()->get_Name()), c.name);
}

// The short name drops the namespace of the class itself but keeps that of a type argument, as the
// List row shows. The names contain dots and angle brackets, which test names may not, so cases
// are named by index, 0 to 3.
INSTANTIATE_TEST_SUITE_P(
    Classes, TypeNames,
    testing::Values(
        NameCase{&typeOf<SampleLevelProxy>, "Quandrel.Zarpo.Proxy.DB.SampleLevelProxy", "SampleLevelProxy"},
        NameCase{&typeOf<clr::Object>, "clr.Object", "Object"},
        NameCase{&typeOf<clr::List<SampleLevelProxy>>, "clr.List<Quandrel.Zarpo.Proxy.DB.SampleLevelProxy>",
                 "List<Quandrel.Zarpo.Proxy.DB.SampleLevelProxy>"},
        NameCase{&typeOf<clr::IList<double>>, "clr.IList<double>", "IList<double>"}),
    [](const testing::TestParamInfo<NameCase>& i) { return std::to_string(i.index); });

TEST(Type, TypeofAndGetTypeGiveTheOneObjectOfTheDynamicClass) {
  const Ref<Type>& t = typeOf<SampleLevelProxy>();
  // Compares addresses, so both calls must return a reference to the same Ref, not merely two Refs
  // that are equal.
  EXPECT_EQ(&t, &typeOf<SampleLevelProxy>());
  Ref<clr::Object> asObject = clr::gcnew<SampleLevelProxy>();
  EXPECT_EQ(asObject->GetType(), t);
  // The static type is the root of the chain and the object is its lowest class, so GetType() has
  // to answer from the object.
  Ref<SampleDatumPlaneProxy> asBase = clr::gcnew<SampleTopLevelProxy>();
  EXPECT_EQ(asBase->GetType(), typeOf<SampleTopLevelProxy>());
  EXPECT_NE(asBase->GetType(), typeOf<SampleDatumPlaneProxy>());
  EXPECT_EQ(typeOf<Type>(), t->GetType());
}

TEST(Type, BaseTypeFollowsDeclaredBasesUpToObject) {
  const Ref<Type>& top = typeOf<SampleTopLevelProxy>();
  // Asserted rather than expected, because the next line dereferences this result.
  ASSERT_EQ(top->get_BaseType(), typeOf<SampleLevelProxy>());
  ASSERT_EQ(top->get_BaseType()->get_BaseType(), typeOf<SampleDatumPlaneProxy>());
  // This class has no BaseType alias, and its base is still reported as Object. Thing below has
  // none either: its interfaces are not reported as its base.
  ASSERT_EQ(typeOf<SampleDatumPlaneProxy>()->get_BaseType(), typeOf<clr::Object>());
  EXPECT_EQ(typeOf<clr::Object>()->get_BaseType(), nullptr);
  EXPECT_EQ(typeOf<Thing>()->get_BaseType(), typeOf<clr::Object>());
}

struct InstanceCase {
  const char* label;
  const Ref<Type>& (*type)();
  // Returns a Ref<clr::Object>, so the concrete class is gone from the static type and the answer
  // can rest only on the object itself.
  Ref<clr::Object> (*make)();
  bool expected;
};

void PrintTo(const InstanceCase& c, std::ostream* os) {
  *os << c.label;
}

class IsInstanceOfType : public testing::TestWithParam<InstanceCase> {};

TEST_P(IsInstanceOfType, AcceptsObjectsOfTheClassAndItsDerivedClasses) {
  const InstanceCase& c = GetParam();
  EXPECT_EQ(c.type()->IsInstanceOfType(c.make()), c.expected);
}

template <class T>
Ref<clr::Object> make() {
  return clr::gcnew<T>();
}
// Feeds the Null row: a null reference is an instance of nothing, not even of Object.
Ref<clr::Object> makeNull() {
  return nullptr;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IsInstanceOfType,
    testing::Values(InstanceCase{"Exact", &typeOf<SampleLevelProxy>, &make<SampleLevelProxy>, true},
                    InstanceCase{"Derived", &typeOf<SampleDatumPlaneProxy>, &make<SampleTopLevelProxy>, true},
                    InstanceCase{"Base", &typeOf<SampleLevelProxy>, &make<SampleDatumPlaneProxy>, false},
                    InstanceCase{"Interface", &typeOf<IThing>, &make<Thing>, true},
                    InstanceCase{"SecondInterface", &typeOf<clr::IDisposable>, &make<Thing>, true},
                    InstanceCase{"NotImplemented", &typeOf<IThing>, &make<Unrelated>, false},
                    InstanceCase{"ObjectTakesAll", &typeOf<clr::Object>, &make<Thing>, true},
                    InstanceCase{"Null", &typeOf<clr::Object>, &makeNull, false}),
    [](const testing::TestParamInfo<InstanceCase>& i) { return i.param.label; });

// Read a row as "can target hold source": FromDerived puts a SampleTopLevelProxy into a
// SampleDatumPlaneProxy and is true, while FromBase swaps the two and is false.
struct AssignCase {
  const char* label;
  const Ref<Type>& (*target)();
  const Ref<Type>& (*source)();
  bool expected;
};

void PrintTo(const AssignCase& c, std::ostream* os) {
  *os << c.label;
}

class IsAssignableFrom : public testing::TestWithParam<AssignCase> {};

TEST_P(IsAssignableFrom, FollowsTheClassTreeInterfacesIncluded) {
  const AssignCase& c = GetParam();
  EXPECT_EQ(c.target()->IsAssignableFrom(c.source()), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IsAssignableFrom,
    testing::Values(
        AssignCase{"Self", &typeOf<SampleLevelProxy>, &typeOf<SampleLevelProxy>, true},
        AssignCase{"FromDerived", &typeOf<SampleDatumPlaneProxy>, &typeOf<SampleTopLevelProxy>, true},
        AssignCase{"FromBase", &typeOf<SampleTopLevelProxy>, &typeOf<SampleDatumPlaneProxy>, false},
        AssignCase{"InterfaceFromImplementation", &typeOf<IThing>, &typeOf<Thing>, true},
        AssignCase{"DisposableFromImplementation", &typeOf<clr::IDisposable>, &typeOf<Thing>, true},
        AssignCase{"ImplementationFromInterface", &typeOf<Thing>, &typeOf<IThing>, false},
        AssignCase{"ObjectFromInterface", &typeOf<clr::Object>, &typeOf<IThing>, true},
        AssignCase{"Unrelated", &typeOf<IThing>, &typeOf<Unrelated>, false},
        AssignCase{"ListInterface", &typeOf<clr::ICollection<double>>, &typeOf<clr::List<double>>, true},
        AssignCase{"SetIsNoList", &typeOf<clr::IList<double>>, &typeOf<clr::HashSet<double>>, false}),
    [](const testing::TestParamInfo<AssignCase>& i) { return i.param.label; });

TEST(Type, IsAssignableFromNullIsFalse) {
  EXPECT_FALSE(typeOf<clr::Object>()->IsAssignableFrom(nullptr));
}

TEST(Type, HashCodeIsFixedByTheFullNameAndEqualityIsIdentity) {
  // FNV-1a of the full names: the values every run and every process must give.
  EXPECT_EQ(typeOf<clr::Object>()->GetHashCode(), -203936551);
  // The number follows from the full name, so renaming the class or its namespace changes it.
  EXPECT_EQ(typeOf<SampleLevelProxy>()->GetHashCode(), 1699159957);
  EXPECT_TRUE(typeOf<SampleLevelProxy>()->Equals(typeOf<SampleLevelProxy>()));
  EXPECT_FALSE(typeOf<SampleLevelProxy>()->Equals(typeOf<SampleDatumPlaneProxy>()));
}

// A class that typeOf<> had not seen when GetType() was first asked: the type object made from
// its name is the one typeOf<> later returns, and it then learns the class tree.
TEST(Type, GetTypeBeforeTypeofMakesTheTypeThatTypeofCompletes) {
  // GetType() must come first here, so that the type object is made without typeOf<> having seen
  // the class. The checks up to the typeOf<OnlyKnownByGetType>() call describe that early state:
  // name, Object as base and exact instances work, but an instance of the derived class is
  // refused.
  Ref<Type> t = clr::gcnew<OnlyKnownByGetType>()->GetType();
  ASSERT_TRUE(t);
  EXPECT_EQ(utf8(t->get_FullName()), "type_samples.OnlyKnownByGetType");
  EXPECT_EQ(t->get_BaseType(), typeOf<clr::Object>());
  EXPECT_TRUE(t->IsInstanceOfType(clr::gcnew<OnlyKnownByGetType>()));
  EXPECT_FALSE(t->IsInstanceOfType(clr::gcnew<DerivedFromOnlyKnown>()));  // not known yet
  EXPECT_TRUE(typeOf<clr::Object>()->IsAssignableFrom(t));

  // This call is the turning point: it returns the existing object, and the same t then accepts
  // the derived instance it refused above. Moving it up would make that earlier refusal fail.
  EXPECT_EQ(typeOf<OnlyKnownByGetType>(), t);
  EXPECT_TRUE(t->IsInstanceOfType(clr::gcnew<DerivedFromOnlyKnown>()));
  EXPECT_TRUE(t->IsAssignableFrom(typeOf<DerivedFromOnlyKnown>()));
  EXPECT_EQ(clr::gcnew<OnlyKnownByGetType>()->GetType(), t);
}

}  // namespace
