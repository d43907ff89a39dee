// Value proxies: ids compare by value (and sets of them hold each id once), link ids answer for
// host and linked elements, service ids compare by value, transforms report their origin.

#include <basekitapi/ElementIdProxy.h>
#include <basekitapi/LinkElementIdProxy.h>
#include <basekitapi/TransformProxy.h>
#include <basekitapi/XYZProxy.h>
#include <dbapi/ExternalServiceIdProxy.h>

#include <clr/HashSet.h>

#include <gtest/gtest.h>

#include <optional>

namespace {

using namespace Quandrel::Zarpo::Proxy::DB;
using clr::Ref;

// An absent value becomes a null reference, which lets the table below state null operands beside
// numeric ones.
Ref<ElementIdProxy> id(std::optional<int64_t> value) {
  return value ? clr::gcnew<ElementIdProxy>(*value) : Ref<ElementIdProxy>();
}

struct EqualityCase {
  std::optional<int64_t> a;
  std::optional<int64_t> b;
  bool equal;
};

class ElementIdEquality : public testing::TestWithParam<EqualityCase> {};

// Both operand orders are tried, so a null on the left is covered as well as one on the right.
TEST_P(ElementIdEquality, OperatorAndOpEqualityAgreeOnValueAndNullRules) {
  const EqualityCase& c = GetParam();
  const Ref<ElementIdProxy> a = id(c.a);
  const Ref<ElementIdProxy> b = id(c.b);
  EXPECT_EQ(a == b, c.equal);
  EXPECT_EQ(b == a, c.equal);
  EXPECT_EQ(a != b, !c.equal);
  EXPECT_EQ(ElementIdProxy::op_Equality(a, b), c.equal);
  // Equals and GetHashCode are called on the object, so both references must be non-null here.
  // Hash codes are compared only for equal ids, since different ids may share one.
  if (a && b) {
    EXPECT_EQ(a->Equals(b), c.equal);
    if (c.equal) {
      EXPECT_EQ(a->GetHashCode(), b->GetHashCode());
    }
  }
}

// The last row pairs 5 with 4294967301, which is 5 + 2^32. A comparison of the low 32 bits alone
// would call them equal.
INSTANTIATE_TEST_SUITE_P(Table, ElementIdEquality,
                         testing::Values(EqualityCase{std::nullopt, std::nullopt, true},
                                         EqualityCase{std::nullopt, 7, false},
                                         EqualityCase{7, std::nullopt, false}, EqualityCase{7, 7, true},
                                         EqualityCase{7, 8, false}, EqualityCase{-1, -1, true},
                                         // Same low half, different high half.
                                         EqualityCase{5, 5 + (int64_t(1) << 32), false}));

TEST(ElementIdProxy, ComparesWithNullLiteral) {
  const Ref<ElementIdProxy> none;
  EXPECT_TRUE(none == nullptr);
  EXPECT_FALSE(id(3) == nullptr);
}

TEST(ElementIdProxy, BothConstructorsHoldTheSameValue) {
  // One constructor takes an ElementId and the other a plain 64-bit integer. Both have to yield
  // proxies that compare equal.
  EXPECT_EQ(ElementIdProxy::get_Value(clr::gcnew<ElementIdProxy>(ElementId(42))), 42);
  EXPECT_TRUE(clr::gcnew<ElementIdProxy>(ElementId(42)) == clr::gcnew<ElementIdProxy>(int64_t(42)));
}

TEST(ElementIdProxy, EqualsRejectsOtherClassesAndNull) {
  const Ref<ElementIdProxy> a = id(1);
  EXPECT_FALSE(a->Equals(Ref<clr::Object>()));
  // The argument is a live object of another class, so Equals has to check the class before it
  // compares values.
  EXPECT_FALSE(a->Equals(clr::gcnew<XYZProxy>(1.0, 0.0, 0.0)));
}

TEST(ElementIdProxy, HashSetHoldsEachIdOnce) {
  auto set = clr::gcnew<clr::HashSet<ElementIdProxy>>();
  set->Add(id(1));
  set->Add(id(2));
  // This is a new proxy object with the value 1, so the set must recognise it by value and not by
  // reference. Four additions leave three members: 1, 2 and 2^40.
  set->Add(id(1));
  set->Add(id(int64_t(1) << 40));
  EXPECT_EQ(set->get_Count(), 3);
  EXPECT_TRUE(set->Contains(id(2)));
  EXPECT_FALSE(set->Contains(id(3)));
}

TEST(LinkElementIdProxy, HostElementHasNoLinkInstance) {
  // A default ElementId reads as -1. With no link instance, element 12 is reported as the host
  // element and the linked id is -1.
  const auto host = clr::gcnew<LinkElementIdProxy>(ElementId(), ElementId(12));
  EXPECT_EQ(ElementIdProxy::get_Value(LinkElementIdProxy::get_LinkInstanceId(host)), -1);
  EXPECT_EQ(ElementIdProxy::get_Value(LinkElementIdProxy::get_HostElementId(host)), 12);
  EXPECT_EQ(ElementIdProxy::get_Value(LinkElementIdProxy::get_LinkedElementId(host)), -1);
}

TEST(LinkElementIdProxy, LinkedElementHasNoHostId) {
  // The second argument is 12 again, but with link instance 30 it is reported as the linked
  // element and the host id becomes -1.
  const auto linked = clr::gcnew<LinkElementIdProxy>(ElementId(30), ElementId(12));
  EXPECT_EQ(ElementIdProxy::get_Value(LinkElementIdProxy::get_LinkInstanceId(linked)), 30);
  EXPECT_EQ(ElementIdProxy::get_Value(LinkElementIdProxy::get_HostElementId(linked)), -1);
  EXPECT_EQ(ElementIdProxy::get_Value(LinkElementIdProxy::get_LinkedElementId(linked)), 12);
}

TEST(ExternalServiceIdProxy, ComparesByGuidWithNullRules) {
  const clr::Guid g = clr::Guid::NewGuid();
  const Ref<ExternalServiceIdProxy> none;
  const auto a = clr::gcnew<ExternalServiceIdProxy>(g);
  // Two separate proxies built from one Guid are equal, which shows that the Guid is compared and
  // not the reference.
  EXPECT_TRUE(a == clr::gcnew<ExternalServiceIdProxy>(g));
  EXPECT_FALSE(a == clr::gcnew<ExternalServiceIdProxy>(clr::Guid::NewGuid()));
  EXPECT_FALSE(a == none);
  EXPECT_FALSE(none == a);
  // Two null references count as equal, while a null and a live proxy differ in either order.
  EXPECT_TRUE(none == Ref<ExternalServiceIdProxy>());
  EXPECT_EQ(a->get_Guid(), g);
}

TEST(TransformProxy, OriginIsANewPointOfTheTransform) {
  // A pure translation by (1, 2, 3) carries the zero point to (1, 2, 3), which is the origin read
  // back below.
  const auto transform = clr::gcnew<TransformProxy>(Trf::translation(XYZ(1, 2, 3)));
  const Ref<XYZProxy> origin = TransformProxy::get_Origin(transform);
  EXPECT_EQ(XYZProxy::get_X(origin), 1);
  EXPECT_EQ(XYZProxy::get_Y(origin), 2);
  EXPECT_EQ(XYZProxy::get_Z(origin), 3);
}

TEST(TransformProxy, ValueConstructorOwnsACopy) {
  Trf source = Trf::translation(XYZ(1, 0, 0));
  const auto transform = clr::gcnew<TransformProxy>(source);
  EXPECT_NE(transform->getNativeObjectAsTrf(), &source);
  // Overwriting the source after construction shows that the proxy has its own transform: it still
  // reports (1, 0, 0), not (5, 0, 0).
  source = Trf::translation(XYZ(5, 0, 0));
  EXPECT_EQ(transform->getNativeObjectAsTrf()->getOrigin(), XYZ(1, 0, 0));
}

}  // namespace
