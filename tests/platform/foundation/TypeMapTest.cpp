/*
 * Checks the box that holds a managed handle, the comparator that orders such boxes, and the two
 * tables keyed by managed type: one gives a native runtime class, the other a proxy type. The type
 * of an InternalAPIMapsInitializer's second argument selects the table. Registrations outlast the
 * temporary objects that make them and the log is shared, so tests compare with log sizes and
 * reference counts taken beforehand.
 */
#include <foundation/APIUnmanagedBox.h>
#include <foundation/InternalAPITypeMap.h>

#include <basekit/AObject.h>
#include <clr/Exception.h>
#include <clr/Type.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <vector>

namespace typemaptest {

// The hash code is set by the test, so equal and negative codes can be produced at will.
class Thing : public clr::Object {
 public:
  explicit Thing(int32_t hash) : m_hash(hash) {}
  int32_t GetHashCode() const override { return m_hash; }

 private:
  int32_t m_hash;
};

using ThingBox = APIUnmanagedBox<Thing, APIUnmanagedBoxComparators::ByHashCode>;

class CurveProxy : public clr::Object {};
class LineProxy : public clr::Object {};
class ArcProxy : public clr::Object {};
class RefusedProxy : public clr::Object {};

class NativeCurve : public AObject {
  A_DECLARE_RUNTIME_CLASS(NativeCurve)
};
class NativeLine : public AObject {
  A_DECLARE_RUNTIME_CLASS(NativeLine)
};
A_DEFINE_RUNTIME_CLASS(NativeCurve, AObject);
A_DEFINE_RUNTIME_CLASS(NativeLine, AObject);

using Registration = InternalAPIMapsInitializer::Registration;
using Kind = Registration::Kind;

TEST(APIUnmanagedBox, EveryBoxHoldsItsOwnHandle) {
  auto thing = clr::gcnew<Thing>(7);
  const uint32_t base = thing->refCountForTests();
  {
    ThingBox box(thing);
    EXPECT_EQ(thing->refCountForTests(), base + 1);
    ThingBox copy(box);
    EXPECT_EQ(thing->refCountForTests(), base + 2);
    EXPECT_EQ(copy.get(), thing);

    ThingBox other(clr::gcnew<Thing>(8));
    other = box;  // drops its handle to the 8 and takes one to thing
    EXPECT_EQ(thing->refCountForTests(), base + 3);
    ThingBox moved(std::move(other));  // a move still leaves the source its own handle
    EXPECT_EQ(thing->refCountForTests(), base + 4);

    std::map<ThingBox, int> table;
    table.emplace(box, 1);
    // The five extra handles belong to box, copy, other, moved and the key that emplace copied
    // into the table.
    EXPECT_EQ(thing->refCountForTests(), base + 5);
  }
  EXPECT_EQ(thing->refCountForTests(), base);
}

TEST(APIUnmanagedBox, OutlivesTheLastOtherHandle) {
  clr::Ref<Thing> thing = clr::gcnew<Thing>(1);
  Thing* raw = thing.get();
  ThingBox box(thing);
  // The box is now the only owner, so raw stays valid and the count read below is 1.
  thing = nullptr;
  EXPECT_EQ(box.get().get(), raw);
  EXPECT_EQ(raw->refCountForTests(), 1u);
}

// The objects have hash codes 5, -3, 5 and 100, so the expected order is null, b, then a and c in
// either order, then d.
TEST(ByHashCode, OrdersByHashThenByIdentityWithNullFirst) {
  auto a = clr::gcnew<Thing>(5), b = clr::gcnew<Thing>(-3), c = clr::gcnew<Thing>(5),
       d = clr::gcnew<Thing>(100);
  APIUnmanagedBoxComparators::ByHashCode less;
  // Equal hash codes are told apart, consistently in one direction only.
  EXPECT_NE(less(a.get(), c.get()), less(c.get(), a.get()));
  // A strict weak ordering must never put an element before itself; std::set would otherwise
  // misjudge duplicates.
  EXPECT_FALSE(less(a.get(), a.get()));
  // Null comes first even against a hash code of -3, so it is not treated as a code of 0.
  EXPECT_TRUE(less(nullptr, b.get()));
  EXPECT_FALSE(less(b.get(), nullptr));
  EXPECT_FALSE(less(nullptr, nullptr));

  std::set<ThingBox> set;
  for (const auto& t : {a, b, c, d, a, c}) set.insert(ThingBox(t));
  set.insert(ThingBox(nullptr));
  // Six insertions cover four distinct objects, and the null box makes five.
  ASSERT_EQ(set.size(), 5u);  // one per object, boxes of the same object are equivalent
  std::vector<const Thing*> order;
  for (const auto& box : set) order.push_back(box.get().get());
  EXPECT_EQ(order[0], nullptr);
  EXPECT_EQ(order[1], b.get());
  // The tie between the two objects with hash code 5 is broken by identity, which is not
  // predictable from one run to the next, so both orders are accepted.
  EXPECT_TRUE((order[2] == a.get() && order[3] == c.get()) || (order[2] == c.get() && order[3] == a.get()));
  EXPECT_EQ(order[4], d.get());
}

TEST(TypeMaps, RegistrationsAreReadBackAndLoggedInOrder) {
  const auto& curve = clr::typeOf<CurveProxy>();
  const auto& line = clr::typeOf<LineProxy>();
  const size_t logStart = InternalAPIMapsInitializer::registrationsForTests().size();
  const uint32_t lineRefs = line->refCountForTests();
  const uint32_t curveRefs = curve->refCountForTests();

  // Each initializer is a temporary that is gone at the end of its statement; the lookups below
  // show that its registration remains.
  InternalAPIMapsInitializer(APITypeBox(curve), NativeCurve::s_GetARunTimeClass());
  InternalAPIMapsInitializer(APITypeBox(line), APITypeBox(curve));
  // LineProxy is already a key in the proxy type table. The tables are independent, so giving it a
  // native class as well is no conflict.
  InternalAPIMapsInitializer(APITypeBox(line), NativeLine::s_GetARunTimeClass());

  EXPECT_EQ(InternalAPITypeMaps::nativeClassOf(curve), NativeCurve::s_GetARunTimeClass());
  EXPECT_EQ(InternalAPITypeMaps::nativeClassOf(line), NativeLine::s_GetARunTimeClass());
  EXPECT_EQ(InternalAPITypeMaps::proxyTypeOf(line), curve);
  // The pair stored above leads from LineProxy to CurveProxy only; no reverse entry is made.
  EXPECT_EQ(InternalAPITypeMaps::proxyTypeOf(curve), nullptr);
  EXPECT_EQ(InternalAPITypeMaps::nativeClassOf(clr::typeOf<ArcProxy>()), nullptr);
  EXPECT_EQ(InternalAPITypeMaps::nativeClassOf(nullptr), nullptr);
  // The tables hold one handle per stored box; the boxes passed in were released.
  EXPECT_EQ(line->refCountForTests(), lineRefs + 2);
  EXPECT_EQ(curve->refCountForTests(), curveRefs + 2);

  const auto log = InternalAPIMapsInitializer::registrationsForTests();
  ASSERT_EQ(log.size(), logStart + 3);
  // The log holds names rather than handles, with a dot between namespace and class for managed
  // types.
  const std::vector<Registration> expected = {
      {Kind::TypeToNativeClass, "typemaptest.CurveProxy", "NativeCurve"},
      {Kind::TypeToProxyType, "typemaptest.LineProxy", "typemaptest.CurveProxy"},
      {Kind::TypeToNativeClass, "typemaptest.LineProxy", "NativeLine"},
  };
  // Comparison starts at logStart, since static initialisers or earlier tests may have logged
  // before this one.
  EXPECT_TRUE(std::equal(expected.begin(), expected.end(), log.begin() + logStart));
}

TEST(TypeMaps, RefusesConflictsAndNulls) {
  const auto& refused = clr::typeOf<RefusedProxy>();
  InternalAPIMapsInitializer(APITypeBox(refused), NativeCurve::s_GetARunTimeClass());
  InternalAPIMapsInitializer(APITypeBox(refused), APITypeBox(clr::typeOf<CurveProxy>()));
  // Taken after the two valid registrations, so the accepted repeat below is the only growth
  // expected.
  const auto logBefore = InternalAPIMapsInitializer::registrationsForTests();

  EXPECT_NO_THROW(InternalAPIMapsInitializer(APITypeBox(refused), NativeCurve::s_GetARunTimeClass()));
  EXPECT_THROW(InternalAPIMapsInitializer(APITypeBox(refused), NativeLine::s_GetARunTimeClass()),
               clr::InvalidOperationException);
  // The proxy type table makes its own conflict check: RefusedProxy already leads to CurveProxy
  // there, so LineProxy is refused.
  EXPECT_THROW(InternalAPIMapsInitializer(APITypeBox(refused), APITypeBox(clr::typeOf<LineProxy>())),
               clr::InvalidOperationException);
  EXPECT_THROW(InternalAPIMapsInitializer(APITypeBox(nullptr), NativeLine::s_GetARunTimeClass()),
               clr::InvalidOperationException);
  // The cast makes the argument a native class pointer, so this tests the null check for that
  // table and not the one for proxy types.
  EXPECT_THROW(InternalAPIMapsInitializer(APITypeBox(clr::typeOf<ArcProxy>()),
                                          static_cast<const ARuntimeClass*>(nullptr)),
               clr::InvalidOperationException);
  EXPECT_THROW(InternalAPIMapsInitializer(APITypeBox(clr::typeOf<ArcProxy>()), APITypeBox(nullptr)),
               clr::InvalidOperationException);

  EXPECT_EQ(InternalAPITypeMaps::nativeClassOf(refused), NativeCurve::s_GetARunTimeClass());
  EXPECT_EQ(InternalAPITypeMaps::proxyTypeOf(refused), clr::typeOf<CurveProxy>());
  // ArcProxy was a valid key in two refused calls, so a table that stored the key before checking
  // the value could show up here.
  EXPECT_EQ(InternalAPITypeMaps::nativeClassOf(clr::typeOf<ArcProxy>()), nullptr);
  // The accepted repeat is logged; nothing refused is.
  auto log = InternalAPIMapsInitializer::registrationsForTests();
  ASSERT_EQ(log.size(), logBefore.size() + 1);
  EXPECT_EQ(log.back(), (Registration{Kind::TypeToNativeClass, "typemaptest.RefusedProxy", "NativeCurve"}));
}

}  // namespace typemaptest
