/*
 * Checks that an object derived from AObject reports the record of its most derived class, and
 * that the records link each class to its base. The small class family below is declared with the
 * runtime class macros, and its records are defined between the two unnamed namespaces. The tests
 * read the record through getRuntimeClass, walk it with getBaseClass and query it with isKindOf.
 * Two further classes of records, one without a base and one that is null, are set by hand to show
 * what happens outside the macros.
 */
#include <basekit/AObject.h>

#include <gtest/gtest.h>

#include <cstring>

namespace {

// The macro leaves the members after it public; the tests construct Shape(3) directly and rely on
// that.
class Shape : public AObject {
  A_DECLARE_RUNTIME_CLASS(Shape)
  Shape() = default;
  explicit Shape(int sides) : sides(sides) {}
  int sides = 0;
};

class Circle : public Shape {
  A_DECLARE_RUNTIME_CLASS(Circle)
  Circle() : Shape(0) {}
  double radius = 1.0;
};

// No constructor of its own: the implicit ones must record the class too.
class Disc : public Circle {
  A_DECLARE_RUNTIME_CLASS(Disc)
};

class Unrelated : public AObject {
  A_DECLARE_RUNTIME_CLASS(Unrelated)
};

// A class recorded outside the macros.
constexpr ARuntimeClass kOrphan("Orphan", nullptr);
class Foreign : public AObject {
 public:
  // The record is set by hand after the AObject base is built, so an object can carry any record,
  // or null.
  explicit Foreign(const ARuntimeClass* rc) { setRuntimeClass(rc); }
};

}  // namespace

// The second argument names the base whose record comes next in the chain. Circle names Shape, so
// a walk from Circle reaches Shape and then AObject.
A_DEFINE_RUNTIME_CLASS(Shape, AObject);
A_DEFINE_RUNTIME_CLASS(Circle, Shape);
A_DEFINE_RUNTIME_CLASS(Disc, Circle);
A_DEFINE_RUNTIME_CLASS(Unrelated, AObject);

namespace {

// The records are constant-initialised objects with fixed addresses.
static_assert(Disc::s_GetARunTimeClass() != Circle::s_GetARunTimeClass());
// The stamp costs no storage.
static_assert(sizeof(Unrelated) == sizeof(AObject));

const char* nameOf(const AObject& o) {
  return o.getRuntimeClass()->getClassPersistentName();
}

TEST(AObjectTest, TheMostDerivedClassIsRecorded) {
  Shape shape(3);
  Circle circle;
  Disc disc;
  EXPECT_STREQ(nameOf(shape), "Shape");
  EXPECT_STREQ(nameOf(circle), "Circle");
  EXPECT_STREQ(nameOf(disc), "Disc");
  EXPECT_EQ(disc.getRuntimeClass(), Disc::s_GetARunTimeClass());
  const AObject* asBase = &disc;
  EXPECT_EQ(asBase->getRuntimeClass(), Disc::s_GetARunTimeClass());
}

TEST(AObjectTest, CopiesAreOfTheirOwnClass) {
  Disc disc;
  // Only the Circle part of the disc is copied, and the record must not come along with it: the
  // new object is a Circle.
  Circle sliced(disc);
  EXPECT_STREQ(nameOf(sliced), "Circle");
  Disc copy(disc);
  EXPECT_STREQ(nameOf(copy), "Disc");
  Circle assigned;
  // Assignment changes the data of an existing object but not its class, so the record stays that
  // of Circle.
  assigned = disc;
  EXPECT_STREQ(nameOf(assigned), "Circle");
}

TEST(AObjectTest, RecordChainEndsAtAObject) {
  const char* expected[] = {"Disc", "Circle", "Shape", "AObject"};
  const ARuntimeClass* rc = Disc::s_GetARunTimeClass();
  // The walk takes one step for each expected name, and after AObject the base is null. The null
  // check is fatal because the next line would dereference the record.
  for (const char* name : expected) {
    ASSERT_NE(rc, nullptr);
    EXPECT_STREQ(rc->getClassPersistentName(), name);
    rc = rc->getBaseClass();
  }
  EXPECT_EQ(rc, nullptr);
  EXPECT_EQ(AObject::s_GetARunTimeClass()->getBaseClass(), nullptr);
}

struct KindCase {
  // A function is stored instead of a record, which also lets the table supply null through a
  // lambda.
  const ARuntimeClass* (*of)();
  bool shape, circle, disc, unrelated;
};

class AObjectKindTest : public ::testing::TestWithParam<KindCase> {};

// An object is of a kind when that record lies on its own chain. For Circle's record a Shape
// answers false, because its chain is Shape then AObject, while a Disc answers true.
TEST_P(AObjectKindTest, IsKindOfFollowsTheChain) {
  const KindCase& c = GetParam();
  const ARuntimeClass* rc = c.of();
  EXPECT_EQ(Shape().isKindOf(rc), c.shape);
  EXPECT_EQ(Circle().isKindOf(rc), c.circle);
  EXPECT_EQ(Disc().isKindOf(rc), c.disc);
  EXPECT_EQ(Unrelated().isKindOf(rc), c.unrelated);
}

INSTANTIATE_TEST_SUITE_P(Classes, AObjectKindTest,
                         ::testing::Values(KindCase{&AObject::s_GetARunTimeClass, true, true, true, true},
                                           KindCase{&Shape::s_GetARunTimeClass, true, true, true, false},
                                           KindCase{&Circle::s_GetARunTimeClass, false, true, true, false},
                                           KindCase{&Disc::s_GetARunTimeClass, false, false, true, false},
                                           KindCase{&Unrelated::s_GetARunTimeClass, false, false, false,
                                                    true},
                                           KindCase{[]() -> const ARuntimeClass* { return nullptr; }, false,
                                                    false, false, false}));

TEST(AObjectTest, RecordsOutsideTheScheme) {
  const Foreign orphan(&kOrphan);
  EXPECT_EQ(orphan.getRuntimeClass(), &kOrphan);
  EXPECT_TRUE(orphan.isKindOf(&kOrphan));
  // The C++ type derives from AObject, but the answer comes from the record, and this one has no
  // base to follow.
  EXPECT_FALSE(orphan.isKindOf(AObject::s_GetARunTimeClass()));
  const Foreign classless(nullptr);
  EXPECT_EQ(classless.getRuntimeClass(), nullptr);
  EXPECT_FALSE(classless.isKindOf(AObject::s_GetARunTimeClass()));
  // A null record does not match even a null query.
  EXPECT_FALSE(classless.isKindOf(nullptr));
  EXPECT_TRUE(kOrphan.isDerivedFrom(&kOrphan));
  EXPECT_FALSE(kOrphan.isDerivedFrom(nullptr));
}

}  // namespace
