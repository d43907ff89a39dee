// What loading the library leaves in the foundation's tables: a creator for every wrapped native
// class, a type map entry for every proxy class, the curve subclasses mapped to
// CurveElementProxy, the four bridge creators, and all of it in the registration order.

#include <basekit/AObject.h>
#include <clr/GC.h>
#include <clr/String.h>
#include <clr/Type.h>
#include <foundation/ExceptionProxy.h>
#include <foundation/InterfaceBridge.h>
#include <foundation/InternalAPITypeMap.h>
#include <foundation/MapOfBridgeCreators.h>
#include <foundationnative/InterfaceBase.h>
#include <zarpodb/ADocument.h>
#include <zarpodb/Element.h>
#include <zarpodb/ZarpoApplication.h>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <ostream>
#include <memory>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "gensrc/analysis/APIAnalyticalToPhysicalAssociationManagerProxy.h"
#include "gensrc/analysis/APIBuildingOperatingYearScheduleProxy.h"
#include "gensrc/analysis/APIHVACLoadBuildingTypeElemProxy.h"
#include "gensrc/analysis/APIHVACLoadScheduleElemProxy.h"
#include "gensrc/analysis/APIHVACLoadSpaceTypeElemProxy.h"
#include "gensrc/analysis/APIHVACLoadTypeElemProxy.h"
#include "gensrc/annotation/APIAngularDimProxy.h"
#include "gensrc/annotation/APIAngularDimensionGeometryOptionsProxy.h"
#include "gensrc/annotation/APIArcLengthDimProxy.h"
#include "gensrc/annotation/APIArcLengthDimensionGeometryOptionsProxy.h"
#include "gensrc/annotation/APIColorFillLegendProxy.h"
#include "gensrc/annotation/APIDiameterDimensionGeometryOptionsProxy.h"
#include "gensrc/annotation/APIDimensionEqualityLabelFormattingProxy.h"
#include "gensrc/annotation/APIDimensionGeometryOptionsProxy.h"
#include "gensrc/annotation/APIDimensionProxy.h"
#include "gensrc/annotation/APIDimensionStyleProxy.h"
#include "gensrc/annotation/APIFilledRegionAttributesProxy.h"
#include "gensrc/annotation/APIFilledRegionProxy.h"
#include "gensrc/annotation/APIIndependentTagProxy.h"
#include "gensrc/annotation/APILinearDimStringProxy.h"
#include "gensrc/annotation/APILinearDimensionGeometryOptionsProxy.h"
#include "gensrc/annotation/APIMultiReferenceAnnotationProxy.h"
#include "gensrc/annotation/APIMultiReferenceAnnotationTypeProxy.h"
#include "gensrc/annotation/APIRadialDimProxy.h"
#include "gensrc/annotation/APIRadialDimensionGeometryOptionsProxy.h"
#include "gensrc/annotation/APIRevisionCloudProxy.h"
#include "gensrc/annotation/APISpotElevationProxy.h"
#include "gensrc/annotation/APISpotElevationStyleProxy.h"
#include "gensrc/annotation/APIText3dAttrSymbolProxy.h"
#include "gensrc/annotation/APIText3dElemProxy.h"
#include "gensrc/bridges/APIExternalDataManagerChangedEventArgsProxy.h"
#include "gensrc/elements/APIBlendElemProxy.h"
#include "gensrc/elements/APIBuiltInCorebrixElementFiltersProxy.h"
#include "gensrc/elements/APIConnectorElemProxy.h"
#include "gensrc/elements/APICurveElemProxy.h"
#include "gensrc/elements/APIDatumPlaneProxy.h"
#include "gensrc/elements/APIElementIntersectsFilterProxy.h"
#include "gensrc/elements/APIExtrusionElemProxy.h"
#include "gensrc/elements/APIFaceSplitterProxy.h"
#include "gensrc/elements/APIFamilyGeomCombinationProxy.h"
#include "gensrc/elements/APIGenSweepProxy.h"
#include "gensrc/elements/APIGridAttributesProxy.h"
#include "gensrc/elements/APIGridChainProxy.h"
#include "gensrc/elements/APIGridProxy.h"
#include "gensrc/elements/APIInsertableObjProxy.h"
#include "gensrc/elements/APILeaderProxy.h"
#include "gensrc/elements/APILevelAssociationCellProxy.h"
#include "gensrc/elements/APILevelAttributesProxy.h"
#include "gensrc/elements/APILevelProxy.h"
#include "gensrc/elements/APILineAndTextAttrSymbolProxy.h"
#include "gensrc/elements/APIPath3dProxy.h"
#include "gensrc/elements/APIPointLocationOnCurveProxy.h"
#include "gensrc/elements/APIProjectInfoProxy.h"
#include "gensrc/elements/APIReferencePlaneProxy.h"
#include "gensrc/elements/APIReferencePointProxy.h"
#include "gensrc/elements/APIRevolutionElemProxy.h"
#include "gensrc/elements/APIRoomCalculationPointProxy.h"
#include "gensrc/elements/APISketchEditScopeProxy.h"
#include "gensrc/elements/APISketchPlaneProxy.h"
#include "gensrc/elements/APISketchProxy.h"
#include "gensrc/elements/APISweepElemProxy.h"
#include "gensrc/elements/APISweptBlendElemProxy.h"
#include "gensrc/lighting/APIAdvancedLossFactorProxy.h"
#include "gensrc/lighting/APIBasicLossFactorProxy.h"
#include "gensrc/lighting/APICircleLightShapeProxy.h"
#include "gensrc/lighting/APICustomInitialColorProxy.h"
#include "gensrc/lighting/APIHemisphericalLightDistributionProxy.h"
#include "gensrc/lighting/APIInitialColorProxy.h"
#include "gensrc/lighting/APIInitialFluxIntensityProxy.h"
#include "gensrc/lighting/APIInitialIlluminanceIntensityProxy.h"
#include "gensrc/lighting/APIInitialIntensityProxy.h"
#include "gensrc/lighting/APIInitialLuminousIntensityProxy.h"
#include "gensrc/lighting/APIInitialWattageIntensityProxy.h"
#include "gensrc/lighting/APILightDistributionProxy.h"
#include "gensrc/lighting/APILightShapeProxy.h"
#include "gensrc/lighting/APILineLightShapeProxy.h"
#include "gensrc/lighting/APILossFactorProxy.h"
#include "gensrc/lighting/APIPhotometricWebLightDistributionProxy.h"
#include "gensrc/lighting/APIPointLightShapeProxy.h"
#include "gensrc/lighting/APIPresetInitialColorProxy.h"
#include "gensrc/lighting/APIRectangleLightShapeProxy.h"
#include "gensrc/lighting/APISphericalLightDistributionProxy.h"
#include "gensrc/lighting/APISpotLightDistributionProxy.h"
#include "gensrc/schedules/APIDBViewScheduleProxy.h"
#include "gensrc/schedules/APIScheduleInstanceProxy.h"
#include "gensrc/site/APIBasePointProxy.h"
#include "gensrc/site/APICoordinateSystemDisplayElemProxy.h"
#include "gensrc/site/APIDBViewRenderingProxy.h"
#include "gensrc/site/APIGeoLocationProxy.h"
#include "gensrc/site/APIGeoSiteProxy.h"
#include "gensrc/site/APIImageInstanceProxy.h"
#include "gensrc/site/APIImageSymbolProxy.h"
#include "gensrc/site/APIImportInstanceProxy.h"
#include "gensrc/site/APIInstanceProxy.h"
#include "gensrc/site/APIPointCloudInstanceProxy.h"
#include "gensrc/site/APIPointCloudTypeProxy.h"
#include "gensrc/site/APISceneryZarpoExporterOptionsProxy.h"
#include "gensrc/site/APIZpoLinkInstanceProxy.h"
#include "gensrc/views/APIBrowserOrganizationProxy.h"
#include "gensrc/views/APIDBView3dProxy.h"
#include "gensrc/views/APIDBViewAnonDraftingProxy.h"
#include "gensrc/views/APIDBViewDraftingProxy.h"
#include "gensrc/views/APIDBViewPlanProxy.h"
#include "gensrc/views/APIDBViewSectionProxy.h"
#include "gensrc/views/APISheetCollectionProxy.h"
#include "gensrc/bridges/APIIAnalyticalAutomationCallbackProxy.h"
#include "gensrc/bridges/APIICustomFieldPropertiesProxy.h"
#include "gensrc/bridges/APIICustomFieldServerProxy.h"
#include "gensrc/bridges/APIIExternalDataManagerServerProxy.h"
#include "runtime/HeaderConstants.h"
#include "runtime/InternalAPITypeMap.h"
#include "support/TestKit.h"

