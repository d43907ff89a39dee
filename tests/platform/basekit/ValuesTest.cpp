/*
 * Checks the small value types of basekit: their default values, how a colour is packed, the fixed
 * bits of generated GUIDs, and the sort order of ids that may belong to a linked element.
 */
#include <basekit/Values.h>

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(ValuesTest, DefaultsAreTheInvalidOrZeroValues) {
  EXPECT_EQ(ElementId().asInt64(), -1);
  EXPECT_EQ(ScheduleFieldId().id(), -1);
  EXPECT_EQ(XYZ(), XYZ(0, 0, 0));
  EXPECT_EQ(ForeignElemRef(), ForeignElemRef());
  EXPECT_NE(ForeignElemRef(ElementId(5)), ForeignElemRef());
  EXPECT_EQ(ForeignElemRef(ElementId(5)).id(), ElementId(5));
  const GUID zero{};
  EXPECT_TRUE(GUIDvalue().asGUID() == zero);
  EXPECT_TRUE(GUIDvalue(GUIDnull).asGUID() == zero);
}

TEST(ValuesTest, ColourIsPackedRedInTheLowByte) {
  const AColor c(0x12, 0x34, 0x56);
  // Blue 0x56 is shifted by 16 bits, green 0x34 by 8 and red 0x12 by none, giving 0x563412.
  EXPECT_EQ(c.asUInt32(), 0x563412u);
  const AColor back(c.asUInt32());
  EXPECT_EQ(back.red(), 0x12);
  EXPECT_EQ(back.green(), 0x34);
  EXPECT_EQ(back.blue(), 0x56);
}

TEST(ValuesTest, GeneratedGuidsAreVersion4AndDistinct) {
  const GUIDvalue a(GUIDgenerate), b(GUIDgenerate);
  EXPECT_FALSE(a == b);
  for (const GUIDvalue* g : {&a, &b}) {
    // The top four bits of Data3 hold the version, and the top two bits of Data4[0] must be 10,
    // the standard variant.
    EXPECT_EQ(g->asGUID().Data3 >> 12, 4);
    EXPECT_EQ(g->asGUID().Data4[0] & 0xC0, 0x80);
  }
  const GUID raw{0x01020304, 0x0506, 0x0708, {9, 10, 11, 12, 13, 14, 15, 16}};
  EXPECT_TRUE(GUIDvalue(raw).asGUID() == raw);
}

TEST(ValuesTest, HostOrLinkIdsOrderByIdThenLinkedReference) {
  const ElementId host(7), link(3);
  // Four values go in and three remain, since host appears twice. Id 3 sorts before 7, and the two
  // entries with id 3 are ordered by their references, 1 before 2.
  std::set<HostOrLinkElementId> ids{
      HostOrLinkElementId(host), HostOrLinkElementId(link, ForeignElemRef(ElementId(2))),
      HostOrLinkElementId(link, ForeignElemRef(ElementId(1))), HostOrLinkElementId(host)};
  ASSERT_EQ(ids.size(), 3u);
  auto it = ids.begin();
  EXPECT_EQ(it->elementId(), link);
  EXPECT_EQ(it->foreignRef().id(), ElementId(1));
  EXPECT_EQ((++it)->foreignRef().id(), ElementId(2));
  EXPECT_EQ((++it)->foreignRef(), ForeignElemRef());
}

}  // namespace
