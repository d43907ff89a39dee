#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "AllNative.h"

// Where the referenceable part lies in each watchable class, and that a weak link made through
// it reads the object back at its own address, then null once the object is gone.

namespace {

enum class Placement {
  Starts,  // the referenceable part is the object's first byte
  Later,   // behind the AObject part: converting moves the pointer
  // Behind the dispatch pointer: a polymorphic class whose bases are not polymorphic has to
  // start with its own, so the part cannot start the object.
  AfterDispatchPointer,
};

struct PlacementRow {
  std::string cls;
  Placement expected;
  std::function<void(Placement)> check;
};

template <class T>
PlacementRow row(const char* cls, Placement expected) {
  return {cls, expected, [](Placement placement) {
            T* object = new T();
            ReferenceableClass* part = static_cast<ReferenceableClass*>(object);
            const std::ptrdiff_t offset = reinterpret_cast<char*>(part) - reinterpret_cast<char*>(object);
            switch (placement) {
              case Placement::Starts:
                EXPECT_EQ(offset, 0);
                break;
              case Placement::Later:
                EXPECT_GT(offset, 0);
                break;
              case Placement::AfterDispatchPointer:
                EXPECT_EQ(offset, std::ptrdiff_t(sizeof(void*)));
                break;
            }
            ProxyLink link(part->asReferenceableClass());
            ProxyLink copy(link);
            EXPECT_EQ(static_cast<T*>(link.ptr()), object);
            EXPECT_EQ(static_cast<T*>(copy.ptr()), object);
            delete object;
            EXPECT_EQ(link.ptr(), nullptr);
            EXPECT_EQ(copy.ptr(), nullptr);
            // A null pointer converts without adjustment.
            EXPECT_EQ(static_cast<ReferenceableClass*>(static_cast<T*>(nullptr)), nullptr);
          }};
}

#define ROW(T, placement) row<T>(#T, Placement::placement)

std::vector<PlacementRow> rows() {
  return {
      ROW(AreaBasedLoadBoundaryLineDataAccessor, Starts),
      ROW(BoundaryValidation, Starts),
      ROW(CurveByPointsUtils, Starts),
      ROW(Leader, Later),
      ROW(LevelAssociationCell, Later),
      ROW(PointLocationOnCurve, Later),
      ROW(ValidateCurveLoopsOptions, Starts),
      ROW(CustomFieldData, Starts),
      ROW(CustomFieldOneRowData, Starts),
      ROW(ScheduleField, Starts),
      ROW(ScheduleHeightsOnSheet, Starts),
      ROW(ScheduleSchema, Starts),
      ROW(AnalyticalAutomationClientManager, Starts),
      ROW(ExternalDataManagerUtils, Starts),
      ROW(IAnalyticalAutomationCallback, AfterDispatchPointer),
      ROW(ICustomFieldProperties, AfterDispatchPointer),
      ROW(ProjectBrowserTabInfo, Starts),
      ROW(DimensionGeometryOptions, Later),
      ROW(SceneryZarpoExporterOptions, Later),
      ROW(ImageTypeOptions, Starts),
      ROW(InitialColor, Later),
      ROW(InitialIntensity, Later),
      ROW(LightDistribution, Later),
      ROW(LightFamily, Starts),
      ROW(LightGroupManager, Starts),
      ROW(LightGroupProxy, Starts),
      ROW(LightShape, Later),
      ROW(LightType, Starts),
      ROW(LossFactor, Later),
  };
}

class ReferenceablePlacementTest : public ::testing::TestWithParam<PlacementRow> {};

TEST_P(ReferenceablePlacementTest, PartLiesWhereExpectedAndLinksReadTheObject) {
  GetParam().check(GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(WatchableClasses, ReferenceablePlacementTest, ::testing::ValuesIn(rows()),
                         [](const ::testing::TestParamInfo<PlacementRow>& info) { return info.param.cls; });

// The kinds of a watchable base keep the base's placement, so a link made through the base reads
// the kind back at its own address.
TEST(ReferenceablePlacement, KindOfWatchableBaseLinksAtItsOwnAddress) {
  auto* spot = new SpotLightDistribution(0.5);
  LightDistribution* base = spot;
  ProxyLink link(static_cast<ReferenceableClass*>(base));
  EXPECT_EQ(static_cast<LightDistribution*>(link.ptr()), static_cast<LightDistribution*>(spot));
  EXPECT_NE(static_cast<void*>(link.ptr()), static_cast<void*>(spot));
  delete base;
  EXPECT_EQ(link.ptr(), nullptr);
}

}  // namespace