namespace {

namespace DB = Quandrel::Zarpo::Proxy::DB;
namespace Analysis = Quandrel::Zarpo::Proxy::DB::Analysis;
namespace Lighting = Quandrel::Zarpo::Proxy::DB::Lighting;
namespace Structure = Quandrel::Zarpo::Proxy::DB::Structure;
namespace UI = Quandrel::Zarpo::Proxy::UI;
namespace Events = Quandrel::Zarpo::Proxy::UI::Events;
using Quandrel::Zarpo::Proxy::InternalExceptionProxy;
using Quandrel::Zarpo::Proxy::MapOfBridgeCreators;
using Registration = InternalAPIMapsInitializer::Registration;

using testkit::utf8;

// The managed namespace of each row's proxy, by the alias the row names.
const std::map<std::string, std::string> kManagedNamespace = {
    {"DB", "Quandrel.Zarpo.Proxy.DB."},
    {"Analysis", "Quandrel.Zarpo.Proxy.DB.Analysis."},
    {"Lighting", "Quandrel.Zarpo.Proxy.DB.Lighting."},
    {"Structure", "Quandrel.Zarpo.Proxy.DB.Structure."},
    {"Events", "Quandrel.Zarpo.Proxy.UI.Events."},
};

// A native object of the row's class: elements live in the document, the others in the row.
struct NativeObject {
  // Points into standalone when that is set, otherwise at an element this struct does not own.
  // Moving the struct keeps it valid, because the object itself stays where it is on the heap.
  AObject* object = nullptr;
  std::unique_ptr<AObject> standalone;
};

// One expected registration. The proxy and native types are known only inside row(), which hides
// them behind std::function members so that rows for unrelated classes fit in one vector and can
// be test parameters.
struct ClassRow {
  // Built from the alias's namespace and the proxy's name: "DB" with LevelProxy gives
  // Quandrel.Zarpo.Proxy.DB.LevelProxy. It must match the type's FullName, and the order test uses
  // it as a key.
  std::string proxy;         // managed full name
  std::string native;        // persistent name
  APIObjectCreator creator;  // null: the class has none of its own
  const ARuntimeClass* record;
  // A function and not a stored type, so clr::typeof is called when a test asks for it and not
  // while the table is being initialised.
  std::function<clr::Ref<clr::Type>()> proxyType;
  std::function<NativeObject(ADocument&)> make;
  // Looks up through a pointer of the native class itself, as its converter does.
  std::function<APIObjectCreator(AObject*)> lookup;
  std::function<bool(const clr::Ref<clr::Object>&)> isExpectedClass;
};

void PrintTo(const ClassRow& r, std::ostream* os) {
  *os << r.native;
}

template <class P, class N>
ClassRow row(const char* alias, const char* proxy, const char* native, APIObjectCreator creator) {
  static_assert(std::is_base_of_v<AObject, N>);
  return ClassRow{
      kManagedNamespace.at(alias) + proxy,
      native,
      creator,
      N::s_GetARunTimeClass(),
      [] { return clr::typeOf<P>(); },
      [](ADocument& document) {
        NativeObject made;
        if constexpr (std::is_base_of_v<Element, N>) {
          made.object = document.create<N>();
        } else {
          made.standalone = std::make_unique<N>();
          made.object = made.standalone.get();
        }
        return made;
      },
      [](AObject* object) {
        return InternalAPIObjectRuntimeMap::getAPIObjectCreator(static_cast<N*>(object));
      },
      [](const clr::Ref<clr::Object>& o) { return o && o->GetType() == clr::typeOf<P>(); },
  };
}

#define ROW(Ns, Proxy, Native) row<Ns::Proxy, Native>(#Ns, #Proxy, #Native, &Ns::Proxy##_##Native##_Creator)
#define CUSTOM_ROW(Ns, Proxy, Native, Creator) row<Ns::Proxy, Native>(#Ns, #Proxy, #Native, &Ns::Creator)
#define TYPE_MAP_ONLY(Ns, Proxy, Native) row<Ns::Proxy, Native>(#Ns, #Proxy, #Native, nullptr)

// In registration order.
const std::vector<ClassRow> kClasses = {
    ROW(Lighting, AdvancedLossFactorProxy, AdvancedLossFactor),
    ROW(Structure, AnalyticalToPhysicalAssociationManagerProxy, AnalyticalToPhysicalAssociationManager),
    ROW(DB, AngularDimensionProxy, AngularDim),
    ROW(DB, AngularDimensionGeometryOptionsProxy, AngularDimensionGeometryOptions),
    ROW(DB, ArcLengthDimensionProxy, ArcLengthDim),
    ROW(DB, ArcLengthDimensionGeometryOptionsProxy, ArcLengthDimensionGeometryOptions),
    ROW(DB, BasePointProxy, BasePoint),
    ROW(Lighting, BasicLossFactorProxy, BasicLossFactor),
    ROW(DB, BlendProxy, BlendElem),
    ROW(DB, BrowserOrganizationProxy, BrowserOrganization),
    ROW(Analysis, BuildingOperatingYearScheduleProxy, BuildingOperatingYearSchedule),
    ROW(Lighting, CircleLightShapeProxy, CircleLightShape),
    ROW(DB, ColorFillLegendProxy, ColorFillLegend),
    ROW(DB, ConnectorElementProxy, ConnectorElem),
    ROW(DB, InternalOriginProxy, CoordinateSystemDisplayElem),
    CUSTOM_ROW(DB, CurveElementProxy, CurveElem, CurveElem_CurveElement_CustomCreator),
    ROW(DB, CurveElementFilterProxy, CurveElementFilter),
    ROW(Lighting, CustomInitialColorProxy, CustomInitialColor),
    ROW(DB, View3DProxy, DBView3d),
    ROW(DB, ViewDraftingProxy, DBViewAnonDrafting),
    ROW(DB, ViewSheetProxy, DBViewDrafting),
    ROW(DB, ViewPlanProxy, DBViewPlan),
    ROW(DB, ImageViewProxy, DBViewRendering),
    ROW(DB, ViewScheduleProxy, DBViewSchedule),
    ROW(DB, ViewSectionProxy, DBViewSection),
    ROW(DB, SceneryZarpoExporterOptionsProxy, SceneryZarpoExporterOptions),
    ROW(DB, DatumPlaneProxy, DatumPlane),
    ROW(DB, DiameterDimensionGeometryOptionsProxy, DiameterDimensionGeometryOptions),
    TYPE_MAP_ONLY(DB, DimensionEqualityLabelFormattingProxy, DimensionEqualityLabelFormatting),
    ROW(DB, DimensionGeometryOptionsProxy, DimensionGeometryOptions),
    ROW(DB, DimensionProxy, Dimension),
    ROW(DB, DimensionTypeProxy, DimensionStyle),
    ROW(DB, ElementIntersectsElementFilterProxy, ElementIntersectsElementFilter),
    ROW(DB, ElementIntersectsFilterProxy, ElementIntersectsFilter),
    ROW(DB, ElementIntersectsSolidFilterProxy, ElementIntersectsSolidFilter),
    ROW(Events, ExternalDataManagerChangedEventArgsProxy, ExternalDataManagerChangedEventArgs),
    ROW(DB, ExtrusionProxy, ExtrusionElem),
    ROW(DB, FaceSplitterProxy, FaceSplitter),
    ROW(DB, GeomCombinationProxy, FamilyGeomCombination),
    ROW(DB, FilledRegionTypeProxy, FilledRegionAttributes),
    ROW(DB, FilledRegionProxy, FilledRegion),
    ROW(DB, GenericFormProxy, GenSweep),
    ROW(DB, ProjectLocationProxy, GeoLocation),
    ROW(DB, SiteLocationProxy, GeoSite),
    ROW(DB, GridTypeProxy, GridAttributes),
    ROW(DB, MultiSegmentGridProxy, GridChain),
    ROW(DB, GridProxy, Grid),
    ROW(Analysis, HVACLoadBuildingTypeProxy, HVACLoadBuildingTypeElem),
    ROW(Analysis, BuildingOperatingDayScheduleProxy, HVACLoadScheduleElem),
    ROW(Analysis, HVACLoadSpaceTypeProxy, HVACLoadSpaceTypeElem),
    ROW(Analysis, HVACLoadTypeProxy, HVACLoadTypeElem),
    ROW(Lighting, HemisphericalLightDistributionProxy, HemisphericalLightDistribution),
    ROW(DB, ImageInstanceProxy, ImageInstance),
    ROW(DB, ImageTypeProxy, ImageSymbol),
    ROW(DB, ImportInstanceProxy, ImportInstance),
    ROW(DB, IndependentTagProxy, IndependentTag),
    ROW(Lighting, InitialColorProxy, InitialColor),
    ROW(Lighting, InitialFluxIntensityProxy, InitialFluxIntensity),
    ROW(Lighting, InitialIlluminanceIntensityProxy, InitialIlluminanceIntensity),
    ROW(Lighting, InitialIntensityProxy, InitialIntensity),
    ROW(Lighting, InitialLuminousIntensityProxy, InitialLuminousIntensity),
    ROW(Lighting, InitialWattageIntensityProxy, InitialWattageIntensity),
    ROW(DB, InsertableObjectProxy, InsertableObj),
    ROW(DB, InstanceProxy, Instance),
    ROW(DB, LeaderProxy, Leader),
    ROW(DB, LevelAssociationDataProxy, LevelAssociationCell),
    ROW(DB, LevelTypeProxy, LevelAttributes),
    ROW(DB, LevelProxy, Level),
    ROW(Lighting, LightDistributionProxy, LightDistribution),
    ROW(Lighting, LightShapeProxy, LightShape),
    ROW(DB, LineAndTextAttrSymbolProxy, LineAndTextAttrSymbol),
    ROW(Lighting, LineLightShapeProxy, LineLightShape),
    ROW(DB, LinearDimensionProxy, LinearDimString),
    ROW(DB, LinearDimensionGeometryOptionsProxy, LinearDimensionGeometryOptions),
    ROW(Lighting, LossFactorProxy, LossFactor),
    ROW(DB, MultiReferenceAnnotationProxy, MultiReferenceAnnotation),
    ROW(DB, MultiReferenceAnnotationTypeProxy, MultiReferenceAnnotationType),
    ROW(DB, Path3dProxy, Path3d),
    ROW(Lighting, PhotometricWebLightDistributionProxy, PhotometricWebLightDistribution),
    ROW(DB, PointCloudInstanceProxy, PointCloudInstance),
    ROW(DB, PointCloudTypeProxy, PointCloudType),
    ROW(Lighting, PointLightShapeProxy, PointLightShape),
    ROW(DB, PointLocationOnCurveProxy, PointLocationOnCurve),
    ROW(Lighting, PresetInitialColorProxy, PresetInitialColor),
    ROW(DB, ProjectInfoProxy, ProjectInfo),
    ROW(DB, RadialDimensionProxy, RadialDim),
    ROW(DB, RadialDimensionGeometryOptionsProxy, RadialDimensionGeometryOptions),
    ROW(Lighting, RectangleLightShapeProxy, RectangleLightShape),
    ROW(DB, ReferencePlaneProxy, RefPlane),
    ROW(DB, ReferencePointProxy, ReferencePoint),
    ROW(DB, RevisionCloudProxy, RevisionCloud),
    ROW(DB, RevolutionProxy, RevolutionElem),
    ROW(DB, ZarpoLinkInstanceProxy, ZpoLinkInstance),
    ROW(DB, ScheduleSheetInstanceProxy, ScheduleInstance),
    ROW(DB, SheetCollectionProxy, SheetCollection),
    ROW(DB, SketchEditScopeProxy, SketchEditScope),
    ROW(DB, SketchPlaneProxy, SketchPlane),
    ROW(DB, SketchProxy, Sketch),
    ROW(DB, SpatialElementCalculationLocationProxy, SpatialElementCalculationLocation),
    ROW(DB, SpatialElementCalculationPointProxy, SpatialElementCalculationPoint),
    ROW(DB, SpatialElementFromToCalculationPointsProxy, SpatialElementFromToCalculationPoints),
    ROW(Lighting, SphericalLightDistributionProxy, SphericalLightDistribution),
    ROW(DB, SpotDimensionProxy, SpotElevation),
    ROW(DB, SpotDimensionTypeProxy, SpotElevationStyle),
    ROW(Lighting, SpotLightDistributionProxy, SpotLightDistribution),
    ROW(DB, SweepProxy, SweepElem),
    ROW(DB, SweptBlendProxy, SweptBlendElem),
    ROW(DB, ModelTextTypeProxy, Text3dAttrSymbol),
    ROW(DB, ModelTextProxy, Text3dElem),
};

#undef TYPE_MAP_ONLY
#undef CUSTOM_ROW
#undef ROW

// Each curve subclass proxy, by the managed name the type maps know it by, in registration order.
struct CurveRow {
  std::string proxy;
  std::function<clr::Ref<clr::Type>()> type;
};

template <class P>
CurveRow curveRow(const char* alias, const char* proxy) {
  return CurveRow{kManagedNamespace.at(alias) + proxy, [] { return clr::typeOf<P>(); }};
}

#define CURVE_ROW(Ns, Proxy) curveRow<Ns::Proxy>(#Ns, #Proxy)
const std::vector<CurveRow> kCurveSubclasses = {
    CURVE_ROW(Structure, AreaReinforcementCurveProxy),
    CURVE_ROW(DB, CurveByPointsProxy),
    CURVE_ROW(DB, DetailArcProxy),
    CURVE_ROW(DB, DetailCurveProxy),
    CURVE_ROW(DB, DetailEllipseProxy),
    CURVE_ROW(DB, DetailLineProxy),
    CURVE_ROW(DB, DetailNurbSplineProxy),
    CURVE_ROW(DB, ModelArcProxy),
    CURVE_ROW(DB, ModelCurveProxy),
    CURVE_ROW(DB, ModelEllipseProxy),
    CURVE_ROW(DB, ModelHermiteSplineProxy),
    CURVE_ROW(DB, ModelLineProxy),
    CURVE_ROW(DB, ModelNurbSplineProxy),
    CURVE_ROW(DB, SymbolicCurveProxy),
};
#undef CURVE_ROW

// Gives each test an application and a document of its own, so elements made by one test are not
// seen by the next.
class WithDocument : public ::testing::Test {
 protected:
  void SetUp() override {
    m_app = ZarpoApplication::create(16);
    m_document = m_app->newDocument();
  }
  void TearDown() override {
    // Proxies dropped by the test may still be waiting for their finalizers, and they may refer to
    // elements of the document. The finalizers must finish before the application is destroyed.
    clr::GC::WaitForPendingFinalizers();
    m_app.reset();
  }
  ADocument& document() { return *m_document; }

