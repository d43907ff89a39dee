/*
 * Checks that a ProxyLink gives the address of a ReferenceableClass object while it lives and null
 * once it has died, without keeping it alive. The tests end objects and links in differing orders,
 * because what the two share must stay valid whichever goes first. Copying and assigning are
 * covered both for the links and for the objects they refer to. The last part checks that copying
 * a reference counter does not copy its count.
 */
#include <basekit/Referenceable.h>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

struct Watched : ReferenceableClass {
  static inline int live = 0;
  Watched() { ++live; }
  // Copies must be counted too, or the destructor would take live below the true number. The base
  // is named because a handwritten copy constructor would otherwise default-construct it.
  Watched(const Watched& o) : ReferenceableClass(o) { ++live; }
  Watched& operator=(const Watched&) = default;
  ~Watched() { --live; }
  // Points the links already made to this object at successor instead.
  void handLinksTo(Watched* successor) { proxyHolder().invalidate(successor); }
};

// A class whose referenceable part does not start the object.
struct Padding {
  virtual ~Padding() = default;
  double pad[3] = {};
};
struct Offset : Padding, ReferenceableClass {};

TEST(ProxyLinkTest, NullLinks) {
  const ProxyLink empty;
  const ProxyLink overNull(nullptr);
  EXPECT_EQ(empty.ptr(), nullptr);
  EXPECT_EQ(overNull.ptr(), nullptr);
  const ProxyLink copy(overNull);
  EXPECT_EQ(copy.ptr(), nullptr);
}

TEST(ProxyLinkTest, ReadsNullOnceTheObjectDied) {
  auto object = std::make_unique<Watched>();
  ReferenceableClass* part = object->asReferenceableClass();
  ProxyLink first(part);
  ProxyLink second(part);
  EXPECT_EQ(first.ptr(), part);
  EXPECT_EQ(second.ptr(), part);
  object.reset();
  EXPECT_EQ(first.ptr(), nullptr);
  EXPECT_EQ(second.ptr(), nullptr);
  const ProxyLink copyOfDead(first);
  EXPECT_EQ(copyOfDead.ptr(), nullptr);
  ProxyLink assigned(nullptr);
  assigned = second;
  EXPECT_EQ(assigned.ptr(), nullptr);
}

TEST(ProxyLinkTest, CopiesAreIndependent) {
  Watched object;
  auto original = std::make_unique<ProxyLink>(object.asReferenceableClass());
  auto copy = std::make_unique<ProxyLink>(*original);
  EXPECT_EQ(copy->ptr(), object.asReferenceableClass());
  original.reset();
  EXPECT_EQ(copy->ptr(), object.asReferenceableClass());
  ProxyLink assigned;
  assigned = *copy;
  copy.reset();
  EXPECT_EQ(assigned.ptr(), object.asReferenceableClass());
  ProxyLink& same = assigned;
  // Through the reference this is a self-assignment, which must leave the link on its object.
  assigned = same;
  EXPECT_EQ(assigned.ptr(), object.asReferenceableClass());
}

TEST(ProxyLinkTest, LinksOutliveTheirObjectWithoutTouchingIt) {
  // Released after the object, in any order; ASan sees any access to the freed object.
  std::vector<ProxyLink> links;
  {
    Watched object;
    // Growing the vector relocates the earlier links, so links are also created and destroyed by
    // the container while the object lives.
    for (int i = 0; i < 5; ++i) links.emplace_back(object.asReferenceableClass());
  }
  EXPECT_EQ(Watched::live, 0);
  for (const ProxyLink& l : links) EXPECT_EQ(l.ptr(), nullptr);
  // Erasing from the middle assigns the later links one place down and destroys the last, which
  // exercises assignment between links whose object is gone.
  links.erase(links.begin() + 2);
  links.clear();
}

TEST(ProxyLinkTest, ACopiedObjectIsNotLinked) {
  auto original = std::make_unique<Watched>();
  ProxyLink toOriginal(original->asReferenceableClass());
  Watched copy(*original);
  ProxyLink toCopy(copy.asReferenceableClass());
  EXPECT_EQ(toCopy.ptr(), copy.asReferenceableClass());
  // The copy has links of its own, so the death of the original clears toOriginal and leaves
  // toCopy alone.
  original.reset();
  EXPECT_EQ(toOriginal.ptr(), nullptr);
  EXPECT_EQ(toCopy.ptr(), copy.asReferenceableClass());
  Watched assigned;
  ProxyLink toAssigned(assigned.asReferenceableClass());
  assigned = copy;  // keeps its own links
  EXPECT_EQ(toAssigned.ptr(), assigned.asReferenceableClass());
}

TEST(ProxyLinkTest, InvalidateRetargetsExistingLinks) {
  Watched successor;
  auto object = std::make_unique<Watched>();
  object->handLinksTo(&successor);  // no links yet: nothing to retarget
  ProxyLink link(object->asReferenceableClass());
  object->handLinksTo(&successor);
  EXPECT_EQ(link.ptr(), successor.asReferenceableClass());
  object.reset();  // the holder still owns the record and clears it
  // The link reads null although successor is still alive: after retargeting, it still depends on
  // the first object's lifetime.
  EXPECT_EQ(link.ptr(), nullptr);
}

TEST(ProxyLinkTest, LinksGoToTheReferenceablePart) {
  Offset object;
  ReferenceableClass* part = &object;
  ASSERT_NE(static_cast<void*>(part), static_cast<void*>(&object));
  const ProxyLink link(part->asReferenceableClass());
  // The link holds the address of the inner part, and the cast back to Offset adjusts it to the
  // start of the whole object.
  EXPECT_EQ(static_cast<Offset*>(link.ptr()), &object);
}

template <class Count>
class ReferenceCountTest : public ::testing::Test {};
using Counts = ::testing::Types<ReferenceCount, PrivateReferenceCount, ThreadSafeReferenceCount>;
TYPED_TEST_SUITE(ReferenceCountTest, Counts);

TYPED_TEST(ReferenceCountTest, CopiesStartAtZero) {
  static_assert(sizeof(TypeParam) == 4);
  TypeParam count;
  EXPECT_EQ(count.refCount(), 0);
  EXPECT_EQ(count.addRef(), 1);
  EXPECT_EQ(count.addRef(), 2);
  TypeParam copy(count);
  EXPECT_EQ(copy.refCount(), 0);
  copy.addRef();
  // The count is 2 and the copy's is 1 at this point. Taking over the copy's value would make the
  // next check read 1.
  count = copy;  // assignment keeps the target's count
  EXPECT_EQ(count.refCount(), 2);
  EXPECT_EQ(count.release(), 1);
}

}  // namespace
