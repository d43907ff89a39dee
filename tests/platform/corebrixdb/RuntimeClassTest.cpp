/*
 * Checks the run-time class records of the native libraries against one hand-written table. The
 * parameterized tests run once for each row and compare three views of a class: the walk over its
 * base records, the record a live object reports, and its isKindOf answers. Two plain tests add
 * that no record is shared and that copying does not carry a record along. Everything draws on
 * rows(), so a class joins all the table-driven checks with a single new entry.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "AllNative.h"

// Every class of the native libraries that has a run-time class record, with the chain of
// persistent names from it to AObject. Among them, two exist for the runtime-map tests:
// ModelInPlaceView and DetailGroup have no proxy of their own but derive from classes that
// have one, and UnwrappedNativeThing reaches AObject without meeting any wrapped class.

namespace {

// Expected identity of one class. The concrete type is hidden behind the factory, so classes of
// unrelated families fit in one table.
struct RecordRow {
  // Borrowed, never deleted here. Objects and records are matched by this address, so two records
  // with equal names would still count as different classes.
  const ARuntimeClass* record;
  // Most derived name first, joined with '>' and no spaces, because it is compared as a whole
  // string with the result of chainOf.
  std::string chain;
  // Gives a fresh object on each call, so no state passes between tests. The object is destroyed
  // through AObject, which therefore has to have a virtual destructor.
  std::function<std::unique_ptr<AObject>()> make;
};

// T must derive from AObject and be default constructible, otherwise the row does not compile. A
// class that lacks its own s_GetARunTimeClass does compile, because it finds the inherited static.
// Its row then fails in the chain test: CurveElem would yield "Element>AObject" instead of
// "CurveElem>Element>AObject".
template <class T>
RecordRow row(const char* chain) {
  // The lambda captures nothing, since T is fixed by the template, so copies of the row remain
  // independent of this call.
  return {T::s_GetARunTimeClass(), chain, [] { return std::unique_ptr<AObject>(std::make_unique<T>()); }};
}

// The table is built on the first call and lives until the program ends. Returning a reference
// lets the isKindOf test scan it once per row without rebuilding it.
const std::vector<RecordRow>& rows() {
  // The order of rows carries no meaning, as the tests scan for records and take test names from
  // them. AObject, Element, ElementType and DBView occur only inside the chains and have no row of
  // their own.
  static const std::vector<RecordRow> table = {
      row<GNode>("GNode>AObject"),
      row<GCurve>("GCurve>GNode>AObject"),
      row<GLine>("GLine>GCurve>GNode>AObject"),
      row<GArc>("GArc>GCurve>GNode>AObject"),
      row<GEllipse>("GEllipse>GCurve>GNode>AObject"),
      row<GHermiteSpline>("GHermiteSpline>GCurve>GNode>AObject"),
      row<GNurbSpline>("GNurbSpline>GCurve>GNode>AObject"),
      row<GBRep>("GBRep>GNode>AObject"),
      row<GEdge>("GEdge>GNode>AObject"),
      row<Edge>("Edge>AObject"),
      row<Plane>("Plane>AObject"),
      row<CurveLoop>("CurveLoop>AObject"),
      row<UserElemCurveData>("UserElemCurveData>AObject"),
      row<AreaReinforcementCurveData>("AreaReinforcementCurveData>UserElemCurveData>AObject"),
      row<CurveElem>("CurveElem>Element>AObject"),
      row<ConnectorElem>("ConnectorElem>Element>AObject"),
      row<CombinableElement>("CombinableElement>Element>AObject"),
      row<GenSweep>("GenSweep>CombinableElement>Element>AObject"),
      row<BlendElem>("BlendElem>GenSweep>CombinableElement>Element>AObject"),
      row<ExtrusionElem>("ExtrusionElem>GenSweep>CombinableElement>Element>AObject"),
      row<RevolutionElem>("RevolutionElem>GenSweep>CombinableElement>Element>AObject"),
      row<SweepElem>("SweepElem>GenSweep>CombinableElement>Element>AObject"),
      row<SweptBlendElem>("SweptBlendElem>GenSweep>CombinableElement>Element>AObject"),
      row<FamilyGeomCombination>("FamilyGeomCombination>CombinableElement>Element>AObject"),
      row<ProjectInfo>("ProjectInfo>Element>AObject"),
      row<InsertableObj>("InsertableObj>ElementType>Element>AObject"),
      row<PointElement>("PointElement>Element>AObject"),
      row<ReferencePoint>("ReferencePoint>PointElement>Element>AObject"),
      row<PointLocationOnCurve>("PointLocationOnCurve>AObject"),
      row<SpatialElementCalculationLocation>("SpatialElementCalculationLocation>Element>AObject"),
      row<SpatialElementCalculationPoint>(
          "SpatialElementCalculationPoint>SpatialElementCalculationLocation>Element>AObject"),
      row<SpatialElementFromToCalculationPoints>(
          "SpatialElementFromToCalculationPoints>SpatialElementCalculationLocation>Element>AObject"),
      row<ElementFilter>("ElementFilter>AObject"),
      row<ElementSlowFilter>("ElementSlowFilter>ElementFilter>AObject"),
      row<CurveElementFilter>("CurveElementFilter>ElementSlowFilter>ElementFilter>AObject"),
      row<ElementIntersectsFilter>("ElementIntersectsFilter>ElementSlowFilter>ElementFilter>AObject"),
      row<ElementIntersectsElementFilter>(
          "ElementIntersectsElementFilter>ElementIntersectsFilter>ElementSlowFilter>ElementFilter>AObject"),
      row<ElementIntersectsSolidFilter>(
          "ElementIntersectsSolidFilter>ElementIntersectsFilter>ElementSlowFilter>ElementFilter>AObject"),
      row<EditScope>("EditScope>AObject"),
      row<SketchEditScope>("SketchEditScope>EditScope>AObject"),
      row<SketchPlane>("SketchPlane>Element>AObject"),
      row<SketchBase>("SketchBase>Element>AObject"),
      row<Sketch>("Sketch>SketchBase>Element>AObject"),
      row<Path3d>("Path3d>SketchBase>Element>AObject"),
      row<FaceSplitter>("FaceSplitter>Element>AObject"),
      row<DetailGroup>("DetailGroup>Element>AObject"),
      row<UnwrappedNativeThing>("UnwrappedNativeThing>AObject"),
      row<DatumPlane>("DatumPlane>Element>AObject"),
      row<Level>("Level>DatumPlane>Element>AObject"),
      row<Grid>("Grid>DatumPlane>Element>AObject"),
      row<RefPlane>("RefPlane>DatumPlane>Element>AObject"),
      row<GridChain>("GridChain>Element>AObject"),
      row<LineAndTextAttrSymbol>("LineAndTextAttrSymbol>ElementType>Element>AObject"),
      row<GridAttributes>("GridAttributes>LineAndTextAttrSymbol>ElementType>Element>AObject"),
      row<LevelAttributes>("LevelAttributes>LineAndTextAttrSymbol>ElementType>Element>AObject"),
      row<LevelAssociationCell>("LevelAssociationCell>AObject"),
      row<Leader>("Leader>AObject"),
      row<DBView3d>("DBView3d>DBView>Element>AObject"),
      row<ModelInPlaceView>("ModelInPlaceView>DBView3d>DBView>Element>AObject"),
      row<DBViewAnonDrafting>("DBViewAnonDrafting>DBView>Element>AObject"),
      row<DBViewRendering>("DBViewRendering>DBViewAnonDrafting>DBView>Element>AObject"),
      row<DBViewDrafting>("DBViewDrafting>DBView>Element>AObject"),
      row<DBViewPlan>("DBViewPlan>DBView>Element>AObject"),
      row<DBViewSection>("DBViewSection>DBView>Element>AObject"),
      row<TableView>("TableView>DBView>Element>AObject"),
      row<DBViewSchedule>("DBViewSchedule>TableView>DBView>Element>AObject"),
      row<BrowserOrganization>("BrowserOrganization>ElementType>Element>AObject"),
      row<SheetCollection>("SheetCollection>Element>AObject"),
      row<Dimension>("Dimension>Element>AObject"),
      row<AngularDim>("AngularDim>Dimension>Element>AObject"),
      row<ArcLengthDim>("ArcLengthDim>AngularDim>Dimension>Element>AObject"),
      row<LinearDimString>("LinearDimString>Dimension>Element>AObject"),
      row<RadialDim>("RadialDim>Dimension>Element>AObject"),
      row<SpotElevation>("SpotElevation>Dimension>Element>AObject"),
      row<DimensionStyle>("DimensionStyle>ElementType>Element>AObject"),
      row<SpotElevationStyle>("SpotElevationStyle>DimensionStyle>ElementType>Element>AObject"),
      row<DimensionGeometryOptions>("DimensionGeometryOptions>AObject"),
      row<AngularDimensionGeometryOptions>(
          "AngularDimensionGeometryOptions>DimensionGeometryOptions>AObject"),
      row<ArcLengthDimensionGeometryOptions>(
          "ArcLengthDimensionGeometryOptions>DimensionGeometryOptions>AObject"),
      row<DiameterDimensionGeometryOptions>(
          "DiameterDimensionGeometryOptions>DimensionGeometryOptions>AObject"),
      row<LinearDimensionGeometryOptions>("LinearDimensionGeometryOptions>DimensionGeometryOptions>AObject"),
      row<RadialDimensionGeometryOptions>("RadialDimensionGeometryOptions>DimensionGeometryOptions>AObject"),
      row<DimensionEqualityLabelFormatting>("DimensionEqualityLabelFormatting>AObject"),
      row<ColorFillLegend>("ColorFillLegend>Element>AObject"),
      row<FilledRegion>("FilledRegion>Element>AObject"),
      row<FilledRegionAttributes>("FilledRegionAttributes>LineAndTextAttrSymbol>ElementType>Element>AObject"),
      row<IndependentTag>("IndependentTag>Element>AObject"),
      row<MultiReferenceAnnotation>("MultiReferenceAnnotation>Element>AObject"),
      row<MultiReferenceAnnotationType>("MultiReferenceAnnotationType>ElementType>Element>AObject"),
      row<RevisionCloud>("RevisionCloud>Element>AObject"),
      row<Text3dElem>("Text3dElem>Element>AObject"),
      row<Text3dAttrSymbol>("Text3dAttrSymbol>ElementType>Element>AObject"),
      row<BasePoint>("BasePoint>Element>AObject"),
      row<CoordinateSystemDisplayElem>("CoordinateSystemDisplayElem>Element>AObject"),
      row<Instance>("Instance>Element>AObject"),
      row<ImportInstance>("ImportInstance>Instance>Element>AObject"),
      row<PointCloudInstance>("PointCloudInstance>Instance>Element>AObject"),
      row<GeoLocation>("GeoLocation>Instance>Element>AObject"),
      row<ZpoLinkInstance>("ZpoLinkInstance>Instance>Element>AObject"),
      row<ImageInstance>("ImageInstance>Element>AObject"),
      row<ImageSymbol>("ImageSymbol>ElementType>Element>AObject"),
      row<PointCloudType>("PointCloudType>ElementType>Element>AObject"),
      row<GeoSite>("GeoSite>ElementType>Element>AObject"),
      row<SceneryZarpoExporterOptions>("SceneryZarpoExporterOptions>AObject"),
      row<ModelPath>("ModelPath>AObject"),
      row<PointCloudFilter>("PointCloudFilter>AObject"),
      row<LossFactor>("LossFactor>AObject"),
      row<AdvancedLossFactor>("AdvancedLossFactor>LossFactor>AObject"),
      row<BasicLossFactor>("BasicLossFactor>LossFactor>AObject"),
      row<LightShape>("LightShape>AObject"),
      row<CircleLightShape>("CircleLightShape>LightShape>AObject"),
      row<LineLightShape>("LineLightShape>LightShape>AObject"),
      row<PointLightShape>("PointLightShape>LightShape>AObject"),
      row<RectangleLightShape>("RectangleLightShape>LightShape>AObject"),
      row<InitialColor>("InitialColor>AObject"),
      row<CustomInitialColor>("CustomInitialColor>InitialColor>AObject"),
      row<PresetInitialColor>("PresetInitialColor>InitialColor>AObject"),
      row<InitialIntensity>("InitialIntensity>AObject"),
      row<InitialFluxIntensity>("InitialFluxIntensity>InitialIntensity>AObject"),
      row<InitialIlluminanceIntensity>("InitialIlluminanceIntensity>InitialIntensity>AObject"),
      row<InitialLuminousIntensity>("InitialLuminousIntensity>InitialIntensity>AObject"),
      row<InitialWattageIntensity>("InitialWattageIntensity>InitialIntensity>AObject"),
      row<LightDistribution>("LightDistribution>AObject"),
      row<HemisphericalLightDistribution>("HemisphericalLightDistribution>LightDistribution>AObject"),
      row<PhotometricWebLightDistribution>("PhotometricWebLightDistribution>LightDistribution>AObject"),
      row<SphericalLightDistribution>("SphericalLightDistribution>LightDistribution>AObject"),
      row<SpotLightDistribution>("SpotLightDistribution>LightDistribution>AObject"),
      row<ScheduleInstance>("ScheduleInstance>Element>AObject"),
      row<TableData>("TableData>AObject"),
      row<SingleEventArgs>("SingleEventArgs>AObject"),
      row<ExternalDataManagerChangedEventArgs>("ExternalDataManagerChangedEventArgs>SingleEventArgs>AObject"),
      row<AnalyticalToPhysicalAssociationManager>("AnalyticalToPhysicalAssociationManager>Element>AObject"),
      row<HVACLoadScheduleElem>("HVACLoadScheduleElem>Element>AObject"),
      row<BuildingOperatingYearSchedule>("BuildingOperatingYearSchedule>Element>AObject"),
      row<HVACLoadTypeElem>("HVACLoadTypeElem>Element>AObject"),
      row<HVACLoadBuildingTypeElem>("HVACLoadBuildingTypeElem>HVACLoadTypeElem>Element>AObject"),
      row<HVACLoadSpaceTypeElem>("HVACLoadSpaceTypeElem>HVACLoadTypeElem>Element>AObject"),
  };
  return table;
}

// Follows getBaseClass until it returns null, which ends the walk after the root. For GLine the
// loop visits GLine, GCurve, GNode and AObject and yields "GLine>GCurve>GNode>AObject". A null
// record gives an empty string.
std::string chainOf(const ARuntimeClass* rc) {
  std::string chain;
  for (; rc; rc = rc->getBaseClass()) {
    // The separator goes in front of each name but the first, so the result has no trailing '>' to
    // spoil the comparison.
    if (!chain.empty()) chain += '>';
    chain += rc->getClassPersistentName();
  }
  return chain;
}

// Holds no state; it only ties the tests below to a RecordRow parameter.
class RuntimeClassTest : public ::testing::TestWithParam<RecordRow> {};

// Needs no object, only the static record. It catches a record linked to the wrong base: if Grid
// pointed straight at Element, the walk would give "Grid>Element>AObject" and miss DatumPlane.
TEST_P(RuntimeClassTest, RecordNamesTheClassAndChainsToAObject) {
  const RecordRow& r = GetParam();
  EXPECT_EQ(chainOf(r.record), r.chain);
}

// The record is asked for through an AObject pointer, as general code would do it. If BlendElem
// did not report its own record, the answer would be that of GenSweep or a class further up, and
// the address comparison would fail.
TEST_P(RuntimeClassTest, ConstructedObjectCarriesItsMostDerivedRecord) {
  const RecordRow& r = GetParam();
  std::unique_ptr<AObject> object = r.make();
  EXPECT_EQ(object->getRuntimeClass(), r.record);
}

// isKindOf holds for exactly the records on the object's own chain, against every other
// record of the libraries.
TEST_P(RuntimeClassTest, IsKindOfExactlyTheClassesOfItsChain) {
  const RecordRow& r = GetParam();
  std::unique_ptr<AObject> object = r.make();
  // Collected by address from the base links, whose names the chain test checks separately. The
  // longest chain in the table has five records, so the linear searches below stay short.
  std::vector<const ARuntimeClass*> chain;
  for (const ARuntimeClass* rc = r.record; rc; rc = rc->getBaseClass()) chain.push_back(rc);
  // AObject has no row, so the loop over the table never asks about it.
  EXPECT_TRUE(object->isKindOf(AObject::s_GetARunTimeClass()));
  // Both answers matter here. For a GArc object the rows GArc, GCurve and GNode must say true,
  // while its sibling GLine must say false although it shares those bases.
  for (const RecordRow& other : rows()) {
    bool onChain = std::find(chain.begin(), chain.end(), other.record) != chain.end();
    // The test name already tells the object's class; the streamed name adds the class it was
    // compared with, which two booleans alone would not show. EXPECT keeps the loop going, so one
    // run lists all wrong pairs.
    EXPECT_EQ(object->isKindOf(other.record), onChain) << other.record->getClassPersistentName();
  }
  // Element has no row either. The expected answer depends on the chain: true for Level, false for
  // GEdge.
  EXPECT_EQ(object->isKindOf(Element::s_GetARunTimeClass()),
            std::find(chain.begin(), chain.end(), Element::s_GetARunTimeClass()) != chain.end());
}

// ValuesIn copies the rows, so a test works on its own RecordRow, while the record pointers inside
// still refer to the same records.
INSTANTIATE_TEST_SUITE_P(NativeLibraries, RuntimeClassTest, ::testing::ValuesIn(rows()),
                         [](const ::testing::TestParamInfo<RecordRow>& info) {
                           // Names the case after its class, so a filter can select it. gtest
                           // accepts only unique names made of letters, digits and underscores
                           // here; a persistent name that breaks this stops the run at
                           // registration, before any test starts.
                           return std::string(info.param.record->getClassPersistentName());
                         });

// Two classes sharing a record could not be told apart by getRuntimeClass or isKindOf, both of
// which go by the record.
TEST(RuntimeClassRecords, EveryRecordIsDistinct) {
  std::vector<const ARuntimeClass*> seen;
  for (const RecordRow& r : rows()) {
    // The printed chain belongs to the later of the two rows; the earlier one has to be looked up
    // in the table.
    EXPECT_EQ(std::find(seen.begin(), seen.end(), r.record), seen.end()) << r.chain;
    seen.push_back(r.record);
  }
}

// A copy is an object of the class being constructed, whatever it was copied from.
TEST(RuntimeClassRecords, CopyOfKindThroughBaseKeepsItsOwnRecord) {
  AdvancedLossFactor advanced(0.8);
  // Copies only the LossFactor part. If the record were ordinary data copied from the source, this
  // object would wrongly claim to be an AdvancedLossFactor.
  LossFactor sliced(advanced);
  EXPECT_EQ(sliced.getRuntimeClass(), LossFactor::s_GetARunTimeClass());
  // The value does travel with the copy, unlike the record, which shows that the base part holds
  // it.
  EXPECT_EQ(sliced.getLossFactor(), 0.8);
  // The counterpart to the slice: with the full type as target, the copy reports the derived
  // record again.
  AdvancedLossFactor copy(advanced);
  EXPECT_EQ(copy.getRuntimeClass(), AdvancedLossFactor::s_GetARunTimeClass());
}

}  // namespace