 private:
  std::unique_ptr<ZarpoApplication> m_app;
  // Not owned through this pointer: the fixture never deletes the document and only resets the
  // application.
  ADocument* m_document = nullptr;
};

// Drops the rows with a null creator. With the present table that leaves 108 of 109,
// DimensionEqualityLabelFormatting being the one left out.
std::vector<ClassRow> withCreators() {
  std::vector<ClassRow> rows;
  for (const ClassRow& r : kClasses)
    if (r.creator) rows.push_back(r);
  return rows;
}

// GoogleTest wants parameter names that are unique and made of letters, digits and underscores.
// The native names qualify: each comes from a C++ identifier and appears once in kClasses.
std::string nativeName(const ::testing::TestParamInfo<ClassRow>& info) {
  return info.param.native;
}

// WithDocument already derives from ::testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second Test base.
class RegisteredCreators : public WithDocument, public ::testing::WithParamInterface<ClassRow> {};

TEST_P(RegisteredCreators, AreFoundForTheirOwnClassAndBuildItsProxy) {
  const ClassRow& r = GetParam();
  NativeObject native = r.make(document());
  // Checks the row before the lookup: if the object reported a base's record, the lookup below
  // could succeed with the base's creator and prove nothing about this class.
  ASSERT_EQ(native.object->getRuntimeClass(), r.record);
  const APIObjectCreator found = r.lookup(native.object);
  // Compared with the row's own creator, because a lookup that fell back to a parent's creator
  // would also return something non-null.
  EXPECT_EQ(found, r.creator);
  // Stops the test here, since the next step calls through the pointer.
  ASSERT_TRUE(found);
  {
    // Borrowed: the document or the test keeps the object whatever the proxy's kind.
    clr::Ref<clr::Object> proxy = found(native.object, false);
    // The type must match exactly. A proxy of a base class would pass a cast but fails here, and
    // the message then shows the type that was built.
    EXPECT_TRUE(r.isExpectedClass(proxy)) << (proxy ? utf8(proxy->GetType()->get_FullName()) : "null");
  }
  // The proxy's reference ended with the block above, and its finalizer must run while native is
  // still alive. Waiting only in TearDown would be too late for a standalone object, which is
  // destroyed when this body returns.
  clr::GC::WaitForPendingFinalizers();
}

INSTANTIATE_TEST_SUITE_P(Load, RegisteredCreators, ::testing::ValuesIn(withCreators()), nativeName);

// Needs no document, because only types and class records are compared. It runs over the whole
// table, including the row without a creator.
class RegisteredProxyTypes : public ::testing::TestWithParam<ClassRow> {};

TEST_P(RegisteredProxyTypes, MapToTheirNativeClass) {
  const ClassRow& r = GetParam();
  const clr::Ref<clr::Type> type = r.proxyType();
  // Ties the row's text to the real type. The order test compares only strings, so a wrong name in
  // the table shows up here as a clear mismatch.
  EXPECT_EQ(utf8(type->get_FullName()), r.proxy);
  EXPECT_EQ(InternalAPITypeMaps::nativeClassOf(type), r.record);
}

INSTANTIATE_TEST_SUITE_P(Load, RegisteredProxyTypes, ::testing::ValuesIn(kClasses), nativeName);

// The custom creator chooses among the curve classes, all of them CurveElementProxy.
TEST_F(WithDocument, CurveElementsGetTheCustomCreator) {
  CurveElem* curve = document().create<CurveElem>();
  // The lookup is made through a base pointer this time, while the table's rows use the native
  // class itself. The creator must be found for the curve and not for Element.
  Element* asElement = curve;
  EXPECT_EQ(InternalAPIObjectRuntimeMap::getAPIObjectCreator(asElement),
            &DB::CurveElem_CurveElement_CustomCreator);
  clr::Ref<clr::Object> proxy = DB::CurveElem_CurveElement_CustomCreator(curve, false);
  EXPECT_TRUE(proxy.as<DB::CurveElementProxy>());
}

TEST(CurveSubclasses, MapToCurveElementProxyWhichMapsToCurveElem) {
  const clr::Ref<clr::Type> curveElementProxy = clr::typeOf<DB::CurveElementProxy>();
  for (const CurveRow& r : kCurveSubclasses) {
    SCOPED_TRACE(r.proxy);
    const clr::Ref<clr::Type> type = r.type();
    EXPECT_EQ(utf8(type->get_FullName()), r.proxy);
    EXPECT_EQ(InternalAPITypeMaps::proxyTypeOf(type), curveElementProxy);
  }
  EXPECT_EQ(InternalAPITypeMaps::nativeClassOf(curveElementProxy), CurveElem::s_GetARunTimeClass());
  EXPECT_FALSE(InternalAPITypeMaps::proxyTypeOf(curveElementProxy));
}

// Its objects are always copied into owning proxies, never looked up; no base of it has a creator.
TEST(DimensionEqualityLabelFormatting, HasNoCreatorAndItsLookupFindsNone) {
  DimensionEqualityLabelFormatting formatting;
  try {
    // The lookup must throw and not return null. Reaching the next line therefore counts as a
    // failure, and the catch block checks that the message names the class that was searched for.
    InternalAPIObjectRuntimeMap::getAPIObjectCreator(&formatting);
    ADD_FAILURE() << "expected InternalExceptionProxy";
  } catch (const InternalExceptionProxy& e) {
    EXPECT_EQ(utf8(e.get_Message()),
              "Error converting native object to API. No match found for DimensionEqualityLabelFormatting or "
              "any of its parents.");
  }
}

// Everything this library registered, in the order it did, between whatever other libraries
// registered around it.
TEST(RegistrationOrder, CurveSubclassesFirstThenEachClassCreatorBeforeTypeMap) {
  // Rebuilds the whole expected log from the two tables. Level, for example, contributes a Creator
  // entry keyed "Level" and then a TypeToNativeClass entry keyed by its proxy's full name with the
  // value "Level".
  std::vector<Registration> expected;
  // Two sets, because the kinds are keyed differently: Creator entries by native name, both type
  // map kinds by managed proxy name.
  std::set<std::string> nativeKeys, typeKeys;
  for (const CurveRow& r : kCurveSubclasses) {
    expected.push_back(
        {Registration::Kind::TypeToProxyType, r.proxy, "Quandrel.Zarpo.Proxy.DB.CurveElementProxy"});
    typeKeys.insert(r.proxy);
  }
  for (const ClassRow& r : kClasses) {
    // A row without a creator adds only its type map entry, so the pairs are not strictly regular
    // and positions can't be worked out by doubling an index.
    if (r.creator) expected.push_back({Registration::Kind::Creator, r.native, {}});
    expected.push_back({Registration::Kind::TypeToNativeClass, r.proxy, r.native});
    nativeKeys.insert(r.native);
    typeKeys.insert(r.proxy);
  }

  std::vector<Registration> ours;
  for (const Registration& registration : InternalAPIMapsInitializer::registrationsForTests()) {
    // The kind decides which set the key is looked up in, so a native name is never matched
    // against proxy names.
    const auto& keys = registration.kind == Registration::Kind::Creator ? nativeKeys : typeKeys;
    // Keeps the log's order while dropping entries whose keys are not in the tables. A key
    // registered twice is kept twice and upsets the size check below; a class that is missing from
    // the tables is dropped here and goes unnoticed by this test.
    if (keys.count(registration.key)) ours.push_back(registration);
  }
  // Must hold before the loop, which indexes both vectors up to expected.size(). With the present
  // tables that is 14 curve entries, 108 creators and 109 type map entries, 231 in all.
  ASSERT_EQ(ours.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(i);
    // The enum class is cast to int so that a mismatch prints as two readable numbers.
    EXPECT_EQ(static_cast<int>(ours[i].kind), static_cast<int>(expected[i].kind));
    EXPECT_EQ(ours[i].key, expected[i].key);
    EXPECT_EQ(ours[i].value, expected[i].value);
  }
}

// ---------------------------------------------------------------------------------------------
// Bridge creators.

template <class Interface>
class AddIn : public Interface {};

// Carries a pair of types and no data: the managed interface and the creator that must be
// registered for it. Typed tests take one type per case, so the two travel together.
template <class Managed, class Creator>
struct Service {
  using ManagedInterface = Managed;
  using CreatorType = Creator;
};

using Services = ::testing::Types<
    Service<Structure::IAnalyticalAutomationCallbackBase,
            Structure::IAnalyticalAutomationCallbackBridgeCreator>,
    Service<DB::ICustomFieldPropertiesBase, DB::ICustomFieldPropertiesBridgeCreator>,
    Service<DB::ICustomFieldServerBase, DB::ICustomFieldServerBridgeCreator>,
    Service<UI::IExternalDataManagerServerBase, UI::IExternalDataManagerServerBridgeCreator>>;

// The fixture is empty because everything a case needs is in its Service type; a further bridge is
// covered by adding its pair to Services.
template <class S>
class BridgeCreators : public ::testing::Test {};
TYPED_TEST_SUITE(BridgeCreators, Services);

TYPED_TEST(BridgeCreators, AreRegisteredAtLoadAndOnlyOnce) {
  using M = typename TypeParam::ManagedInterface;
  using C = typename TypeParam::CreatorType;
  const clr::Ref<C> kept = C::s_bridgeCreator;
  ASSERT_TRUE(kept);

  OwnerInterfaceBase owner;
  MapOfBridgeCreators::createBridge(owner, clr::gcnew<AddIn<M>>(), clr::typeOf<M>());
  ASSERT_TRUE(owner);
  EXPECT_NE(dynamic_cast<InterfaceBridge*>(owner.get()), nullptr);

  // The registry refuses a second creator for the interface, and the first one stays.
  EXPECT_THROW(C::create(), clr::ArgumentException);
  EXPECT_EQ(C::s_bridgeCreator, kept);
}

// ---------------------------------------------------------------------------------------------
// Header constants: constant data, set before any initialiser of the library runs.

static_assert(invalidElementId.asInt64() == -1);
// These comparisons are made by the compiler, so a changed value, or a constructor or operator
// that stops being constexpr, breaks the build before any test runs.
static_assert(invalidElementId == ElementId(-1));
static_assert(invalidForeignElemRef == ForeignElemRef());
static_assert(invalidRoomBoundingItem == HostOrLinkElementId());
static_assert(invalidHostOrLinkElementId == HostOrLinkElementId());
static_assert(invalidFamElemVisibility == FamElemVisibility(-1));
static_assert(invalidExtrusionElemVisibility == ExtrusionElemVisibility(-1));
static_assert(invalidColorId == ColorId(-1));
// The default colour is -2 and the invalid one -1, so the two stay distinct although both are
// negative.
static_assert(defaultColorId == ColorId(-2));
// constinit accepts only a constant initialiser, so reading the constant here proves it needs no
// initialiser of its own.
constinit const int64_t kReadByAConstantInitialiser = invalidElementId.asInt64();

// Reads the same constants at run time, through their accessors, where the assertions above
// compared whole values during compilation.
TEST(HeaderConstants, HoldTheirValues) {
  EXPECT_EQ(kReadByAConstantInitialiser, -1);
  // Converting -1 to an unsigned 64-bit value wraps to 2^64 - 1, which has every bit set, the same
  // as ~uint64_t{0}. This fixes the bit pattern as well as the signed value.
  EXPECT_EQ(static_cast<uint64_t>(invalidElementId.asInt64()), ~uint64_t{0});
  EXPECT_EQ(invalidForeignElemRef.id(), ElementId());
  // A default HostOrLinkElementId is invalid in both parts: the element id is the invalid one, and
  // so is the foreign reference checked on the next line.
  EXPECT_EQ(invalidHostOrLinkElementId.elementId(), invalidElementId);
  EXPECT_EQ(invalidHostOrLinkElementId.foreignRef(), invalidForeignElemRef);
  // The two names stand for equal values, so code that compares against either gets the same
  // answer.
  EXPECT_EQ(invalidRoomBoundingItem, invalidHostOrLinkElementId);
  EXPECT_FALSE(invalidFamElemVisibility.isValid());
  EXPECT_FALSE(invalidExtrusionElemVisibility.isValid());
  EXPECT_EQ(invalidColorId.index(), -1);
  EXPECT_EQ(defaultColorId.index(), -2);
}

}  // namespace
