/*
 * Checks at two levels how objects of the native classes are deleted. A compile-time classifier
 * reads type traits to find out whether a class has a virtual, an ordinary or a trivial destructor
 * and whether it brings its own operator delete, and a table compares the result with the expected
 * kind. The tests after it create and delete real objects and watch the instance counter of each
 * class. A change to a destructor, to final or to operator delete can therefore fail the table
 * even while the counters still balance.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "AllNative.h"

// How each native class that proxies own is deleted. A class derived from AObject always has a
// virtual destructor; where such a class must be deleted with its own destructor statically
// bound, it is final, so no deletion of it can dispatch to anything else.

namespace {

// Answers two questions: whether a destructor runs and which operator delete frees the memory. The
// two Only kinds stand for trivially destructible classes, where releasing the memory is all that
// happens.
enum class Deletion {
  VirtualDestructor,
  DestructorClassDeallocation,
  DestructorGlobalDeallocation,
  ClassDeallocationOnly,
  GlobalDeallocationOnly,
};

const char* name(Deletion d) {
  switch (d) {
    case Deletion::VirtualDestructor:
      return "virtual destructor";
    case Deletion::DestructorClassDeallocation:
      return "destructor, class deallocation";
    case Deletion::DestructorGlobalDeallocation:
      return "destructor, global deallocation";
    case Deletion::ClassDeallocationOnly:
      return "class deallocation only";
    case Deletion::GlobalDeallocationOnly:
      return "global deallocation only";
  }
  // Reached only for a value outside the enumerators; the switch has no default, so compilers can
  // warn when a new kind is not handled.
  return "?";
}

// True if T or one of its bases declares an operator delete that can be called with a void
// pointer. The global one does not count, because a name qualified with T is looked up in the
// class only. Nothing is deleted, since a requires expression is never evaluated.
template <class T>
constexpr bool hasClassDeallocation = requires {
  T::operator delete(static_cast<void*>(nullptr));
};

// A final class with a virtual destructor falls through to the last branch, as nothing can derive
// from it and its destructor can be bound statically. So adding or removing final on such a class
// changes its kind. T must be a complete type for the traits to work.
template <class T>
constexpr Deletion deletionOf() {
  if constexpr (std::is_trivially_destructible_v<T>)
    return hasClassDeallocation<T> ? Deletion::ClassDeallocationOnly : Deletion::GlobalDeallocationOnly;
  else if constexpr (std::has_virtual_destructor_v<T> && !std::is_final_v<T>)
    return Deletion::VirtualDestructor;
  else
    return hasClassDeallocation<T> ? Deletion::DestructorClassDeallocation
                                   : Deletion::DestructorGlobalDeallocation;
}

struct DeletionRow {
  std::string cls;
  Deletion actual;
  Deletion expected;
};

template <class T>
DeletionRow row(const char* cls, Deletion expected) {
  return {cls, deletionOf<T>(), expected};
}

// Writes the class name once and uses it both as the type and, through #T, as the text that later
// names the test. The name must therefore be a plain identifier; a qualified name or a template
// would give characters that GoogleTest does not accept.
#define ROW(T, kind) row<T>(#T, Deletion::kind)

// Each row becomes one test named after its class, so a class may appear only once. Changing how a
// class is destroyed or allocated means changing its row as well.
std::vector<DeletionRow> rows() {
  return {
      ROW(AreaBasedLoadBoundaryLineDataAccessor, DestructorGlobalDeallocation),
      ROW(BoundaryValidation, DestructorGlobalDeallocation),
      ROW(CurveByPointsUtils, DestructorGlobalDeallocation),
      ROW(Leader, DestructorClassDeallocation),
      ROW(LevelAssociationCell, VirtualDestructor),
      ROW(PointLocationOnCurve, DestructorClassDeallocation),
      ROW(ValidateCurveLoopsOptions, DestructorGlobalDeallocation),
      ROW(CustomFieldData, DestructorClassDeallocation),
      ROW(CustomFieldGraphics, DestructorGlobalDeallocation),
      ROW(CustomFieldInformation, DestructorGlobalDeallocation),
      ROW(CustomFieldNecessaryData, DestructorGlobalDeallocation),
      ROW(CustomFieldOneRowData, DestructorGlobalDeallocation),
      ROW(CustomFieldValue, DestructorGlobalDeallocation),
      ROW(SchedulableField, DestructorGlobalDeallocation),
      ROW(ScheduleField, DestructorClassDeallocation),
      ROW(ScheduleFilter, DestructorClassDeallocation),
      ROW(ScheduleHeightsOnSheet, DestructorGlobalDeallocation),
      ROW(ScheduleSchema, DestructorClassDeallocation),
      ROW(ScheduleSortGroupField, DestructorClassDeallocation),
      ROW(ViewScheduleExportOptions, DestructorGlobalDeallocation),
      ROW(AnalyticalAutomationClientManager, DestructorGlobalDeallocation),
      ROW(ExternalDataManagerCommand, DestructorGlobalDeallocation),
      ROW(ExternalDataManagerDataItem, DestructorGlobalDeallocation),
      ROW(ExternalDataManagerTool, DestructorGlobalDeallocation),
      ROW(ExternalDataManagerUtils, DestructorGlobalDeallocation),
      ROW(IAnalyticalAutomationCallback, VirtualDestructor),
      ROW(ICustomFieldProperties, VirtualDestructor),
      ROW(ToleranceParam, GlobalDeallocationOnly),
      ROW(FolderItemInfo, DestructorGlobalDeallocation),
      ROW(PlanViewRange, ClassDeallocationOnly),
      ROW(ProjectBrowserTabInfo, DestructorGlobalDeallocation),
      ROW(ViewOrientation3D, GlobalDeallocationOnly),
      ROW(AnnotationMultipleAlignmentHelper, VirtualDestructor),
      ROW(DimensionEqualityLabelFormatting, DestructorClassDeallocation),
      ROW(DimensionGeometryOptions, VirtualDestructor),
      ROW(MultiReferenceAnnotationOptions, DestructorGlobalDeallocation),
      ROW(OrdinateDimSetting, DestructorClassDeallocation),
      ROW(SceneryZarpoExporterOptions, DestructorGlobalDeallocation),
      ROW(ImagePlacementOptions, GlobalDeallocationOnly),
      ROW(ImageTypeOptions, DestructorGlobalDeallocation),
      ROW(ProjectPosition, GlobalDeallocationOnly),
      ROW(InitialColor, VirtualDestructor),
      ROW(InitialIntensity, VirtualDestructor),
      ROW(LightDistribution, VirtualDestructor),
      ROW(LightFamily, DestructorGlobalDeallocation),
      ROW(LightGroupManager, DestructorGlobalDeallocation),
      ROW(LightGroupProxy, DestructorGlobalDeallocation),
      ROW(LightShape, VirtualDestructor),
      ROW(LightType, DestructorGlobalDeallocation),
      ROW(LossFactor, VirtualDestructor),
  };
}

class DeletionKindTest : public ::testing::TestWithParam<DeletionRow> {};

TEST_P(DeletionKindTest, ClassIsDeletedAsItsOwnersExpect) {
  // Compares the kinds as text, so a failure shows them in words instead of as enumerator numbers.
  EXPECT_STREQ(name(GetParam().actual), name(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(OwnedNativeClasses, DeletionKindTest, ::testing::ValuesIn(rows()),
                         [](const ::testing::TestParamInfo<DeletionRow>& info) { return info.param.cls; });

// The deletion kinds hold for the kinds below a polymorphic base too: deleting through the base
// reaches the most derived destructor, so the counter of the base sees each object once.
TEST(DeletionThroughBase, KindDeletedThroughItsBaseIsCountedOnce) {
  // Compares with a starting value instead of zero, so objects alive elsewhere in the program do
  // not matter.
  const int32_t before = LightShape::liveCount();
  // Held through the base pointer, so the reset below goes through the virtual destructor. Making
  // the derived object raises the counter of the base by one, and deleting it must lower it by
  // one.
  std::unique_ptr<LightShape> shape = std::make_unique<RectangleLightShape>(2.0);
  std::unique_ptr<DimensionGeometryOptions> options = std::make_unique<RadialDimensionGeometryOptions>();
  EXPECT_EQ(LightShape::liveCount(), before + 1);
  shape.reset();
  options.reset();
  EXPECT_EQ(LightShape::liveCount(), before);
}

// Instance counters of the owned classes: each construction, copy included, counts once, and each
// deletion, whatever its kind, uncounts once.
template <class T>
class LiveCountTest : public ::testing::Test {};

using Counted = ::testing::Types<
    AreaBasedLoadBoundaryLineDataAccessor, BoundaryValidation, CurveByPointsUtils, Leader,
    LevelAssociationCell, PointLocationOnCurve, ValidateCurveLoopsOptions, CustomFieldData,
    CustomFieldGraphics, CustomFieldInformation, CustomFieldNecessaryData, CustomFieldOneRowData,
    CustomFieldValue, SchedulableField, ScheduleField, ScheduleFilter, ScheduleHeightsOnSheet, ScheduleSchema,
    ScheduleSortGroupField, ViewScheduleExportOptions, AnalyticalAutomationClientManager,
    ExternalDataManagerCommand, ExternalDataManagerDataItem, ExternalDataManagerTool,
    ExternalDataManagerUtils, IAnalyticalAutomationCallback, ICustomFieldProperties, FolderItemInfo,
    PlanViewRange, ProjectBrowserTabInfo, AnnotationMultipleAlignmentHelper, DimensionEqualityLabelFormatting,
    DimensionGeometryOptions, MultiReferenceAnnotationOptions, OrdinateDimSetting,
    SceneryZarpoExporterOptions, ImageTypeOptions, InitialColor, InitialIntensity, LightDistribution,
    LightFamily, LightGroupManager, LightGroupProxy, LightShape, LightType, LossFactor>;
// The four classes that the table lists as GlobalDeallocationOnly are not in this list: deleting
// one runs no code of the class, so nothing could lower a counter. PlanViewRange has a trivial
// destructor too, but its own operator delete runs and can do the counting.
TYPED_TEST_SUITE(LiveCountTest, Counted);

TYPED_TEST(LiveCountTest, NewAndDeleteBalance) {
  const int32_t before = TypeParam::liveCount();
  // The objects are made with new and removed with delete on purpose of the count: a local
  // variable would never reach a class's operator delete, which a class without a destructor of
  // its own depends on.
  TypeParam* a = new TypeParam();
  EXPECT_EQ(TypeParam::liveCount(), before + 1);
  // For a class that cannot be copied this block is discarded at compile time; an ordinary if
  // would not compile for it.
  if constexpr (std::is_copy_constructible_v<TypeParam>) {
    TypeParam* b = new TypeParam(*a);
    // A copy constructor that skipped the counter would leave it at before + 1 here, and the two
    // deletions would then take it below the starting value.
    EXPECT_EQ(TypeParam::liveCount(), before + 2);
    delete b;
  }
  delete a;
  EXPECT_EQ(TypeParam::liveCount(), before);
}

}  // namespace
